/*
 * Builds a crown from a CrownStyle as separate single-coloured pieces: band, circlet, velvet, two
 * sets of stones, pearls and an orb with a cross. The `inner` and `top` functions describe the
 * leaning band, and the trimmings take their places from `inner` and the same rim heights, so they
 * follow when the style changes. Repeated parts are made once, pushed out along +Z and turned
 * about Y. Angle 0 is a valley, and half a step further is a point.
 */
#include "content/models/CrownParts.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/MeshBuilder.h"
#include "content/models/ModelShapes.h"
#include "content/models/PieceKit.h"
#include "platform/render/Primitives.h"

namespace whirl {

namespace {

const glm::vec4 darkGold(0.82f, 0.56f, 0.14f, 1.0f);
const glm::vec4 velvetRed(0.5f, 0.04f, 0.12f, 1.0f);
const glm::vec4 ruby(0.92f, 0.1f, 0.22f, 1.0f);
const glm::vec4 sapphire(0.15f, 0.35f, 0.95f, 1.0f);
const glm::vec4 pearl(0.97f, 0.95f, 0.9f, 1.0f);

glm::mat4 At(const glm::vec3& position) { return glm::translate(glm::mat4(1.0f), position); }
glm::mat4 TurnY(float angle) { return glm::rotate(glm::mat4(1.0f), angle, {0, 1, 0}); }

}  // namespace

std::vector<ModelPiece> BuildCrownPieces(const CrownStyle& s) {
  constexpr int stepsPerPoint = 8;
  const float rimTop = s.bottom + s.valley;
  // The band's inner radius at height y, growing by `flare` per unit of height: with a foot of 0.3
  // and a flare of 0.3 it is 0.414 at y = 0.38.
  const auto inner = [&](float y) { return s.footRadius + s.flare * (y - s.bottom); };
  // The band's top rises from each valley to a point and back, sharper at the point.
  const auto top = [&](int i) {
    // The remainder makes the step after the last equal to step 0, so the rim closes. Step 0 is a
    // valley and step 4 a point.
    const float t = static_cast<float>(i % stepsPerPoint) / static_cast<float>(stepsPerPoint);
    // A triangle wave, squared below to hollow the flanks: with a rim of 0.18 and a peak of 0.2,
    // step 2 rises 0.5, squared 0.25, and so reaches 0.23.
    const float rise = 1.0f - std::abs(2.0f * t - 1.0f);
    return rimTop + s.peak * rise * rise;
  };
  std::vector<ModelPiece> pieces;
  const Mesh band = MakeRevolved(
      "Band", s.points * stepsPerPoint,
      [&](int i) {
        const float y = top(i);
        // The wall's cross-section, from the foot to this step's rim. Both upper corners use the
        // radius at their own height, so the lean is the same at valleys and points.
        return Profile{{inner(s.bottom), s.bottom},
                       {inner(s.bottom) + s.wall, s.bottom},
                       {inner(y) + s.wall, y},
                       {inner(y), y}};
      },
      40.0f);
  pieces.push_back(PlacePiece("Band", band, trim::gold, false));
  const float circletY = s.bottom + 0.03f;
  const Profile circlet = EllipseLoop({inner(circletY) + 0.5f * s.wall, circletY}, {0.045f, 0.035f}, 6);
  pieces.push_back(PlacePiece("Circlet", MakeLatheLoop("Circlet", circlet, 24, 50.0f), darkGold, false));

  const float h = s.velvetHeight, r = s.footRadius, velvetTop = s.bottom + s.velvetHeight;
  // The cloth's lower edge lies within the band's wall, which hides the seam, and the last point
  // is on the axis to close the dome. With a foot of 0.3 the edge is at 0.32, while the wall there
  // spans 0.306 to 0.351.
  const Profile velvet = {{r + 0.02f, s.bottom + 0.02f},     {r + 0.03f, s.bottom + 0.4f * h},
                          {0.9f * r, s.bottom + 0.65f * h},  {0.68f * r, s.bottom + 0.85f * h},
                          {0.32f * r, s.bottom + 0.97f * h}, {0.0f, velvetTop}};
  pieces.push_back(PlacePiece("Velvet", MakeLathe("Velvet", velvet, 32), velvetRed, false));

  // Stones set into the band's leaning face, their tables facing out along it.
  const float lean = std::atan(s.flare);
  const auto setting = [&](const char* name, const Mesh& gem, float height, float phase) {
    MeshBuilder stones(name);
    // A quarter turn brings +Y round to +Z. The extra lean tips it slightly downward, square to a
    // wall that widens upward: a flare of 0.3 gives about 16.7 degrees.
    const glm::mat4 facing = glm::rotate(glm::mat4(1.0f), glm::half_pi<float>() + lean, {1, 0, 0});
    for (int k = 0; k < s.points; ++k) {
      const float angle = phase + glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(s.points);
      // Read from the right: tilt the stone, move it to the outer face sunk by 0.004 so that no
      // gap shows, then turn it to its place. Turning before moving would leave all the stones at
      // one spot.
      stones.Append(gem, TurnY(angle) * At({0.0f, height, inner(height) + s.wall - 0.004f}) * facing);
    }
    return stones.Build(0.0f);
  };
  const float j = s.jewelScale;
  // Half the spacing between points, 36 degrees for five, which matches step 4 of the band's 40.
  // Rubies and pearls use it to sit on the points, while sapphires use 0 and sit under the
  // valleys.
  const float pointAngle = glm::pi<float>() / static_cast<float>(s.points);
  pieces.push_back(PlacePiece("Rubies",
                              setting("Rubies", MakeGem("Ruby", 0.055f * j, 0.03f * j, 0.03f * j, 8),
                                      rimTop + 0.38f * s.peak, pointAngle),
                              ruby, false));
  pieces.push_back(PlacePiece("Sapphires",
                              setting("Sapphires", MakeGem("Sapphire", 0.038f * j, 0.02f * j, 0.02f * j, 6),
                                      s.bottom + 0.72f * s.valley, 0.0f),
                              sapphire, false));

  const float tipY = rimTop + s.peak;
  const Mesh bead = MakeBall("Pearl", 0.034f * j, 8, 4);
  MeshBuilder pearls("Pearls");
  // Each pearl is centred across the wall's thickness and slightly above the tip.
  for (int k = 0; k < s.points; ++k)
    pearls.Append(bead, TurnY(pointAngle +
                              glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(s.points)) *
                            At({0.0f, tipY + 0.02f * j, inner(tipY) + 0.5f * s.wall}));
  pieces.push_back(PlacePiece("Pearls", pearls.Build(60.0f), pearl, false));

  // An orb with a small cross, resting on the velvet.
  MeshBuilder orb("Orb");
  const float ball = 0.07f * j;
  // The ball's centre is 0.02 less than its radius above the velvet's top, so it sinks in instead
  // of touching at one point.
  orb.Append(MakeBall("Ball", ball, 12, 6), At({0.0f, velvetTop + ball - 0.02f, 0.0f}));
  const Mesh bar = MakeCylinder(0.018f * j, 0.12f * j, 8);
  // Measured from the top of the sunken ball: with the velvet at 0.3 and a ball of 0.084, that top
  // is 0.448 and the cross is placed at 0.496.
  const float crossY = velvetTop + 2.0f * ball - 0.02f + 0.04f * j;
  orb.Append(bar, At({0.0f, crossY, 0.0f}));
  // The arm is the upright's mesh, shortened to 0.6 along Y before it is laid on its side. Scaling
  // after the turn would thin it instead.
  orb.Append(bar, At({0.0f, crossY + 0.015f * j, 0.0f}) *
                      glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {0, 0, 1}) *
                      glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 0.6f, 1.0f)));
  pieces.push_back(PlacePiece("Orb", orb.Build(45.0f), trim::gold, false));
  return pieces;
}

}  // namespace whirl
