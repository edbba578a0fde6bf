// The arena as an editor would lay it out: the floor with its rim, the edge zone and the ground
// below, the spawn point and the crown's place, the menu's camera view, the moving obstacles,
// King of the Hill's scoring zone, and the background decorations.
#pragma once

namespace whirl {

class Arena;
struct Prefab;
class Scene;
class Transform;
struct SceneAsset;

/// Builds the arena (and, in King of the Hill, its hill) and returns it.
Arena& BuildArena(Scene& scene, const SceneAsset& values);
/// The background decorations under one parent, each child inactive.
Transform& PlaceEnvironments(Scene& scene);
/// The crown of Crown mode as a template; one that fell off with its King is back after
/// `returnDelay` seconds.
Prefab MakeCrownPrefab(float pickupRadius, float returnDelay);

}  // namespace whirl
