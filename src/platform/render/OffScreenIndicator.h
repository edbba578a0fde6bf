// Arrows at the edge of the picture that point at tracked objects out of view (the other
// spinners, a crown). The GL layer draws one filled triangle per off-screen target that is alive
// and active, over the 3D picture and under the widgets; Place is the geometry, usable headless.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class Camera;

class OffScreenIndicator : public Component {
 public:
  /// Where a world point's arrow goes.
  struct Placement {
    /// In front of the camera and inside the picture: no arrow.
    bool onScreen = false;
    /// Centre of the arrow, in pixels from the bottom-left corner, `edgeMargin` inside the edge.
    glm::vec2 position{0.0f};
    /// The way the arrow points, in degrees counter-clockwise from the picture's right (+X).
    float angle = 0.0f;
  };

  /// Tracks `target` (an empty reference is ignored; the same object may be added twice).
  void AddTarget(ObjectRef target);
  /// Stops tracking every entry for `target`; an unknown one is ignored.
  void RemoveTarget(ObjectRef target);
  /// The tracked objects; destroyed ones read empty, are skipped, and go on the next Add or Remove.
  const std::vector<ObjectRef>& targets() const { return targets_; }

  /// The arrow for `world` seen by `camera` in a `pictureSize` picture. A point behind the
  /// camera points the way the camera would turn to see it (straight behind: down).
  /// `topInset` more is kept clear along the top edge (for counters drawn there).
  static Placement Place(const Camera& camera, const glm::vec3& world, const glm::vec2& pictureSize,
                         float edgeMargin, float topInset = 0.0f);

  glm::vec4 color{1.0f, 0.85f, 0.2f, 1.0f};
  // Sizes in pixels of a picture 960 high; other pictures scale them with their height.
  /// Between the picture's edge and the arrows' centres.
  float edgeMargin = 48.0f;
  /// Kept clear along the top edge beyond `edgeMargin`.
  float topInset = 0.0f;
  /// Length of an arrow from its back to its tip.
  float arrowSize = 40.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Prune();

  std::vector<ObjectRef> targets_;
};

}  // namespace whirl
