#include "platform/render/MeshRenderer.h"

#include <utility>

#include "platform/render/RenderWorld.h"

namespace whirl {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh_, Material material_)
    : mesh(std::move(mesh_)), material(std::move(material_)) {}

void MeshRenderer::OnEnable() { RenderWorld::Of(scene()).Add(*this); }
void MeshRenderer::OnDisable() { RenderWorld::Of(scene()).Remove(*this); }

}  // namespace whirl
