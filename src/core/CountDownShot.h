// The count-down's camera: from the menu's view it rises over the arena and turns slowly around it
// while the opponents join, then comes down into the follow camera's view by "Go!", so that the
// match begins without a cut. Its own camera, on the same object, draws over the others while it
// plays (a higher depth); nothing in play looks through it.
#pragma once

#include "platform/render/CameraPose.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class Camera;
class Transform;

class CountDownShot : public Component {
 public:
  /// Where the shot starts: the menu's view.
  Ref<Camera> from;
  /// Where it ends: the camera that follows the player's spinner.
  Ref<Camera> to;
  /// The arena shown: its centre, and (with `arenaRadius`, metres at its own scale) its size.
  Ref<Transform> arena;
  float arenaRadius = 12.0f;
  /// The wide shot's degrees below the horizon, and its vertical field of view.
  float pitch = 65.0f;
  float fieldOfView = 55.0f;

  /// Starts a shot `seconds` long (the whole count-down) and activates its object.
  void Play(double seconds);
  /// Ends it at once: its object goes inactive and the follow camera's view is the game's again.
  void Stop();
  /// The view `t` seconds into the shot: the menu's at 0, the follow camera's exactly from a
  /// moment before the end on.
  CameraPose PoseAt(double t) const;

 protected:
  void LateUpdate() override;

 private:
  /// The wide shot, `turn` (0 to 1) of the way round from the menu's heading to the follow camera's.
  CameraPose Wide(const CameraPose& start, const CameraPose& end, float turn) const;

  double elapsed_ = 0.0;
  double length_ = 0.0;
};

}  // namespace whirl
