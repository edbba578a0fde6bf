// The builder of each spinner model and the parts they share; BuildSpinnerModel picks one by id.
// Turned models (mostly lathe work) and cut ones (mostly extruded outlines) live in two files, and
// the looks worn on each kind of body in two more.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "content/models/ModelShapes.h"
#include "content/models/Outlines.h"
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
/// A look with no pieces yet: everything else comes from its body when it is fitted.
SpinnerModelShape Look(std::string id, const glm::vec4& defaultColor);

/// A translation to `position`, a turn of `angle` radians about the axis, and the turn that lays
/// a part made along +Y, as turned parts are, out along +Z.
glm::mat4 At(const glm::vec3& position);
glm::mat4 TurnY(float angle);
glm::mat4 Outward();
/// `count` copies of `mesh` around the axis at `radius` and `height`, each turned to face outward.
Mesh AroundAxis(const std::string& name, const Mesh& mesh, int count, float radius, float height,
                float creaseDegrees, float phase = 0.0f);
/// A curved arm from `innerRadius` to `outerRadius`, sweeping `sweep` radians on the way out,
/// `rootWidth` wide at the root and pointed at the end.
Outline CurvedArm(float innerRadius, float outerRadius, float sweep, float curve, float rootWidth, int steps);
/// A small turned part, its profile's heights lifted by `lift`.
Mesh Raised(std::string name, const Profile& profile, float lift);

/// Sets the height and the collider radius from the pieces as placed: the top, and the farthest
/// reach from the axis.
void Measure(SpinnerModelShape& shape);

/// How a model is made: `build` gives its pieces as designed, `body` names the model it plays
/// with (itself for a body). A look gives one piece for each of its body's, in the same order and
/// where that piece sits, so that fitting it to the body's boxes barely stretches it.
struct ModelRecipe {
  std::string_view id;
  std::string_view body;
  SpinnerModelShape (*build)();
};
std::span<const ModelRecipe> Recipes();

SpinnerModelShape BuildClassic();
SpinnerModelShape BuildDisc();
SpinnerModelShape BuildSpike();
SpinnerModelShape BuildCrown();
SpinnerModelShape BuildBlade();
SpinnerModelShape BuildStar();
SpinnerModelShape BuildGear();
SpinnerModelShape BuildVortex();

SpinnerModelShape BuildShell();     // on Classic
SpinnerModelShape BuildSunburst();  // on Disc
SpinnerModelShape BuildFang();      // on Spike
SpinnerModelShape BuildGlacier();   // on Crown
SpinnerModelShape BuildTalon();     // on Blade
SpinnerModelShape BuildLotus();     // on Star
SpinnerModelShape BuildHelm();      // on Gear
SpinnerModelShape BuildPhoenix();   // on Vortex

}  // namespace whirl::spinner_models
