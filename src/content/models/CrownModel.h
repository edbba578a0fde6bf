// The crown of Crown mode: the golden pickup that waits on the arena for a spinner to take it,
// and the marker on the floor under it.
#pragma once

#include <memory>
#include <vector>

#include "content/models/ModelPiece.h"
#include "platform/render/Mesh.h"

namespace whirl {

/// The pickup crown, its origin at the middle of the band's foot, +Y up.
struct CrownShape {
  std::vector<ModelPiece> pieces;
  /// Across the points, and from the foot to the top of the cross, metres.
  float width = 0.0f;
  float height = 0.0f;
};

/// A golden crown about 0.9 m wide with five points, set with stones and pearls, built fresh.
CrownShape BuildCrownModel();

/// The marker shown on the floor under the waiting crown: a thin ring about 1.9 m across with
/// four arrows pointing in, lying on y = 0 (2 cm thick), facing up. Meant for one flat colour.
std::shared_ptr<const Mesh> BuildIndicatorMesh();

}  // namespace whirl
