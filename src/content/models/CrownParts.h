// The crown both the Crown spinner and the Crown-mode pickup wear: a flared band of points over
// red velvet, set with rubies, sapphires and pearls, with an orb on top. Seven pieces.
#pragma once

#include <vector>

#include "content/models/ModelPiece.h"

namespace whirl {

/// Sizes in metres; the defaults are the Crown spinner's.
struct CrownStyle {
  int points = 6;
  /// Height of the band's foot above the model's origin, and its inner radius there.
  float bottom = 0.34f;
  float footRadius = 0.4f;
  /// Height of the band above its foot between the points, and how far the points rise above that.
  float valley = 0.16f;
  float peak = 0.2f;
  /// Radius the band gains per metre of height: it leans outward.
  float flare = 0.6f;
  float wall = 0.04f;
  /// Height of the velvet's top above the foot.
  float velvetHeight = 0.3f;
  /// Size of the stones, pearls and orb against the Crown spinner's.
  float jewelScale = 1.0f;
};

std::vector<ModelPiece> BuildCrownPieces(const CrownStyle& style);

}  // namespace whirl
