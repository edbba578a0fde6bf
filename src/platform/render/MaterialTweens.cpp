#include "platform/render/MaterialTweens.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenSystem.h"

namespace whirl {

namespace {

// A plain pointer, as in TweenSystem's transform helpers: the tween targets the renderer's
// object, so it ends before that object (and the renderer with it) can go.
template <glm::vec2 Material::*field>
Tween TweenMaterialVector(TweenSystem& tweens, MeshRenderer& renderer, const glm::vec2& end, double seconds) {
  MeshRenderer* r = &renderer;
  return tweens
      .To([r] { return r->material.*field; }, [r](const glm::vec2& value) { r->material.*field = value; },
          end, seconds)
      .SetTarget(renderer.gameObject());
}

}  // namespace

Tween TweenTextureOffset(TweenSystem& tweens, MeshRenderer& renderer, const glm::vec2& end, double seconds) {
  return TweenMaterialVector<&Material::mainTextureOffset>(tweens, renderer, end, seconds);
}

Tween TweenTextureTiling(TweenSystem& tweens, MeshRenderer& renderer, const glm::vec2& end, double seconds) {
  return TweenMaterialVector<&Material::mainTextureScale>(tweens, renderer, end, seconds);
}

}  // namespace whirl
