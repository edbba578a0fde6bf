// The spinner models made mostly on the lathe: Classic, Disc, Spike and Crown.
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/CrownParts.h"
#include "content/models/MeshBuilder.h"
#include "content/models/ModelShapes.h"
#include "content/models/Outlines.h"
#include "content/models/PieceKit.h"
#include "content/models/SpinnerModelBuilders.h"
#include "platform/render/Primitives.h"

namespace whirl::spinner_models {

// The traditional top: a cone and a tall dome split by a white band, a stripe, a stem and a knob.
SpinnerModelShape BuildClassic() {
  const glm::vec4 red(0.92f, 0.22f, 0.26f, 1.0f);
  SpinnerModelShape shape = Shape("Classic", true, red, 1.0f, 0.2f);
  shape.pieces.push_back(Tip(trim::steel));
  const Profile cone = {{0.09f, 0.13f}, {0.2f, 0.19f},  {0.34f, 0.27f},
                        {0.47f, 0.35f}, {0.56f, 0.41f}, {0.59f, 0.45f}};
  shape.pieces.push_back(PlacePiece("Cone", MakeLathe("Cone", cone, largeSegments), red, true));
  const Profile band = EllipseLoop({0.585f, 0.475f}, {0.03f, 0.045f}, 8);
  shape.pieces.push_back(
      PlacePiece("Band", MakeLatheLoop("Band", band, largeSegments, 50.0f), trim::white, false));
  const Profile dome = {{0.58f, 0.49f}, {0.555f, 0.55f}, {0.5f, 0.61f},  {0.42f, 0.66f},
                        {0.31f, 0.7f},  {0.19f, 0.725f}, {0.08f, 0.735f}};
  shape.pieces.push_back(PlacePiece("Dome", MakeLathe("Dome", dome, largeSegments), red, true));
  // A white stripe laid on the dome, just proud of it.
  const Profile stripe = {{0.4f, 0.657f},   {0.44f, 0.64f},   {0.49f, 0.612f},
                          {0.485f, 0.632f}, {0.435f, 0.664f}, {0.39f, 0.68f}};
  shape.pieces.push_back(
      PlacePiece("Stripe", MakeLatheLoop("Stripe", stripe, largeSegments), trim::white, false));
  const Profile stem = {{0.055f, 0.72f}, {0.055f, 0.8f}, {0.045f, 0.82f}};
  shape.pieces.push_back(PlacePiece("Stem", MakeLathe("Stem", stem, smallSegments), trim::graphite, false));
  Mesh knob = MakeBall("Knob", 0.055f, smallSegments, 8);
  for (glm::vec3& p : knob.positions) p.y += 0.83f;
  shape.pieces.push_back(PlacePiece("Knob", std::move(knob), trim::white, false));
  return shape;
}

// The defender: a wide, eight-lobed saucer studded with steel under a low cap.
SpinnerModelShape BuildDisc() {
  const glm::vec4 green(0.22f, 0.76f, 0.42f, 1.0f);
  SpinnerModelShape shape = Shape("Disc", true, green, 0.9f, 0.16f);
  shape.pieces.push_back(Tip(trim::steel));
  const Profile base = {{0.09f, 0.13f}, {0.22f, 0.2f}, {0.36f, 0.27f}, {0.4f, 0.31f}};
  shape.pieces.push_back(PlacePiece("Base", MakeLathe("Base", base, largeSegments), trim::graphite, false));
  constexpr int lobes = 8;
  Outline flower;
  for (int i = 0; i < 96; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / 96.0f;
    flower.push_back(Polar(0.5f + 0.1f * (0.5f + 0.5f * std::cos(lobes * angle)), angle));
  }
  const std::vector<ExtrudeLayer> saucer = {{0.03f, 0.29f}, {0.0f, 0.32f}, {0.0f, 0.38f}, {0.05f, 0.43f}};
  shape.pieces.push_back(PlacePiece("Disc", MakeExtrusion("Disc", flower, saucer, 35.0f), green, true));
  const Mesh stud = MakeBall("Stud", 0.045f, 10, 5);
  shape.pieces.push_back(
      PlacePiece("Studs", AroundAxis("Studs", stud, lobes, 0.53f, 0.415f, 60.0f), trim::steel, false));
  shape.pieces.push_back(
      PlacePiece("Ring", MakeLatheLoop("Ring", RectLoop(0.29f, 0.39f, 0.42f, 0.46f), largeSegments),
                 trim::white, false));
  const Profile cap = {{0.24f, 0.43f}, {0.23f, 0.52f}, {0.19f, 0.6f},
                       {0.12f, 0.66f}, {0.05f, 0.69f}, {0.0f, 0.7f}};
  shape.pieces.push_back(PlacePiece("Cap", MakeLathe("Cap", cap, largeSegments), green, true));
  return shape;
}

// The attacker with needles: a round body with eight steel spikes sticking out of its collar.
SpinnerModelShape BuildSpike() {
  const glm::vec4 purple(0.62f, 0.3f, 0.9f, 1.0f);
  SpinnerModelShape shape = Shape("Spike", true, purple, 1.05f, 0.22f);
  shape.pieces.push_back(Tip(trim::steel));
  const Profile body = {{0.09f, 0.13f}, {0.2f, 0.19f},  {0.31f, 0.27f},  {0.38f, 0.35f}, {0.4f, 0.41f},
                        {0.37f, 0.49f}, {0.28f, 0.57f}, {0.16f, 0.635f}, {0.07f, 0.66f}};
  shape.pieces.push_back(PlacePiece("Body", MakeLathe("Body", body, largeSegments), purple, true));
  const Profile collar = EllipseLoop({0.4f, 0.41f}, {0.035f, 0.04f}, 8);
  shape.pieces.push_back(
      PlacePiece("Collar", MakeLatheLoop("Collar", collar, largeSegments, 50.0f), trim::graphite, false));
  // Two spikes per piece, 45° apart, so four pieces carry the eight.
  const Mesh cone = MakeCone("Spike", 0.055f, 0.27f, 10);
  const glm::mat4 outward = glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {1, 0, 0});  // +Y to +Z
  MeshBuilder pair("Spikes");
  for (float angle : {0.0f, glm::quarter_pi<float>()})
    pair.Append(cone, glm::rotate(glm::mat4(1.0f), angle, {0, 1, 0}) * At({0.0f, 0.41f, 0.36f}) * outward);
  for (ModelPiece& piece : PieceRing("Spikes", pair.Build(50.0f), 4, trim::steel, false))
    shape.pieces.push_back(std::move(piece));
  Mesh cap = MakeCone("Cap", 0.075f, 0.16f, smallSegments);
  for (glm::vec3& p : cap.positions) p.y += 0.64f;
  shape.pieces.push_back(PlacePiece("Cap", std::move(cap), trim::steel, false));
  return shape;
}

// A king's top in its own gold: a flared crown band with six points, pearls and rubies, over red
// velvet, with an orb on top.
SpinnerModelShape BuildCrown() {
  const glm::vec4 darkGold(0.82f, 0.56f, 0.14f, 1.0f);
  SpinnerModelShape shape = Shape("Crown", false, trim::gold, 1.0f, 0.2f);
  shape.pieces.push_back(Tip(darkGold));
  const Profile base = {{0.09f, 0.13f}, {0.2f, 0.19f}, {0.32f, 0.26f}, {0.4f, 0.32f}, {0.43f, 0.37f}};
  shape.pieces.push_back(PlacePiece("Base", MakeLathe("Base", base, largeSegments), darkGold, false));

  for (ModelPiece& piece : BuildCrownPieces(CrownStyle{})) shape.pieces.push_back(std::move(piece));
  return shape;
}

}  // namespace whirl::spinner_models
