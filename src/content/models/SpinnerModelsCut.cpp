// The spinner models cut mostly from extruded outlines: Blade, Star, Gear and Vortex.
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/MeshBuilder.h"
#include "content/models/ModelShapes.h"
#include "content/models/Outlines.h"
#include "content/models/PieceKit.h"
#include "content/models/SpinnerModelBuilders.h"
#include "platform/render/Primitives.h"

namespace whirl::spinner_models {

// The attacker: three curved blades around a dark core.
SpinnerModelShape BuildBlade() {
  const glm::vec4 blue(0.22f, 0.52f, 0.96f, 1.0f);
  SpinnerModelShape shape = Shape("Blade", true, blue, 1.1f, 0.24f);
  // The order and number of pieces are a contract with Talon, the look worn on this body, which is
  // fitted to them position by position. A piece added here needs its match there.
  shape.pieces.push_back(Tip(trim::steel));
  const Profile core = {{0.09f, 0.13f}, {0.2f, 0.2f},   {0.27f, 0.28f},
                        {0.29f, 0.36f}, {0.27f, 0.44f}, {0.22f, 0.5f}};
  shape.pieces.push_back(PlacePiece("Core", MakeLathe("Core", core, largeSegments), trim::graphite, false));
  // The root starts at radius 0.12, well inside the core's 0.27 or so at that height, so the core
  // hides where the arms begin. Each arm sweeps about 60° of the 120° between neighbours and is
  // still 0.25 m wide half way out.
  const Outline arm = CurvedArm(0.12f, 0.62f, 1.05f, 1.4f, 0.42f, 10);
  const std::vector<ExtrudeLayer> slab = BeveledSlab(0.3f, 0.41f, 0.025f);
  for (ModelPiece& piece : PieceRing("Blade", MakeExtrusion("Blade", arm, slab), 3, blue, true))
    shape.pieces.push_back(std::move(piece));
  // Each part of the stack starts 0.01 m below the top of the one under it, the hub at 0.49 in a
  // core that ends at 0.5 and the cap at 0.57, so no gap opens between them.
  const Profile hub = {{0.24f, 0.49f}, {0.24f, 0.55f}, {0.2f, 0.58f}};
  shape.pieces.push_back(PlacePiece("Hub", MakeLathe("Hub", hub, largeSegments), trim::steel, false));
  const Profile cap = {{0.19f, 0.57f}, {0.17f, 0.65f}, {0.11f, 0.71f}, {0.04f, 0.735f}, {0.0f, 0.74f}};
  shape.pieces.push_back(PlacePiece("Cap", MakeLathe("Cap", cap, largeSegments), blue, true));
  return shape;
}

// Five bevelled star points around a white pentagon and a steel spire.
SpinnerModelShape BuildStar() {
  const glm::vec4 yellow(1.0f, 0.78f, 0.16f, 1.0f);
  SpinnerModelShape shape = Shape("Star", true, yellow, 1.0f, 0.2f);
  shape.pieces.push_back(Tip(trim::steel));
  const Profile base = {{0.09f, 0.13f}, {0.2f, 0.22f}, {0.26f, 0.3f}, {0.27f, 0.34f}};
  shape.pieces.push_back(PlacePiece("Base", MakeLathe("Base", base, largeSegments), trim::graphite, false));
  // Half of the 72° between neighbouring points.
  const float notch = glm::pi<float>() / 5.0f;
  // A kite with its tip at 0.64 and its side corners at 36° either way, so each point's corner
  // falls on its neighbour's: 0° + 36° meets 72° - 36°.
  const Outline point = {Polar(0.05f, 0.0f), Polar(0.3f, notch), Polar(0.64f, 0.0f), Polar(0.3f, -notch)};
  const std::vector<ExtrudeLayer> ridge = {{0.0f, 0.3f}, {0.0f, 0.37f}, {0.035f, 0.43f}};
  for (ModelPiece& piece : PieceRing("Point", MakeExtrusion("Point", point, ridge, 20.0f), 5, yellow, true))
    shape.pieces.push_back(std::move(piece));
  // Turning by half of the pentagon's 72° step swaps the directions of its corners and its flat
  // sides.
  const Outline pentagon = RotatedOutline(CircleOutline(0.2f, 5), notch);
  const std::vector<ExtrudeLayer> hub = {{0.0f, 0.36f}, {0.0f, 0.46f}, {0.03f, 0.5f}};
  shape.pieces.push_back(PlacePiece("Hub", MakeExtrusion("Hub", pentagon, hub, 20.0f), trim::white, false));
  // The foot at y = 0.49 is sunk just under the hub's top at 0.5, and the lift carries the point
  // to 0.75, the top of the model.
  shape.pieces.push_back(PlacePiece(
      "Spire", Raised("Spire", {{0.12f, 0.0f}, {0.11f, 0.05f}, {0.05f, 0.18f}, {0.0f, 0.26f}}, 0.49f),
      trim::steel, false));
  return shape;
}

// A toothed wheel with a steel cog on it, bolted down, and a turned axle.
SpinnerModelShape BuildGear() {
  const glm::vec4 orange(0.98f, 0.52f, 0.16f, 1.0f);
  SpinnerModelShape shape = Shape("Gear", true, orange, 0.95f, 0.18f);
  shape.pieces.push_back(Tip(trim::steel));
  const Profile base = {{0.09f, 0.13f}, {0.25f, 0.22f}, {0.4f, 0.3f}, {0.42f, 0.33f}};
  shape.pieces.push_back(PlacePiece("Base", MakeLathe("Base", base, largeSegments), trim::graphite, false));
  const Outline wheel = GearOutline(12, 0.62f, 0.52f, 0.3f, 3);
  shape.pieces.push_back(
      PlacePiece("Wheel", MakeExtrusion("Wheel", wheel, BeveledSlab(0.3f, 0.42f, 0.02f)), orange, true));
  // The turn is half of the cog's 45° tooth pitch, which puts gaps where its teeth would be.
  const Outline cog = RotatedOutline(GearOutline(8, 0.4f, 0.33f, 0.3f, 2), glm::pi<float>() / 8.0f);
  shape.pieces.push_back(
      PlacePiece("Cog", MakeExtrusion("Cog", cog, BeveledSlab(0.41f, 0.49f, 0.015f)), trim::steel, false));
  // The six bolts are merged into one mesh, so they count as a single piece and fly off together.
  MeshBuilder bolts("Bolts");
  const Mesh bolt = MakeCylinder(0.03f, 0.05f, 10);
  for (int k = 0; k < 6; ++k) {
    // The half step puts the bolts at 30°, 90° and so on. With a radius of 0.03 they span 0.435 to
    // 0.495 from the axis, between the cog's 0.4 and the wheel's 0.52.
    const glm::vec2 at = Polar(0.465f, glm::two_pi<float>() * (static_cast<float>(k) + 0.5f) / 6.0f);
    bolts.Append(bolt, glm::translate(glm::mat4(1.0f), {at.x, 0.43f, at.y}));
  }
  shape.pieces.push_back(PlacePiece("Bolts", bolts.Build(45.0f), trim::graphite, false));
  const Profile axle = {{0.16f, 0.48f}, {0.16f, 0.56f}, {0.1f, 0.59f},  {0.07f, 0.61f}, {0.07f, 0.69f},
                        {0.09f, 0.71f}, {0.09f, 0.75f}, {0.06f, 0.78f}, {0.0f, 0.79f}};
  shape.pieces.push_back(PlacePiece("Axle", MakeLathe("Axle", axle, largeSegments), trim::white, false));
  return shape;
}

// A storm in its own colours: five thin spiral vanes swirl out of an indigo bowl round a glowing
// core.
SpinnerModelShape BuildVortex() {
  const glm::vec4 cyan(0.26f, 0.9f, 1.0f, 1.0f);
  const glm::vec4 indigo(0.3f, 0.22f, 0.72f, 1.0f);
  // With `colorChange` false no piece below is marked as tinted, the cyan vanes included, so the
  // storm keeps its colours whatever the spinner's.
  SpinnerModelShape shape = Shape("Vortex", false, cyan, 1.15f, 0.24f);
  shape.pieces.push_back(Tip(trim::steel));
  const Profile base = {{0.09f, 0.13f}, {0.2f, 0.2f}, {0.3f, 0.28f}, {0.34f, 0.34f}, {0.34f, 0.38f}};
  shape.pieces.push_back(PlacePiece("Base", MakeLathe("Base", base, largeSegments), indigo, false));
  // An exponent of 1 turns the vane evenly on its way out. Its 2 radians are about 115° against a
  // spacing of 72°, so each vane reaches past the root of the next.
  const Outline vane = CurvedArm(0.15f, 0.63f, 2.0f, 1.0f, 0.15f, 14);
  for (ModelPiece& piece :
       PieceRing("Vane", MakeExtrusion("Vane", vane, BeveledSlab(0.32f, 0.41f, 0.015f)), 5, cyan, false))
    shape.pieces.push_back(std::move(piece));
  const Profile core = {{0.21f, 0.37f}, {0.2f, 0.46f}, {0.16f, 0.54f}, {0.09f, 0.6f}, {0.0f, 0.62f}};
  shape.pieces.push_back(
      PlacePiece("Core", MakeLathe("Core", core, largeSegments), glm::vec4(0.62f, 0.97f, 1.0f, 1.0f), false));
  // The core's radius is about 0.11 at y = 0.58, so it hides the spire's 0.05 foot. The point ends
  // at 0.78.
  shape.pieces.push_back(PlacePiece(
      "Spire", Raised("Spire", {{0.05f, 0.0f}, {0.04f, 0.08f}, {0.0f, 0.2f}}, 0.58f), indigo, false));
  return shape;
}

}  // namespace whirl::spinner_models
