#include "content/models/Obstacles.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/MeshBuilder.h"
#include "content/models/ModelShapes.h"
#include "content/models/Outlines.h"
#include "content/models/PieceKit.h"
#include "platform/render/Primitives.h"

namespace whirl {

namespace {

const glm::vec4 hazardYellow(1.0f, 0.8f, 0.15f, 1.0f);
const glm::vec4 signalRed(0.94f, 0.28f, 0.26f, 1.0f);
const glm::vec4 rubber(0.16f, 0.16f, 0.19f, 1.0f);

glm::mat4 At(const glm::vec3& p) { return glm::translate(glm::mat4(1.0f), p); }

// A bar 7 m long turning about a post in the middle, at the height of a spinner's body.
ObstacleShape SpinningBar() {
  constexpr float length = 7.0f, depth = 0.5f, low = 0.2f, high = 0.65f;
  ObstacleShape shape;
  shape.name = "SpinningBar";
  const Profile post = {{0.3f, 0.0f}, {0.3f, 0.85f}, {0.24f, 0.95f}, {0.12f, 1.0f}};
  shape.pieces.push_back(PlacePiece("Post", MakeLathe("Post", post, 24), trim::graphite, false));
  shape.pieces.push_back(PlacePiece(
      "Bar", MakeExtrusion("Bar", RoundedRectOutline(length, depth, 0.2f, 3), BeveledSlab(low, high, 0.04f)),
      signalRed, false));
  // White bands round the bar, and soft yellow bumpers on its ends.
  MeshBuilder bands("Bands");
  const Mesh band = MakeBox({0.28f, high - low + 0.02f, depth + 0.02f});
  for (float x : {-2.6f, -1.6f, 1.6f, 2.6f}) bands.Append(band, At({x, 0.5f * (low + high), 0.0f}));
  shape.pieces.push_back(PlacePiece("Bands", bands.Build(0.0f), trim::white, false));
  MeshBuilder ends("Ends");
  const Mesh end = MakeBall("End", 0.3f, 16, 8);
  for (float x : {-0.5f * length, 0.5f * length}) ends.Append(end, At({x, 0.5f * (low + high), 0.0f}));
  shape.pieces.push_back(PlacePiece("Ends", ends.Build(60.0f), hazardYellow, false));
  shape.colliderCenter = {0.0f, 0.5f * (low + high), 0.0f};
  shape.colliderSize = {length + 0.5f, high - low, 0.6f};
  shape.rotateDegreesY = 360.0f;
  shape.period = 6.0f;
  return shape;
}

// A heavy block that slides across the arena's far side and back, rubber pads on its ends.
ObstacleShape SlidingBlock() {
  constexpr float width = 1.8f, depth = 1.1f, height = 0.9f;
  ObstacleShape shape;
  shape.name = "SlidingBlock";
  shape.pieces.push_back(PlacePiece(
      "Block",
      MakeExtrusion("Block", RoundedRectOutline(width, depth, 0.18f, 3), BeveledSlab(0.0f, height, 0.06f)),
      hazardYellow, false));
  // Black chevrons on the top, pointing the way it moves.
  MeshBuilder marks("Marks");
  const Outline chevron = {{-0.12f, 0.32f},  {0.1f, 0.0f},   {-0.12f, -0.32f},
                           {-0.26f, -0.32f}, {-0.04f, 0.0f}, {-0.26f, 0.32f}};
  const std::vector<ExtrudeLayer> thin = {{0.0f, height - 0.01f}, {0.0f, height + 0.015f}};
  const Mesh mark = MakeExtrusion("Chevron", chevron, thin, 0.0f);
  for (float x : {-0.45f, 0.0f, 0.45f}) marks.Append(mark, At({x + 0.08f, 0.0f, 0.0f}));
  shape.pieces.push_back(PlacePiece("Marks", marks.Build(0.0f), rubber, false));
  MeshBuilder pads("Pads");
  const Mesh pad = MakeExtrusion("Pad", RoundedRectOutline(0.16f, depth - 0.2f, 0.06f, 2),
                                 BeveledSlab(0.12f, height - 0.12f, 0.04f));
  for (float x : {-0.5f * width - 0.06f, 0.5f * width + 0.06f}) pads.Append(pad, At({x, 0.0f, 0.0f}));
  shape.pieces.push_back(PlacePiece("Pads", pads.Build(30.0f), rubber, false));
  Mesh lamp = MakeBall("Lamp", 0.13f, 12, 6);
  for (glm::vec3& p : lamp.positions) p.y += height + 0.02f;
  shape.pieces.push_back(PlacePiece("Lamp", std::move(lamp), signalRed, false));
  shape.position = {-3.0f, 0.0f, -7.0f};
  shape.colliderCenter = {0.0f, 0.5f * height, 0.0f};
  shape.colliderSize = {width + 0.28f, height, depth};
  shape.moveBy = {6.0f, 0.0f, 0.0f};
  shape.period = 4.0f;
  return shape;
}

// A post just beyond the floor's edge whose arm swings a drum-headed hammer round, across the
// edge and back out over the drop.
ObstacleShape Hammer() {
  constexpr float reach = 4.2f, armHeight = 1.6f, headRadius = 0.42f, headLength = 1.4f;
  ObstacleShape shape;
  shape.name = "Hammer";
  const Profile post = {
      {0.4f, -6.0f}, {0.4f, armHeight - 0.2f}, {0.3f, armHeight + 0.25f}, {0.15f, armHeight + 0.4f}};
  shape.pieces.push_back(PlacePiece("Post", MakeLathe("Post", post, 20), trim::graphite, false));
  // The arm runs from the post toward -Z to above the head, with a shaft down to it.
  MeshBuilder arm("Arm");
  arm.Append(MakeBox({0.22f, 0.22f, reach + 0.2f}), At({0.0f, armHeight, -0.5f * reach}));
  arm.Append(MakeCylinder(0.07f, armHeight - headRadius, 10),
             At({0.0f, 0.5f * (armHeight + headRadius) + 0.2f, -reach}));
  shape.pieces.push_back(PlacePiece("Arm", arm.Build(30.0f), trim::steel, false));
  // The head: a drum lying across the arm, ringed with hazard stripes.
  const glm::mat4 lying =
      At({0.0f, headRadius + 0.03f, -reach}) * glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {0, 0, 1});
  MeshBuilder head("Head");
  head.Append(MakeCylinder(headRadius, headLength, 28), lying);
  shape.pieces.push_back(PlacePiece("Head", head.Build(30.0f), signalRed, false));
  MeshBuilder rims("Rims");
  const Mesh rim =
      MakeLatheLoop("Rim", RectLoop(headRadius - 0.02f, headRadius + 0.03f, -0.09f, 0.09f), 28, 40.0f);
  for (float along : {-0.5f * headLength + 0.1f, 0.0f, 0.5f * headLength - 0.1f})
    rims.Append(rim, lying * At({0.0f, along, 0.0f}));
  shape.pieces.push_back(PlacePiece("Rims", rims.Build(40.0f), hazardYellow, false));
  shape.position = {9.5f, 0.0f, 9.5f};
  shape.colliderCenter = {0.0f, headRadius + 0.03f, -reach};
  shape.colliderSize = {headLength, 2.0f * headRadius, 2.0f * headRadius};
  shape.rotateDegreesY = 360.0f;
  shape.period = 5.0f;
  return shape;
}

}  // namespace

std::vector<ObstacleShape> BuildObstacles() { return {SpinningBar(), SlidingBlock(), Hammer()}; }

}  // namespace whirl
