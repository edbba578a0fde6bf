#include "content/SpinnerTemplates.h"

#include <memory>
#include <string>

#include "content/ModelPieces.h"
#include "content/SceneAsset.h"
#include "content/SpinVisual.h"
#include "content/models/CrownModel.h"
#include "content/models/SpinnerModels.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "spinners/Spinner.h"
#include "spinners/SpinnerRoot.h"

namespace whirl {

SpinnerModel MakeSpinnerModel(std::string_view modelId, const SceneAsset& values) {
  // Built once: every copy shares the meshes.
  auto shape = std::make_shared<const SpinnerModelShape>(BuildSpinnerModel(modelId));
  auto crown = std::make_shared<const CrownShape>(BuildCrownModel());
  const float speed = values.speed;
  const float mass = values.mass;
  const float drag = values.drag;

  SpinnerModel model;
  model.colorChange = shape->colorChange;
  model.prefab.name = "Spinner " + std::string(modelId);
  model.prefab.build = [shape, crown, speed, mass, drag](GameObject& root) {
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
    const PlacedPieces pieces = AddPieces(scene, visual.transform(), shape->pieces);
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
    AddPieces(scene, wornCrown.transform(), crown->pieces);
    wornCrown.SetActive(false);

    GameObject& label = scene.CreateObject("NameHolder", &root.transform());
    label.transform().SetLocalPosition(glm::vec3(0.0f, shape->height - shape->radius + 0.9f, 0.0f));
    TextLabel& name = label.AddComponent<TextLabel>();

    Spinner& spinner = root.AddComponent<Spinner>();
    spinner.speed = speed;
    spinner.speedMultipier = shape->speedMultipier;
    spinner.playerColor = shape->defaultColor;
    spinner.nameHolder = &name;
    spinner.spinner = &root.transform();
    spinner.spinnerRoot = &spinnerRoot;
    spinner.crownRoot = &crownRoot.transform();
  };
  return model;
}

}  // namespace whirl
