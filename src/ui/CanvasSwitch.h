// The screens' common switching: opening a canvas activates it and then shows it, closing hides
// it and then deactivates it; plain panels are only activated or deactivated.
#pragma once

#include <string_view>

namespace whirl {

class CanvasGroup;
class GameObject;

/// Each skips a null reference: a scene without that screen simply has nothing to switch.
void OpenCanvas(CanvasGroup* canvas);
void CloseCanvas(CanvasGroup* canvas);
/// CloseCanvas that also pauses the tween `animation` (the popup's own, which loops or replays).
void CloseCanvas(CanvasGroup* canvas, std::string_view animation);
void SetActive(GameObject* object, bool active);
/// Whether a panel is active in the hierarchy; a canvas also has to be visible (opacity above 0).
bool IsOpen(const GameObject* object);
bool IsOpen(const CanvasGroup* canvas);

}  // namespace whirl
