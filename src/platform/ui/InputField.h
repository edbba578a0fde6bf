// A one-line text entry (the display name): clicking it focuses it, typed text arrives from the
// app through UiEvents, and losing focus or Enter ends the edit. Its label shows the text escaped,
// so markup typed by a player shows as typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace whirl {

class Text;

class InputField : public Component {
 public:
  /// Most characters (code points) the text may hold; 0 means no limit.
  std::size_t characterLimit = 0;
  bool interactable = true;
  /// Shows the text; and the hint while the text is empty. Not owned; may be null.
  Text* textComponent = nullptr;
  Text* placeholder = nullptr;
  UiEvent<std::string_view> onValueChanged;
  /// Runs when the edit ends (focus lost or submitted) with the final text.
  UiEvent<std::string_view> onEndEdit;

  const std::string& text() const { return text_; }
  /// Replaces the text, cut to the limit (no events: this is the game setting it).
  void SetText(std::string_view text);
  /// Typed text (UTF-8); control characters are dropped and the limit holds.
  void Append(std::string_view typed);
  /// Removes the last character.
  void Backspace();

  bool focused() const { return focused_; }
  void Focus();
  /// Leaves the field and runs onEndEdit (only if it was focused).
  void EndEdit();

 protected:
  void Start() override { Refresh(); }
  void OnDisable() override { EndEdit(); }

 private:
  void Refresh();
  std::string text_;
  bool focused_ = false;
};

}  // namespace whirl
