// What the model builders share: turning a mesh built in model space into a centred piece,
// rings of identical pieces around the axis, and the fixed colours of metal and trim.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/models/ModelPiece.h"
#include "platform/render/Mesh.h"

namespace whirl {

namespace trim {
inline const glm::vec4 steel{0.78f, 0.8f, 0.84f, 1.0f};
inline const glm::vec4 graphite{0.2f, 0.22f, 0.26f, 1.0f};
inline const glm::vec4 white{0.95f, 0.95f, 0.97f, 1.0f};
inline const glm::vec4 gold{1.0f, 0.76f, 0.22f, 1.0f};
}  // namespace trim

/// A piece from a mesh built where it stands in the model: the mesh is centred on itself and the
/// piece placed where its centre was.
ModelPiece PlacePiece(std::string name, Mesh mesh, const glm::vec4& color, bool tinted);
/// `count` copies of a mesh built in model space at angle 0, turned evenly around the Y axis
/// (the first by `phaseDegrees`), sharing one centred mesh; named `name` 1, 2, ...
std::vector<ModelPiece> PieceRing(const std::string& name, Mesh mesh, int count, const glm::vec4& color,
                                  bool tinted, float phaseDegrees = 0.0f);

}  // namespace whirl
