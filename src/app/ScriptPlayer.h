// Plays a script into a running game, a frame at a time: it feeds the pointer and the clicks
// before each frame and says when a picture is wanted after it. Its autopilot steers the player's
// spinner between "autopilot N" and "autopilot 0"; the script's own clicks still walk the screens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/Autopilot.h"
#include "app/Script.h"

namespace whirl {

class Scene;

class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

  /// Feeds this frame's input; `screen` is the picture's size in pixels, `frame` the game
  /// seconds the coming frame will take.
  void BeforeFrame(Scene& scene, const glm::vec2& screen, double frame);
  /// After the frame: the file of a picture to save now, if one is wanted.
  std::optional<std::string> TakeScreenshot();
  /// The script has run to its end (or to "quit", or to an error).
  bool done() const { return index_ >= steps_.size() && !screenshot_; }
  /// Why the script stopped early ("line 4: no widget named ..."); empty when it did not.
  const std::string& error() const { return error_; }

  /// A reference point (1080 x 1920, from the top-left) in screen pixels (from the bottom-left).
  static glm::vec2 ToScreen(const glm::vec2& reference, const glm::vec2& screen);

 private:
  void Next();
  /// A widget of that name on screen, or an active scene object.
  static bool Shows(Scene& scene, const std::string& name);
  /// An active scene object of that name lies well inside the game view.
  static bool InView(Scene& scene, const std::string& name);

  std::vector<ScriptStep> steps_;
  std::size_t index_ = 0;
  /// Game seconds spent in the current step.
  double elapsed_ = 0.0;
  /// WaitSeen: the step's seconds when its object came into view and stayed there since.
  std::optional<double> seenSince_;
  bool fingerDown_ = false;
  std::optional<std::string> screenshot_;
  /// Off until an autopilot step; it steers only, the script keeps the screens.
  Autopilot autopilot_{AutopilotOptions{0, false}};
  bool autopilotSized_ = false;
  std::string error_;
};

}  // namespace whirl
