#include "app/LayoutCheck.h"

#include <imgui_internal.h>

#include <fmt/format.h>

#include "app/TextFit.h"
#include "content/ui/TextShadow.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiImage.h"

namespace whirl {

namespace {

bool Empty(const UiRect& rect) { return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y; }

/// No clip at all: only masks narrow it.
constexpr UiRect unclipped{glm::vec2(-1e9f), glm::vec2(1e9f)};

std::string Utf8(const std::u32string& text) {
  std::string out;
  char bytes[5];
  for (const char32_t c : text) out += ImTextCharToUtf8(bytes, static_cast<unsigned int>(c));
  return out;
}

/// Where the laid-out lines of `text` lie: its widest line by its total height, placed in its rect
/// as its alignment places the lines.
UiRect InkOf(Text& text) {
  const UiRect rect = text.screenRect();
  const glm::vec2 used = text.preferredSize();
  const glm::vec2 spare = rect.size() - used;
  const float x = text.horizontal == HorizontalAlign::Left     ? 0.0f
                  : text.horizontal == HorizontalAlign::Center ? 0.5f
                                                               : 1.0f;
  const float y = text.vertical == VerticalAlign::Bottom   ? 0.0f
                  : text.vertical == VerticalAlign::Middle ? 0.5f
                                                           : 1.0f;
  const glm::vec2 low = rect.min + spare * glm::vec2(x, y);
  return {low, low + used};
}

bool Draws(Text& text) {
  if (text.drawColor().a <= 0.0f) return false;
  for (const PlacedGlyph& glyph : text.glyphs())
    if (glyph.codepoint != U' ') return true;
  return false;
}

/// A plain colour or a picture of the game's own, drawn at full strength: nothing under it shows.
bool Opaque(const UiImage& image) {
  return image.drawColor().a >= 1.0f && (image.texture || image.sprite.empty() || image.sprite == "white");
}

bool Draws(const UiImage& image) {
  if (image.drawColor().a <= 0.0f) return false;
  if (image.fillMethod == FillMethod::Radial) return image.fillAmount > 0.0f;
  glm::vec2 uvMin, uvMax;
  return !Empty(image.FilledRect(uvMin, uvMax));
}

std::string Size(glm::vec2 size) { return fmt::format("{:.0f} x {:.0f} px", size.x, size.y); }

/// Which edges `rect` passes and by how much: "past the left edge by 40 px, the bottom edge by 12 px".
std::string Beyond(const UiRect& rect, const UiRect& screen, float slack) {
  std::string out;
  const auto side = [&](float by, const char* edge) {
    if (by <= slack) return;
    out += fmt::format("{} the {} edge by {:.0f} px", out.empty() ? "past" : ",", edge, by);
  };
  side(screen.min.x - rect.min.x, "left");
  side(rect.max.x - screen.max.x, "right");
  side(rect.max.y - screen.max.y, "top");
  side(screen.min.y - rect.min.y, "bottom");
  return out;
}

}  // namespace

std::string LayoutCheck::PathOf(const GameObject& object) {
  std::string name = object.name;
  if (const Transform* parent = object.transform().parent()) {
    int place = 0, shared = 0;
    for (const Transform* sibling : parent->children()) {
      if (sibling->gameObject().name != object.name) continue;
      ++shared;
      if (&sibling->gameObject() == &object) place = shared;
    }
    if (shared > 1) name += fmt::format("[{}]", place);
    return PathOf(parent->gameObject()) + "/" + name;
  }
  return name;
}

LayoutState LayoutCheck::Look(std::string state) {
  found_.clear();
  buttons_.clear();
  overlaps_.clear();
  screen_ = {glm::vec2(0.0f), events_.screenSize()};
  for (Canvas* canvas : events_.canvases())
    if (canvas->isActiveAndEnabled()) Walk(canvas->gameObject(), {unclipped});
  FindOverlaps();
  LayoutState look{std::move(state), {}, {}};
  for (Found& found : found_) {
    look.widgets.push_back(std::move(found.widget));
    for (LayoutProblem& problem : found.problems) look.problems.push_back(std::move(problem));
  }
  for (LayoutProblem& problem : overlaps_) look.problems.push_back(std::move(problem));
  return look;
}

bool LayoutCheck::FullScreen(const UiRect& rect) const {
  return rect.min.x <= screen_.min.x + slack && rect.min.y <= screen_.min.y + slack &&
         rect.max.x >= screen_.max.x - slack && rect.max.y >= screen_.max.y - slack;
}

bool LayoutCheck::Layer(const GameObject& object, const UiRect& rect) const {
  const RectTransform* place = object.GetComponent<RectTransform>();
  if (!place || !FullScreen(rect)) return false;
  // Its parent's rect, whichever layout (portrait or landscape) placed it there.
  const Transform* up = object.transform().parent();
  const RectTransform* around = up ? up->gameObject().GetComponent<RectTransform>() : nullptr;
  const UiRect whole = around ? around->screenRect() : screen_;
  const UiRect own = place->screenRect();
  return glm::all(glm::lessThanEqual(glm::abs(own.min - whole.min), glm::vec2(slack))) &&
         glm::all(glm::lessThanEqual(glm::abs(own.max - whole.max), glm::vec2(slack)));
}

bool LayoutCheck::Reachable(Button& button, const UiRect& rect) {
  // Taps over the button's rect: under a layer that swallows taps (a popup's backdrop) none
  // reaches it; beside or under another button, some do.
  for (const float x : {1.0f / 6.0f, 0.5f, 5.0f / 6.0f})
    for (const float y : {1.0f / 6.0f, 0.5f, 5.0f / 6.0f}) {
      const Graphic* hit = events_.Raycast(glm::mix(rect.min, rect.max, glm::vec2(x, y)));
      if (hit && hit->gameObject().GetComponentInParent<Button>() == &button) return true;
    }
  return false;
}

void LayoutCheck::Walk(GameObject& object, Above above) {
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
      group && group->enabled() && group->alpha <= 0.0f)
    return;
  const glm::vec3 moved = object.transform().localPosition();
  above.slid = above.slid || moved.x != 0.0f || moved.y != 0.0f;
  const RectTransform* place = object.GetComponent<RectTransform>();
  if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->enabled() && place)
    above.clip = above.clip.Intersect(place->screenRect());

  if (Button* button = object.GetComponent<Button>(); button && place && button->IsClickable()) {
    const UiRect rect = place->screenRect().Intersect(above.clip);
    if (!Empty(rect) && Reachable(*button, rect)) buttons_.push_back({&object, rect});
  }
  bool left = false;
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (auto* image = GameObject::As<UiImage>(component.get()); image && Draws(*image)) {
      // An opaque layer over the whole window hides everything drawn before it.
      if (Opaque(*image) && FullScreen(image->screenRect().Intersect(above.clip))) found_.clear();
      left = AddWidget(object, image->pictureRect(), above, nullptr) || left;
    } else if (auto* text = GameObject::As<Text>(component.get()); text && Draws(*text)) {
      left = AddWidget(object, InkOf(*text), above, text) || left;
    }
  }
  above.left = above.left || left;
  for (Transform* child : object.transform().children())  // a nested canvas is walked in its own turn
    if (!child->gameObject().GetComponent<Canvas>()) Walk(child->gameObject(), above);
}

bool LayoutCheck::AddWidget(GameObject& object, const UiRect& drawn, const Above& above, Text* text) {
  const RectTransform* place = object.GetComponent<RectTransform>();
  if (!place) return false;
  const UiRect seen = drawn.Intersect(above.clip);
  const bool outside = Empty(seen.Intersect(screen_));
  // Hidden by a mask (a list scrolled past), or parked beyond the window: nothing of it shows.
  if (Empty(seen) || (outside && above.slid)) return false;

  Found found;
  LayoutWidget& widget = found.widget;
  widget.path = PathOf(object);
  widget.kind = text ? "text" : "image";
  const UiRect rect = place->screenRect().Intersect(above.clip);
  widget.box = {rect.min.x, screen_.max.y - rect.max.y, rect.size().x, rect.size().y};
  if (const Button* button = object.GetComponentInParent<Button>())
    for (const Shown& shown : buttons_)
      if (shown.object == &button->gameObject()) widget.interactive = true;
  // A shadow is part of its label: what is wrong with one is said once, of the label.
  const bool shadow = object.GetComponent<TextShadow>() != nullptr;
  if (text) Fit(*text, found);
  if (shadow) found.problems.clear();
  bool left = false;
  if (!shadow && !Layer(object, seen)) {
    const std::string beyond = outside ? "wholly beyond the window" : Beyond(seen, screen_, slack);
    left = !beyond.empty();
    if (left && !above.left)
      found.problems.push_back({LayoutProblemKind::offScreen, widget.path, "", beyond});
  }
  found_.push_back(std::move(found));
  return left;
}

void LayoutCheck::Fit(Text& text, Found& found) {
  LayoutWidget& widget = found.widget;
  const TextFit fit = FitOf(text);
  widget.text = Utf8(text.plainText());
  widget.overflowed = fit.overflowed;
  widget.brokeWord = fit.brokeWord;
  if (fit.overflowed)
    found.problems.push_back({LayoutProblemKind::overflow, widget.path, "",
                              fmt::format("{} needs {}, has {}", Log::Quoted(widget.text),
                                          Size(text.preferredSize()), Size(text.screenRect().size()))});
  if (fit.brokeWord)
    found.problems.push_back(
        {LayoutProblemKind::brokenWord, widget.path, "",
         fmt::format("{} breaks a word at the end of a line", Log::Quoted(widget.text))});
}

void LayoutCheck::FindOverlaps() {
  const auto within = [](const GameObject& inner, const GameObject& outer) {
    for (const Transform* t = inner.transform().parent(); t; t = t->parent())
      if (&t->gameObject() == &outer) return true;
    return false;
  };
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    for (std::size_t k = i + 1; k < buttons_.size(); ++k) {
      const Shown& a = buttons_[i];
      const Shown& b = buttons_[k];
      // A button laid over the whole window is a layer (a popup's backdrop that closes it); a cross on a
      // banner lies on the button it closes, and takes the tap there by design.
      if (Layer(*a.object, a.rect) || Layer(*b.object, b.rect) || within(*a.object, *b.object) ||
          within(*b.object, *a.object))
        continue;
      const glm::vec2 common = a.rect.Intersect(b.rect).size();
      if (common.x > slack && common.y > slack)
        overlaps_.push_back(
            {LayoutProblemKind::overlap, PathOf(*a.object), PathOf(*b.object), "overlap by " + Size(common)});
    }
}

}  // namespace whirl
