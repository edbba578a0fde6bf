// The boot's one check of the scene's wiring: every manager is there, and every scene reference
// that the game reads without asking (through Singleton::Get, the match controller's and the
// arena's nodes, the templates it spawns) is set. A miss is a mistake of the build, not of the
// player's files, so it is reported once, whole, before the first frame.
#pragma once

#include <string>

namespace whirl {

/// One sentence naming every missing manager and reference, or "" when the scene is whole.
std::string CheckSceneWiring();

}  // namespace whirl
