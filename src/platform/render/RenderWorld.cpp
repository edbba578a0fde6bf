#include "platform/render/RenderWorld.h"

#include "platform/scene/Scene.h"

namespace whirl {

RenderWorld& RenderWorld::Of(Scene& scene) {
  if (RenderWorld* world = scene.GetSystem<RenderWorld>()) return *world;
  return scene.AddSystem<RenderWorld>();
}

}  // namespace whirl
