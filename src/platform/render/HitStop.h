// A hit-stop: at a hard hit the window holds its picture still for a moment while the game runs
// on underneath, then shows where play has got to. The game's clock, its steps and its physics are
// those of every other run, so a hold changes nothing that plays; only the window's loop reads it,
// and skips presenting while it holds. Its own clock is wall time. Off while the render world has
// its motion effects off.
#pragma once

#include <cstdint>

#include "platform/scene/SceneSystem.h"

namespace whirl {

class Scene;

class HitStop : public SceneSystem {
 public:
  /// The scene's hit-stop, added on first use.
  static HitStop& Of(Scene& scene);
  explicit HitStop(Scene& scene) : scene_(scene) {}

  /// Wall seconds after a hold before another may start, so that a flurry of knocks does not
  /// stutter the picture.
  double rest = 0.4;

  /// Holds the picture for `seconds` of wall time from the next frame on: the frame of the hit is
  /// still shown. A hold under way, or its rest, lets this one pass.
  void Hold(double seconds);
  /// Whether this frame's picture is to be left unshown, the last one staying on the screen.
  bool holding() const { return left_ > 0.0 && frame_ > heldFrom_; }

 protected:
  /// Counts the hold and its rest down by the frame's wall time.
  void BeforeUpdate() override;

 private:
  Scene& scene_;
  std::int64_t frame_ = 0;     // the frame under way
  std::int64_t heldFrom_ = 0;  // the frame of the hit that started the hold
  double left_ = 0.0;          // wall seconds of the hold still to come
  double resting_ = 0.0;       // wall seconds of the rest still to come
};

}  // namespace whirl
