// A file of inputs that drives the game as a player would: waits, taps on widgets by name,
// finger drags and screenshots. Coordinates are reference pixels of the 1080 x 1920 portrait
// screen, from its top-left corner, so a script means the same at any window size.
//
//   wait 2.5                       let 2.5 s of game time pass
//   click PlayButton               press and release the widget of that name
//   waitfor ReviveScreen 60        let game time pass until that widget (or an active scene object
//                                  of that name, such as an effect) shows, at most 60 s
//   waitgone Indicator 30          let game time pass until nothing of that name shows, at most 30 s
//   waitseen Indicator 30          let game time pass until an active scene object of that name
//                                  lies inside the game view, at most 30 s
//   waitseen Indicator 30 0.5      the same, and it must stay in view for 0.5 s on end
//   drag 540 1400 540 1000 0.5     put a finger down, move it over 0.5 s, lift it
//   screenshot menu.png            save the picture (relative to the script's folder)
//   autopilot 2                    the autopilot steers the player's spinner (0 hands it back)
//   quit                           end the run
//
// Durations are 0 to maxSeconds of game time. Blank lines and lines starting with '#' are skipped.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace whirl {

struct ScriptStep {
  enum class Kind { Wait, Click, WaitFor, WaitGone, WaitSeen, Drag, Screenshot, Autopilot, Quit };
  Kind kind = Kind::Wait;
  /// Wait and drag: game seconds. WaitFor, WaitGone and WaitSeen: the most game seconds to wait.
  double seconds = 0.0;
  /// Click and the waits: the widget's or object's name. Screenshot: the file.
  std::string text;
  /// Drag: from and to, reference pixels from the top-left.
  glm::vec2 from{0.0f}, to{0.0f};
  /// WaitSeen: the game seconds the object must stay in view, on end, before the step is done.
  double hold = 0.0;
  /// Autopilot: its level, 0 to 3.
  int level = 0;
  /// For messages.
  int line = 0;
};

struct ScriptParse {
  std::vector<ScriptStep> steps;
  /// "script.txt line 3: ..." for the first bad line; empty on success.
  std::string error;
  bool ok() const { return error.empty(); }
};

class Script {
 public:
  /// The longest wait, waitfor or drag: an hour of game time. A longer one is refused, so that a
  /// slip of the keyboard does not make a run that never ends.
  static constexpr double maxSeconds = 3600.0;

  /// Reads and checks a whole script; screenshot files are resolved against its folder.
  static ScriptParse Load(const std::filesystem::path& file);
  static ScriptParse Parse(std::string_view text, std::string_view name, const std::filesystem::path& folder);
};

}  // namespace whirl
