// The sound effects' recipes file (assets/audio/sounds.json): an object of sounds by id,
//   {"contact": {"about": "...", "peak": 0.9, "loop": 0.8, "layers": [<layer>, ...]}, ...}
// with layers as VoiceRecipeJson.h reads them. A sound with a bad value is left out with one
// sentence naming the file, the sound and the field; the others load.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace whirl {

struct SoundRecipeFileResult {
  std::map<std::string, SoundRecipe, std::less<>> sounds;
  /// One sentence for each sound left out, or for the whole file when nothing could be read.
  std::vector<std::string> problems;
};

class SoundRecipeFile {
 public:
  /// The file inside the shipped assets folder.
  static constexpr const char* assetPath = "audio/sounds.json";
  /// The longest a sound may last, loop or not.
  static constexpr double maxSeconds = 10.0;

  /// Reads `assetPath` from `assetsDir` and logs each problem as a warning.
  static SoundRecipeFileResult Load(const std::filesystem::path& assetsDir);
  /// Reads the recipes from their JSON text; `fileName` opens each problem.
  static SoundRecipeFileResult Parse(std::string_view text, std::string_view fileName);
};

}  // namespace whirl
