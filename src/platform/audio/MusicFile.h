// The music's recipes file (assets/audio/music.json): instruments shared by the themes, and the
// themes, each a looping score in stems.
//   {"instruments": {"bass": {"about": "...", "layers": [<layer>, ...]}, ...},
//    "themes": {"menu": {"tempo": 96, "beatsPerBar": 4, "bars": 8, "peak": 0.8,
//                        "stems": [{"name": "base", "tracks": [
//                          {"instrument": "bass", "gain": 0.7, "pan": -0.2, "every": 8,
//                           "transpose": [0, 5], "notes": [["A2", 0, 0.5, 0.9], ...]}]}]}}}
// A note is [name, start beat in the pattern, beats held, velocity 0 to 1 (1 when left out)]. An
// instrument or theme with a bad value is left out with one sentence naming the file, the
// instrument or theme and the field, and so is a theme that plays an instrument left out.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Score.h"

namespace whirl {

struct MusicFileResult {
  std::map<std::string, Score, std::less<>> themes;
  /// One sentence for each instrument or theme left out, or for what is wrong with the file.
  std::vector<std::string> problems;
};

class MusicFile {
 public:
  /// The file inside the shipped assets folder.
  static constexpr const char* assetPath = "audio/music.json";
  /// The longest loop a theme may have.
  static constexpr double maxLoopSeconds = 120.0;
  /// The most notes a theme may play in a loop, counting each repetition and each layer.
  static constexpr std::size_t maxVoices = 20000;

  /// Reads `assetPath` from `assetsDir` and logs each problem as a warning.
  static MusicFileResult Load(const std::filesystem::path& assetsDir);
  /// Reads the themes from their JSON text; `fileName` opens each problem.
  static MusicFileResult Parse(std::string_view text, std::string_view fileName);
};

}  // namespace whirl
