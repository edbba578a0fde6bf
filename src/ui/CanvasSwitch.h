// The screens' common switching: opening a canvas activates it and then shows it, closing hides
// it and then deactivates it; plain panels are only activated or deactivated; a screen that opens
// hands the keys' focus to its main button. And the one way the screens write a text that may be
// missing.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/ObjectRef.h"

namespace whirl {

class Button;
class CanvasGroup;
class GameObject;
class Text;

/// Each skips a null reference: a scene without that screen simply has nothing to switch.
void OpenCanvas(CanvasGroup* canvas);
void CloseCanvas(CanvasGroup* canvas);
/// CloseCanvas that also pauses the tween `animation` (the popup's own, which loops or replays).
void CloseCanvas(CanvasGroup* canvas, std::string_view animation);
void SetActive(GameObject* object, bool active);
/// Whether a panel is active in the hierarchy; a canvas also has to be visible (opacity above 0).
bool IsOpen(const GameObject* object);
bool IsOpen(const CanvasGroup* canvas);
void SetText(Text* text, std::string value);
/// Hands the keys' focus to `button`, the main button of a screen that opens (UiEvents).
void FocusOn(Button* button);

// The same for the screens' checked references: a widget that is gone reads as missing.
inline void OpenCanvas(const Ref<CanvasGroup>& canvas) { OpenCanvas(canvas.Get()); }
inline void CloseCanvas(const Ref<CanvasGroup>& canvas) { CloseCanvas(canvas.Get()); }
inline void CloseCanvas(const Ref<CanvasGroup>& canvas, std::string_view animation) {
  CloseCanvas(canvas.Get(), animation);
}
inline void SetActive(const ObjectRef& object, bool active) { SetActive(object.Get(), active); }
inline bool IsOpen(const ObjectRef& object) { return IsOpen(object.Get()); }
inline bool IsOpen(const Ref<CanvasGroup>& canvas) { return IsOpen(canvas.Get()); }
inline void SetText(const Ref<Text>& text, std::string value) { SetText(text.Get(), std::move(value)); }
inline void FocusOn(const Ref<Button>& button) { FocusOn(button.Get()); }

}  // namespace whirl
