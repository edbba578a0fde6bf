/*
 * Sets up the UI's scene systems; a repeated call adds only what is absent and returns the
 * UiEvents that is already there.
 */
#include "platform/ui/UiSystems.h"

#include "platform/scene/Scene.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiEvents.h"

namespace whirl {

UiEvents& AddUiSystems(Scene& scene) {
  if (!scene.GetSystem<FontAtlas>()) scene.AddSystem<FontAtlas>();
  if (!scene.GetSystem<SpriteLibrary>()) scene.AddSystem<SpriteLibrary>();
  if (UiEvents* existing = scene.GetSystem<UiEvents>()) return *existing;
  return scene.AddSystem<UiEvents>(scene);
}

}  // namespace whirl
