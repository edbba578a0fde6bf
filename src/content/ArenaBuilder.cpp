/*
 * Lays out a match's playing field from code: floor, rim, bumpers, launch pad, obstacles, trigger
 * zones and scenery become scene objects, many of them sized by SceneAsset. BuildArena makes one
 * root, lets the helpers hang their objects below it, and adds the Arena component near the end,
 * because its fields point at objects that must exist first. Colliders and tags give the surfaces
 * their part in play, while looks that keep still relative to each other are merged into single
 * meshes. The crown is not placed here: it is returned as a prefab whose build function makes one
 * on demand.
 */
#include "content/ArenaBuilder.h"

#include <cmath>
#include <memory>

#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "arena/Arena.h"
#include "arena/ArenaPart.h"
#include "arena/Crown.h"
#include "arena/Hill.h"
#include "content/EdgeWarningLook.h"
#include "content/EnvironmentLook.h"
#include "content/HillLook.h"
#include "content/ModelPieces.h"
#include "content/SceneAsset.h"
#include "content/SpinVisual.h"
#include "content/models/ArenaLooks.h"
#include "content/models/CrownModel.h"
#include "content/models/Environments.h"
#include "content/models/Obstacles.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshMerge.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace whirl {

namespace {

// The floor's visible side and its collider both take their depth from this, so what shows and
// what holds a spinner agree: from y = 0 down to y = -1.
constexpr float floorThickness = 1.0f;

constexpr int floorSegments = 96;

/// The floor's top disc (submesh 0, textured once across, flat) over its side (submesh 1).
std::shared_ptr<Mesh> MakeFloorMesh(float radius) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "ArenaFloor";
  mesh->positions.push_back(glm::vec3(0.0f));
  mesh->normals.push_back(glm::vec3(0.0f, 1.0f, 0.0f));
  mesh->uvs.push_back(glm::vec2(0.5f));
  // Runs to floorSegments inclusive, which gives 97 rim vertices for 96 slices. The last lies on
  // the first, so `i + 1` in the triangles never has to wrap. The centre is index 0 and the rim
  // takes 1 to 97.
  for (int i = 0; i <= floorSegments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / floorSegments;
    const glm::vec2 rim(std::cos(a), std::sin(a));
    mesh->positions.push_back(glm::vec3(rim.x * radius, 0.0f, rim.y * radius));
    mesh->normals.push_back(glm::vec3(0.0f, 1.0f, 0.0f));
    // Moves the unit circle from -1..1 to 0..1, so the texture spans the disc once whatever the
    // radius: angle 0 gives (1, 0.5), and the centre has (0.5, 0.5).
    mesh->uvs.push_back(rim * 0.5f + 0.5f);
  }
  for (std::uint32_t i = 1; i <= floorSegments; ++i) {
    // Wound so that the face looks up.
    mesh->indices.insert(mesh->indices.end(), {0u, i + 1, i});
  }
  const auto topCount = static_cast<std::uint32_t>(mesh->indices.size());
  const Mesh side = MakeCylinder(radius, floorThickness, floorSegments, /*caps=*/false);
  // Has to be read before the side's vertices are appended. The side's own indices count from 0,
  // so each is shifted by the 98 vertices already here (centre plus 97). The edge is not shared
  // with the top, since its normals differ.
  const auto base = static_cast<std::uint32_t>(mesh->positions.size());
  for (std::size_t i = 0; i < side.positions.size(); ++i) {
    // Lowered by half the thickness, so that the side's upper edge meets the disc at y = 0.
    mesh->positions.push_back(side.positions[i] - glm::vec3(0.0f, floorThickness * 0.5f, 0.0f));
    mesh->normals.push_back(side.normals[i]);
    mesh->uvs.push_back(side.uvs[i]);
  }
  for (std::uint32_t index : side.indices) mesh->indices.push_back(base + index);
  // Each pair is a first index and a count: 96 triangles make the top {0, 288}, and the side
  // starts at 288. The order must match the two materials that BuildArena passes.
  mesh->submeshes = {{0u, topCount}, {topCount, static_cast<std::uint32_t>(side.indices.size())}};
  return mesh;
}

// Gives each obstacle one merged look, a box collider and an endless tween that its ArenaPart
// holds. A shape with a non-zero rotateDegreesY turns; any other slides. All of them are left
// inactive.
void PlaceObstacles(Scene& scene, Transform& holder) {
  TweenSystem& tweens = *scene.GetSystem<TweenSystem>();
  int index = 0;
  for (const ObstacleShape& shape : BuildObstacles()) {
    GameObject& part = scene.CreateObject("Obstacle " + std::to_string(index++), &holder);
    part.transform().SetLocalPosition(shape.position);
    AddPiecesAsOne(scene, part, shape.pieces);
    BoxCollider& collider = part.AddComponent<BoxCollider>();
    collider.SetSize(shape.colliderSize);
    collider.SetCenter(shape.colliderCenter);
    part.tag = "bounce";
    ArenaPart& arenaPart = part.AddComponent<ArenaPart>();
    Transform& transform = part.transform();
    if (shape.rotateDegreesY != 0.0f) {
      // Relative, so the turn adds rotateDegreesY to the starting angle. Restart jumps back to
      // that angle after each period, which goes unnoticed only if the shape looks the same after
      // such a turn, as after 360 degrees. The captured reference is to the part's own transform,
      // so it outlives this pass of the loop.
      arenaPart.animation =
          tweens
              .To([&transform] { return transform.localEulerAngles().y; },
                  [&transform](float y) { transform.SetLocalEulerAngles(glm::vec3(0.0f, y, 0.0f)); },
                  shape.rotateDegreesY, shape.period)
              .SetRelative()
              .SetLoops(-1, LoopType::Restart)
              .SetTarget(part);
    } else {
      // The period covers the way out and back, hence the half: with a period of 4 seconds the
      // obstacle takes 2 to reach position + moveBy and 2 to return.
      arenaPart.animation = tweens.LocalMove(transform, shape.position + shape.moveBy, shape.period * 0.5)
                                .SetEase(Ease::InOutSine)
                                .SetLoops(-1, LoopType::Yoyo)
                                .SetTarget(part);
    }
    arenaPart.ResetArenaPartTransform();
    part.SetActive(false);
  }
}

/// Posts near the rim that throw a spinner back: two soft ("bounce") and two hard ("maxbounce").
/// Their looks are one mesh under the arena, since they never move on it.
void BuildBumpers(Scene& scene, Transform& arena, float floorRadius) {
  // The post has the same radius and height as the collider below, so change them together. The
  // cap is 0.07 wider and only a look: nothing collides with it.
  const Mesh post = MakeCylinder(0.55f, 0.9f, 32);
  const Mesh cap = MakeCylinder(0.62f, 0.14f, 32);
  // Measured in from the edge, so the bumpers follow the floor's size: on a floor of radius 12
  // they stand 9.8 from the centre.
  const float ring = floorRadius - 2.2f;
  std::vector<MergePart> looks;
  for (int i = 0; i < 4; ++i) {
    // Hard and soft alternate round the ring: 45 and 225 degrees are soft, 135 and 315 hard, so
    // each kind faces its own across the centre.
    const bool hard = i % 2 == 1;
    const float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
    GameObject& bumper = scene.CreateObject(hard ? "MaxBumper" : "Bumper", &arena);
    bumper.tag = hard ? "maxbounce" : "bounce";
    // Half the post's height of 0.9, which puts its foot on the floor.
    const glm::vec3 at(ring * std::cos(a), 0.45f, ring * std::sin(a));
    bumper.transform().SetLocalPosition(at);
    const glm::vec4 colour =
        hard ? glm::vec4(1.0f, 0.55f, 0.12f, 1.0f) : glm::vec4(0.95f, 0.25f, 0.35f, 1.0f);
    looks.push_back({&post, glm::translate(glm::mat4(1.0f), at), colour, 0.0f});
    // The cap's middle is at 0.95, so it spans 0.88 to 1.02 and sinks 0.02 into the post, leaving
    // no gap between them.
    looks.push_back(
        {&cap, glm::translate(glm::mat4(1.0f), at + glm::vec3(0.0f, 0.5f, 0.0f)), glm::vec4(1.0f), 0.0f});
    CylinderCollider& body = bumper.AddComponent<CylinderCollider>();
    body.SetRadius(0.55f);
    body.SetHeight(0.9f);
    body.SetBounciness(0.6f);
  }
  // Placed under the same parent as the bumpers and left unmoved, because the merged vertices are
  // already in the arena's space. The merge reads `post` and `cap` through pointers, so it has to
  // happen before this function returns.
  GameObject& look = scene.CreateObject("BumperLooks", &arena);
  look.AddComponent<MeshRenderer>(std::make_shared<const Mesh>(MergeMeshes("Bumpers", looks)),
                                  Material("lit"));
}

/// A launch pad: a spinner that runs onto it is thrown along its arrow.
void BuildRamp(Scene& scene, Transform& arena, float floorRadius) {
  GameObject& ramp = scene.CreateObject("Ramp", &arena);
  ramp.tag = "ramp";
  // Near the edge, pointing across the floor, so that a launch carries a spinner through the middle.
  const float at = floorRadius * 0.55f;
  ramp.transform().SetLocalPosition(glm::vec3(-at, 0.0f, at * 0.35f));
  // Turns the pad's forward (+Z) to about (0.95, 0, -0.31), close to the direction (1, 0, -0.35)
  // from the pad to the arena's centre.
  ramp.transform().SetLocalEulerAngles(glm::vec3(0.0f, 90.0f + 18.0f, 0.0f));
  const auto plate = std::make_shared<Mesh>(MakeBox(glm::vec3(1.8f, 0.06f, 2.4f)));
  const auto bar = std::make_shared<Mesh>(MakeBox(glm::vec3(0.3f, 0.07f, 1.1f)));
  GameObject& base = scene.CreateObject("Plate", &ramp.transform());
  base.transform().SetLocalPosition(glm::vec3(0.0f, 0.03f, 0.0f));
  MeshRenderer& baseLook =
      base.AddComponent<MeshRenderer>(plate, Material("lit", glm::vec4(0.2f, 0.75f, 1.0f, 1.0f)));
  baseLook.castShadows = false;
  // The two arrows share a colour and a shader, so they are one mesh.
  std::vector<MergePart> arrows;
  for (int side = -1; side <= 1; side += 2) {
    const float s = static_cast<float>(side);
    // The bars lean towards each other, so their front ends nearly meet on the middle line (0.32 -
    // 0.55 * sin 35° is about 0.005) and form an arrow along +Z. Their tops stand at 0.095, clear
    // of the plate's 0.06.
    const glm::mat4 place = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(0.32f * s, 0.06f, 0.1f)),
                                        glm::radians(-35.0f * s), glm::vec3(0.0f, 1.0f, 0.0f));
    arrows.push_back({bar.get(), place, glm::vec4(1.0f), 1.0f});
  }
  GameObject& chevrons = scene.CreateObject("Arrows", &ramp.transform());
  MeshRenderer& look = chevrons.AddComponent<MeshRenderer>(
      std::make_shared<const Mesh>(MergeMeshes("RampArrows", arrows)), Material("unlit", glm::vec4(1.0f)));
  look.castShadows = false;
  // Covers the plate's 1.8 by 2.4 and reaches from the floor to 1.2 above it. Being a trigger, it
  // notices a spinner without stopping it.
  BoxCollider& zone = ramp.AddComponent<BoxCollider>();
  zone.SetSize(glm::vec3(1.8f, 1.2f, 2.4f));
  zone.SetCenter(glm::vec3(0.0f, 0.6f, 0.0f));
  zone.SetIsTrigger(true);
}

/// One flat, unlit part of the hill's look, `height` above the floor.
MeshRenderer& HillPart(Scene& scene, GameObject& hill, const char* name, Mesh mesh, float height) {
  GameObject& part = scene.CreateObject(name, &hill.transform());
  // Takes the hill's own height off again, so that `height` counts from the floor: for 0.02 under
  // a hill at 0.06 the local y is -0.04. The hill must therefore be in place before its parts are
  // made.
  part.transform().SetLocalPosition(glm::vec3(0.0f, height - hill.transform().localPosition().y, 0.0f));
  MeshRenderer& look =
      part.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), Material("unlit"));
  look.castShadows = false;
  look.receiveShadows = false;
  return look;
}

// Makes the scoring trigger, the summit point and the three flat rings that HillLook drives. The
// trigger starts at the hill's own height and reaches 3 units up, so it holds spinners that stand
// on the floor within `radius`.
void BuildHill(Scene& scene, Transform& arena, float radius) {
  GameObject& hill = scene.CreateObject("Hill", &arena);
  hill.transform().SetLocalPosition(glm::vec3(0.0f, 0.06f, 0.0f));
  CylinderCollider& zone = hill.AddComponent<CylinderCollider>();
  zone.SetRadius(radius);
  zone.SetHeight(3.0f);
  zone.SetCenter(glm::vec3(0.0f, 1.5f, 0.0f));
  zone.SetIsTrigger(true);
  GameObject& top = scene.CreateObject("HillTop", &hill.transform());
  top.transform().SetLocalPosition(glm::vec3(0.0f, 0.5f, 0.0f));
  Hill& component = hill.AddComponent<Hill>();
  component.top = &top.transform();

  // A zone rather than a plate: a see-through disc inside a bright rim, and the ring a score
  // sends out over the rim, each a little above the one under it.
  constexpr float rimWidth = 0.35f;
  HillLook& look = hill.AddComponent<HillLook>();
  look.hill = &component;
  // The fill ends under the middle of the rim, so no gap shows between them. For a radius of 4 the
  // fill reaches 3.825, the rim runs from 3.65 to 4 and the pulse from 3.79 to 4.
  look.fill = &HillPart(scene, hill, "HillFill", MakeRing(0.0f, radius - 0.5f * rimWidth, 64), 0.02f);
  look.rim = &HillPart(scene, hill, "HillRim", MakeRing(radius - rimWidth, radius, 96), 0.03f);
  look.pulse = &HillPart(scene, hill, "HillPulse", MakeRing(radius - 0.6f * rimWidth, radius, 96), 0.04f);
}

}  // namespace

Arena& BuildArena(Scene& scene, const SceneAsset& values) {
  GameObject& root = scene.CreateObject("Arena");

  GameObject& floor = scene.CreateObject("Floor", &root.transform());
  floor.tag = "arena";
  // Two materials for the mesh's two submeshes: the top first, then the side.
  MeshRenderer& floorLook = floor.AddComponent<MeshRenderer>(
      MakeFloorMesh(values.radius), std::vector<Material>{Material("lit"), Material("lit")});
  CylinderCollider& floorBody = floor.AddComponent<CylinderCollider>();
  floorBody.SetRadius(values.radius);
  floorBody.SetHeight(floorThickness);
  floorBody.SetCenter(glm::vec3(0.0f, -floorThickness * 0.5f, 0.0f));
  floorBody.SetFriction(0.05f);

  GameObject& rim = scene.CreateObject("Rim", &root.transform());
  // Raised a little so that it does not flicker against the floor in the same plane; the warning
  // band goes higher still, at 0.02, to lie over the rim.
  rim.transform().SetLocalPosition(glm::vec3(0.0f, 0.01f, 0.0f));
  MeshRenderer& rimLook = rim.AddComponent<MeshRenderer>(
      std::make_shared<Mesh>(MakeRing(values.radius - 0.45f, values.radius, 96)), Material("lit"));
  rimLook.castShadows = false;

  // A red band over the rim and just inside it, where the floor will go: it pulses while the
  // arena is about to shrink and shrinks, and shrinks with it.
  GameObject& warning = scene.CreateObject("EdgeWarning", &root.transform());
  warning.transform().SetLocalPosition(glm::vec3(0.0f, 0.02f, 0.0f));
  MeshRenderer& band = warning.AddComponent<MeshRenderer>(
      std::make_shared<Mesh>(MakeRing(values.radius - 1.0f, values.radius, 96)), Material("unlit"));
  band.castShadows = false;
  band.receiveShadows = false;
  EdgeWarningLook& pulse = warning.AddComponent<EdgeWarningLook>();
  pulse.band = &band;
  warning.SetActive(false);

  // Leaving this zone is falling off the floor in Battle Royale.
  GameObject& out = scene.CreateObject("EdgeZone", &root.transform());
  out.tag = "out";
  CylinderCollider& edge = out.AddComponent<CylinderCollider>();
  edge.SetRadius(values.radius + 0.5f);
  // Centred at 2, this reaches from 2 below the floor's top to 6 above it, so a spinner leaves by
  // passing 0.5 beyond the original edge or by dropping below -2.
  edge.SetHeight(8.0f);
  edge.SetCenter(glm::vec3(0.0f, 2.0f, 0.0f));
  edge.SetIsTrigger(true);

  GameObject& spawn = scene.CreateObject("SpawnPoint", &root.transform());
  spawn.transform().SetLocalPosition(glm::vec3(0.0f, 0.5f, -values.spawnDistance));
  GameObject& crownPlace = scene.CreateObject("CrownPosition", &root.transform());
  crownPlace.transform().SetLocalPosition(values.crownPosition);

  // The menu's view: in front of the player's start point, looking back at the spinner.
  GameObject& startCam = scene.CreateObject("StartCam", &root.transform());
  startCam.transform().SetLocalPosition(glm::vec3(0.0f, 3.2f, -values.spawnDistance + 6.5f));
  startCam.transform().LookAt(glm::vec3(0.0f, 0.9f, -values.spawnDistance));
  Camera& menuView = startCam.AddComponent<Camera>();
  menuView.depth = 1.0f;
  menuView.fieldOfView = values.fieldOfView;

  GameObject& parts = scene.CreateObject("PartsHolder", &root.transform());
  PlaceObstacles(scene, parts.transform());

  BuildBumpers(scene, root.transform(), values.radius);
  BuildRamp(scene, root.transform(), values.radius);
  if (values.gameMode == GameMode::KingOfTheHill) BuildHill(scene, root.transform(), values.hillRadius);

  // Has no parent, unlike the objects above, so moving or scaling the arena's root leaves it
  // alone. The box is 1 thick, which puts its upper face at y = -10.
  GameObject& ground = scene.CreateObject("Ground");
  ground.tag = "ground";
  // Level with the lowest scenery (the sea), so that broken pieces come to rest on what shows.
  ground.transform().SetPosition(glm::vec3(0.0f, -10.5f, 0.0f));
  ground.AddComponent<BoxCollider>().SetSize(glm::vec3(400.0f, 1.0f, 400.0f));

  Arena& arena = root.AddComponent<Arena>();
  arena.spawnPositions = {&spawn.transform()};
  arena.crownPosition = &crownPlace.transform();
  arena.radius = values.radius;
  arena.start_cam = &startCam;
  // Each look is painted when first drawn; headless, nothing draws the floor and they stay empty
  // (their count, which the draw of a look reads, is the same).
  arena.textures.assign(floorTextureCount, nullptr);
  if (RenderWorld::Of(scene).effectsShown) arena.paintTexture = PaintFloorTexture;
  arena.colors = FloorColors();
  arena.mesh = &floorLook;
  arena.outMesh = &rimLook;
  arena.edgeWarning = &warning;
  // Can only be linked here, since the band was made before the Arena component existed.
  warning.GetComponent<EdgeWarningLook>()->arena = &arena;
  arena.PartsHolder = &parts.transform();
  // OnEnable ran inside AddComponent, before the fields were set: take the obstacles again.
  arena.arenaParts.assign(parts.transform().children().begin(), parts.transform().children().end());
  return arena;
}

Transform& PlaceEnvironments(Scene& scene) {
  GameObject& holder = scene.CreateObject("Environments");
  // Headless, nothing draws the scenery; its objects and colours stay for what reads them.
  const bool drawn = RenderWorld::Of(scene).effectsShown;
  // Only the chosen builder runs, so a headless run never builds the full scenery.
  for (const EnvironmentShape& shape : drawn ? BuildEnvironments() : BareEnvironments()) {
    GameObject& decoration = scene.CreateObject(shape.name, &holder.transform());
    AddPiecesAsOne(scene, decoration, shape.pieces);
    decoration.AddComponent<EnvironmentLook>().backgroundColor = shape.backgroundColor;
    decoration.SetActive(false);
  }
  return holder.transform();
}

// The meshes are built once, here, and the build function holds shared pointers to them. Every
// crown made from the prefab shares them, and they live as long as any copy of that function or
// any crown's look needs them.
Prefab MakeCrownPrefab(float pickupRadius, float returnDelay) {
  auto shape = std::make_shared<const CrownShape>(BuildCrownModel());
  auto marker = BuildIndicatorMesh();
  auto look = std::make_shared<const Mesh>(MergePieces("Crown", shape->pieces));
  Prefab prefab;
  prefab.name = "Crown";
  prefab.build = [shape, marker, look, pickupRadius, returnDelay](GameObject& root) {
    Scene& scene = root.scene();
    SphereCollider& zone = root.AddComponent<SphereCollider>();
    zone.SetRadius(pickupRadius);
    zone.SetIsTrigger(true);
    GameObject& model = scene.CreateObject("CrownModel", &root.transform());
    // Only the model child turns, once in 4 seconds; the pickup zone and the indicator stay still.
    model.AddComponent<SpinVisual>().degreesPerSecond = 90.0f;
    AddMergedLook(model, look, shape->pieces);
    GameObject& indicator = scene.CreateObject("Indicator", &root.transform());
    indicator.transform().SetLocalPosition(glm::vec3(0.0f, -0.75f, 0.0f));
    MeshRenderer& ring =
        indicator.AddComponent<MeshRenderer>(marker, Material("unlit", glm::vec4(1.0f, 0.85f, 0.2f, 0.9f)));
    ring.castShadows = false;
    Crown& crown = root.AddComponent<Crown>();
    crown.crown = &model;
    crown.indicator = &indicator;
    crown.returnDelay = returnDelay;
  };
  return prefab;
}

}  // namespace whirl
