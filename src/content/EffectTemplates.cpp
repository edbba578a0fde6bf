/*
 * Describes effects as prefabs: each function stores a name and a build function, and the
 * components appear only when that build function is given a root object.
 */
#include "content/EffectTemplates.h"

#include "content/ui/ScreenStyle.h"
#include "core/DestroyOverLifeTime.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace whirl {

Prefab MakePlusOnePrefab() {
  Prefab prefab;
  prefab.name = "PlusOne";
  prefab.build = [](GameObject& root) {
    RectTransform& rect = root.AddComponent<RectTransform>();
    rect.sizeDelta = glm::vec2(220.0f, 110.0f);
    Text& text = root.AddComponent<Text>();
    text.text = "+1";
    text.fontSize = 72.0f;
    text.bold = true;
    text.color = glm::vec4(1.0f, 0.86f, 0.2f, 1.0f);
    root.AddComponent<DestroyOverLifeTime>().delay = 0.9f;
  };
  return prefab;
}

Prefab MakeConfettiPrefab(std::shared_ptr<const Texture> sprite) {
  Prefab prefab;
  prefab.name = "Confetti";
  // Captured by value, so the prefab shares ownership of the texture and does not depend on the
  // caller keeping its pointer.
  prefab.build = [sprite](GameObject& root) {
    ParticleSystem& burst = root.AddComponent<ParticleSystem>();
    burst.maxParticles = 90;
    burst.burstCount = 90;
    // No steady stream: the single burst of 90 uses up the whole of maxParticles at once.
    burst.ratePerSecond = 0.0f;
    burst.duration = 0.1f;
    burst.startLifetime = 2.6f;
    burst.startSpeed = 7.0f;
    burst.startSize = 0.34f;  // round, they need more room than squares did
    burst.gravity = glm::vec3(0.0f, -6.0f, 0.0f);
    burst.colors = {{1.0f, 0.3f, 0.35f, 1.0f},
                    {1.0f, 0.85f, 0.2f, 1.0f},
                    {0.3f, 0.8f, 1.0f, 1.0f},
                    {0.5f, 1.0f, 0.45f, 1.0f},
                    {0.85f, 0.45f, 1.0f, 1.0f}};
    burst.texture = sprite;
    // It falls while the end card shows: over the card's dim, under the card.
    burst.overCanvases = true;
    burst.sortingOrder = screen_style::endCardDimOrder;
    // Longer than the 0.1 seconds of the system plus the 2.6 seconds a particle lives, so the
    // object does not go while confetti is still falling.
    root.scene().Destroy(root, 3.0);
  };
  return prefab;
}

}  // namespace whirl
