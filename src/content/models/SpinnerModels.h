// The spinning tops of the skin catalogue as plain data: the pieces each model is drawn with and
// breaks into, its collider, whether it takes the player's colour, and its per-model values.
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

/// The eight model ids the skin catalogue names.
inline constexpr std::array<std::string_view, 8> spinnerModelIds = {"Classic", "Blade", "Disc",  "Star",
                                                                    "Gear",    "Spike", "Crown", "Vortex"};

/// The model with that id, built fresh (its pieces share meshes only with each other). An
/// unknown id logs one line and gives "Classic".
SpinnerModelShape BuildSpinnerModel(std::string_view modelId);

}  // namespace whirl
