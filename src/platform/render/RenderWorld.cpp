/*
 * Finds a scene's render world, adding it when there is none yet, and picks the main camera by
 * scanning the enabled ones.
 */
#include "platform/render/RenderWorld.h"

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace whirl {

RenderWorld& RenderWorld::Of(Scene& scene) {
  if (RenderWorld* world = scene.GetSystem<RenderWorld>()) return *world;
  return scene.AddSystem<RenderWorld>();
}

Camera* RenderWorld::mainCamera() const {
  Camera* best = nullptr;
  for (Camera* camera : cameras_)
    if (!best || camera->depth > best->depth) best = camera;
  return best;
}

}  // namespace whirl
