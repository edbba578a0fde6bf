// Draws a mesh at its object's transform with a material of its own. It is drawn while it is
// enabled and its object is active.
#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace whirl {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material);

  /// Shared geometry; null draws nothing.
  std::shared_ptr<const Mesh> mesh;
  /// This renderer's own copy; changing it changes nothing else.
  Material material;
  /// Whether the mesh darkens what lies behind it from the light.
  bool castShadows = true;
  /// Whether shadows of other meshes (and its own) fall on it.
  bool receiveShadows = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace whirl
