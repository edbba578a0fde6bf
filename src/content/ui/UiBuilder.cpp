/*
 * Turns places and style values into scene objects with rects, images, texts and buttons. Object
 * creates the object and its rect through Apply, and the other widget makers build on it, so a
 * composite such as a captioned button is a small tree of Image, Label and Icon pieces. Siblings
 * made later draw over earlier ones, so the order of calls is part of the look. The builder keeps
 * no widgets itself: it returns references into the scene and appends buttons and localized texts
 * to the two lists its caller supplied.
 */
#include "content/ui/UiBuilder.h"

#include <utility>

#include "content/ui/LocalizedLabel.h"
#include "content/ui/ScreenStyle.h"
#include "content/ui/TextShadow.h"
#include "localization/StaticLocalizedText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace whirl {

namespace style = screen_style;

// One fraction serves as both anchors and the pivot, so the offset runs between matching corners:
// At({1, 1}, {-24, -24}, {110, 110}) leaves the widget's top-right corner 24 left of and 24 below
// the parent's.
Place Place::At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  Place place;
  place.anchorMin = place.anchorMax = place.pivot = anchor;
  place.position = position;
  place.size = size;
  return place;
}

// The anchors span the parent, so size is what is added to the parent's size, hence negative for
// positive insets. Insets {170, 0, 40, 0} give size {-210, 0} and position {65, 0}: 170 free on
// the left, 40 on the right.
Place Place::Fill(glm::vec4 insets) {
  Place place;
  place.anchorMin = glm::vec2(0.0f);
  place.anchorMax = glm::vec2(1.0f);
  // With the pivot in the middle, the offset is half the difference of the opposite insets.
  place.size = -glm::vec2(insets.x + insets.z, insets.y + insets.w);
  place.position = glm::vec2(insets.x - insets.z, insets.y - insets.w) * 0.5f;
  return place;
}

UiBuilder::UiBuilder(Scene& scene, std::vector<Ref<StaticLocalizedText>>& localized,
                     std::vector<Ref<Button>>& pressable)
    : scene_(scene), localized_(localized), pressable_(pressable) {}

Canvas& UiBuilder::ScreenCanvas(GameObject& object) {
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.landscapeReference = {1920.0f, 1080.0f};
  canvas.screenMatch = Canvas::ScreenMatch::Expand;
  return canvas;
}

// Overwrites the content scale and the landscape layout too, so a place without a landscape layout
// clears one the rect had before.
void UiBuilder::Apply(RectTransform& rect, const Place& place) {
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  rect.contentScale = place.contentScale;
  rect.landscape = place.landscape;
}

GameObject& UiBuilder::Object(std::string name, Transform& parent, const Place& place) {
  GameObject& object = scene_.CreateObject(std::move(name), &parent);
  Apply(object.AddComponent<RectTransform>(), place);
  return object;
}

CanvasGroup& UiBuilder::Screen(std::string name, Transform& parent, float landscapeScale) {
  // Exactly 1 sets no landscape layout. Any other scale, such as 0.5625, keeps the rect stretched
  // in both orientations and shrinks only the contents in landscape.
  const Place place =
      landscapeScale == 1.0f ? Place::Fill() : Place::Fill().Wide(Place::Fill().Scaled(landscapeScale));
  return Object(std::move(name), parent, place).AddComponent<CanvasGroup>();
}

UiImage& UiBuilder::Image(std::string name, Transform& parent, const Place& place, std::string_view sprite,
                          const glm::vec4& colour) {
  UiImage& image = Object(std::move(name), parent, place).AddComponent<UiImage>();
  image.sprite = std::string(sprite);
  image.color = colour;
  return image;
}

UiImage& UiBuilder::Icon(std::string name, Transform& parent, const Place& place, std::string_view sprite) {
  UiImage& icon = Image(std::move(name), parent, place, sprite);
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  return icon;
}

Text& UiBuilder::Label(std::string name, Transform& parent, const Place& place, std::string_view text,
                       float size, const glm::vec4& colour, bool bold) {
  Text& label = Object(std::move(name), parent, place).AddComponent<Text>();
  label.text = std::string(text);
  label.fontSize = size;
  label.color = colour;
  label.bold = bold;
  return label;
}

Text& UiBuilder::ShadowedLabel(std::string name, Transform& parent, const Place& place, std::string_view text,
                               float size, const glm::vec4& colour) {
  // The drop grows with the font: at size 50 the shadow lies 3 lower.
  Place under = place;
  under.position += glm::vec2(0.0f, -0.06f * size);
  // Made before the label so that it draws underneath, and before `name` is moved from. TextShadow
  // carries over later changes of text, font size, growth limit, scale and visibility; alignment,
  // wrapping or position changed on the returned label stay with the label alone.
  Text& shadow = Label(name + "Shadow", parent, under, text, size, style::textShadow);
  Text& label = Label(std::move(name), parent, place, text, size, colour);
  TextShadow& follower = shadow.gameObject().AddComponent<TextShadow>();
  follower.source = &label;
  return label;
}

// Meant for one call per text, since each call adds both components and another list entry.
void UiBuilder::Localize(Text& text, std::string id) {
  GameObject& object = text.gameObject();
  object.AddComponent<LocalizedLabel>();
  StaticLocalizedText& localized = object.AddComponent<StaticLocalizedText>();
  localized.localized_id = std::move(id);
  localized_.emplace_back(localized);
}

ButtonParts UiBuilder::MakeButton(std::string name, Transform& parent, const Place& place,
                                  const glm::vec4& colour, std::string_view sprite, bool pressAnimation) {
  // Centring the pivot shifts the position to keep the rect where it was: a 190 high button
  // anchored at the bottom with y 80 gets y 175, which is 80 plus half its height.
  GameObject& root = Object(std::move(name), parent, place.CentredPivot());
  UiImage& shadow = root.AddComponent<UiImage>();
  shadow.sprite = std::string(sprite);
  shadow.color = style::Shade(colour, 0.68f);
  // The face stands on the shadow; taps on either reach the button on the root.
  UiImage& face =
      Image("Face", root.transform(), Place::Fill({0.0f, style::buttonDepth, 0.0f, 0.0f}), sprite, colour);
  Button& button = root.AddComponent<Button>();
  // State tints go to the face, so the root's image keeps its darker shade as the shadow.
  button.targetGraphic = &face;
  button.disabledTint = {0.72f, 0.72f, 0.76f, 1.0f};  // greyed, still opaque over its shadow
  if (pressAnimation) pressable_.push_back(&button);
  return {&button, &face, &face.gameObject().transform()};
}

Button& UiBuilder::CrossButton(std::string name, Transform& parent, const Place& place,
                               const glm::vec4& colour) {
  ButtonParts cross = MakeButton(std::move(name), parent, place, colour, "circle");
  // The cross is sized from the place's height, 110 giving 77, so the place needs a real height
  // and not a stretched one, whose size is zero or negative.
  Label("Cross", *cross.content, Place::Fill(), "\xC3\x97", 0.7f * place.size.y);
  return *cross.button;
}

ButtonParts UiBuilder::CaptionButton(std::string name, Transform& parent, const Place& place,
                                     const glm::vec4& colour, std::string_view caption, std::string id,
                                     float size) {
  ButtonParts parts = MakeButton(std::move(name), parent, place, colour);
  Text& label =
      ShadowedLabel("Caption", *parts.content, Place::Fill({16.0f, 0.0f, 16.0f, 0.0f}), caption, size);
  // With no id the caption stays as passed and is not entered in the localization list.
  if (!id.empty()) Localize(label, std::move(id));
  return parts;
}

// The proportions come from the place's height, which therefore must not be a stretched one. At
// 100 high the icon is 120 square and spans -12 to 108 from the left end, while the text starts at
// 105 and stops 40 short of the right end.
Text& UiBuilder::Pill(std::string name, Transform& parent, const Place& place, std::string_view icon,
                      std::string_view text, float size) {
  GameObject& pill = Object(std::move(name), parent, place);
  UiImage& back = pill.AddComponent<UiImage>();
  back.sprite = "button";
  back.color = style::pill;
  back.raycastTarget = false;
  const float height = place.size.y;
  // The icon stands a little proud of the pill's left end, as counters on phone games do.
  Icon("Icon", pill.transform(), Place::At({0.0f, 0.5f}, {-0.12f * height, 0.0f}, glm::vec2(height * 1.2f)),
       icon);
  Text& label =
      Label("Value", pill.transform(), Place::Fill({height * 1.05f, 0.0f, 0.4f * height, 0.0f}), text, size);
  label.wrap = false;
  return label;
}

// Contents are laid out in the inner fill, 20 smaller than `place` each way: 820 x 900 leaves 800
// x 880. The border is the fill's parent, so hiding the returned object leaves the border showing;
// hide a holder around the card instead, as the tuning panel does.
GameObject& UiBuilder::Card(std::string name, Transform& parent, const Place& place) {
  UiImage& border = Image(std::move(name), parent, place, "panel", style::cardBorder);
  UiImage& fill =
      Image("Inner", border.gameObject().transform(), Place::Fill(10.0f), "panel", style::cardFill);
  return fill.gameObject();
}

// Call it before adding the contents that should stand over the dim, because later siblings draw
// on top.
UiImage& UiBuilder::Backdrop(Transform& parent) {
  return Image("Backdrop", parent, Place::Fill(), "white", style::backdropDim);
}

}  // namespace whirl
