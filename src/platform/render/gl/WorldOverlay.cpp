/*
 * Projects the world's labels and indicator targets onto the picture and turns them into text and
 * triangles on an ImGui draw list. For labels, RequestGlyphs runs before the atlas is built and
 * DrawLabels after; both go through PlaceLabels and BakedSizeFor, so with the same world and
 * picture size they arrive at the same font sizes. The two share placed_, which is refilled on
 * every call. Placements are y up and ImGui is y down, so each point is flipped just before
 * drawing.
 */
#include "platform/render/gl/WorldOverlay.h"

#include <algorithm>
#include <cmath>

#include <imgui_internal.h>

#include "platform/render/Camera.h"
#include "platform/render/OffScreenIndicator.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FontAtlas.h"

namespace whirl {

namespace {

// DejaVu Sans capitals stand this fraction of the font's pixel size.
constexpr float capHeightOfSize = 0.73f;

// Turns the height of a capital into a font size: capitals 14.6 pixels tall need a font of 14.6 /
// 0.73 = 20 pixels.
float FontPixels(const TextLabel::Placement& placement) { return placement.capPixels / capHeightOfSize; }

// Relies on bakedSizes being in ascending order: 20 gives 24, and exactly 32 gives 32. Above 64
// the largest size is returned and its glyphs are scaled up.
int BakedSizeFor(float pixels) {
  for (int size : WorldOverlay::bakedSizes)
    if (static_cast<float>(size) >= pixels) return size;
  return WorldOverlay::bakedSizes[std::size(WorldOverlay::bakedSizes) - 1];
}

ImU32 Color(const glm::vec4& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

}  // namespace

void WorldOverlay::PlaceLabels(const RenderWorld& world, int width, int height) {
  // Cleared before the camera check, so without a camera the callers see an empty list and not the
  // last frame's labels.
  placed_.clear();
  const Camera* camera = world.mainCamera();
  if (!camera) return;
  const glm::vec2 picture(static_cast<float>(width), static_cast<float>(height));
  for (const TextLabel* label : world.labels()) {
    Placed entry{label, {}, placed_.size()};
    if (!label->text.empty() && label->color.a > 0.0f && label->PlaceOn(*camera, picture, entry.placement))
      placed_.push_back(entry);
  }
  // Far to near, ties in the world's order; std::sort with the order as tie-break, since
  // std::stable_sort takes a buffer from the heap every frame.
  std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
    // Equal depths fall through to order, which is unique within the list, so the result is the
    // same on every run.
    if (a.placement.depth != b.placement.depth) return a.placement.depth > b.placement.depth;
    return a.order < b.order;
  });
}

void WorldOverlay::RequestGlyphs(const RenderWorld& world, FontAtlas& atlas, int width, int height) {
  PlaceLabels(world, width, height);
  for (const Placed& entry : placed_) {
    // The size and flag must match those DrawLabels passes to Get.
    atlas.Request(BakedSizeFor(FontPixels(entry.placement)), true);
    const std::string& text = entry.label->text;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
      unsigned int codepoint = 0;
      at += std::max(1, ImTextCharFromUtf8(&codepoint, at, end));  // never stuck on a bad byte
      atlas.RequestChar(codepoint);
    }
  }
}

void WorldOverlay::RequestSizes(FontAtlas& atlas) {
  for (int size : bakedSizes) atlas.Request(size, true);
}

void WorldOverlay::DrawLabels(const RenderWorld& world, const FontAtlas& atlas, ImTextureID texture,
                              ImDrawList& draw, int width, int height, const std::vector<UiRect>& covers) {
  PlaceLabels(world, width, height);
  if (placed_.empty()) return;
  const float pictureHeight = static_cast<float>(height);
  // Text is drawn with whichever texture is current, so the atlas's is pushed for the whole loop.
  // The early return stands before the push, and the loop only ever continues, so the pop below
  // always matches.
  draw.PushTextureID(texture);
  for (const Placed& entry : placed_) {
    const float pixels = FontPixels(entry.placement);
    const ImFont* font = atlas.Get(BakedSizeFor(pixels), true);
    if (!font) continue;
    const TextLabel& label = *entry.label;
    const char* begin = label.text.data();
    const char* end = begin + label.text.size();
    // The huge width limit and zero wrap width measure the text unbroken, as it is drawn.
    const ImVec2 size = font->CalcTextSizeA(pixels, 1e9f, 0.0f, begin, end);
    // ImGui's y runs down from the top; whole pixels keep the letters crisp.
    const ImVec2 at(std::round(entry.placement.centre.x - size.x * 0.5f),
                    std::round(pictureHeight - entry.placement.centre.y - size.y * 0.5f));
    // Back to y up, as the covers are: in a picture 960 high, text 20 high at y 100 from the top
    // spans 840 to 860.
    const UiRect box{{at.x, pictureHeight - at.y - size.y}, {at.x + size.x, pictureHeight - at.y}};
    if (std::any_of(covers.begin(), covers.end(), [&](const UiRect& c) {
          return c.Intersect(box).size().x > 0.0f && c.Intersect(box).size().y > 0.0f;
        }))
      continue;
    if (label.outline) {
      // The rim grows with the text but stays at least one whole pixel: 20 pixel text gets 1, 48
      // pixel text gets 3.
      const float rim = std::max(1.0f, std::round(pixels / 16.0f));
      const ImU32 dark = Color({0.0f, 0.0f, 0.0f, label.color.a * 0.85f});
      // Eight dark copies, one for each neighbouring offset, go down first; the coloured text then
      // covers their middle.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (dx || dy)
            draw.AddText(font, pixels,
                         ImVec2(at.x + rim * static_cast<float>(dx), at.y + rim * static_cast<float>(dy)),
                         dark, begin, end);
    }
    draw.AddText(font, pixels, at, Color(label.color), begin, end);
  }
  draw.PopTextureID();
}

void WorldOverlay::DrawIndicators(const RenderWorld& world, ImDrawList& draw, int width, int height) {
  const Camera* camera = world.mainCamera();
  if (!camera) return;
  const glm::vec2 picture(static_cast<float>(width), static_cast<float>(height));
  // ImGui's y runs down from the top.
  const auto flip = [&](const glm::vec2& p) { return ImVec2(p.x, picture.y - p.y); };
  for (const OffScreenIndicator* indicator : world.indicators()) {
    const ImU32 color = Color(indicator->color);
    // Indicator lengths are given for a picture 960 high: at 1920 the unit is 2, so an arrowSize
    // of 40 becomes 80 pixels.
    const float unit = picture.y / 960.0f;
    const float size = indicator->arrowSize * unit;
    for (const ObjectRef& ref : indicator->targets()) {
      const GameObject* target = ref.Get();
      // A target may be gone or switched off while the indicator still lists it.
      if (!target || !target->activeInHierarchy()) continue;
      const OffScreenIndicator::Placement place =
          OffScreenIndicator::Place(*camera, target->transform().position(), picture,
                                    indicator->edgeMargin * unit, indicator->topInset * unit);
      if (place.onScreen) continue;
      const float angle = glm::radians(place.angle);
      // Still y up: angle 0 points right and 90 points up, with across a quarter turn to the left
      // of along.
      const glm::vec2 along(std::cos(angle), std::sin(angle)), across(-along.y, along.x);
      // The arrow is as long as size and 0.9 of it wide: at size 50 the tip lies 30 ahead of the
      // position, the base 20 behind it, and the base is 45 across.
      const glm::vec2 tip = place.position + along * (size * 0.6f);
      const glm::vec2 back = place.position - along * (size * 0.4f);
      // Counter-clockwise on ImGui's y-down screen, which its anti-aliased fill expects.
      draw.AddTriangleFilled(flip(tip), flip(back - across * (size * 0.45f)),
                             flip(back + across * (size * 0.45f)), color);
    }
  }
}

}  // namespace whirl
