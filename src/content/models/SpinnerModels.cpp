/*
 * Turns a model id into a finished spinner: a constant table of recipes gives the function that
 * makes the pieces, and what follows depends on whether the recipe names itself as its body. A
 * body gets its height and collider radius measured from its own placed pieces. A look has its
 * body built and measured first, then each of its meshes is stretched to the matching box of that
 * body and its play values are overwritten. The helpers ahead of the table make the parts that the
 * builders combine.
 */
#include "content/models/SpinnerModels.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/MeshBuilder.h"
#include "content/models/ModelShapes.h"
#include "content/models/PieceKit.h"
#include "content/models/SpinnerModelBuilders.h"
#include "platform/log/Log.h"

namespace whirl {

namespace spinner_models {

// At y = 0.13 the tip's radius is 0.085 m, just inside the 0.09 m at which the bodies' lowest
// turned parts begin. Widening it there would let it show through them.
ModelPiece Tip(const glm::vec4& color) {
  const Profile profile = {{0.0f, 0.0f}, {0.022f, 0.01f}, {0.05f, 0.06f}, {0.085f, 0.13f}, {0.1f, 0.17f}};
  return PlacePiece("Tip", MakeLathe("Tip", profile, smallSegments), color, false);
}

glm::mat4 At(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }
glm::mat4 TurnY(float angle) { return glm::rotate(glm::mat4(1.0f), angle, {0, 1, 0}); }
glm::mat4 Outward() { return glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {1, 0, 0}); }

Mesh AroundAxis(const std::string& name, const Mesh& mesh, int count, float radius, float height,
                float creaseDegrees, float phase) {
  MeshBuilder builder(name);
  for (int k = 0; k < count; ++k) {
    const float angle = phase + glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(count);
    // The copy moves out along +Z first and turns second. In the other order the copies would only
    // spin in place, all at the same spot.
    builder.Append(mesh, TurnY(angle) * At({0.0f, height, radius}));
  }
  return builder.Build(creaseDegrees);
}

Outline CurvedArm(float innerRadius, float outerRadius, float sweep, float curve, float rootWidth,
                  int steps) {
  std::vector<glm::vec2> spine;
  std::vector<float> widths;
  for (int i = 0; i <= steps; ++i) {
    // `steps` must be at least 1, since 0 would divide zero by zero here.
    const float s = static_cast<float>(i) / static_cast<float>(steps);
    // A `curve` above 1 holds the turn back until the outer end: with 1.4, half way out the arm
    // has made about 0.38 of its sweep.
    spine.push_back(Polar(innerRadius + (outerRadius - innerRadius) * s, sweep * std::pow(s, curve)));
    // The width falls slowly at first and reaches 0 at the end: half way out it is still about
    // 0.59 of the root's.
    widths.push_back(rootWidth * std::pow(1.0f - s, 0.75f));
  }
  return RibbonOutline(spine, widths);
}

Mesh Raised(std::string name, const Profile& profile, float lift) {
  Mesh mesh = MakeLathe(std::move(name), profile, smallSegments);
  for (glm::vec3& p : mesh.positions) p.y += lift;
  return mesh;
}

SpinnerModelShape Shape(std::string id, bool colorChange, const glm::vec4& defaultColor, float speedMultipier,
                        float breakForce) {
  SpinnerModelShape shape;
  shape.id = std::move(id);
  shape.colorChange = colorChange;
  shape.defaultColor = defaultColor;
  shape.speedMultipier = speedMultipier;
  shape.breakForce = breakForce;
  shape.breakRadius = 3.0f;
  return shape;
}

SpinnerModelShape Look(std::string id, const glm::vec4& defaultColor) {
  SpinnerModelShape shape;
  shape.id = std::move(id);
  shape.defaultColor = defaultColor;
  return shape;
}

void Measure(SpinnerModelShape& shape) {
  shape.height = 0.0f;
  shape.radius = 0.0f;
  for (const ModelPiece& piece : shape.pieces) {
    const glm::mat4 m = PieceMatrix(piece);
    for (const glm::vec3& p : piece.mesh->positions) {
      const glm::vec3 q(m * glm::vec4(p, 1.0f));
      shape.height = std::max(shape.height, q.y);
      // Only x and z count, so this is the reach from the axis and not from the root's origin.
      shape.radius = std::max(shape.radius, glm::length(glm::vec2(q.x, q.z)));
    }
  }
}

std::span<const ModelRecipe> Recipes() {
  // The size comes from the id list, so a row too many fails to compile, but a missing one leaves
  // an entry with a null `build`.
  static constexpr std::array<ModelRecipe, spinnerModelIds.size()> recipes = {{
      {"Classic", "Classic", BuildClassic},
      {"Blade", "Blade", BuildBlade},
      {"Disc", "Disc", BuildDisc},
      {"Star", "Star", BuildStar},
      {"Gear", "Gear", BuildGear},
      {"Spike", "Spike", BuildSpike},
      {"Crown", "Crown", BuildCrown},
      {"Vortex", "Vortex", BuildVortex},
      {"Shell", "Classic", BuildShell},
      {"Talon", "Blade", BuildTalon},
      {"Sunburst", "Disc", BuildSunburst},
      {"Lotus", "Star", BuildLotus},
      {"Helm", "Gear", BuildHelm},
      {"Fang", "Spike", BuildFang},
      {"Glacier", "Crown", BuildGlacier},
      {"Phoenix", "Vortex", BuildPhoenix},
  }};
  return recipes;
}

}  // namespace spinner_models

namespace {

using spinner_models::ModelRecipe;

const ModelRecipe* FindRecipe(std::string_view modelId) {
  for (const ModelRecipe& recipe : spinner_models::Recipes())
    if (recipe.id == modelId) return &recipe;
  return nullptr;
}

// `mesh` stretched along each axis by what it takes for its bounds to be exactly `to`, normals
// following. Its extremes land on the box's faces exactly, not within a rounding of them.
Mesh FittedTo(const Mesh& mesh, const Bounds& to) {
  Mesh fitted = mesh;
  const Bounds from = mesh.bounds();
  glm::vec3 scale(1.0f);
  for (int a = 0; a < 3; ++a) {
    const float size = from.max[a] - from.min[a];
    // A flat axis keeps a scale of 1, which avoids a division by zero here and in the normals. Its
    // points all equal `from.max` and so land on `to.max`.
    if (size > 0.0f) scale[a] = (to.max[a] - to.min[a]) / size;
  }
  for (glm::vec3& p : fitted.positions)
    for (int a = 0; a < 3; ++a) {
      if (p[a] == from.max[a])
        p[a] = to.max[a];
      else if (p[a] == from.min[a])
        p[a] = to.min[a];
      else
        p[a] = std::clamp(to.min[a] + (p[a] - from.min[a]) * scale[a], to.min[a], to.max[a]);
    }
  // Normals divide by the scale where positions multiply: with x doubled, a slope's normal (1, 1,
  // 0) leans to (0.5, 1, 0) before it is normalized, and stays square to the surface.
  for (glm::vec3& n : fitted.normals) n = glm::normalize(n / scale);
  return fitted;
}

// Puts `look` on `body`: each piece takes the place and box of the body's piece in its position,
// which is all the physics sees of a piece once it flies, and the shape takes the body's values.
void WearOn(SpinnerModelShape& look, const SpinnerModelShape& body) {
  assert(look.pieces.size() == body.pieces.size() && "a look has one piece for each of its body's");
  if (look.pieces.size() != body.pieces.size()) {
    Log::Error("Models", "Look {} has {} pieces for the {} of its body {}; it wears the body as it is",
               look.id, look.pieces.size(), body.pieces.size(), body.id);
    look.pieces = body.pieces;
  }
  std::map<std::pair<const Mesh*, const Mesh*>, std::shared_ptr<const Mesh>> fitted;  // shared stay shared
  for (std::size_t i = 0; i < look.pieces.size(); ++i) {
    ModelPiece& piece = look.pieces[i];
    const ModelPiece& place = body.pieces[i];
    // The key holds both meshes because one look mesh may meet different boxes. Ring pieces that
    // share a mesh on both sides find the same entry and are fitted once.
    std::shared_ptr<const Mesh>& mesh = fitted[{piece.mesh.get(), place.mesh.get()}];
    if (!mesh) mesh = std::make_shared<const Mesh>(FittedTo(*piece.mesh, place.mesh->bounds()));
    piece.mesh = mesh;
    piece.localPosition = place.localPosition;
    piece.localEuler = place.localEuler;
  }
  // The look keeps its own `id` and `defaultColor`; the values below replace whatever its builder
  // set.
  look.body = body.id;
  look.colorChange = body.colorChange;
  look.radius = body.radius;
  look.height = body.height;
  look.speedMultipier = body.speedMultipier;
  look.breakForce = body.breakForce;
  look.breakRadius = body.breakRadius;
}

}  // namespace

SpinnerModelShape BuildSpinnerModel(std::string_view modelId) {
  const ModelRecipe* recipe = FindRecipe(modelId);
  if (!recipe) {
    Log::Warn("Models", "Unknown spinner model \"{}\", using Classic", Log::Printable(modelId, 40));
    recipe = FindRecipe("Classic");
  }
  // After an unknown id the result's `id` is "Classic", not the name asked for.
  SpinnerModelShape shape = recipe->build();
  if (recipe->body == recipe->id) {
    shape.body = shape.id;
    spinner_models::Measure(shape);
  } else {
    // This goes one level deep, because the body's own recipe names itself and takes the branch
    // above.
    WearOn(shape, BuildSpinnerModel(recipe->body));
  }
  return shape;
}

}  // namespace whirl
