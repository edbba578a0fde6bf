// The camera rig that follows a spinner: it keeps `distance` metres behind the target along its
// own forward axis, looking the way its own rotation says (the game sets pitch and yaw), and
// eases toward that spot in LateUpdate, after everything has moved. The Camera sits on the same
// object. Deterministic and allocation-free.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class FollowCamera : public Component {
 public:
  /// The object followed; empty (or destroyed) leaves the rig where it is.
  ObjectRef follow;
  /// Metres from the target point back along the rig's forward axis.
  float distance = 20.0f;
  /// Added to the target's world position to give the point looked at.
  glm::vec3 targetOffset{0.0f};
  /// How fast the rig closes on its spot, per second: each frame it covers
  /// clamp(damping * frame seconds, 0, 1) of the way. 0 snaps.
  float damping = 6.0f;

  /// Follows `target`, jumping to it on the next LateUpdate instead of gliding across the arena.
  /// Assigning `follow` another object directly snaps the same way.
  void SetFollow(ObjectRef target);
  /// Where the rig wants to be now: the target point minus forward × distance. Only meaningful
  /// while the target exists.
  glm::vec3 DesiredPosition() const;

 protected:
  /// Moves toward DesiredPosition (or snaps to it); game time paused holds it still.
  void LateUpdate() override;

 private:
  ObjectRef followed_;  // the target of the last move, to notice a new one
  bool snap_ = true;
};

}  // namespace whirl
