// A stand-in for the player's finger: it steers the player's spinner only through the pointer
// events a person would make (down, moves, up) and, when asked, walks the screens around a match
// by pressing their buttons. It reads where everything is from the players registry and the arena.
#pragma once

#include <glm/glm.hpp>

namespace whirl {

class Scene;
class Spinner;

struct AutopilotOptions {
  /// 0 leaves the spinner alone; 1 wanders and keeps off the edge; 2 chases the nearest opponent
  /// no bigger than the player and keeps off the rim; 3 also prefers opponents near the edge and
  /// dodges bigger ones. Crown and King of the Hill add their goals from level 2 on.
  int level = 2;
  /// Also presses play in the menu, declines the revive offer and presses Continue after a match.
  bool playScreens = false;
  /// The floor's radius in metres at the arena's own scale (the scene file's value).
  float arenaRadius = 12.0f;
  /// The hill zone's radius in metres (King of the Hill).
  float hillRadius = 3.5f;
};

class Autopilot {
 public:
  explicit Autopilot(AutopilotOptions options) : options_(options) {}

  /// Feeds this frame's pointer events and button presses; call before each frame.
  /// `frame` is the game seconds the coming frame will take.
  void BeforeFrame(Scene& scene, double frame);
  /// Changes the level at once; a finger that is down is lifted on the next frame when the new
  /// level is 0.
  void SetLevel(int level) { options_.level = level; }
  int level() const { return options_.level; }

 private:
  /// The arena direction (x, z) to drive in, or zero to let the spinner coast.
  glm::vec2 Steer(const Spinner& player) const;
  void PressScreens(Scene& scene, double frame);
  void Release(Scene& scene);

  AutopilotOptions options_;
  bool fingerDown_ = false;
  /// Where the finger went down, screen pixels: the centre of the virtual joystick.
  glm::vec2 anchor_{0.0f};
  /// Game seconds the autopilot has run, for its wandering path.
  double clock_ = 0.0;
  /// Game seconds a screen has shown before its button is pressed, as a person would pause.
  double screenWait_ = 0.0;
};

}  // namespace whirl
