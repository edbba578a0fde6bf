// The spinning tops of the skin catalogue as plain data: the pieces each model is drawn with and
// breaks into, its collider, whether it takes the player's colour, and its per-model values.
// Eight bodies set how a top plays; every other model is a look worn on one of them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "content/models/ModelPiece.h"

namespace whirl {

/// One spinner model. It rests on its tip at the root's origin, its axis along +Y.
struct SpinnerModelShape {
  std::string id;
  /// The model whose body this one plays with: its collider, speed, break and the boxes its
  /// pieces fly as. A body names itself.
  std::string body;
  /// 4 to 10 separate pieces, which fly apart when the spinner breaks.
  std::vector<ModelPiece> pieces;
  /// Collider sphere radius, metres.
  float radius = 0.6f;
  /// From the tip to the top, metres.
  float height = 0.8f;
  /// The model takes the spinner's colour on its tinted pieces; otherwise it keeps its own.
  bool colorChange = true;
  /// The colour of the tinted pieces before a spinner colours them (the model's own colour).
  glm::vec4 defaultColor{1.0f};
  /// Per-model factor on the spinner's speed, 0.9 to 1.15.
  float speedMultipier = 1.0f;
  /// Explosion impulse of the break per unit of the break's factor, sized for pieces of about
  /// 0.25 kg; and its radius in metres.
  float breakForce = 0.2f;
  float breakRadius = 3.0f;
};

/// The model ids the skin catalogue names: the eight bodies, then the looks worn on them.
inline constexpr std::array<std::string_view, 16> spinnerModelIds = {
    "Classic", "Blade", "Disc",     "Star",  "Gear", "Spike", "Crown",   "Vortex",
    "Shell",   "Talon", "Sunburst", "Lotus", "Helm", "Fang",  "Glacier", "Phoenix"};

/// The model with that id, built fresh (its pieces share meshes only with each other). A look
/// comes with its body's collider, height, speed and break, its pieces fitted to the body's
/// boxes, so a skin plays and breaks the same whatever it wears. An unknown id logs one line and
/// gives "Classic".
SpinnerModelShape BuildSpinnerModel(std::string_view modelId);

}  // namespace whirl
