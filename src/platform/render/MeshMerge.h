// Bakes several placed meshes into one, each part with a colour and a tint weight of its own, so
// that what would be many renderers of one material draws with a single call.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace whirl {

/// One mesh to bake in: where it sits in the merged mesh's frame, the colour its vertices take
/// (times their own colours, if any) and how much of the material's "_Color" reaches them.
struct MergePart {
  const Mesh* mesh = nullptr;
  glm::mat4 placement{1.0f};
  glm::vec4 color{1.0f};
  float tint = 0.0f;
};

/// The parts' triangles in one mesh with one submesh (submeshes of a part are flattened). Normals
/// follow the placement's inverse transpose; a mirroring placement has its triangles rewound so
/// they still face out. Null or malformed parts are skipped.
Mesh MergeMeshes(std::string name, const std::vector<MergePart>& parts);

}  // namespace whirl
