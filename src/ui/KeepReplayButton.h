// The end and defeat screens' "Keep replay": once pressed it says the replay is kept and cannot be
// pressed again until its screen opens anew. The file itself is kept by the game's replay keeper,
// which finds this button's click among the match's own clicks.
#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace whirl {

class Button;
class StaticLocalizedText;

class KeepReplayButton : public Component {
 public:
  /// The button's object's name, by which the keeper knows the click.
  static constexpr std::string_view objectName = "KeepReplayButton";

  /// Its caption, on a child of the button; set with the scene.
  StaticLocalizedText* caption = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Show(bool kept);
  Button* button_ = nullptr;
};

}  // namespace whirl
