/*
 * Copies a camera's pose and lens out, blends two such values and writes the result back.
 */
#include "platform/render/CameraPose.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace whirl {

CameraPose CameraPose::Of(const Camera& camera) {
  const Transform& eye = camera.transform();
  // The transform's position, not eyePosition(), so a view offset never gets into a stored pose.
  return {eye.position(), eye.rotation(), camera.fieldOfView};
}

void CameraPose::ApplyTo(Camera& camera) const {
  Transform& eye = camera.transform();
  eye.SetPosition(position);
  eye.SetRotation(rotation);
  camera.fieldOfView = fieldOfView;
}

CameraPose Blend(const CameraPose& from, const CameraPose& to, float t) {
  if (t <= 0.0f) return from;
  if (t >= 1.0f) return to;
  // A field of view going from 60 to 40 is 55 at t = 0.25.
  return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
          from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t};
}

}  // namespace whirl
