// The looks worn on the cut bodies: Talon on Blade, Lotus on Star, Helm on Gear and Phoenix on
// Vortex. Each gives one piece for each of its body's, where that piece sits.
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/MeshBuilder.h"
#include "content/models/ModelShapes.h"
#include "content/models/Outlines.h"
#include "content/models/PieceKit.h"
#include "content/models/SpinnerModelBuilders.h"

namespace whirl::spinner_models {

namespace {

const glm::vec4 brass(0.86f, 0.64f, 0.28f, 1.0f);

// A petal along +Z from `from` to `to`, `halfWidth` at its widest, nearer the root than the tip.
Outline Petal(float from, float to, float halfWidth, int steps) {
  Outline outline;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float w = halfWidth * std::sin(glm::pi<float>() * std::pow(t, 0.75f));
    outline.emplace_back(i == steps ? 0.0f : w, from + (to - from) * t);
  }
  for (int i = steps - 1; i > 0; --i)
    outline.emplace_back(-outline[static_cast<std::size_t>(i)].x, outline[static_cast<std::size_t>(i)].y);
  return outline;
}

// An arm like CurvedArm whose edges are cut into barbs: every other step is narrower.
Outline BarbedArm(float innerRadius, float outerRadius, float sweep, float rootWidth, float barb, int steps) {
  std::vector<glm::vec2> spine;
  std::vector<float> widths;
  for (int i = 0; i <= steps; ++i) {
    const float s = static_cast<float>(i) / static_cast<float>(steps);
    spine.push_back(Polar(innerRadius + (outerRadius - innerRadius) * s, sweep * s));
    widths.push_back(rootWidth * std::pow(1.0f - s, 0.6f) * (i % 2 == 1 ? barb : 1.0f));
  }
  return RibbonOutline(spine, widths);
}

}  // namespace

// A bird of prey's foot: three arms of two hooked claws each round a grooved drum, an eight-sided
// nut and a steel point.
SpinnerModelShape BuildTalon() {
  const glm::vec4 violet(0.55f, 0.3f, 0.88f, 1.0f);
  SpinnerModelShape shape = Look("Talon", violet);
  shape.pieces.push_back(Tip(trim::steel));
  const Profile drum = {{0.09f, 0.13f}, {0.2f, 0.2f},  {0.27f, 0.26f}, {0.29f, 0.3f},  {0.29f, 0.35f},
                        {0.26f, 0.37f}, {0.26f, 0.4f}, {0.29f, 0.42f}, {0.29f, 0.46f}, {0.22f, 0.5f}};
  shape.pieces.push_back(
      PlacePiece("Drum", MakeLathe("Drum", drum, largeSegments, 30.0f), trim::white, false));
  // A long claw on the body's blade line and a short one behind it.
  MeshBuilder foot("Foot");
  foot.Append(MakeExtrusion("Claw", CurvedArm(0.12f, 0.62f, 1.05f, 1.4f, 0.38f, 10),
                            BeveledSlab(0.3f, 0.41f, 0.025f)));
  foot.Append(MakeExtrusion("Hook", RotatedOutline(CurvedArm(0.12f, 0.46f, -0.6f, 1.2f, 0.24f, 8), 0.15f),
                            BeveledSlab(0.31f, 0.4f, 0.02f)));
  for (ModelPiece& piece : PieceRing("Foot", foot.Build(30.0f), 3, violet, true))
    shape.pieces.push_back(std::move(piece));
  const Profile nut = {{0.24f, 0.49f}, {0.24f, 0.58f}};
  shape.pieces.push_back(PlacePiece("Nut", MakeLathe("Nut", nut, 8, 0.0f), trim::graphite, false));
  const Profile point = {{0.19f, 0.57f}, {0.15f, 0.61f}, {0.06f, 0.7f}, {0.0f, 0.74f}};
  shape.pieces.push_back(PlacePiece("Point", MakeLathe("Point", point, largeSegments), trim::steel, false));
  return shape;
}

// A water lily: fifteen petals in two layers round a gold stamen star and a pearl bud, on a green
// stalk.
SpinnerModelShape BuildLotus() {
  const glm::vec4 rose(0.95f, 0.42f, 0.62f, 1.0f);
  SpinnerModelShape shape = Look("Lotus", rose);
  shape.pieces.push_back(Tip(trim::steel));
  const Profile stalk = {{0.09f, 0.13f}, {0.2f, 0.22f}, {0.26f, 0.3f}, {0.27f, 0.34f}};
  shape.pieces.push_back(PlacePiece("Stalk", MakeLathe("Stalk", stalk, largeSegments),
                                    glm::vec4(0.3f, 0.62f, 0.36f, 1.0f), false));
  // Two petals splayed apart below and a short one over their root: fifteen in all.
  MeshBuilder petals("Petals");
  const std::vector<ExtrudeLayer> outer = {{0.0f, 0.3f}, {0.0f, 0.35f}, {0.015f, 0.38f}};
  const std::vector<ExtrudeLayer> inner = {{0.0f, 0.36f}, {0.0f, 0.4f}, {0.015f, 0.43f}};
  const Outline wide = Petal(0.05f, 0.64f, 0.1f, 9);
  for (float splay : {-0.24f, 0.24f})
    petals.Append(MakeExtrusion("Outer", RotatedOutline(wide, splay), outer, 35.0f));
  petals.Append(MakeExtrusion("Inner", Petal(0.08f, 0.44f, 0.085f, 8), inner, 35.0f));
  for (ModelPiece& piece : PieceRing("Petals", petals.Build(35.0f), 5, rose, true))
    shape.pieces.push_back(std::move(piece));
  const float notch = glm::pi<float>() / 5.0f;
  const std::vector<ExtrudeLayer> star = {{0.0f, 0.36f}, {0.0f, 0.46f}, {0.03f, 0.5f}};
  shape.pieces.push_back(PlacePiece("Stamens",
                                    MakeExtrusion("Stamens", StarOutline(5, 0.2f, 0.11f, notch), star, 20.0f),
                                    trim::gold, false));
  const Profile bud = {{0.09f, 0.0f}, {0.12f, 0.06f}, {0.1f, 0.14f}, {0.05f, 0.21f}, {0.0f, 0.26f}};
  shape.pieces.push_back(
      PlacePiece("Bud", Raised("Bud", bud, 0.49f), glm::vec4(1.0f, 0.9f, 0.93f, 1.0f), false));
  return shape;
}

// A ship's wheel: a rim with eight turned grips, eight spindle spokes on it, brass rivets and a
// brass hub.
SpinnerModelShape BuildHelm() {
  const glm::vec4 wood(0.66f, 0.4f, 0.2f, 1.0f);
  SpinnerModelShape shape = Look("Helm", wood);
  shape.pieces.push_back(Tip(trim::steel));
  const Profile base = {{0.09f, 0.13f}, {0.25f, 0.22f}, {0.4f, 0.3f}, {0.42f, 0.33f}};
  shape.pieces.push_back(PlacePiece("Base", MakeLathe("Base", base, smallSegments), trim::graphite, false));
  MeshBuilder wheel("Wheel");
  wheel.Append(MakeLatheLoop("Rim", RectLoop(0.38f, 0.5f, 0.32f, 0.4f), largeSegments, 40.0f));
  const Profile grip = {{0.03f, 0.0f}, {0.045f, 0.05f}, {0.06f, 0.085f}, {0.04f, 0.115f}, {0.0f, 0.128f}};
  const Mesh handle = MakeLathe("Grip", grip, 6);
  for (int k = 0; k < 8; ++k)
    wheel.Append(handle, TurnY(glm::quarter_pi<float>() * static_cast<float>(k)) * At({0.0f, 0.36f, 0.49f}) *
                             Outward());
  shape.pieces.push_back(PlacePiece("Wheel", wheel.Build(40.0f), wood, true));
  const Profile spindle = {{0.025f, 0.0f}, {0.04f, 0.06f}, {0.026f, 0.175f}, {0.04f, 0.29f}, {0.025f, 0.35f}};
  const Mesh turned = MakeLathe("Spindle", spindle, 6);
  MeshBuilder spokes("Spokes");
  for (int k = 0; k < 8; ++k)
    spokes.Append(turned, TurnY(glm::quarter_pi<float>() * static_cast<float>(k)) * At({0.0f, 0.45f, 0.05f}) *
                              Outward());
  shape.pieces.push_back(PlacePiece("Spokes", spokes.Build(40.0f), trim::white, false));
  const Mesh rivet = MakeLathe("Rivet", Profile{{0.03f, 0.0f}, {0.022f, 0.04f}, {0.0f, 0.05f}}, 6);
  MeshBuilder rivets("Rivets");
  for (int k = 0; k < 6; ++k) {
    const glm::vec2 at = Polar(0.465f, glm::two_pi<float>() * (static_cast<float>(k) + 0.5f) / 6.0f);
    rivets.Append(rivet, At({at.x, 0.405f, at.y}));
  }
  shape.pieces.push_back(PlacePiece("Rivets", rivets.Build(45.0f), brass, false));
  const Profile hub = {{0.16f, 0.48f}, {0.16f, 0.52f}, {0.07f, 0.57f}, {0.07f, 0.67f},
                       {0.11f, 0.71f}, {0.07f, 0.77f}, {0.0f, 0.79f}};
  shape.pieces.push_back(PlacePiece("Hub", MakeLathe("Hub", hub, 24), brass, false));
  return shape;
}

// A firebird in its own colours: five barbed feathers of flame swirl out of a crimson bowl round a
// glowing faceted ember and a flame on top.
SpinnerModelShape BuildPhoenix() {
  const glm::vec4 flame(1.0f, 0.46f, 0.1f, 1.0f);
  const glm::vec4 crimson(0.62f, 0.08f, 0.12f, 1.0f);
  SpinnerModelShape shape = Look("Phoenix", flame);
  shape.pieces.push_back(Tip(trim::gold));
  const Profile bowl = {{0.09f, 0.13f}, {0.22f, 0.19f}, {0.3f, 0.25f}, {0.32f, 0.31f}, {0.34f, 0.38f}};
  shape.pieces.push_back(PlacePiece("Bowl", MakeLathe("Bowl", bowl, largeSegments), crimson, false));
  const Outline feather = BarbedArm(0.15f, 0.63f, 2.0f, 0.19f, 0.5f, 14);
  for (ModelPiece& piece : PieceRing(
           "Feather", MakeExtrusion("Feather", feather, BeveledSlab(0.32f, 0.41f, 0.015f)), 5, flame, false))
    shape.pieces.push_back(std::move(piece));
  const Profile ember = {{0.21f, 0.37f}, {0.2f, 0.46f}, {0.15f, 0.55f}, {0.08f, 0.6f}, {0.0f, 0.62f}};
  shape.pieces.push_back(
      PlacePiece("Ember", MakeLathe("Ember", ember, 12, 0.0f), glm::vec4(1.0f, 0.82f, 0.28f, 1.0f), false));
  const Profile tongue = {{0.05f, 0.0f}, {0.035f, 0.06f}, {0.045f, 0.11f}, {0.0f, 0.2f}};
  shape.pieces.push_back(
      PlacePiece("Flame", Raised("Flame", tongue, 0.58f), glm::vec4(0.95f, 0.2f, 0.08f, 1.0f), false));
  return shape;
}

}  // namespace whirl::spinner_models
