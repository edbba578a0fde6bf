// Tweens of a renderer's own materials: scrolling and stretching a main texture (a conveyor
// floor, a pulsing ring). Each tween targets the renderer's object, so it dies with it.
#pragma once

#include <glm/glm.hpp>

#include "platform/tween/Tween.h"

namespace whirl {

class MeshRenderer;
class TweenSystem;

/// Moves `mainTextureOffset` of material `materialIndex` from its value when the delay ends to
/// `end`. The index picks a material as drawing does: past the end means the last one.
Tween TweenTextureOffset(TweenSystem& tweens, MeshRenderer& renderer, const glm::vec2& end, double seconds,
                         int materialIndex = 0);
/// Moves `mainTextureScale` (the tiling) of material `materialIndex` the same way.
Tween TweenTextureTiling(TweenSystem& tweens, MeshRenderer& renderer, const glm::vec2& end, double seconds,
                         int materialIndex = 0);

}  // namespace whirl
