// How the arena floor can look: patterns drawn in code in light greys, so that the floor
// material's colour tints them, and the tints that suit them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace whirl {

/// Floor patterns, 512 x 512 RGBA8, each seamless when repeated: concentric rings, square tiles,
/// hexagons, rays from the middle and dots. Rings and rays are centred on the texture, for a
/// floor whose top spans the texture once, laid flat (u along x, v along z).
std::vector<std::shared_ptr<const Texture>> BuildFloorTextures();
/// Look `index` of those (an index past them paints the last).
std::shared_ptr<const Texture> PaintFloorTexture(std::size_t index);
/// How many BuildFloorTextures makes.
inline constexpr std::size_t floorTextureCount = 5;

/// Soft tints for the floor material's colour, opaque.
std::vector<glm::vec4> FloorColors();

}  // namespace whirl
