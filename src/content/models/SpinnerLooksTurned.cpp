// The looks worn on the turned bodies: Shell on Classic, Sunburst on Disc, Fang on Spike and Glacier
// on Crown. Each gives one piece for each of its body's, where that piece sits.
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

const glm::vec4 ivory(0.96f, 0.92f, 0.8f, 1.0f);

// A double cone along +Y from `bottom` to `top`, widest at `waist`: a crystal, a stud.
Mesh Bicone(std::string name, float radius, float bottom, float waist, float top, int facets) {
  return MakeLathe(std::move(name), Profile{{0.0f, bottom}, {radius, waist}, {0.0f, top}}, facets, 0.0f);
}

// A six-sided ice crystal along +Y, `length` long: a short point below, a long one on top.
Mesh Shard(float radius, float length) {
  const Profile profile = {{0.0f, 0.0f}, {radius, 0.05f}, {radius, length - 0.12f}, {0.0f, length}};
  return MakeLathe("Shard", profile, 6, 0.0f);
}

// Teeth raked the way the top spins: each rises slowly and drops sharply, `teeth` of them from
// `inner` to `outer`.
Outline SawOutline(int teeth, float outer, float inner) {
  Outline outline;
  const float pitch = glm::two_pi<float>() / static_cast<float>(teeth);
  for (int k = 0; k < teeth; ++k) {
    const float start = pitch * static_cast<float>(k);
    outline.push_back(Polar(inner, start));
    outline.push_back(Polar(0.5f * (inner + outer), start + 0.55f * pitch));
    outline.push_back(Polar(outer, start + 0.9f * pitch));
  }
  return outline;
}

}  // namespace

// A shell with a faceted back: a terraced cone under a rim of round scallops, gold studs on the
// ridges of the facets and a gem on a nut on top.
SpinnerModelShape BuildShell() {
  const glm::vec4 teal(0.16f, 0.7f, 0.62f, 1.0f);
  SpinnerModelShape shape = Look("Shell", teal);
  shape.pieces.push_back(Tip(trim::graphite));
  const Profile terraces = {{0.09f, 0.13f}, {0.25f, 0.2f},  {0.33f, 0.2f},  {0.41f, 0.28f},
                            {0.48f, 0.28f}, {0.55f, 0.37f}, {0.59f, 0.37f}, {0.59f, 0.45f}};
  shape.pieces.push_back(
      PlacePiece("Terraces", MakeLathe("Terraces", terraces, largeSegments, 30.0f), teal, true));
  const Mesh scallop = MakeBall("Scallop", 0.045f, 8, 4);
  shape.pieces.push_back(PlacePiece("Scallops", AroundAxis("Scallops", scallop, 12, 0.57f, 0.475f, 60.0f),
                                    trim::graphite, false));
  // Eight flat facets from the rim to the crown.
  const Profile back = {{0.58f, 0.49f}, {0.55f, 0.58f}, {0.46f, 0.66f}, {0.31f, 0.715f}, {0.13f, 0.735f}};
  shape.pieces.push_back(PlacePiece("Back", MakeLathe("Back", back, 8, 0.0f), teal, true));
  const Mesh stud = MakeBall("Stud", 0.034f, 8, 4);
  shape.pieces.push_back(
      PlacePiece("Studs", AroundAxis("Studs", stud, 8, 0.456f, 0.646f, 60.0f), trim::gold, false));
  const Profile nut = {{0.055f, 0.72f}, {0.055f, 0.82f}};
  shape.pieces.push_back(PlacePiece("Nut", MakeLathe("Nut", nut, 8, 0.0f), trim::graphite, false));
  shape.pieces.push_back(
      PlacePiece("Gem", Bicone("Gem", 0.055f, 0.775f, 0.815f, 0.885f, 8), trim::gold, false));
  return shape;
}

// A sun: sixteen rays round a toothed gold ring and a stepped gold dome, gems on every other ray.
SpinnerModelShape BuildSunburst() {
  const glm::vec4 amber(1.0f, 0.62f, 0.12f, 1.0f);
  SpinnerModelShape shape = Look("Sunburst", amber);
  shape.pieces.push_back(Tip(trim::steel));
  const Profile base = {{0.09f, 0.13f}, {0.24f, 0.18f}, {0.34f, 0.24f}, {0.4f, 0.28f}, {0.4f, 0.31f}};
  shape.pieces.push_back(PlacePiece("Base", MakeLathe("Base", base, largeSegments), trim::white, false));
  const std::vector<ExtrudeLayer> rayLayers = {{0.0f, 0.29f}, {0.0f, 0.405f}, {0.015f, 0.43f}};
  shape.pieces.push_back(
      PlacePiece("Rays", MakeExtrusion("Rays", StarOutline(16, 0.6f, 0.42f), rayLayers, 20.0f), amber, true));
  const Mesh gem = MakeGem("Gem", 0.04f, 0.045f, 0.045f, 6);
  shape.pieces.push_back(
      PlacePiece("Gems", AroundAxis("Gems", gem, 8, 0.533f, 0.415f, 0.0f), trim::white, false));
  const std::vector<ExtrudeLayer> flat = {{0.0f, 0.42f}, {0.0f, 0.46f}};
  shape.pieces.push_back(PlacePiece(
      "Corona", MakeExtrusion("Corona", StarOutline(24, 0.39f, 0.33f), flat, 20.0f), trim::gold, false));
  const Profile dome = {{0.24f, 0.43f}, {0.24f, 0.49f},  {0.17f, 0.52f}, {0.17f, 0.58f},
                        {0.13f, 0.64f}, {0.07f, 0.685f}, {0.0f, 0.7f}};
  shape.pieces.push_back(PlacePiece("Dome", MakeLathe("Dome", dome, largeSegments), trim::gold, false));
  return shape;
}

// A beast's egg: a ribbed obsidian shell in a collar of raked bone teeth, eight claws hooked the
// way it spins and a bone point.
SpinnerModelShape BuildFang() {
  const glm::vec4 crimson(0.78f, 0.12f, 0.16f, 1.0f);
  const glm::vec4 obsidian(0.16f, 0.12f, 0.2f, 1.0f);
  SpinnerModelShape shape = Look("Fang", crimson);
  shape.pieces.push_back(Tip(trim::graphite));
  const Profile egg = {{0.09f, 0.13f}, {0.22f, 0.2f},  {0.33f, 0.28f}, {0.39f, 0.36f}, {0.4f, 0.41f},
                       {0.36f, 0.49f}, {0.26f, 0.57f}, {0.13f, 0.63f}, {0.05f, 0.66f}};
  // Eight ribs: the radius dips between them, full on them.
  constexpr int ribs = 8;
  const Mesh shell = MakeRevolved(
      "Shell", 6 * ribs,
      [&](int i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(6 * ribs);
        const float full = 0.92f + 0.08f * std::cos(static_cast<float>(ribs) * angle);
        Profile loop;
        for (const glm::vec2& p : egg) loop.emplace_back(p.x * full, p.y);
        loop.emplace_back(0.0f, egg.back().y);
        loop.emplace_back(0.0f, egg.front().y);
        return loop;
      },
      50.0f);
  shape.pieces.push_back(PlacePiece("Shell", shell, obsidian, false));
  const std::vector<ExtrudeLayer> collar = {{0.0f, 0.37f}, {0.0f, 0.45f}};
  shape.pieces.push_back(PlacePiece(
      "Teeth", MakeExtrusion("Teeth", SawOutline(16, 0.435f, 0.38f), collar, 20.0f), ivory, false));
  // A claw: a cone bent sideways along its length, pointing out of the collar.
  Mesh cone = MakeCone("Claw", 0.055f, 0.27f, 10);
  for (glm::vec3& p : cone.positions) p.x += 0.04f - 1.1f * p.y * p.y;
  MeshBuilder pair("Claws");
  for (float angle : {0.0f, glm::quarter_pi<float>()})
    pair.Append(cone, TurnY(angle) * At({0.0f, 0.41f, 0.36f}) * Outward());
  for (ModelPiece& piece : PieceRing("Claws", pair.Build(50.0f), 4, crimson, true))
    shape.pieces.push_back(std::move(piece));
  const Profile point = {{0.075f, 0.64f}, {0.0f, 0.8f}};
  shape.pieces.push_back(PlacePiece("Point", MakeLathe("Point", point, 4, 0.0f), ivory, false));
  return shape;
}

// An ice crown: six tall shards and six short ones leaning out of a frozen rim, diamonds and
// sapphires set in them, sparks on their points, over a faceted ice dome with a crystal on top.
SpinnerModelShape BuildGlacier() {
  const glm::vec4 ice(0.68f, 0.88f, 1.0f, 1.0f);
  const glm::vec4 deepIce(0.36f, 0.62f, 0.92f, 1.0f);
  const glm::vec4 sapphire(0.14f, 0.3f, 0.9f, 1.0f);
  SpinnerModelShape shape = Look("Glacier", ice);
  shape.pieces.push_back(Tip(trim::steel));
  const Profile base = {{0.09f, 0.13f}, {0.2f, 0.19f}, {0.32f, 0.26f}, {0.4f, 0.32f}, {0.43f, 0.37f}};
  shape.pieces.push_back(PlacePiece("Base", MakeLathe("Base", base, 12, 0.0f), trim::steel, false));

  // Shards lean out as the rim of the body's crown does, the tall ones where its points were.
  const float lean = std::atan(0.6f);
  const glm::mat4 leaning = glm::rotate(glm::mat4(1.0f), lean, {1, 0, 0});
  const float pointAngle = glm::pi<float>() / 6.0f;
  MeshBuilder shards("Shards");
  shards.Append(MakeLatheLoop("Rim", RectLoop(0.4f, 0.47f, 0.34f, 0.42f), 24, 0.0f));
  const Mesh tall = Shard(0.05f, 0.42f);
  const Mesh small = Shard(0.042f, 0.26f);
  for (int k = 0; k < 6; ++k) {
    const float angle = glm::two_pi<float>() * static_cast<float>(k) / 6.0f;
    shards.Append(tall, TurnY(angle + pointAngle) * At({0.0f, 0.34f, 0.44f}) * leaning);
    shards.Append(small, TurnY(angle) * At({0.0f, 0.36f, 0.44f}) * leaning);
  }
  shape.pieces.push_back(PlacePiece("Shards", shards.Build(0.0f), ice, false));
  const Profile frost = EllipseLoop({0.432f, 0.37f}, {0.045f, 0.035f}, 6);
  shape.pieces.push_back(PlacePiece("Frost", MakeLatheLoop("Frost", frost, 24, 0.0f), trim::white, false));
  const Profile dome = {{0.42f, 0.36f}, {0.43f, 0.46f},  {0.38f, 0.54f},
                        {0.28f, 0.6f},  {0.14f, 0.635f}, {0.0f, 0.64f}};
  shape.pieces.push_back(PlacePiece("Dome", MakeLathe("Dome", dome, 12, 0.0f), deepIce, false));

  // Stones on the shards' outer faces, their tables facing out along the lean.
  const auto setting = [&](const char* name, const Mesh& gem, float height, float phase, float out) {
    MeshBuilder stones(name);
    const glm::mat4 facing = glm::rotate(glm::mat4(1.0f), glm::half_pi<float>() + lean, {1, 0, 0});
    for (int k = 0; k < 6; ++k) {
      const float angle = phase + glm::two_pi<float>() * static_cast<float>(k) / 6.0f;
      stones.Append(gem, TurnY(angle) * At({0.0f, height, out}) * facing);
    }
    return stones.Build(0.0f);
  };
  shape.pieces.push_back(PlacePiece(
      "Diamonds", setting("Diamonds", MakeGem("Diamond", 0.055f, 0.03f, 0.03f, 8), 0.576f, pointAngle, 0.6f),
      trim::white, false));
  shape.pieces.push_back(PlacePiece(
      "Sapphires", setting("Sapphires", MakeGem("Sapphire", 0.038f, 0.02f, 0.02f, 6), 0.455f, 0.0f, 0.51f),
      sapphire, false));
  const Mesh spark = Bicone("Spark", 0.034f, -0.034f, 0.0f, 0.034f, 4);
  shape.pieces.push_back(PlacePiece("Sparks", AroundAxis("Sparks", spark, 6, 0.636f, 0.72f, 0.0f, pointAngle),
                                    trim::white, false));
  shape.pieces.push_back(PlacePiece("Crystal", Bicone("Crystal", 0.07f, 0.62f, 0.7f, 0.86f, 8), ice, false));
  return shape;
}

}  // namespace whirl::spinner_models
