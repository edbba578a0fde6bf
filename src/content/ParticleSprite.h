// The sprite every particle effect of the game is drawn with: a soft round dot, white so that
// each particle's colour tints it, made in code. The effects share the one texture, so that their
// particles are drawn together.
#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace whirl {

/// A `size` x `size` white dot: opaque in its middle, its edge softening to clear at the rim.
std::shared_ptr<const Texture> MakeParticleSprite(int size = 64);

}  // namespace whirl
