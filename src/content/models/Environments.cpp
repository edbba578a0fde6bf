/*
 * Builds the scenery around the arena out of simple shapes and random placement. Each of the three
 * builders seeds its own DecorRandom, asks Scatter for spots, and appends the shapes for them to
 * one MeshBuilder per colour, which Piece then turns into a coloured ModelPiece. The generator is
 * passed by reference through the helpers, so adding, removing or moving one draw changes
 * everything drawn after it in that look. The Bare functions hold each look's name and clear
 * colour for both the full and the empty lists, so the two cannot drift apart.
 */
#include "content/models/Environments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/DecorRandom.h"
#include "content/models/MeshBuilder.h"
#include "content/models/ModelShapes.h"
#include "content/models/PieceKit.h"
#include "platform/render/Primitives.h"

namespace whirl {

namespace {

glm::mat4 At(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }
// Turns +Z toward +X, the same sense as Around. Placements multiply right to left: At * TurnY *
// Scale sizes a shape about its own origin, then turns it, then moves it.
glm::mat4 TurnY(float angle) { return glm::rotate(glm::mat4(1.0f), angle, {0, 1, 0}); }
// Factors must stay positive: MeshBuilder::Append asserts that a placement does not mirror, since
// that would turn faces inside out.
glm::mat4 Scale(const glm::vec3& s) { return glm::scale(glm::mat4(1.0f), s); }

// A place on the ground plan `distance` from the arena's centre at `angle` (radians, from +Z
// toward +X), at height `y`.
glm::vec3 Around(float distance, float angle, float y) {
  return {distance * std::sin(angle), y, distance * std::cos(angle)};
}

// Spots spread evenly round the arena with some jitter, each far enough out that something
// `reach` metres wide around it stays beyond the decorations' inner radius.
std::vector<glm::vec3> Scatter(DecorRandom& random, int count, float nearest, float farthest, float reach,
                               float lowest, float highest, float phase = 0.0f) {
  // Draws three numbers per spot: angle, distance, height. Equal `lowest` and `highest` give that
  // exact height but still use up a draw.
  std::vector<glm::vec3> spots;
  const float step = glm::two_pi<float>() / static_cast<float>(count);
  for (int k = 0; k < count; ++k) {
    // A jitter of 0.3 steps either way leaves neighbours at least 0.4 steps apart. With 12 spots a
    // step is 30 degrees, so two of them never come closer than 12 degrees.
    const float angle = phase + step * (static_cast<float>(k) + random.Range(-0.3f, 0.3f));
    // The floor wins over `nearest`: a reach of 6.3 gives 16 + 6.3 + 0.5 = 22.8, so a draw of 19
    // becomes 22.8. `reach` must therefore cover the widest thing placed there, jitter included.
    const float distance =
        std::max(random.Range(nearest, farthest), EnvironmentShape::minRadius + reach + 0.5f);
    spots.push_back(Around(distance, angle, random.Range(lowest, highest)));
  }
  return spots;
}

// A turned, faceted lump: the loop at each of `sides` steps is `shape` with its distances from
// the axis scaled by a jitter of its own, so no two lumps are alike.
Mesh Lump(DecorRandom& random, const Profile& shape, int sides, float jitter) {
  // The factors are drawn before the revolve starts, so the callback draws nothing and returns the
  // same loop whenever it is asked for the same step. Points on the axis have x = 0 and stay there
  // under any factor, which keeps the lump closed at its ends.
  std::vector<float> wobble(static_cast<std::size_t>(sides));
  for (float& w : wobble) w = random.Range(1.0f - jitter, 1.0f + jitter);
  return MakeRevolved(
      "Lump", sides,
      [&](int i) {
        Profile loop = shape;
        for (glm::vec2& p : loop) p.x *= wobble[static_cast<std::size_t>(i)];
        return loop;
      },
      0.0f, random.Range(0.0f, glm::two_pi<float>()));
}

// A floating island: a rocky cone hanging under a grassy cap, `radius` wide, its top at `top`.
void Island(MeshBuilder& rock, MeshBuilder& grass, DecorRandom& random, const glm::vec3& top, float radius) {
  // The depth follows the width: a radius of 5 hangs 5.5 to 8 metres down.
  const float depth = radius * random.Range(1.1f, 1.6f);
  const Profile under = {
      {0.0f, -depth},           {0.4f * radius, -0.72f * depth}, {0.78f * radius, -0.36f * depth},
      {0.98f * radius, -0.08f}, {0.98f * radius, 0.0f},          {0.0f, 0.0f}};
  // The cap starts 0.12 below the rock's flat top and reaches slightly past its rim, so the two
  // overlap instead of meeting in one plane. The grass peaks 0.34 above `top`, and things standing
  // on the island are placed just below that.
  const Profile cap = {{0.0f, -0.12f},
                       {1.04f * radius, -0.12f},
                       {1.04f * radius, 0.16f},
                       {0.7f * radius, 0.3f},
                       {0.0f, 0.34f}};
  const float turn = random.Range(0.0f, glm::two_pi<float>());
  rock.Append(Lump(random, under, 10, 0.14f), At(top) * TurnY(turn));
  grass.Append(Lump(random, cap, 10, 0.06f), At(top) * TurnY(turn));
}

// A pointed six-sided crystal standing on `base`, leaning `lean` radians.
void Crystal(MeshBuilder& into, DecorRandom& random, const glm::vec3& base, float height, float lean) {
  // The tip adds 1.3 r to `height`: a height of 2 with r = 0.4 ends at 2.52.
  const float r = height * random.Range(0.16f, 0.22f);
  const Profile profile = {{0.0f, 0.0f}, {r, 0.0f}, {r, height}, {0.0f, height + 1.3f * r}};
  // The lean comes before the turn, so the crystal tips about its foot and the random turn picks
  // the direction.
  const glm::mat4 place = At(base) * TurnY(random.Range(0.0f, glm::two_pi<float>())) *
                          glm::rotate(glm::mat4(1.0f), lean, {1, 0, 0});
  into.Append(MakeLathe("Crystal", profile, 6, 0.0f), place);
}

// A cloud of a few flattened balls around `centre`.
void Cloud(MeshBuilder& into, DecorRandom& random, const glm::vec3& centre, float size) {
  // One ball serves for each puff and is only scaled. The uneven scale does no harm to the
  // shading, because MeshBuilder works out normals from the placed triangles.
  const Mesh puff = MakeBall("Puff", 1.0f, 10, 6);
  // Truncating gives 3, 4 or 5 puffs.
  const int puffs = 3 + static_cast<int>(random.Range(0.0f, 3.0f));
  for (int k = 0; k < puffs; ++k) {
    const float s = size * random.Range(0.55f, 1.0f);
    const glm::vec3 offset(random.Range(-1.2f, 1.2f) * size, random.Range(-0.1f, 0.2f) * size,
                           random.Range(-0.6f, 0.6f) * size);
    into.Append(puff, At(centre + offset) * Scale({s, 0.55f * s, s}));
  }
}

// A low-poly pine: a trunk under three stacked cones, `height` tall from `base`.
void Pine(MeshBuilder& trunk, MeshBuilder& needles, DecorRandom& random, const glm::vec3& base,
          float height) {
  // One turn is shared by trunk and tiers, so the tree moves as a whole.
  const float turn = random.Range(0.0f, glm::two_pi<float>());
  trunk.Append(MakeLathe("Trunk", Profile{{0.09f * height, 0.0f}, {0.06f * height, 0.3f * height}}, 6, 0.0f),
               At(base) * TurnY(turn));
  // Tiers narrow as they climb: for a height of 3 the radii are 1.02, 0.78 and 0.54. They are 0.24
  // of the height apart but 0.42 tall, so each overlaps the next, and the extra radian per tier
  // keeps their corners from lining up.
  for (int tier = 0; tier < 3; ++tier) {
    const float t = static_cast<float>(tier);
    const float r = height * (0.34f - 0.08f * t), y = height * (0.2f + 0.24f * t);
    needles.Append(MakeCone("Tier", r, height * 0.42f, 7),
                   At(base + glm::vec3(0.0f, y, 0.0f)) * TurnY(turn + t));
  }
}

// `crease` is the largest angle in degrees between faces that still shade as one surface. Zero
// keeps facets flat; the clouds pass 60 to look round.
ModelPiece Piece(const char* name, const MeshBuilder& builder, const glm::vec4& color, float crease) {
  return PlacePiece(name, builder.Build(crease), color, false);
}

// Each look's name and the clear colour that suits it, without its pieces.
EnvironmentShape BareSkyIslands() { return {"SkyIslands", {}, {0.58f, 0.78f, 0.96f, 1.0f}}; }
EnvironmentShape BareTowerCity() { return {"TowerCity", {}, {0.98f, 0.8f, 0.66f, 1.0f}}; }
EnvironmentShape BarePineIslands() { return {"PineIslands", {}, {0.34f, 0.75f, 0.9f, 1.0f}}; }

EnvironmentShape SkyIslands() {
  DecorRandom random(0x5C1A11A5u);
  MeshBuilder rock("Rock"), grass("Grass"), bushes("Bushes"), cyan("CyanCrystals"), pink("PinkCrystals"),
      clouds("Clouds");
  const Mesh bush = MakeBall("Bush", 1.0f, 7, 4);
  // Dresses one island at `spot`. Scatter has finished its draws for the whole ring before the
  // first call, so the order is ring first, then island by island.
  const auto dress = [&](const glm::vec3& spot, float radius) {
    Island(rock, grass, random, spot, radius);
    // A cluster of crystals on most islands, leaning out from one spot, and a few bushes.
    const int crystals = static_cast<int>(random.Range(0.0f, 5.0f));
    // The colour is drawn even when the crystal count is zero, and one cluster keeps to one
    // colour.
    MeshBuilder& colour = random.Next() < 0.5f ? cyan : pink;
    const glm::vec3 cluster =
        spot + glm::vec3(random.Range(-0.3f, 0.3f) * radius, 0.25f, random.Range(-0.3f, 0.3f) * radius);
    for (int c = 0; c < crystals; ++c) {
      // The cluster sits 0.25 above the spot, a little under the grass surface, so the feet are
      // sunk in. The first crystal is 1.3 times taller and stands out from the rest.
      const glm::vec3 at = cluster + glm::vec3(random.Range(-0.5f, 0.5f), 0.0f, random.Range(-0.5f, 0.5f));
      Crystal(colour, random, at, random.Range(0.9f, 2.6f) * (c == 0 ? 1.3f : 1.0f),
              random.Range(0.05f, 0.5f));
    }
    const int shrubs = 1 + static_cast<int>(random.Range(0.0f, 4.0f));
    for (int k = 0; k < shrubs; ++k) {
      const float a = random.Range(0.0f, glm::two_pi<float>()), d = random.Range(0.3f, 0.75f) * radius;
      const float size = random.Range(0.35f, 0.7f);
      bushes.Append(bush, At(spot + glm::vec3(d * std::sin(a), 0.3f, d * std::cos(a))) *
                              Scale({size, 0.8f * size, size}));
    }
  };
  // The widest rock is 0.98 * 5.5 * 1.14, about 6.15, within the reach of 6.3. Spots stop at -1.5
  // because the tallest crystal can end nearly 4.6 above its spot, about 3.1 and still under
  // maxHeight.
  for (const glm::vec3& spot : Scatter(random, 12, 19.0f, 30.0f, 6.3f, -9.0f, -1.5f))
    dress(spot, random.Range(2.2f, 5.5f));
  // A farther ring, lower down, so the view has depth.
  for (const glm::vec3& spot : Scatter(random, 10, 36.0f, 50.0f, 6.3f, -20.0f, -10.0f, 0.3f))
    dress(spot, random.Range(3.0f, 5.5f));
  // Small rocks drifting between the islands.
  for (const glm::vec3& spot : Scatter(random, 16, 18.0f, 40.0f, 1.4f, -14.0f, -2.0f, 0.2f)) {
    const float r = random.Range(0.5f, 1.1f);
    const Profile boulder = {
        {0.0f, -1.3f * r}, {0.8f * r, -0.7f * r}, {r, 0.0f}, {0.6f * r, 0.5f * r}, {0.0f, 0.6f * r}};
    rock.Append(Lump(random, boulder, 6, 0.2f), At(spot));
  }
  // A puff's middle may lie 4.2 by 2.1 metres from the cloud's at the largest size, so raising the
  // size means raising the reach too.
  for (const glm::vec3& spot : Scatter(random, 10, 22.0f, 46.0f, 8.1f, -26.0f, -14.0f, 0.4f))
    Cloud(clouds, random, spot, random.Range(2.0f, 3.5f));
  EnvironmentShape shape = BareSkyIslands();
  shape.pieces = {Piece("Rock", rock, {0.56f, 0.5f, 0.47f, 1.0f}, 0.0f),
                  Piece("Grass", grass, {0.47f, 0.78f, 0.36f, 1.0f}, 0.0f),
                  Piece("Bushes", bushes, {0.28f, 0.62f, 0.3f, 1.0f}, 0.0f),
                  Piece("CyanCrystals", cyan, {0.35f, 0.9f, 0.98f, 1.0f}, 0.0f),
                  Piece("PinkCrystals", pink, {0.98f, 0.5f, 0.85f, 1.0f}, 0.0f),
                  Piece("Clouds", clouds, {0.98f, 0.98f, 1.0f, 1.0f}, 60.0f)};
  return shape;
}

EnvironmentShape TowerCity() {
  DecorRandom random(0xC17E5u);
  MeshBuilder walls[3] = {MeshBuilder("SandTowers"), MeshBuilder("SlateTowers"), MeshBuilder("BrickTowers")};
  MeshBuilder windows("Windows"), roofs("Roofs"), clouds("Clouds");
  const Mesh box = MakeBox(glm::vec3(1.0f));
  constexpr float foot = -46.0f;
  // Builds a tower from `foot` up to `top`, ignoring the spot's height. Window bands start 1.4
  // below the setback and repeat every 2 metres for 24 metres, which makes 12 of them; `foot`
  // would cut them short only for a setback below -22.
  const auto tower = [&](const glm::vec3& spot, float width, float depth, float top, float turn) {
    // The remainder keeps the index inside the three builders even if the draw came to 3.
    MeshBuilder& wall = walls[static_cast<int>(random.Range(0.0f, 3.0f)) % 3];
    // Turns up to 1.6 radians, about a quarter turn, are enough for a rectangular plan whose width
    // and depth share one range.
    const glm::mat4 place = At({spot.x, 0.0f, spot.z}) * TurnY(turn);
    // The wide lower block ends here and a narrower one goes on to `top`. Each box is centred on
    // the mean of its ends and scaled to their difference: a setback of -7 gives a middle of -26.5
    // and a height of 39.
    const float setback = top - random.Range(2.0f, 5.0f);
    wall.Append(box,
                place * At({0.0f, 0.5f * (foot + setback), 0.0f}) * Scale({width, setback - foot, depth}));
    wall.Append(box, place * At({0.0f, 0.5f * (setback + top), 0.0f}) *
                         Scale({0.72f * width, top - setback, 0.72f * depth}));
    roofs.Append(box, place * At({0.0f, top + 0.15f, 0.0f}) * Scale({0.78f * width, 0.3f, 0.78f * depth}));
    if (random.Next() < 0.5f)
      roofs.Append(MakeCylinder(0.08f, 2.4f, 6), place * At({0.15f * width, top + 1.2f, 0.1f * depth}));
    // Rows of lit windows as bands just proud of the walls, down to where the view fades.
    for (float y = setback - 1.4f; y > std::max(foot, setback - 24.0f); y -= 2.0f)
      windows.Append(box, place * At({0.0f, y, 0.0f}) * Scale({width + 0.08f, 0.6f, depth + 0.08f}));
  };
  // An inner ring of lower towers and an outer ring of taller ones behind them.
  for (const glm::vec3& spot : Scatter(random, 11, 21.0f, 24.0f, 4.3f, 0.0f, 0.0f))
    tower(spot, random.Range(4.0f, 6.0f), random.Range(4.0f, 6.0f), random.Range(-10.0f, -3.0f),
          random.Range(0.0f, 1.6f));
  // An 8 by 8 plan has a half diagonal of about 5.66, hence the reach of 5.7. Tops stop at 1.2 to
  // leave room under maxHeight for a mast ending 2.4 above them.
  for (const glm::vec3& spot : Scatter(random, 10, 31.0f, 38.0f, 5.7f, 0.0f, 0.0f, 0.3f))
    tower(spot, random.Range(5.0f, 8.0f), random.Range(5.0f, 8.0f), random.Range(-5.0f, 1.2f),
          random.Range(0.0f, 1.6f));
  for (const glm::vec3& spot : Scatter(random, 14, 44.0f, 56.0f, 5.7f, 0.0f, 0.0f, 0.1f))
    tower(spot, random.Range(5.0f, 8.0f), random.Range(5.0f, 8.0f), random.Range(-14.0f, -2.0f),
          random.Range(0.0f, 1.6f));
  for (const glm::vec3& spot : Scatter(random, 8, 24.0f, 40.0f, 9.3f, -24.0f, -18.0f, 0.1f))
    Cloud(clouds, random, spot, random.Range(2.5f, 4.0f));
  EnvironmentShape shape = BareTowerCity();
  shape.pieces = {Piece("SandTowers", walls[0], {0.93f, 0.84f, 0.7f, 1.0f}, 0.0f),
                  Piece("SlateTowers", walls[1], {0.55f, 0.62f, 0.74f, 1.0f}, 0.0f),
                  Piece("BrickTowers", walls[2], {0.86f, 0.55f, 0.45f, 1.0f}, 0.0f),
                  Piece("Windows", windows, {1.0f, 0.93f, 0.62f, 1.0f}, 0.0f),
                  Piece("Roofs", roofs, {0.36f, 0.34f, 0.4f, 1.0f}, 0.0f),
                  Piece("Clouds", clouds, {1.0f, 0.95f, 0.92f, 1.0f}, 60.0f)};
  return shape;
}

EnvironmentShape PineIslands() {
  DecorRandom random(0x91E15u);
  constexpr float sea = -10.0f;
  MeshBuilder water("Sea"), foam("Foam"), sand("Sand"), grass("Grass"), trunks("Trunks"), needles("Needles"),
      rocks("Rocks");
  // The sea is a ring, open in the middle, so that it too stays outside minRadius.
  water.Append(
      MakeLatheLoop("Sea", RectLoop(EnvironmentShape::minRadius, 140.0f, sea - 0.4f, sea), 72, 10.0f));
  // Both rings are dressed alike, so their spots go into one list.
  std::vector<glm::vec3> spots = Scatter(random, 10, 21.0f, 34.0f, 7.7f, 0.0f, 0.0f);
  for (const glm::vec3& spot : Scatter(random, 12, 42.0f, 60.0f, 7.7f, 0.0f, 0.0f, 0.3f))
    spots.push_back(spot);
  for (const glm::vec3& spot : spots) {
    const float radius = random.Range(2.6f, 5.0f);
    const float rise = random.Range(0.8f, 1.8f);
    const glm::vec3 centre(spot.x, sea, spot.z);
    // The sand goes 1.5 below sea level, so its underside stays under water, and the hill starts
    // at 0.2, inside the sand's flat top at 0.35.
    const Profile beach = {{0.0f, -1.5f},
                           {1.12f * radius, -1.5f},
                           {1.08f * radius, 0.05f},
                           {0.9f * radius, 0.35f},
                           {0.0f, 0.35f}};
    const Profile hill = {{0.0f, 0.2f},
                          {0.86f * radius, 0.2f},
                          {0.7f * radius, 0.6f * rise},
                          {0.35f * radius, rise},
                          {0.0f, 1.1f * rise}};
    const float turn = random.Range(0.0f, glm::two_pi<float>());
    sand.Append(Lump(random, beach, 9, 0.1f), At(centre) * TurnY(turn));
    // Surf: a pale ring on the water round the beach.
    foam.Append(
        MakeLatheLoop("Surf", RectLoop(1.1f * radius, 1.45f * radius, sea - 0.1f, sea + 0.04f), 18, 30.0f),
        At(centre) * TurnY(turn));
    grass.Append(Lump(random, hill, 9, 0.1f), At(centre) * TurnY(turn));
    const int pines = 2 + static_cast<int>(random.Range(0.0f, 4.0f));
    for (int p = 0; p < pines; ++p) {
      const float a = random.Range(0.0f, glm::two_pi<float>()), d = random.Range(0.0f, 0.5f) * radius;
      // A line kept below the hill's slope, so trunks start in the ground. With rise 1.5, radius 4
      // and d = 2 it gives 0.9, while the hill there is about 1.24 high.
      const float ground = rise * (1.0f - 0.8f * d / radius);
      Pine(trunks, needles, random, centre + glm::vec3(d * std::sin(a), ground - 0.1f, d * std::cos(a)),
           random.Range(2.2f, 4.0f));
    }
  }
  // The widest stone is 1.2 * 1.2 = 1.44 across its radius, within the reach of 1.5.
  for (const glm::vec3& spot : Scatter(random, 22, 18.0f, 50.0f, 1.5f, 0.0f, 0.0f, 0.3f)) {
    const float r = random.Range(0.5f, 1.2f);
    const Profile stone = {
        {0.0f, -0.6f}, {r, -0.6f}, {0.9f * r, 0.3f * r}, {0.5f * r, 0.8f * r}, {0.0f, 0.9f * r}};
    rocks.Append(Lump(random, stone, 6, 0.2f), At({spot.x, sea, spot.z}));
  }
  EnvironmentShape shape = BarePineIslands();
  // The sea's 72 sides meet at 5 degrees, so a crease of 10 smooths its round walls and leaves its
  // square edges sharp.
  shape.pieces = {Piece("Sea", water, {0.3f, 0.68f, 0.8f, 1.0f}, 10.0f),
                  Piece("Foam", foam, {0.75f, 0.92f, 0.95f, 1.0f}, 30.0f),
                  Piece("Sand", sand, {0.96f, 0.88f, 0.66f, 1.0f}, 0.0f),
                  Piece("Grass", grass, {0.42f, 0.72f, 0.38f, 1.0f}, 0.0f),
                  Piece("Trunks", trunks, {0.5f, 0.33f, 0.22f, 1.0f}, 0.0f),
                  Piece("Needles", needles, {0.18f, 0.5f, 0.34f, 1.0f}, 0.0f),
                  Piece("Rocks", rocks, {0.6f, 0.6f, 0.62f, 1.0f}, 0.0f)};
  return shape;
}

}  // namespace

std::vector<EnvironmentShape> BuildEnvironments() { return {SkyIslands(), TowerCity(), PineIslands()}; }

// Keep the order the same as in BuildEnvironments, so that an index means the same look in both
// lists.
std::vector<EnvironmentShape> BareEnvironments() {
  return {BareSkyIslands(), BareTowerCity(), BarePineIslands()};
}

}  // namespace whirl
