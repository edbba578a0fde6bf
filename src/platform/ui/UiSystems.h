// Adds the UI's scene systems in the order they need: the font atlas and the sprites (made at
// once), and the event system, which must come after Input.
#pragma once

namespace whirl {

class Scene;
class UiEvents;

/// Adds FontAtlas, SpriteLibrary and UiEvents to `scene` (Input must already be there).
UiEvents& AddUiSystems(Scene& scene);

}  // namespace whirl
