/*
 * Keeps the list of tracked objects and works out where the arrow for a world point goes. Place
 * projects the point, turns it into a pixel offset from the picture's centre, and slides that
 * offset out to an inset rectangle when the point is out of view. The component itself only
 * registers with the scene's RenderWorld while enabled.
 */
#include "platform/render/OffScreenIndicator.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"

namespace whirl {

void OffScreenIndicator::Prune() {
  std::erase_if(targets_, [](const ObjectRef& target) { return !target; });
}

void OffScreenIndicator::AddTarget(ObjectRef target) {
  Prune();
  if (target) targets_.push_back(target);
}

void OffScreenIndicator::RemoveTarget(ObjectRef target) {
  Prune();
  std::erase(targets_, target);
}

OffScreenIndicator::Placement OffScreenIndicator::Place(const Camera& camera, const glm::vec3& world,
                                                        const glm::vec2& pictureSize, float edgeMargin,
                                                        float topInset) {
  const glm::vec3 viewport = camera.WorldToViewportPoint(world);
  Placement out;
  out.onScreen = viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f &&
                 viewport.y <= 1.0f;
  const glm::vec2 centre = pictureSize * 0.5f;
  // Scaled to pixels so that the angle is right in a picture that is not square.
  glm::vec2 away = (glm::vec2(viewport) - 0.5f) * pictureSize;
  // Behind the camera the projection comes out mirrored through the centre.
  if (viewport.z < 0.0f) away = -away;
  // Too close to the centre to have a direction of its own, so it falls back to straight down.
  if (glm::dot(away, away) < 1e-6f) away = {0.0f, -1.0f};
  if (out.onScreen) {
    out.position = glm::vec2(viewport) * pictureSize;
  } else {
    // Along the line from the centre, out to the rectangle `edgeMargin` inside the edge.
    glm::vec2 reach = centre - edgeMargin;
    if (away.y > 0.0f) reach.y -= topInset;
    reach = glm::max(reach, glm::vec2(0.0f));
    // The side reached first sets the scale. In a 1000 x 800 picture with margin 48 and no inset,
    // reach is (452, 352); an offset of (800, 100) gives min(0.565, 3.52), so the arrow sits at
    // (952, 456.5). The 1e30 takes an axis with almost no offset out of the choice and avoids
    // dividing by zero.
    const float scale = std::min(std::abs(away.x) > 1e-6f ? reach.x / std::abs(away.x) : 1e30f,
                                 std::abs(away.y) > 1e-6f ? reach.y / std::abs(away.y) : 1e30f);
    out.position = centre + away * scale;
  }
  out.angle = glm::degrees(std::atan2(away.y, away.x));
  return out;
}

void OffScreenIndicator::OnEnable() { RenderWorld::Of(scene()).Add(*this); }
void OffScreenIndicator::OnDisable() { RenderWorld::Of(scene()).Remove(*this); }

}  // namespace whirl
