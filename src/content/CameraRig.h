// The match's camera as an editor would lay it out: the rig that follows the player's spinner, with
// its lens fitted to the picture's shape.
#pragma once

namespace whirl {

class Arena;
class Camera;
class FollowCamera;
class GameObject;
class Scene;
struct SceneAsset;

struct CameraRig {
  GameObject& rig;
  Camera& camera;
  FollowCamera& follow;
};

/// Builds it from the scene values, leaning toward the arena's centre.
CameraRig BuildCameraRig(Scene& scene, const SceneAsset& values, Arena& arena);

}  // namespace whirl
