// Particle effects raised over the widgets (ParticleSystem::overCanvases), drawn between the
// canvases on the UI's ImGui draw list: each particle the same square, turned and faded, that the
// 3D pass draws for the others, projected through the main camera.
#pragma once

#include <cstdint>

struct ImDrawList;

namespace whirl {

class GlTextureCache;
class RenderWorld;

/// Adds to `draw` the live particles of the raised systems whose sorting order lies in
/// [fromOrder, toOrder), in the world's order, for a `width` x `height` picture. Nothing without a
/// main camera; a particle reaching behind the camera is left out.
void DrawRaisedParticles(const RenderWorld& world, ImDrawList& draw, int width, int height,
                         std::int64_t fromOrder, std::int64_t toOrder, GlTextureCache& textures);

}  // namespace whirl
