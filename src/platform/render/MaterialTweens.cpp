#include "platform/render/MaterialTweens.h"

#include <algorithm>
#include <cstddef>

#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenSystem.h"

namespace whirl {

namespace {

// A plain pointer, as in TweenSystem's transform helpers: the tween targets the renderer's
// object, so it ends before that object (and the renderer with it) can go. The material is found
// again on every step, since the game may replace the list while the tween runs.
template <glm::vec2 Material::*field>
Tween TweenMaterialVector(TweenSystem& tweens, MeshRenderer& renderer, const glm::vec2& end, double seconds,
                          int materialIndex) {
  if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= renderer.materials.size())
    Log::Warn("Render", "Material tween on '{}': no material {} of {}; the last one moves",
              renderer.gameObject().name, materialIndex, renderer.materials.size());
  MeshRenderer* r = &renderer;
  const std::size_t index = static_cast<std::size_t>(std::max(materialIndex, 0));
  auto material = [r, index]() -> Material* {
    if (r->materials.empty()) return nullptr;
    return &r->materials[std::min(index, r->materials.size() - 1)];
  };
  return tweens
      .To(
          [material] {
            const Material* m = material();
            return m ? m->*field : glm::vec2(0.0f);
          },
          [material](const glm::vec2& value) {
            if (Material* m = material()) m->*field = value;
          },
          end, seconds)
      .SetTarget(renderer.gameObject());
}

}  // namespace

Tween TweenTextureOffset(TweenSystem& tweens, MeshRenderer& renderer, const glm::vec2& end, double seconds,
                         int materialIndex) {
  return TweenMaterialVector<&Material::mainTextureOffset>(tweens, renderer, end, seconds, materialIndex);
}

Tween TweenTextureTiling(TweenSystem& tweens, MeshRenderer& renderer, const glm::vec2& end, double seconds,
                         int materialIndex) {
  return TweenMaterialVector<&Material::mainTextureScale>(tweens, renderer, end, seconds, materialIndex);
}

}  // namespace whirl
