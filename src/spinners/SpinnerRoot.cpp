/*
 * Recolours a model that allows it: its trail takes the colour, and so do up to two materials on
 * each non-null renderer, fewer when the renderer carries fewer.
 */
#include "spinners/SpinnerRoot.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace whirl {

void SpinnerRoot::Init(const glm::vec4& c) {
  if (!colorChange) return;
  if (trail) trail->material.SetColor(c);
  for (MeshRenderer* renderer : colorMesh) {
    if (!renderer) continue;
    const std::size_t count = std::min<std::size_t>(2, renderer->materials.size());
    for (std::size_t i = 0; i < count; ++i) renderer->materials[i].SetColor(c);
  }
}

}  // namespace whirl
