// The boot: a routine that brings the game from a cold start to the main menu in fixed steps,
// waiting for the player record and giving every manager its start in order.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class SocialInitHandler;

class Loader : public Component {
 public:
  /// The application's version text, taken at the first step.
  std::string applicationVersion;
  /// The scene's social layer (set with the scene).
  Ref<SocialInitHandler> socialInit;

 protected:
  void Start() override { StartRoutine(Boot()); }

 private:
  Routine Boot();
};

}  // namespace whirl
