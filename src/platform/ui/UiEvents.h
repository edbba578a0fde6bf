// Delivers the pointer to the widgets: each frame it reads the Input system and sends presses,
// clicks and drags to the topmost raycast target under the pointer (the last one drawn), skipping
// inactive objects, subtrees whose canvas group lets the pointer through, and what a Mask clips.
// Add it after Input (it reads Input's latched state in its own BeforeUpdate). It also keeps the
// list of canvases, hands them the window size, and lets tests and scripts press a widget by name.
// Without a pointer the arrow keys (a pad's D-pad) walk a focus over the buttons a tap could reach
// now and that show, and Enter (the pad's south button) clicks the focused one. The game may hand
// the focus to a screen's main button as it opens; its ring shows once a key is used.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/UiRect.h"

namespace whirl {

class Scene;
class Canvas;
class Graphic;
class Button;
class Input;
class InputField;
class ScrollRect;
class GameObject;

class UiEvents : public SceneSystem {
 public:
  /// Pointer travel (screen pixels) after which a press becomes a drag and clicks nothing.
  static constexpr float dragThreshold = 12.0f;

  explicit UiEvents(Scene& scene) : scene_(scene) {}
  void BeforeUpdate() override;

  /// The window's drawable size in pixels, handed to every canvas (now and as they appear).
  void SetScreenSize(const glm::vec2& pixels);
  glm::vec2 screenSize() const { return screenSize_; }

  /// Called by Canvas as it is enabled and disabled.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  /// Canvases in drawing order (sortOrder, then registration).
  const std::vector<Canvas*>& canvases();

  /// The topmost raycast target under `point` (screen pixels, y up), or nullptr.
  Graphic* Raycast(const glm::vec2& point);
  /// Clicks `button` as a player would (false when it cannot be clicked now).
  bool Click(Button& button);
  /// Told of every click that goes through this system (the pointer's, the keys', Press and
  /// Click), just before the button's listeners run: a replay's recorder writes them down.
  std::function<void(const Button&)> clicked;
  /// The first object called `name` that is active under a canvas (canvases in drawing order,
  /// each depth first), or nullptr. Hidden screens keep their names out of the way this way.
  GameObject* FindByName(std::string_view name);
  /// The button of FindByName(name), or nullptr.
  Button* FindButton(std::string_view name);
  /// Clicks the button of the object called `name`; false when there is none or it is not
  /// clickable.
  bool Press(std::string_view name);

  /// Keyboard text from the app for the focused input field (UTF-8).
  void TypeText(std::string_view utf8);
  void Backspace();
  /// Enter: ends the focused field's edit.
  void Submit();
  InputField* focusedField() const { return focused_.Get(); }

  /// The button the keys walk from and Enter clicks: the one handed over by SetKeyFocus or walked
  /// to; null after a pointer press.
  Button* keyFocus() const { return keyFocus_.Get(); }
  /// Hands the focus to `button` (null takes it away), without showing its ring.
  void SetKeyFocus(Button* button);
  /// Whether the focus ring is to be drawn: a key was used since the last pointer press, and the
  /// focus can be landed on now.
  bool keyFocusShown();
  /// Moves the key focus to the nearest focusable button that lies toward `direction` (screen
  /// axes, y up); with none focused, to the focusable button nearest the screen's middle.
  void MoveKeyFocus(const glm::vec2& direction);
  /// Whether a tap on the middle of `button` would click it now (active, clickable, on top).
  bool Reachable(Button& button);
  /// Whether the keys may land on `button`: reachable, and drawn (its target graphic, else what a
  /// tap on its middle meets, is not fully transparent).
  bool Focusable(Button& button);

 private:
  void Walk(GameObject& object, const UiRect& clip, const glm::vec2& point, Graphic*& hit);
  void SetFocus(InputField* field);
  void KeyNavigation(const Input& input);
  /// The buttons under the canvases, in drawing order (into `buttons_`).
  void CollectButtons();
  /// The graphic a tap on the middle of `button` meets, or null.
  Graphic* HitAtMiddle(Button& button);
  static GameObject* FindIn(GameObject& object, std::string_view name);

  Scene& scene_;
  glm::vec2 screenSize_{1080.0f, 1920.0f};
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> order_;  // canvases_ sorted, rebuilt in place
  Ref<Button> pressedButton_;
  Ref<ScrollRect> dragScroll_;
  Ref<InputField> pressedField_;
  Ref<InputField> focused_;
  Ref<Button> hoveredButton_;
  Ref<Button> keyFocus_;
  bool keysUsed_ = false;         // since the last pointer press
  std::vector<Button*> buttons_;  // scratch for CollectButtons, kept between key presses
  glm::vec2 pressAt_{0.0f};
  glm::vec2 lastPointer_{0.0f};
  bool dragging_ = false;
};

}  // namespace whirl
