/*
 * Builds the two cameras of a match: the rig that follows the player, and the countdown's shot
 * that leads from the menu's view to it. The arena has to be built first, because the rig leans
 * toward it and the shot starts from its start_cam. The shot's object is left inactive, and the
 * result refers to objects that the scene owns.
 */
#include "content/CameraRig.h"

#include "arena/Arena.h"
#include "content/SceneAsset.h"
#include "core/CountDownShot.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/LensFit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

CameraRig BuildCameraRig(Scene& scene, const SceneAsset& values, Arena& arena) {
  GameObject& rig = scene.CreateObject("CameraRig");
  rig.transform().SetEulerAngles(glm::vec3(values.pitch, 0.0f, 0.0f));
  Camera& camera = rig.AddComponent<Camera>();
  camera.fieldOfView = values.fieldOfView;
  camera.backgroundColor = {0.36f, 0.62f, 0.86f, 1.0f};
  FollowCamera& follow = rig.AddComponent<FollowCamera>();
  follow.distance = values.distance;
  follow.damping = values.damping;
  follow.targetOffset = glm::vec3(0.0f, 0.5f, 0.0f);
  follow.lead = values.lead;
  follow.leanToward = &arena.gameObject();
  follow.lean = {values.leanAcross, values.leanAlong};
  follow.lowestLook = 0.0f;  // the floor's top
  LensFit& lens = rig.AddComponent<LensFit>();
  // The same angle as the camera's own starting value above; `wide` holds the landscape one.
  lens.tall = values.fieldOfView;
  lens.wide = values.landscapeFieldOfView;

  // Made after the rig, so that each frame it reads the rig's view once the rig has moved.
  GameObject& shotObject = scene.CreateObject("CountDownCam");
  Camera& shotCamera = shotObject.AddComponent<Camera>();
  shotCamera.depth = 2.0f;  // over the menu's view, which stays on under it
  shotCamera.backgroundColor = camera.backgroundColor;
  CountDownShot& shot = shotObject.AddComponent<CountDownShot>();
  // Stays null when the arena has no start camera, or when that object carries no Camera.
  shot.from = arena.start_cam ? arena.start_cam->GetComponent<Camera>() : nullptr;
  shot.to = &camera;
  shot.arena = &arena.transform();
  shot.arenaRadius = values.radius;
  shot.pitch = values.countDownPitch;
  shot.fieldOfView = values.countDownFieldOfView;
  shotObject.SetActive(false);
  return {rig, camera, follow, shot, shotCamera};
}

}  // namespace whirl
