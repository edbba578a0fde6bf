#include "content/SpinnerTemplates.h"

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/ModelPieces.h"
#include "content/SceneAsset.h"
#include "content/SpinVisual.h"
#include "content/models/CrownModel.h"
#include "content/models/SpinnerModels.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshMerge.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "spinners/ContactSparks.h"
#include "spinners/NameHolderBillboard.h"
#include "spinners/Parts.h"
#include "spinners/Spinner.h"
#include "spinners/SpinnerRoot.h"

namespace whirl {

namespace {

/// kg of a thrown piece; the models' break forces are sized for it.
constexpr float pieceMass = 0.25f;

/// A looping effect under `parent`, shown or hidden by the spinner as it plays.
GameObject& Effect(Scene& scene, Transform& parent, const char* name, float rate, float lifetime, float speed,
                   float size, std::vector<glm::vec4> colours, ParticleShape shape,
                   const std::shared_ptr<const Texture>& sprite) {
  GameObject& object = scene.CreateObject(name, &parent);
  ParticleSystem& effect = object.AddComponent<ParticleSystem>();
  effect.maxParticles = 40;
  effect.loop = true;
  effect.ratePerSecond = rate;
  effect.startLifetime = lifetime;
  effect.startSpeed = speed;
  effect.speedSpread = speed * 0.4f;
  effect.startSize = size;
  effect.colors = std::move(colours);
  effect.shape = shape;
  effect.shapeRadius = 0.3f;
  effect.texture = sprite;
  return object;
}

/// The player's ring round a spinner of `radius`: white, inside a thin dark edge, one mesh.
Mesh MakePlayerMarker(float radius) {
  const Mesh edge = MakeRing(radius * 1.3f, radius * 1.58f, 64);
  const Mesh band = MakeRing(radius * 1.36f, radius * 1.52f, 64);
  const glm::mat4 lifted = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.004f, 0.0f));
  return MergeMeshes("PlayerMarker", {{&edge, glm::mat4(1.0f), glm::vec4(0.05f, 0.08f, 0.22f, 1.0f), 0.0f},
                                      {&band, lifted, glm::vec4(1.0f), 0.0f}});
}

}  // namespace

Prefab MakeContactBurstPrefab(std::shared_ptr<const Texture> sprite) {
  Prefab prefab;
  prefab.name = "ContactBurst";
  prefab.build = [sprite](GameObject& root) {
    // Hot streaks sprayed up and out, where the spinners do not hide them, that cool and shrink as
    // they fall; ContactSparks sizes each burst by its knock.
    ParticleSystem& burst = root.AddComponent<ParticleSystem>();
    burst.maxParticles = 32;
    burst.duration = 0.1f;
    burst.startLifetime = 0.45f;
    burst.endSize = 0.35f;
    burst.stretch = 0.05f;
    burst.shape = ParticleShape::Cone;
    burst.coneAngle = 75.0f;
    burst.gravity = glm::vec3(0.0f, -12.0f, 0.0f);
    burst.colors = {{1.0f, 0.97f, 0.75f, 1.0f}, {1.0f, 0.82f, 0.15f, 1.0f}, {1.0f, 0.55f, 0.08f, 1.0f}};
    burst.texture = sprite;
    // A hard knock's flash, which shrinks and fades in a blink.
    GameObject& flashObject = root.scene().CreateObject("HardHit", &root.transform());
    flashObject.transform().SetLocalPosition(glm::vec3(0.0f, 0.8f, 0.0f));  // over the spinners
    ParticleSystem& flash = flashObject.AddComponent<ParticleSystem>();
    flash.maxParticles = 1;
    flash.burstCount = 1;
    flash.duration = 0.1f;
    flash.startLifetime = 0.18f;
    flash.startSpeed = 0.0f;
    flash.startSize = 2.2f;
    flash.endSize = 0.6f;
    flash.colors = {{1.0f, 0.93f, 0.55f, 1.0f}};
    flash.texture = sprite;
    flash.deactivateWhenDone = true;
    // Left active, so that it wakes (and takes its pool) with the burst; ContactSparks shows it for
    // a hard knock only.
    ContactSparks& sparks = root.AddComponent<ContactSparks>();
    sparks.sparks = &burst;
    sparks.flash = &flashObject;
    // No end of its own: the spinner that made it keeps it and plays it again.
  };
  return prefab;
}

WornCrown MakeWornCrown() {
  auto shape = std::make_shared<const CrownShape>(BuildCrownModel());
  auto look = std::make_shared<const Mesh>(MergePieces("WornCrown", shape->pieces));
  return {std::move(shape), std::move(look)};
}

SpinnerModel MakeSpinnerModel(std::string_view modelId, const SceneAsset& values,
                              std::shared_ptr<const Texture> sprite, const WornCrown& worn) {
  // Built once: every copy shares the meshes.
  auto shape = std::make_shared<const SpinnerModelShape>(BuildSpinnerModel(modelId));
  const std::shared_ptr<const CrownShape> crown = worn.shape;
  // An intact spinner is drawn as one mesh; its pieces draw themselves only once it breaks.
  auto whole = std::make_shared<const Mesh>(MergePieces("Spinner " + std::string(modelId), shape->pieces));
  const std::shared_ptr<const Mesh> wornCrownLook = worn.look;
  auto playerMarker = std::make_shared<const Mesh>(MakePlayerMarker(shape->radius));
  const float speed = values.speed;
  const float mass = values.mass;
  const float drag = values.drag;
  const float hardHit = values.hardHit;
  const float hardHitGrowth = values.hardHitGrowth;

  SpinnerModel model;
  model.colorChange = shape->colorChange;
  model.prefab.name = "Spinner " + std::string(modelId);
  const Prefab burst = MakeContactBurstPrefab(sprite);
  model.prefab.build = [shape, crown, whole, wornCrownLook, playerMarker, speed, mass, drag, hardHit,
                        hardHitGrowth, burst, sprite](GameObject& root) {
    Scene& scene = root.scene();
    root.name = "Spinner";
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetMass(mass);
    body.SetDrag(drag);
    body.SetFreezeRotation(true);  // bodies slide; the model spins on its own
    SphereCollider& collider = root.AddComponent<SphereCollider>();
    collider.SetRadius(shape->radius);
    collider.SetFriction(0.05f);
    TrailRenderer& trail = root.AddComponent<TrailRenderer>();
    trail.startWidth = shape->radius * 1.2f;
    trail.material.SetColor(shape->defaultColor);

    // The model's tip rests where the sphere touches the floor.
    GameObject& visual = scene.CreateObject("Model", &root.transform());
    visual.transform().SetLocalPosition(glm::vec3(0.0f, -shape->radius, 0.0f));
    visual.AddComponent<SpinVisual>();
    MeshRenderer& look = AddMergedLook(visual, whole, shape->pieces);
    PlacedPieces pieces = AddPieces(scene, visual.transform(), shape->pieces);
    // Each piece can fly on its own once the spinner breaks. Until then its body and collider are
    // off, so ten spinners' pieces cost the physics nothing during a match.
    for (std::size_t i = 0; i < pieces.objects.size(); ++i) {
      GameObject& piece = *pieces.objects[i];
      const Bounds bounds = shape->pieces[i].mesh ? shape->pieces[i].mesh->bounds() : Bounds{};
      BoxCollider& box = piece.AddComponent<BoxCollider>();
      box.SetSize(glm::max(bounds.size(), glm::vec3(0.05f)));
      box.SetCenter(bounds.center());
      box.SetIsTrigger(true);
      box.SetEnabled(false);
      Rigidbody& pieceBody = piece.AddComponent<Rigidbody>();
      pieceBody.SetMass(pieceMass);
      pieceBody.SetIsKinematic(true);
      pieceBody.SetEnabled(false);
      piece.AddComponent<Parts>();
      piece.GetComponent<MeshRenderer>()->SetEnabled(false);  // BreakParts shows it
    }
    // The merged look takes the player's colour with the pieces, so that they match at the break.
    pieces.tinted.push_back(&look);
    SpinnerRoot& spinnerRoot = visual.AddComponent<SpinnerRoot>();
    spinnerRoot.colorChange = shape->colorChange;
    spinnerRoot.force = shape->breakForce;
    spinnerRoot.radius = shape->breakRadius;
    spinnerRoot.colorMesh = pieces.tinted;
    spinnerRoot.parts = pieces.objects;

    GameObject& crownRoot = scene.CreateObject("CrownRoot", &root.transform());
    crownRoot.transform().SetLocalPosition(glm::vec3(0.0f, shape->height - shape->radius + 0.15f, 0.0f));
    GameObject& wornCrown = scene.CreateObject("WornCrown", &crownRoot.transform());
    wornCrown.transform().SetLocalScale(glm::vec3(0.6f));
    AddMergedLook(wornCrown, wornCrownLook, crown->pieces);
    wornCrown.SetActive(false);

    GameObject& label = scene.CreateObject("NameHolder", &root.transform());
    label.transform().SetLocalPosition(glm::vec3(0.0f, shape->height - shape->radius + 0.9f, 0.0f));
    TextLabel& name = label.AddComponent<TextLabel>();
    name.worldHeight = 0.42f;
    label.AddComponent<NameHolderBillboard>();

    const float floorY = -shape->radius + 0.05f;
    GameObject& dust = Effect(scene, root.transform(), "FloorDust", 14.0f, 0.45f, 1.2f, 0.22f,
                              {{0.92f, 0.92f, 0.95f, 0.8f}}, ParticleShape::Cone, sprite);
    dust.transform().SetLocalPosition(glm::vec3(0.0f, floorY, 0.0f));
    GameObject& sparks =
        Effect(scene, root.transform(), "SpinSparks", 10.0f, 0.3f, 3.0f, 0.1f,
               {{1.0f, 0.9f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}, ParticleShape::Sphere, sprite);
    sparks.transform().SetLocalPosition(glm::vec3(0.0f, floorY + 0.2f, 0.0f));
    GameObject& glow =
        Effect(scene, root.transform(), "MenuGlow", 18.0f, 1.0f, 1.1f, 0.06f,
               {{1.0f, 0.88f, 0.35f, 0.9f}, {1.0f, 0.97f, 0.8f, 0.9f}}, ParticleShape::Cone, sprite);
    glow.transform().SetLocalPosition(glm::vec3(0.0f, floorY, 0.0f));
    // Opponents keep the dust and sparks on; the player's spinner switches them with its play.
    glow.SetActive(false);
    // "You": a bright ring on the floor round the player's spinner, edged dark to stand out on any
    // floor; only the player's shows, while it plays.
    GameObject& marker = scene.CreateObject("PlayerMarker", &root.transform());
    marker.transform().SetLocalPosition(glm::vec3(0.0f, -shape->radius + 0.035f, 0.0f));
    MeshRenderer& ring = marker.AddComponent<MeshRenderer>(playerMarker, Material("unlit"));
    ring.castShadows = false;
    ring.receiveShadows = false;
    marker.SetActive(false);

    Spinner& spinner = root.AddComponent<Spinner>();
    spinner.particleFloor = &dust;
    spinner.particleSpin = &sparks;
    spinner.particleMenu = &glow;
    spinner.playerMarker = &marker;
    spinner.particleBurst = burst;
    spinner.speed = speed;
    spinner.speedMultipier = shape->speedMultipier;
    spinner.hardHit = hardHit;
    spinner.hardHitGrowth = hardHitGrowth;
    spinner.playerColor = shape->defaultColor;
    spinner.nameHolder = &name;
    spinner.spinner = &root.transform();
    spinner.spinnerRoot = &spinnerRoot;
    spinner.crownRoot = &crownRoot.transform();
  };
  return model;
}

}  // namespace whirl
