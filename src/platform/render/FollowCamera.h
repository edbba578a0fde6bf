// The camera rig that follows a spinner: it keeps `distance` metres back from the point it looks
// at along its own forward axis, looking the way its own rotation says (the game sets pitch and
// yaw; the rig never turns by itself), and eases toward that spot in LateUpdate, after everything
// has moved. The point looked at is the target's, moved `lead` metres ahead and part of the way
// toward a second point (the arena's centre, say), so that the target sits low in the picture with
// what lies ahead of it in view. The Camera sits on the same object. Deterministic and
// allocation-free.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class FollowCamera : public Component {
 public:
  /// The object followed; empty (or destroyed) leaves the rig where it is.
  ObjectRef follow;
  /// Metres from the point looked at back along the rig's forward axis.
  float distance = 20.0f;
  /// Added to the target's world position on the way to the point looked at.
  glm::vec3 targetOffset{0.0f};
  /// Metres the point looked at lies ahead of the target, along the rig's forward axis laid flat.
  float lead = 0.0f;
  /// The point the view leans toward; empty leans nowhere.
  ObjectRef leanToward;
  /// How much of the way from the target to `leanToward` the point looked at moves: x across the
  /// picture (along the rig's right axis), y into it (along the forward axis laid flat).
  glm::vec2 lean{0.0f};
  /// The lowest height the point looked at goes to: a target that falls off the arena drops out of
  /// a view that stays over the floor, instead of pulling the view down after it.
  float lowestLook = -1e9f;
  /// How fast the rig closes on its spot, per second: each frame it covers
  /// clamp(damping * frame seconds, 0, 1) of the way. 0 snaps.
  float damping = 6.0f;
  /// Added to the eased position when the rig's transform is written, and never eased itself: a
  /// shake goes here. Zero it to end the shake; the easing never sees it.
  glm::vec3 offset{0.0f};

  /// Follows `target`, jumping to it on the next LateUpdate instead of gliding across the arena.
  /// Assigning `follow` another object directly snaps the same way.
  void SetFollow(ObjectRef target);
  /// Follows `target`, easing over from where the rig is (a respawn, the match's winner). A rig
  /// that has never been placed still jumps.
  void GlideTo(ObjectRef target);
  /// The point looked at now. Only meaningful while the target exists.
  glm::vec3 LookPoint() const;
  /// Where the rig wants to be now: LookPoint() minus forward × distance, without `offset`.
  glm::vec3 DesiredPosition() const;

 protected:
  /// Moves toward DesiredPosition (or snaps to it); game time paused holds it still.
  void LateUpdate() override;

 private:
  ObjectRef followed_;  // the target of the last move, to notice a new one
  glm::vec3 eased_{0.0f};
  bool placed_ = false;
  bool snap_ = true;
};

}  // namespace whirl
