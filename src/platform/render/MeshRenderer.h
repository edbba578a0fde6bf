// Draws a mesh at its object's transform with materials of its own, one per submesh. It is drawn
// while it is enabled and its object is active.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace whirl {

class MeshRenderer : public Component {
 public:
  /// No mesh and one default material.
  MeshRenderer();
  MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material);
  /// An empty list is a mistake: it asserts, and a default material stands in.
  MeshRenderer(std::shared_ptr<const Mesh> mesh, std::vector<Material> materials);

  /// Shared geometry; null draws nothing.
  std::shared_ptr<const Mesh> mesh;
  /// This renderer's own copies, at least one; changing them changes nothing else. Submesh i is
  /// drawn with materials[min(i, size - 1)]. A renderer whose list was emptied draws nothing.
  std::vector<Material> materials;
  /// Whether the mesh darkens what lies behind it from the light.
  bool castShadows = true;
  /// Whether shadows of other meshes (and its own) fall on it.
  bool receiveShadows = true;

  /// The first material: the whole look of a one-material renderer. The list must not be empty.
  Material& material() { return materials.front(); }
  const Material& material() const { return materials.front(); }
  /// The material that draws submesh `submesh` (the last one past the end), or null when the list
  /// is empty.
  const Material* MaterialFor(std::size_t submesh) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace whirl
