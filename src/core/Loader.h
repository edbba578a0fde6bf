// The boot: a routine that brings the game from a cold start to the main menu in fixed steps,
// waiting for the player record and giving every manager its start in order. It reports each
// step it finishes to the loading screen's bar.
#pragma once

#include <bitset>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class SocialInitHandler;

/// The boot's steps, in the order they usually finish; each is an equal share of the bar. The
/// sounds are made on a thread of their own and may finish at any time before the menu.
enum class BootStep { scene, languages, record, recordUpdated, progression, sounds, count };

class Loader : public Component {
 public:
  /// The application's version text, taken at the first step.
  std::string applicationVersion;
  /// The scene's social layer (set with the scene).
  Ref<SocialInitHandler> socialInit;

 protected:
  void Start() override { StartRoutine(Boot()); }
  void Update() override;

 private:
  Routine Boot();
  bool Finished(BootStep step) const { return finished_[static_cast<std::size_t>(step)]; }
  /// Marks `step` finished and shows the share of the steps finished on the loading bar.
  void Finish(BootStep step);

  std::bitset<static_cast<std::size_t>(BootStep::count)> finished_;
};

}  // namespace whirl
