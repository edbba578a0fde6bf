// The moving obstacles an arena may carry: their pieces, where each stands, the one box that
// pushes spinners, and the motion the content layer animates.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/models/ModelPiece.h"

namespace whirl {

struct ObstacleShape {
  std::string name;
  /// Under the obstacle's root, whose origin stands on the floor (y = 0).
  std::vector<ModelPiece> pieces;
  /// Where the root stands on the arena, metres from its centre.
  glm::vec3 position{0.0f};
  /// The box collider under the root that pushes spinners: its centre and full size, metres.
  glm::vec3 colliderCenter{0.0f};
  glm::vec3 colliderSize{1.0f};
  /// The motion, one or the other. With `rotateDegreesY` not 0 the root keeps turning about Y by
  /// that much every `period` seconds; otherwise it slides by `moveBy` and back every `period`.
  glm::vec3 moveBy{0.0f};
  float rotateDegreesY = 0.0f;
  float period = 4.0f;
};

/// A turning bar across the middle, a block sliding to and fro, and a hammer on a post beside
/// the floor that sweeps its head over the edge. The same every call.
std::vector<ObstacleShape> BuildObstacles();

}  // namespace whirl
