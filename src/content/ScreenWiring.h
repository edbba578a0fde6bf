// Binds the screens' controls to the game's handlers, as an editor's click lists would.
#pragma once

#include <functional>

#include "platform/scene/ObjectRef.h"

namespace whirl {

class Button;
class GameManager;
class LocalizationManager;
class MenuManager;
struct BuiltScreens;

/// Adds `handler` to `button`'s clicks, each heard as a button click; a missing button is skipped.
/// One call per button, so that a press clicks once.
void OnClick(Button* button, std::function<void()> handler);
inline void OnClick(const Ref<Button>& button, std::function<void()> handler) {
  OnClick(button.Get(), std::move(handler));
}

/// Binds the controls of `menu`'s screens, and hands `built`'s unchanging texts to `localization`.
void WireScreenButtons(const BuiltScreens& built, MenuManager& menu, GameManager& game,
                       LocalizationManager& localization);

}  // namespace whirl
