/*
 * Builds the meshes of the waiting crown and of its floor marker. The crown's proportions are set
 * here and its pieces come from BuildCrownPieces, after which the finished pieces are measured for
 * the overall size. The marker is a separate single mesh that shares no dimensions with the crown.
 */
#include "content/models/CrownModel.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/CrownParts.h"
#include "content/models/MeshBuilder.h"
#include "content/models/ModelShapes.h"
#include "content/models/Outlines.h"

namespace whirl {

CrownShape BuildCrownModel() {
  CrownStyle style;
  style.points = 5;
  // Height is measured from y = 0, so it equals the crown's full height only while the foot stays
  // there.
  style.bottom = 0.0f;
  style.footRadius = 0.3f;
  style.valley = 0.18f;
  style.peak = 0.2f;
  style.flare = 0.3f;
  style.wall = 0.045f;
  style.velvetHeight = 0.3f;
  style.jewelScale = 1.2f;
  CrownShape shape;
  shape.pieces = BuildCrownPieces(style);
  for (const ModelPiece& piece : shape.pieces) {
    const Bounds box = PlacedBounds(piece);
    // Twice the farthest reach from the axis, not max minus min, because five points are not
    // symmetric: a reach of 0.459 on one side gives 0.918.
    shape.width =
        std::max({shape.width, 2.0f * box.max.x, -2.0f * box.min.x, 2.0f * box.max.z, -2.0f * box.min.z});
    shape.height = std::max(shape.height, box.max.y);
  }
  return shape;
}

std::shared_ptr<const Mesh> BuildIndicatorMesh() {
  constexpr float thickness = 0.02f;
  MeshBuilder builder("CrownIndicator");
  builder.Append(MakeLatheLoop("Ring", RectLoop(0.78f, 0.86f, 0.0f, thickness), 64, 40.0f));
  // Arrows outside the ring, pointing at the crown.
  const Outline arrow = {{0.0f, 0.93f},   {0.16f, 1.1f},  {0.07f, 1.1f}, {0.07f, 1.24f},
                         {-0.07f, 1.24f}, {-0.07f, 1.1f}, {-0.16f, 1.1f}};
  const std::vector<ExtrudeLayer> flat = {{0.0f, 0.0f}, {0.0f, thickness}};
  const Mesh pointer = MakeExtrusion("Arrow", arrow, flat, 0.0f);
  // Quarter turns about the origin carry the one arrow, its tip 0.07 beyond the ring's outer edge
  // of 0.86, to all four sides.
  for (int k = 0; k < 4; ++k)
    builder.Append(pointer,
                   glm::rotate(glm::mat4(1.0f), glm::half_pi<float>() * static_cast<float>(k), {0, 1, 0}));
  return std::make_shared<const Mesh>(builder.Build(40.0f));
}

}  // namespace whirl
