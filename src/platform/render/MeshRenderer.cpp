/*
 * Holds the mesh and materials to draw, and lists itself in its scene's RenderWorld while enabled.
 * That list keeps a plain pointer, so OnEnable and OnDisable must stay a matched pair.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/render/RenderWorld.h"

namespace whirl {

MeshRenderer::MeshRenderer() : materials(1) {}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh_, Material material_) : mesh(std::move(mesh_)) {
  materials.push_back(std::move(material_));
}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh_, std::vector<Material> materials_)
    : mesh(std::move(mesh_)), materials(std::move(materials_)) {
  assert(!materials.empty() && "a renderer needs at least one material");
  if (materials.empty()) materials.emplace_back();
}

const Material* MeshRenderer::MaterialFor(std::size_t submesh) const {
  // Checked first, because size() - 1 would wrap around on an empty list. With 2 materials,
  // submesh 5 gets index 1.
  if (materials.empty()) return nullptr;
  return &materials[std::min(submesh, materials.size() - 1)];
}

void MeshRenderer::OnEnable() { RenderWorld::Of(scene()).Add(*this); }
void MeshRenderer::OnDisable() { RenderWorld::Of(scene()).Remove(*this); }

}  // namespace whirl
