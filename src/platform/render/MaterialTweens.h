// Tweens of a renderer's own material: scrolling and stretching its main texture (a conveyor
// floor, a pulsing ring). Each tween targets the renderer's object, so it dies with it.
#pragma once

#include <glm/glm.hpp>

#include "platform/tween/Tween.h"

namespace whirl {

class MeshRenderer;
class TweenSystem;

/// Moves `material.mainTextureOffset` from its value when the delay ends to `end`.
Tween TweenTextureOffset(TweenSystem& tweens, MeshRenderer& renderer, const glm::vec2& end, double seconds);
/// Moves `material.mainTextureScale` (the tiling) from its value when the delay ends to `end`.
Tween TweenTextureTiling(TweenSystem& tweens, MeshRenderer& renderer, const glm::vec2& end, double seconds);

}  // namespace whirl
