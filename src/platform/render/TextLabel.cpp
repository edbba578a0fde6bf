/*
 * Projects a label's world position into a picture as a pixel centre, a clamped capital height and
 * a depth, and keeps the label listed in its scene's render world from OnEnable to OnDisable.
 */
#include "platform/render/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Transform.h"

namespace whirl {

bool TextLabel::PlaceOn(const Camera& camera, const glm::vec2& pictureSize, Placement& out) const {
  const glm::vec3 viewport = camera.WorldToViewportPoint(transform().position());
  // `out` stays untouched on this path.
  if (viewport.z < camera.nearClipPlane) return false;
  // A metre at that distance spans this many pixels of the picture's height.
  const float pixelsPerMetre =
      pictureSize.y / (2.0f * viewport.z * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
  out.centre = glm::vec2(viewport) * pictureSize;
  // With a 60 degree view, 1080 rows and 10 m, a metre spans about 93.5 pixels, so 0.8 m gives 75
  // and is cut to 48.
  out.capPixels = std::clamp(worldHeight * pixelsPerMetre, minCapPixels, maxCapPixels);
  out.depth = viewport.z;
  return true;
}

void TextLabel::OnEnable() { RenderWorld::Of(scene()).Add(*this); }
void TextLabel::OnDisable() { RenderWorld::Of(scene()).Remove(*this); }

}  // namespace whirl
