/*
 * Draws the whole 2D layer of a frame into one ImGui draw list: world labels and indicators first,
 * then canvases with raised particles between them, then the focus ring. Draw settles the font
 * atlas before anything uses it: sizes are requested, the atlas is built, texts are laid out and
 * the pixels uploaded. DrawTree then walks each canvas and hands images and texts to DrawImage and
 * DrawText. Those share atlas_ and height_, which Draw sets for the frame; UI rects have y up, so
 * each y is subtracted from height_ for ImGui.
 */
#include "platform/render/gl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <imgui.h>
#include <glm/gtc/constants.hpp>

#include "platform/render/RenderWorld.h"
#include "platform/render/gl/RaisedParticles.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiImage.h"

namespace whirl {
namespace {

// ImGui carries a texture as an opaque handle; the GL name is widened to pointer size and never
// used as an address.
ImTextureID TextureId(GLuint id) { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id)); }

ImU32 Color(const glm::vec4& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// Texture coordinates have v = 0 at the bottom row (as Texture stores it); ImGui's quads run
// top-down, so a rect's top edge samples v = max.
void AddQuad(ImDrawList& draw, ImTextureID texture, const UiRect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
             float height, ImU32 color) {
  // Empty cells are expected: a sliced sprite with a zero border yields quads of no width or
  // height.
  if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
  // With height 600, a rect spanning y 100 to 150 is drawn from 450 down to 500.
  draw.AddImage(texture, ImVec2(rect.min.x, height - rect.max.y), ImVec2(rect.max.x, height - rect.min.y),
                ImVec2(uvMin.x, uvMax.y), ImVec2(uvMax.x, uvMin.y), color);
}

}  // namespace

// Only the texture's name is made here, which already needs a current GL context; UploadAtlas
// gives it storage.
UiRenderer::UiRenderer() { glGenTextures(1, &atlasTexture_); }

UiRenderer::~UiRenderer() { glDeleteTextures(1, &atlasTexture_); }

void UiRenderer::Draw(UiEvents& events, ImDrawList& draw, int width, int height) {
  events.SetScreenSize(glm::vec2(static_cast<float>(width), static_cast<float>(height)));
  const std::vector<Canvas*>& canvases = events.canvases();
  // The systems are reached through the first canvas's scene, so without a canvas nothing is
  // drawn, world overlay and raised particles included.
  if (canvases.empty()) return;
  Scene& scene = canvases.front()->scene();
  // Kept for DrawText, which draws nothing when the scene has no atlas.
  atlas_ = scene.GetSystem<FontAtlas>();
  const RenderWorld* world = scene.GetSystem<RenderWorld>();
  if (atlas_) {
    // Labels ask first: a rebuild after the texts were laid out would make their layout stale.
    if (width != requestedWidth_ || height != requestedHeight_)
      RequestEverySize(scene, *atlas_, width, height);
    if (world) overlay_.RequestGlyphs(*world, *atlas_, width, height);
    atlas_->Build();
    LayOutTexts(events, *atlas_);
    UploadAtlas(*atlas_);
    // Labels go into the draw list before the canvases and so lie beneath them; the covers tell
    // the overlay which areas hide labels.
    if (world && atlas_->pixels()) {
      CollectLabelCovers(events);
      overlay_.DrawLabels(*world, *atlas_, TextureId(atlasTexture_), draw, width, height, labelCovers_);
    }
  }
  if (world) WorldOverlay::DrawIndicators(*world, draw, width, height);
  // Must be set before DrawTree, as the clip rects, images and glyphs below it are flipped with
  // this height.
  height_ = static_cast<float>(height);
  // Raised particles go over the canvases of their sort order and below, under the later ones.
  std::int64_t raisedFrom = INT64_MIN;
  // Each pass first draws the raised systems from raisedFrom up to this canvas's order. With
  // canvases at 0, 0 and 10 the bands are everything below 0, then [0, 10) after both canvases at
  // 0, then the rest after the loop. The bands meet without overlap, and an inactive canvas still
  // moves the boundary.
  for (Canvas* canvas : canvases) {
    if (world && canvas->sortOrder > raisedFrom) {
      DrawRaisedParticles(*world, draw, width, height, raisedFrom, canvas->sortOrder, textures_);
      raisedFrom = canvas->sortOrder;
    }
    if (canvas->isActiveAndEnabled()) DrawTree(canvas->gameObject(), draw);
  }
  if (world) DrawRaisedParticles(*world, draw, width, height, raisedFrom, INT64_MAX, textures_);
  // The keys' focus: a ring around the button Enter would press.
  if (Button* focus = events.keyFocus(); focus && events.keyFocusShown())
    if (const RectTransform* rect = focus->gameObject().GetComponent<RectTransform>()) {
      const UiRect r = rect->screenRect();
      const float pad = 0.012f * static_cast<float>(height);
      draw.AddRect(ImVec2(r.min.x - pad, height_ - r.max.y - pad),
                   ImVec2(r.max.x + pad, height_ - r.min.y + pad), IM_COL32(255, 214, 51, 255), 2.0f * pad, 0,
                   0.5f * pad);
    }
  // Done after the frame's lookups, to free the GL copies of textures that no longer exist.
  textures_.Collect();
}

// Gathers the screen rects of visible images marked as hiding world labels. An image faded to zero
// alpha covers nothing, so labels show again once it is gone.
void UiRenderer::CollectLabelCovers(UiEvents& events) {
  labelCovers_.clear();
  for (Canvas* canvas : events.canvases()) {
    if (!canvas->isActiveAndEnabled()) continue;
    images_.clear();
    canvas->gameObject().GetComponentsInChildren<UiImage>(images_);
    for (const UiImage* image : images_)
      if (image->hidesWorldLabels && image->isActiveAndEnabled() && image->drawColor().a > 0.0f)
        if (const RectTransform* rect = image->GetComponent<RectTransform>())
          labelCovers_.push_back(rect->screenRect());
  }
}

// Runs when the picture size differs from the last one requested, and asks for the glyph sizes of
// all texts found, closed canvases included. A screen opened later then finds its sizes already
// requested instead of forcing a rebuild at that moment.
void UiRenderer::RequestEverySize(Scene& scene, FontAtlas& atlas, int width, int height) {
  requestedWidth_ = width;
  requestedHeight_ = height;
  // A closed canvas takes the picture's size only when it opens; its texts need it now.
  allCanvases_.clear();
  scene.FindObjectsOfType<Canvas>(allCanvases_);
  for (Canvas* canvas : allCanvases_)
    canvas->SetScreenSize(glm::vec2(static_cast<float>(width), static_cast<float>(height)));
  texts_.clear();
  scene.FindObjectsOfType<Text>(texts_);
  for (Text* text : texts_) text->RequestSizes(atlas);
  WorldOverlay::RequestSizes(atlas);
}

void UiRenderer::LayOutTexts(UiEvents& events, FontAtlas& atlas) {
  // All texts first: a new size rebuilds the atlas, which makes every earlier layout stale, so
  // go again until a pass bakes nothing new (the second pass only re-reads glyphs).
  for (int pass = 0; pass < 3; ++pass) {
    // A changed generation means this pass baked something and earlier texts hold stale glyphs. If
    // pass 0 moves it from 4 to 5, pass 1 lays out against 5 and, with no further change, ends the
    // loop. The limit of three bounds the work in a frame.
    const std::uint64_t before = atlas.generation();
    for (Canvas* canvas : events.canvases()) {
      texts_.clear();
      canvas->gameObject().GetComponentsInChildren<Text>(texts_);
      for (Text* text : texts_) text->Layout();
    }
    if (atlas.generation() == before) break;
  }
}

void UiRenderer::UploadAtlas(FontAtlas& atlas) {
  // The generation is the atlas's version, so the pixels are sent again only after a rebuild.
  if (!atlas.pixels() || atlas.generation() == atlasGeneration_) return;
  atlasGeneration_ = atlas.generation();
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // The atlas has one byte per pixel, and GL's default alignment of 4 would misread other widths:
  // at 510 it would step 512 bytes per row and shear the glyphs.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.pixels());
  // White, with the coverage for alpha: what ImGui's shader multiplies the vertex colour by.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  // No mipmaps are uploaded, and GL's default minifying filter expects them; left at that, the
  // texture would be incomplete and not sample properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  atlas.SetTextureId(TextureId(atlasTexture_));
}

// Draws an object's own components in their order, then its children over them, depth first. An
// inactive object, or one about to be destroyed, hides its whole subtree.
void UiRenderer::DrawTree(GameObject& object, ImDrawList& draw) {
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  // A fully faded group draws nothing below it.
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
      group && group->enabled() && group->alpha <= 0.0f)
    return;
  // Remembers whether a clip rect was pushed, since pushes and pops must balance; a mask without a
  // RectTransform clips nothing.
  bool clipped = false;
  if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->enabled())
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
      const UiRect r = rect->screenRect();
      // The final `true` intersects with the clip already in force, so a mask inside another can
      // only narrow the visible area.
      draw.PushClipRect(ImVec2(r.min.x, height_ - r.max.y), ImVec2(r.max.x, height_ - r.min.y), true);
      clipped = true;
    }
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (auto* image = GameObject::As<UiImage>(component.get()))
      DrawImage(*image, draw);
    else if (auto* text = GameObject::As<Text>(component.get()))
      DrawText(*text, draw);
  }
  for (Transform* child : object.transform().children())  // a nested canvas draws in its own turn
    if (!child->gameObject().GetComponent<Canvas>()) DrawTree(child->gameObject(), draw);
  // Popped after the children, so that the mask covers them as well as the object's own
  // components.
  if (clipped) draw.PopClipRect();
}

// Draws an image in one of three ways: a radial fan, a single quad, or nine slices. Without a
// sprite the white texture is used, which leaves a plain area in the image's colour.
void UiRenderer::DrawImage(UiImage& image, ImDrawList& draw) {
  const glm::vec4 color = image.drawColor();
  if (color.a <= 0.0f) return;
  const ImU32 packed = Color(color);
  const Sprite* sprite = image.ResolveSprite();
  const ImTextureID texture = TextureId(textures_.Get(sprite ? sprite->texture : nullptr));

  if (image.fillMethod == FillMethod::Radial) {
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const UiRect rect = image.pictureRect();
    const glm::vec2 centre = rect.center(), half = rect.size() * 0.5f;
    constexpr int fullSegments = 72;
    // A full turn takes 72 segments of 5 degrees. An amount of 0.25 gives 18, and 0.01 gives 0.72,
    // rounded up to 1, so a small fill still shows.
    const int segments = std::max(1, static_cast<int>(std::ceil(amount * fullSegments)));
    // A fan from the centre to the rect's edge, clockwise from the top.
    const auto edgePoint = [&](float turn) {
      // Turn 0 points up and 0.25 points right, because sine feeds x and cosine feeds y; negating
      // the turn sweeps the other way.
      const float angle = glm::two_pi<float>() * (image.fillFromEnd ? -turn : turn);
      const glm::vec2 direction(std::sin(angle), std::cos(angle));
      // Distance to whichever side the ray meets first. For half sizes (50, 20) at 45 degrees the
      // candidates are about 70.7 and 28.3, so the point lies (20, 20) from the centre. A ray
      // parallel to a side gets a huge distance there, and the other side decides.
      const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f,
                                   std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f);
      return centre + direction * reach;
    };
    const auto vertex = [&](glm::vec2 p) {
      const glm::vec2 uv = (p - rect.min) / glm::max(rect.size(), glm::vec2(1e-6f));
      draw.PrimWriteVtx(ImVec2(p.x, height_ - p.y), ImVec2(uv.x, 1.0f - uv.y), packed);
    };
    draw.PushTextureID(texture);
    // Every segment writes three vertices and three indices of its own, so the reservation must
    // match the loop exactly.
    draw.PrimReserve(segments * 3, segments * 3);
    for (int i = 0; i < segments; ++i) {
      // Read before the vertices are written, as each PrimWriteVtx moves the draw list's current
      // index on.
      const ImDrawIdx base = static_cast<ImDrawIdx>(draw._VtxCurrentIdx);
      vertex(centre);
      vertex(edgePoint(amount * static_cast<float>(i) / static_cast<float>(segments)));
      // The end of one segment is computed like the start of the next, so neighbours meet without
      // a gap.
      vertex(edgePoint(amount * static_cast<float>(i + 1) / static_cast<float>(segments)));
      draw.PrimWriteIdx(base);
      draw.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
      draw.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
    }
    draw.PopTextureID();
    return;
  }

  glm::vec2 uvMin, uvMax;
  const UiRect rect = image.FilledRect(uvMin, uvMax);
  // Slicing applies only to an unfilled image; a partly filled one is drawn as a single quad with
  // the texture coordinates cut to match.
  if (!sprite || !sprite->sliced() || image.fillMethod != FillMethod::None) {
    AddQuad(draw, texture, rect, uvMin, uvMax, height_, packed);
    return;
  }
  // Nine slices: the borders keep their size (in reference pixels, scaled like the layout); only
  // the middle stretches.
  const glm::vec2 textureSize(static_cast<float>(sprite->texture->width()),
                              static_cast<float>(sprite->texture->height()));
  const RectTransform* rectTransform = image.GetComponent<RectTransform>();
  // Turns the border's reference pixels into picture pixels; the vertical scale serves both axes,
  // so corners are not distorted.
  const float unit = rectTransform ? rectTransform->unitScale().y : 1.0f;
  const glm::vec4 border = sprite->border;  // left, bottom, right, top
  const glm::vec2 size = rect.size();
  // Shrinks the borders when the rect is too small for them. Borders of 20 and 20 in a width of 30
  // give 30 / 40 = 0.75, so each takes 15 and no middle remains. One factor for both axes keeps
  // the corners' proportions.
  const float squeeze = std::min({1.0f, size.x / std::max((border.x + border.z) * unit, 1e-6f),
                                  size.y / std::max((border.y + border.w) * unit, 1e-6f)});
  const float xs[4] = {rect.min.x, rect.min.x + border.x * unit * squeeze,
                       rect.max.x - border.z * unit * squeeze, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + border.y * unit * squeeze,
                       rect.max.y - border.w * unit * squeeze, rect.max.y};
  // The cuts in the texture ignore unit and squeeze: a border of 8 in a 32 texel texture always
  // cuts at 0.25 and 0.75, however large it is drawn.
  const float us[4] = {0.0f, border.x / textureSize.x, 1.0f - border.z / textureSize.x, 1.0f};
  const float vs[4] = {0.0f, border.y / textureSize.y, 1.0f - border.w / textureSize.y, 1.0f};
  // Row 0 is the bottom one, in step with ys and vs, which both count upwards.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      AddQuad(draw, texture, UiRect{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
              {us[column], vs[row]}, {us[column + 1], vs[row + 1]}, height_, packed);
}

// Draws the glyphs that Layout placed earlier in the frame, one by one. The tint and the groups'
// alpha multiply each glyph's own colour, so glyphs of different colours in one text fade
// together.
void UiRenderer::DrawText(Text& text, ImDrawList& draw) {
  if (!atlas_ || !atlas_->pixels()) return;
  glm::vec4 factor = text.tint();
  factor.a *= CanvasGroup::AlphaOf(text.gameObject());
  if (factor.a <= 0.0f) return;
  draw.PushTextureID(TextureId(atlasTexture_));
  for (const PlacedGlyph& glyph : text.glyphs()) {
    if (glyph.codepoint == U' ') continue;
    // Characters are 16 bits wide here, so a code point above 0xFFFF would be cut to an unrelated
    // one; U+1F600 is drawn as the replacement character U+FFFD instead.
    const ImWchar c = static_cast<ImWchar>(glyph.codepoint > 0xFFFF ? 0xFFFD : glyph.codepoint);
    glyph.font->RenderChar(&draw, glyph.size, ImVec2(glyph.topLeft.x, height_ - glyph.topLeft.y),
                           Color(glyph.color * factor), c);
  }
  draw.PopTextureID();
}

}  // namespace whirl
