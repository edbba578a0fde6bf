// Starts the social layer at boot and lets it pause the game: while the layer covers the screen
// it asks for the game to be hidden, and game time stops until it is shown again.
#pragma once

#include "platform/scene/Component.h"
#include "platform/social/LocalSocial.h"

namespace whirl {

class SocialInitHandler : public Component {
 public:
  /// Activates the layer when it is up already; otherwise initialises it, activating it once it
  /// reports itself up (or logging "Failed to Activate App"), and hands it the pause switch.
  void Init();

  /// The run's social layer.
  LocalSocial sdk;
};

}  // namespace whirl
