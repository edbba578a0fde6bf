#include "platform/render/MaterialTweens.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenSystem.h"

namespace whirl {

namespace {

// The renderer is reached through a checked reference, so a getter or setter that runs after
// its object went reads and writes nothing.
template <glm::vec2 Material::*field>
Tween TweenMaterialVector(TweenSystem& tweens, MeshRenderer& renderer, const glm::vec2& end, double seconds) {
  const Ref<MeshRenderer> ref(renderer);
  return tweens
      .To([ref] { return ref ? ref->material.*field : glm::vec2(0.0f); },
          [ref](const glm::vec2& value) {
            if (ref) ref->material.*field = value;
          },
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
