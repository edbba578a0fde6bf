// The builder of each spinner model and the parts they share; BuildSpinnerModel picks one by id.
// Turned models (mostly lathe work) and cut ones (mostly extruded outlines) live in two files.
#pragma once

#include "content/models/SpinnerModels.h"

namespace whirl::spinner_models {

/// Steps around the axis of a model's large turned parts, and of its small ones.
inline constexpr int largeSegments = 32;
inline constexpr int smallSegments = 16;

/// The metal point every model stands on: from y = 0 up to about 0.17 m, hidden in the body above.
ModelPiece Tip(const glm::vec4& color);
/// A shape with its common fields filled in and no pieces yet.
SpinnerModelShape Shape(std::string id, bool colorChange, const glm::vec4& defaultColor, float speedMultipier,
                        float breakForce);

/// Sets the height and the collider radius from the pieces as placed: the top, and the farthest
/// reach from the axis.
void Measure(SpinnerModelShape& shape);

SpinnerModelShape BuildClassic();
SpinnerModelShape BuildDisc();
SpinnerModelShape BuildSpike();
SpinnerModelShape BuildCrown();
SpinnerModelShape BuildBlade();
SpinnerModelShape BuildStar();
SpinnerModelShape BuildGear();
SpinnerModelShape BuildVortex();

}  // namespace whirl::spinner_models
