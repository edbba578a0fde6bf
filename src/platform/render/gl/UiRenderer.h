// Draws the widgets of every active canvas over the 3D picture, through an ImGui draw list of the
// current ImGui frame: canvases by sort order, objects in hierarchy order (later on top), with
// canvas-group opacity, fills, 9-sliced sprites and Mask clipping (scissor). Under them go the
// scene's 3D text labels, in the same font, and its off-screen arrows (WorldOverlay); between
// them, by sort order, the particle effects raised over the widgets (RaisedParticles).
// Text is crisp because each text is laid out at its screen pixel size, drawn from the FontAtlas's
// nearest baked size at or above it, and its glyphs are put on whole pixels. The first picture of
// a size (the loading screen's, at boot) asks the atlas for every size the scene's texts will
// draw from, hidden screens and pops included, so that play never waits for a bake; this renderer
// uploads the atlas again whenever it was rebuilt.
#pragma once

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/WorldOverlay.h"
#include "platform/ui/UiRect.h"

struct ImDrawList;

namespace whirl {

class UiEvents;
class Scene;
class Canvas;
class GameObject;
class UiImage;
class Text;
class FontAtlas;

class UiRenderer {
 public:
  /// Needs a current GL context and a running ImGui layer.
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Sizes the canvases to a `width` x `height` pixel picture, lays out their texts and adds
  /// their drawing to `draw` (usually ImGui::GetBackgroundDrawList(), between ImGuiLayer's
  /// BeginFrame and EndFrame), after the labels and arrows of the canvases' scene. A scene
  /// without a canvas draws nothing.
  void Draw(UiEvents& events, ImDrawList& draw, int width, int height);

 private:
  /// Asks `atlas` for the sizes of every text in `scene`, shown or not, at this picture's scale.
  void RequestEverySize(Scene& scene, FontAtlas& atlas, int width, int height);
  void LayOutTexts(UiEvents& events, FontAtlas& atlas);
  void UploadAtlas(FontAtlas& atlas);
  void DrawTree(GameObject& object, ImDrawList& draw);
  void DrawImage(UiImage& image, ImDrawList& draw);
  void DrawText(Text& text, ImDrawList& draw);

  GlTextureCache textures_;
  WorldOverlay overlay_;
  GLuint atlasTexture_ = 0;
  std::uint64_t atlasGeneration_ = 0;
  FontAtlas* atlas_ = nullptr;  // of the scene being drawn, during Draw
  float height_ = 0.0f;         // of the picture, to turn y-up screen points into ImGui's y-down
  /// The rects of this frame's visible images that hide the world's labels behind them.
  void CollectLabelCovers(UiEvents& events);
  std::vector<UiRect> labelCovers_;  // reused, like the scratch lists below
  std::vector<UiImage*> images_;
  std::vector<Text*> texts_;  // scratch of the layout pass, kept to avoid allocating
  std::vector<Canvas*> allCanvases_;
  int requestedWidth_ = 0, requestedHeight_ = 0;  // the picture RequestEverySize last saw
};

}  // namespace whirl
