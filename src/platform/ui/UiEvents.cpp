/*
 * Turns the state latched in Input into presses, clicks, scrolls, text focus and button tints,
 * over a list of registered canvases. BeforeUpdate raycasts once for the pointer, remembers on a
 * press what lay under it, compares that with what lies there on release, then updates the tints
 * and ends in KeyNavigation. Pointer, keys and Press(name) share the route through Click. The key
 * focus tests buttons with the same Raycast, so both kinds of input obey the same masks, groups
 * and drawing order.
 */
#include "platform/ui/UiEvents.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace whirl {

// The size is also kept, because Register hands it to canvases that come later.
void UiEvents::SetScreenSize(const glm::vec2& pixels) {
  screenSize_ = pixels;
  for (Canvas* canvas : canvases_) canvas->SetScreenSize(pixels);
}

void UiEvents::Register(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
  canvas.SetScreenSize(screenSize_);
  canvases_.push_back(&canvas);
}

void UiEvents::Unregister(Canvas& canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

// Refills the shared `order_` on every call, so the reference shows the new order after the next
// one. The strict comparison leaves canvases of equal sortOrder as registered: orders 1, 0, 1
// become 0, first 1, second 1.
const std::vector<Canvas*>& UiEvents::canvases() {
  order_.assign(canvases_.begin(), canvases_.end());
  // Insertion sort: stable, and no buffer to allocate each frame.
  for (std::size_t i = 1; i < order_.size(); ++i)
    for (std::size_t k = i; k > 0 && order_[k - 1]->sortOrder > order_[k]->sortOrder; --k)
      std::swap(order_[k - 1], order_[k]);
  return order_;
}

// Goes depth first in drawing order and overwrites `hit` at each match, so the last one left is
// the topmost. A mask narrows the clip for its own object's graphics as well as its children's,
// and nested masks intersect.
void UiEvents::Walk(GameObject& object, const UiRect& clip, const glm::vec2& point, Graphic*& hit) {
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
      group && group->enabled() && !group->blocksRaycasts)
    return;
  UiRect inner = clip;
  if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->enabled())
    if (const RectTransform* rect = object.GetComponent<RectTransform>())
      inner = clip.Intersect(rect->screenRect());
  for (const auto& component : object.components())
    if (auto* graphic = GameObject::As<Graphic>(component.get());
        graphic && graphic->enabled() && graphic->raycastTarget)
      if (inner.Contains(point) && graphic->screenRect().Contains(point)) hit = graphic;
  // A child with its own Canvas is left out here: Raycast walks registered canvases separately, in
  // their sorted place.
  for (Transform* child : object.transform().children())
    if (!child->gameObject().GetComponent<Canvas>()) Walk(child->gameObject(), inner, point, hit);
}

Graphic* UiEvents::Raycast(const glm::vec2& point) {
  Graphic* hit = nullptr;
  for (Canvas* canvas : canvases()) {
    if (!canvas->isActiveAndEnabled()) continue;
    Graphic* found = nullptr;
    Walk(canvas->gameObject(), canvas->screenRect(), point, found);
    if (found) hit = found;  // later canvases lie on top
  }
  return hit;
}

bool UiEvents::Click(Button& button) {
  if (!button.IsClickable()) return false;
  if (clicked) clicked(button);
  return button.Click();
}

// An inactive object hides its whole subtree from the search, and a parent is matched before its
// children.
GameObject* UiEvents::FindIn(GameObject& object, std::string_view name) {
  if (!object.activeInHierarchy() || object.destroyPending()) return nullptr;
  if (object.name == name) return &object;
  for (Transform* child : object.transform().children())
    if (GameObject* found = FindIn(child->gameObject(), name)) return found;
  return nullptr;
}

GameObject* UiEvents::FindByName(std::string_view name) {
  for (Canvas* canvas : canvases())
    if (GameObject* found = FindIn(canvas->gameObject(), name)) return found;
  return nullptr;
}

// Only the first object of that name is looked at: if it has no Button the result is null, even
// when a later namesake has one.
Button* UiEvents::FindButton(std::string_view name) {
  GameObject* object = FindByName(name);
  return object ? object->GetComponent<Button>() : nullptr;
}

bool UiEvents::Press(std::string_view name) {
  Button* button = FindButton(name);
  return button && Click(*button);
}

// Tapping the field that already has the focus returns early, so its edit goes on. Otherwise the
// old edit ends before the new one starts.
void UiEvents::SetFocus(InputField* field) {
  InputField* current = focused_.Get();
  if (current == field) return;
  if (current) current->EndEdit();
  focused_ = Ref<InputField>(field);
  if (field) field->Focus();
}

void UiEvents::TypeText(std::string_view utf8) {
  if (InputField* field = focused_.Get(); field && field->focused()) field->Append(utf8);
}

void UiEvents::Backspace() {
  if (InputField* field = focused_.Get(); field && field->focused()) field->Backspace();
}

void UiEvents::Submit() { SetFocus(nullptr); }

void UiEvents::BeforeUpdate() {
  const Input* input = scene_.GetSystem<Input>();
  if (!input) return;
  const glm::vec2 point = input->pointerPosition();
  // A drag that began on nothing (the steering drag of a whole match) can press, type into or
  // scroll nothing until it ends, so it does not look for what lies under it each frame.
  const bool idleDrag = input->pointerHeld() && !input->pointerPressed() && !input->pointerReleased() &&
                        !pressedButton_ && !pressedField_ && !dragScroll_;
  // An idle drag leaves `hit` null, which also takes the hover tint off the button it passes over.
  // The release frame raycasts again.
  Graphic* hit = idleDrag ? nullptr : Raycast(point);
  Button* overButton = hit ? hit->gameObject().GetComponentInParent<Button>() : nullptr;

  // One press may arm a button, a field and a scroll rect together, as with a button inside a
  // scrolling list; the drag test below decides which of them acts.
  if (input->pointerPressed()) {
    pressedButton_ = Ref<Button>(overButton && overButton->IsClickable() ? overButton : nullptr);
    InputField* field = hit ? hit->gameObject().GetComponentInParent<InputField>() : nullptr;
    pressedField_ = Ref<InputField>(
        field && field->interactable && CanvasGroup::InteractableOf(field->gameObject()) ? field : nullptr);
    ScrollRect* scroll = hit ? hit->gameObject().GetComponentInParent<ScrollRect>() : nullptr;
    dragScroll_ =
        Ref<ScrollRect>(scroll && CanvasGroup::InteractableOf(scroll->gameObject()) ? scroll : nullptr);
    pressAt_ = lastPointer_ = point;
    dragging_ = false;
  } else if (input->pointerHeld() || input->pointerReleased()) {
    // Travel is measured from the press, but scrolling from the previous frame. Pressed at y 100,
    // held at 108 and then at 115, the drag starts at 15 pixels and scrolls by 7, without a jump.
    if (!dragging_ && dragScroll_ && glm::length(point - pressAt_) > dragThreshold) {
      dragging_ = true;
      pressedButton_ = Ref<Button>();  // a drag clicks nothing
      pressedField_ = Ref<InputField>();
    }
    if (dragging_) {
      if (ScrollRect* scroll = dragScroll_.Get(); scroll && scroll->isActiveAndEnabled())
        scroll->ScrollBy(point.y - lastPointer_.y);
    }
    lastPointer_ = point;
  }

  // Separate from the press branch, so a press and release within one frame still click. A release
  // off the pressed field drops the text focus, while the end of a drag leaves it alone.
  if (input->pointerReleased()) {
    Button* pressed = pressedButton_.Get();
    if (pressed && pressed == overButton) Click(*pressed);
    InputField* field = pressedField_.Get();
    InputField* releasedOn = hit ? hit->gameObject().GetComponentInParent<InputField>() : nullptr;
    if (!dragging_) SetFocus(field && field == releasedOn ? field : nullptr);
    pressedButton_ = Ref<Button>();
    pressedField_ = Ref<InputField>();
    dragScroll_ = Ref<ScrollRect>();
    dragging_ = false;
  }

  // Tints: the pressed button shows pressed while the pointer stays on it.
  Button* pressed = pressedButton_.Get();
  if (Button* previous = hoveredButton_.Get(); previous && previous != overButton && previous != pressed)
    previous->SetPointerState(false, false);
  if (overButton) overButton->SetPointerState(pressed == overButton && input->pointerHeld(), true);
  if (pressed && pressed != overButton) pressed->SetPointerState(false, false);
  hoveredButton_ = Ref<Button>(overButton);

  if (input->pointerPressed()) {
    keyFocus_ = Ref<Button>();
    keysUsed_ = false;
  }
  KeyNavigation(*input);
}

void UiEvents::KeyNavigation(const Input& input) {
  // Typing into a field keeps its keys.
  if (InputField* field = focused_.Get(); field && field->focused()) return;
  // Opposite keys cancel to zero and move nothing; Right with Up gives the diagonal (1, 1).
  const glm::vec2 direction(
      static_cast<float>(input.KeyPressed(Key::Right)) - static_cast<float>(input.KeyPressed(Key::Left)),
      static_cast<float>(input.KeyPressed(Key::Up)) - static_cast<float>(input.KeyPressed(Key::Down)));
  Button* focus = keyFocus_.Get();
  if (direction != glm::vec2(0.0f)) {
    // The first key after the pointer shows where the focus is before it moves it.
    if (keysUsed_ || !focus || !Focusable(*focus)) MoveKeyFocus(direction);
    keysUsed_ = true;
  }
  if (input.KeyPressed(Key::Enter)) {
    keysUsed_ = true;
    // Reads `keyFocus_` afresh, so Enter in the same frame as an arrow clicks the button just
    // moved to.
    if (Button* pressed = keyFocus_.Get(); pressed && Focusable(*pressed)) Click(*pressed);
  }
}

void UiEvents::SetKeyFocus(Button* button) { keyFocus_ = Ref<Button>(button); }

bool UiEvents::keyFocusShown() {
  Button* focus = keyFocus_.Get();
  return keysUsed_ && focus && Focusable(*focus);
}

void UiEvents::CollectButtons() {
  buttons_.clear();
  for (Canvas* canvas : canvases())
    if (canvas->isActiveAndEnabled()) canvas->gameObject().GetComponentsInChildren<Button>(buttons_);
}

Graphic* UiEvents::HitAtMiddle(Button& button) {
  if (!button.gameObject().activeInHierarchy() || !button.IsClickable()) return nullptr;
  const RectTransform* rect = button.gameObject().GetComponent<RectTransform>();
  if (!rect) return nullptr;
  const UiRect area = rect->screenRect();
  return Raycast((area.min + area.max) * 0.5f);
}

// A hit on a graphic below the button in the hierarchy, such as its label, counts as the button; a
// graphic from elsewhere lying over its middle does not.
bool UiEvents::Reachable(Button& button) {
  const Graphic* hit = HitAtMiddle(button);
  return hit && hit->gameObject().GetComponentInParent<Button>() == &button;
}

bool UiEvents::Focusable(Button& button) {
  const Graphic* hit = HitAtMiddle(button);
  if (!hit || hit->gameObject().GetComponentInParent<Button>() != &button) return false;
  const Graphic* shown = button.targetGraphic ? button.targetGraphic : button.GetComponent<Graphic>();
  return (shown ? shown : hit)->drawColor().a > 0.0f;
}

void UiEvents::MoveKeyFocus(const glm::vec2& direction) {
  CollectButtons();
  // Takes the RectTransform unchecked, so call it only after Focusable has passed, which fails
  // without one.
  const auto centreOf = [](const Button& button) {
    const UiRect area = button.gameObject().GetComponent<RectTransform>()->screenRect();
    return (area.min + area.max) * 0.5f;
  };
  Button* current = keyFocus_.Get();
  if (current && !Focusable(*current)) current = nullptr;
  const glm::vec2 from = current ? centreOf(*current) : screenSize_ * 0.5f;
  // A zero direction is not normalized, as that would divide by zero; with a focus set, no button
  // then counts as ahead.
  const glm::vec2 way = glm::length(direction) > 0.0f ? glm::normalize(direction) : glm::vec2(0.0f);
  Button* best = nullptr;
  float bestScore = 0.0f;
  for (Button* button : buttons_) {
    if (button == current || !Focusable(*button)) continue;
    const glm::vec2 offset = centreOf(*button) - from;
    const float distance = glm::length(offset);
    float score = distance;
    if (current) {
      const float ahead = glm::dot(offset, way);
      // Drops what lies behind or almost square to the direction: going right, an offset of (5,
      // 100) has 5 ahead against a limit of about 10.
      if (ahead <= 0.1f * distance) continue;
      // Straight ahead beats nearer but off to the side: sideways counts double.
      score = ahead + 2.0f * std::sqrt(std::max(distance * distance - ahead * ahead, 0.0f));
    }
    if (!best || score < bestScore) {
      best = button;
      bestScore = score;
    }
  }
  // With no candidate the focus stays where it was.
  if (best) keyFocus_ = Ref<Button>(best);
}

}  // namespace whirl
