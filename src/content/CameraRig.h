// The match's cameras as an editor would lay them out: the rig that follows the player's spinner,
// with its lens fitted to the picture's shape, and the count-down's shot of the arena that ends in
// the rig's view.
#pragma once

namespace whirl {

class Arena;
class Camera;
class CountDownShot;
class FollowCamera;
class GameObject;
class Scene;
struct SceneAsset;

struct CameraRig {
  GameObject& rig;
  Camera& camera;
  FollowCamera& follow;
  CountDownShot& countDown;
  Camera& countDownCamera;
};

/// Builds both from the scene values; the shot starts inactive and begins from the arena's menu view.
CameraRig BuildCameraRig(Scene& scene, const SceneAsset& values, Arena& arena);

}  // namespace whirl
