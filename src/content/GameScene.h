// Builds the whole game into a scene, as an editor would have laid it out: the engine's systems,
// the managers and the boot, the arena and its decorations, the camera rig and the light, the
// spinner and effect templates, the palette and the screens, from the files in assets/.
#pragma once

#include <optional>
#include <string>

#include "common/GameMode.h"

namespace whirl {

class Scene;

struct GameSceneOptions {
  /// Overrides the scene file's game mode.
  std::optional<GameMode> mode;
  /// A language table code forced from the command line ("" for none).
  std::string lang;
};

/// Builds the game into `scene`, which must already have its Device. Returns one sentence naming
/// the shipped file that is missing or damaged, or the references the build failed to wire (the
/// scene is then unusable), or "" on success.
/// The boot starts on the first frame. `tuning`, when given, is the tuning's JSON text to build with
/// in place of the shipped file's (a replay plays with its own).
std::string BuildGameScene(Scene& scene, const GameSceneOptions& options,
                           const std::optional<std::string>& tuning = std::nullopt);

}  // namespace whirl
