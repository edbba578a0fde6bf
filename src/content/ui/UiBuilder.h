// Lays widgets out in code as an editor would: each call makes one named scene object with its
// rect and its pieces (image, label, button with its shadow, counter pill, card), so the screen
// files read as layouts. Buttons it makes are kept for the press animation, static labels for
// the localization pass.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"

namespace whirl {

class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class Scene;
class StaticLocalizedText;
class Text;
class Transform;
class UiImage;

/// Where a widget sits in its parent, in reference pixels (see RectTransform).
struct Place {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 position{0.0f};
  glm::vec2 size{100.0f};
  /// Scales what is inside (see RectTransform::contentScale).
  float contentScale = 1.0f;
  /// Where it sits in a landscape window instead; unset, the same in both.
  std::optional<RectLayout> landscape;

  /// Anchored at `anchor` (fractions of the parent rect) with the pivot at the same fraction of
  /// the widget, so {0, 1} with position {40, -60} puts the top-left corner 40 in and 60 down.
  static Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  static Place Centre(glm::vec2 position, glm::vec2 size) { return At({0.5f, 0.5f}, position, size); }
  /// The whole parent less `inset` on every side.
  static Place Fill(float inset = 0.0f) { return Fill(glm::vec4(inset)); }
  /// The whole parent less left, bottom, right and top insets.
  static Place Fill(glm::vec4 insets);

  /// The same place with its contents at `scale`.
  Place Scaled(float scale) const {
    Place scaled = *this;
    scaled.contentScale = scale;
    return scaled;
  }
  /// This place in portrait windows and `wide` in landscape ones.
  Place Wide(const Place& wide) const {
    Place both = *this;
    both.landscape =
        RectLayout{wide.anchorMin, wide.anchorMax, wide.pivot, wide.position, wide.size, wide.contentScale};
    return both;
  }

  /// The same rect with its pivot in its middle, so that scale tweens grow it from its centre
  /// (for places whose anchors meet, and stretched ones, whose pivot is already there).
  Place CentredPivot() const {
    Place centred = *this;
    centred.position += (glm::vec2(0.5f) - pivot) * size;
    centred.pivot = glm::vec2(0.5f);
    if (RectLayout* wide = centred.landscape ? &*centred.landscape : nullptr) {
      wide->anchoredPosition += (glm::vec2(0.5f) - wide->pivot) * wide->sizeDelta;
      wide->pivot = glm::vec2(0.5f);
    }
    return centred;
  }
};

/// A button as made by UiBuilder: the clickable root (its image is the shadow), and the face that
/// carries the colour and the contents.
struct ButtonParts {
  Button* button = nullptr;
  UiImage* face = nullptr;
  /// The face's transform: labels and icons go under it.
  Transform* content = nullptr;
};

class UiBuilder {
 public:
  /// `localized` and `pressable` collect what the builder makes; both outlive it.
  UiBuilder(Scene& scene, std::vector<Ref<StaticLocalizedText>>& localized,
            std::vector<Ref<Button>>& pressable);

  /// A bare rect.
  GameObject& Object(std::string name, Transform& parent, const Place& place);
  /// A full-screen screen: a stretched rect with its own canvas group. A portrait layout too tall
  /// for a landscape window gives the scale at which it fits there (what is anchored to the sides
  /// still goes to the window's sides).
  CanvasGroup& Screen(std::string name, Transform& parent, float landscapeScale = 1.0f);
  UiImage& Image(std::string name, Transform& parent, const Place& place, std::string_view sprite,
                 const glm::vec4& colour = glm::vec4(1.0f));
  /// An icon: a sprite kept at its aspect that lets the pointer through.
  UiImage& Icon(std::string name, Transform& parent, const Place& place, std::string_view sprite);
  /// A label; bold unless told otherwise.
  Text& Label(std::string name, Transform& parent, const Place& place, std::string_view text, float size,
              const glm::vec4& colour = glm::vec4(1.0f), bool bold = true);
  /// A label with a soft drop shadow under it that follows its text and scale (for text over the
  /// 3D picture or a bright face).
  Text& ShadowedLabel(std::string name, Transform& parent, const Place& place, std::string_view text,
                      float size, const glm::vec4& colour = glm::vec4(1.0f));
  /// Lets the localization pass fill `text` from the table entry `id` (its current text stays
  /// until then, so it reads right without a table).
  void Localize(Text& text, std::string id);
  /// A raised button: a darker shadow under a face of `colour` in `sprite` ("button" or
  /// "circle"), its pivot in its middle so that the press animation pops it in place. Registered
  /// for the press animation unless `pressAnimation` is false.
  ButtonParts MakeButton(std::string name, Transform& parent, const Place& place, const glm::vec4& colour,
                         std::string_view sprite = "button", bool pressAnimation = true);
  /// A round button with a cross (U+00D7, the multiplication sign) on it, for closing what it
  /// sits on.
  Button& CrossButton(std::string name, Transform& parent, const Place& place, const glm::vec4& colour);
  /// A button with a centred caption, localized from `id` when given.
  ButtonParts CaptionButton(std::string name, Transform& parent, const Place& place, const glm::vec4& colour,
                            std::string_view caption, std::string id, float size = 64.0f);
  /// A dark rounded counter with `icon` at its left end; returns its text.
  Text& Pill(std::string name, Transform& parent, const Place& place, std::string_view icon,
             std::string_view text, float size = 48.0f);
  /// A framed card for popups and results; returns the inner fill, where the contents go.
  GameObject& Card(std::string name, Transform& parent, const Place& place);
  /// A full-screen dim layer that also keeps taps from reaching what is behind.
  UiImage& Backdrop(Transform& parent);
  /// A canvas for the game's screens: the portrait reference in portrait windows and 1920 x 1080
  /// in landscape ones, each kept whole in the window (the rest of the room goes to the long side).
  static Canvas& ScreenCanvas(GameObject& object);
  /// Sets `rect`'s anchors, pivot, position and size from `place`.
  static void Apply(RectTransform& rect, const Place& place);

  Scene& scene() { return scene_; }

 private:
  Scene& scene_;
  std::vector<Ref<StaticLocalizedText>>& localized_;
  std::vector<Ref<Button>>& pressable_;
};

}  // namespace whirl
