// What lies over the 3D picture and under the widgets, on the UI's ImGui draw list: the scene's
// text labels, in the UI's font (bold DejaVu from the scene's FontAtlas), far ones first so that
// nearer names cover them, then the off-screen indicators' arrows. Label sizes are baked in a few
// steps and scaled between them, so a label moving in depth does not rebuild the atlas each time.
#pragma once

#include <vector>

#include <imgui.h>

#include "platform/render/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace whirl {

class RenderWorld;
class FontAtlas;

class WorldOverlay {
 public:
  /// Font sizes baked for labels; a label uses the smallest that is at least its size.
  static constexpr int bakedSizes[] = {16, 24, 32, 48, 64};

  /// Asks `atlas` for the sizes and characters this frame's labels need. Call before the atlas
  /// is built for the frame, so that drawing finds every glyph.
  void RequestGlyphs(const RenderWorld& world, FontAtlas& atlas, int width, int height);
  /// Asks `atlas` for every size labels are drawn from: a label's size comes with its depth.
  static void RequestSizes(FontAtlas& atlas);
  /// Adds the labels to `draw` for a `width` x `height` picture; `texture` holds `atlas`'s
  /// pixels. A label that touches one of `covers` (screen pixels, y up) is left out. Draws nothing
  /// without a main camera.
  void DrawLabels(const RenderWorld& world, const FontAtlas& atlas, ImTextureID texture, ImDrawList& draw,
                  int width, int height, const std::vector<UiRect>& covers);
  /// Adds a filled triangle for each live, active, off-screen target of each indicator. `draw`
  /// must have ImGui's own font texture current (it has, outside any pushed texture).
  static void DrawIndicators(const RenderWorld& world, ImDrawList& draw, int width, int height);

 private:
  struct Placed {
    const TextLabel* label;
    TextLabel::Placement placement;
    std::size_t order;  // in the world's list, which breaks ties of depth
  };
  void PlaceLabels(const RenderWorld& world, int width, int height);

  std::vector<Placed> placed_;  // this frame's visible labels, far to near; reused
};

}  // namespace whirl
