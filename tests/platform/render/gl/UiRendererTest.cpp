// The widgets as a player sees them: a canvas with a panel, a button and its label, drawn into an
// off-screen picture through the real GL layer.
#include "platform/render/gl/UiRenderer.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "GlPicture.h"
#include "platform/input/Input.h"
#include "platform/render/gl/ImGuiLayer.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Screenshot.h"
#include "platform/render/gl/Window.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystems.h"

namespace whirl {
namespace {

// Makes a child of the parent with a RectTransform. Position and size are in canvas units, each
// half a pixel at this picture size, so a 640 x 220 widget covers 320 x 110 pixels. The position
// counts from the parent's middle, y up, unless a test changes the anchors.
RectTransform& Widget(Scene& scene, const char* name, Transform& parent, glm::vec2 at, glm::vec2 size) {
  RectTransform& rect = scene.CreateObject(name, &parent).AddComponent<RectTransform>();
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return rect;
}

// The canvas alone over black, in the shared hidden window.
class UiRendererTest : public GlPictureTest {
 protected:
  void SetUp() override {
    GlPictureTest::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // checked here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    scene.AddSystem<Input>();
    events = &AddUiSystems(scene);
    scene.CreateObject("Canvas").AddComponent<Canvas>();
  }

  // Finds the canvas by the name SetUp gives it, so the two strings must agree.
  Transform& root() { return scene.Find("Canvas")->transform(); }

  /// Draws the canvas and saves the picture as `name`.png in the test folder (to look at).
  Image Render(const char* name) {
    UiRenderer widgets;
    target->Bind();
    // The scene renderer does not run here, so the viewport and the clear are set by hand. Black
    // gives the pixel checks a known ground.
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    imgui->BeginFrame(width, height);
    // ImGui's background draw list is filled anew each frame, so this must sit between BeginFrame
    // and EndFrame.
    widgets.Draw(*events, *ImGui::GetBackgroundDrawList(), width, height);
    imgui->EndFrame();
    // Reads the bound target, so it comes after EndFrame has drawn the list and before the window
    // is bound again.
    Image picture = Capture(name);
    RenderTarget::BindWindow();
    return picture;
  }

  Scene scene;
  UiEvents* events = nullptr;
};

TEST_F(UiRendererTest, DrawsAButtonWithItsLabelInsideIt) {
  RectTransform& background = Widget(scene, "background", root(), {0, 0}, {0, 0});
  background.Stretch();
  background.gameObject().AddComponent<UiImage>().color = {0.1f, 0.12f, 0.3f, 1.0f};
  RectTransform& play = Widget(scene, "play", root(), {0, -200}, {640, 220});
  auto& face = play.gameObject().AddComponent<UiImage>();
  face.sprite = "button";
  face.color = {0.2f, 0.75f, 0.3f, 1.0f};
  play.gameObject().AddComponent<Button>();
  RectTransform& label = Widget(scene, "label", play.transform(), {0, 0}, {0, 0});
  label.Stretch();
  Text& text = label.gameObject().AddComponent<Text>();
  // The tag's colour is red 255, green 212, so the tagged letter passes the light test below too.
  // Its glyph lies outside ASCII.
  text.text = "PLAY <color=#FFD400>Ğ</color>";
  text.fontSize = 110.0f;
  text.bold = true;
  RectTransform& crown = Widget(scene, "crown", root(), {0, 400}, {300, 300});
  crown.gameObject().AddComponent<UiImage>().sprite = "crown";
  RectTransform& timer = Widget(scene, "timer", root(), {0, 100}, {160, 160});
  auto& radial = timer.gameObject().AddComponent<UiImage>();
  radial.sprite = "circle";
  radial.fillMethod = FillMethod::Radial;
  radial.fillAmount = 0.7f;
  scene.Frame(1.0 / 60.0);

  const Image picture = Render("ui-button");

  std::set<int> colours;
  // Samples every 53rd pixel; the factor 4 keeps i on a red byte. 53 does not divide the width of
  // 540, so the samples shift across the columns from row to row.
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4 * 53)
    colours.insert(picture.rgba[i] << 16 | picture.rgba[i + 1] << 8 | picture.rgba[i + 2]);
  EXPECT_GT(colours.size(), 20u) << "the picture is nearly uniform";

  const Rgb outside = PixelAt(picture, 20, 20);
  // 0.3 x 255 = 76.5, hence about 77.
  EXPECT_NEAR(outside.b, 77, 3) << "the background panel fills the screen";
  const UiRect button = play.screenRect();
  int green = 0, light = 0;
  // Four pixels are left off each side to keep the button's edge out of the counts.
  for (int y = static_cast<int>(button.min.y) + 4; y < static_cast<int>(button.max.y) - 4; ++y)
    for (int x = static_cast<int>(button.min.x) + 4; x < static_cast<int>(button.max.x) - 4; ++x) {
      const Rgb c = PixelAt(picture, x, y);
      // The face colour comes to red 51, green 191. Green needs red below 80 and light needs it
      // above 200, so no pixel counts as both.
      green += c.g > 150 && c.r < 80;
      light += c.r > 200 && c.g > 200;
    }
  EXPECT_GT(green, 10000) << "the button face";
  EXPECT_GT(light, 500) << "the label's letters inside the button";
  // The text's pixels all fall inside the button: none of that light colour just above it.
  int lightAbove = 0;
  for (int x = static_cast<int>(button.min.x); x < static_cast<int>(button.max.x); ++x) {
    const Rgb c = PixelAt(picture, x, static_cast<int>(button.max.y) + 6);
    lightAbove += c.r > 200 && c.g > 200;
  }
  EXPECT_EQ(lightAbove, 0);
  // The crown sits 400 units, or 200 pixels, above the middle, so its centre is at y 680. 30
  // pixels lower is still inside its 150 pixel height.
  const Rgb crownPixel = PixelAt(picture, 270, 480 + 200 - 30);
  EXPECT_GT(crownPixel.r, 200) << "the gold crown";
}

TEST_F(UiRendererTest, EveryNamedSpriteShowsInItsCell) {
  const char* names[] = {"crown",       "sword", "vibrate_on", "vibrate_off", "coin",  "lock",   "arrow_left",
                         "arrow_right", "bulb",  "star",       "circle",      "panel", "button", "badge"};
  std::vector<RectTransform*> cells;
  // 14 is the length of names; a sprite added there is tested only if this count grows too.
  for (int i = 0; i < 14; ++i) {
    // Four columns 240 units apart and rows 300 apart: i = 13 gives column 1, row 3, at (-120,
    // -200). The cells are 200 units wide and high, so they do not overlap.
    const glm::vec2 at(-360.0f + 240.0f * static_cast<float>(i % 4),
                       700.0f - 300.0f * static_cast<float>(i / 4));
    RectTransform& cell = Widget(scene, names[i], root(), at, {200, 200});
    cell.gameObject().AddComponent<UiImage>().sprite = names[i];
    cells.push_back(&cell);
  }
  scene.Frame(1.0 / 60.0);
  const Image picture = Render("ui-sprites");
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const UiRect r = cells[i]->screenRect();
    int lit = 0;
    // Every second pixel both ways: a cell of 100 x 100 pixels gives about 2500 samples, of which
    // more than 100 must be lit.
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); y += 2)
      for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); x += 2) {
        const Rgb c = PixelAt(picture, x, y);
        lit += c.r + c.g + c.b > 150;
      }
    EXPECT_GT(lit, 100) << names[i];
  }
}

TEST_F(UiRendererTest, AMaskedScrollViewShowsOnlyWhatIsInsideItsViewport) {
  RectTransform& viewport = Widget(scene, "viewport", root(), {0, 0}, {600, 600});
  viewport.gameObject().AddComponent<UiImage>().color = {0.2f, 0.2f, 0.2f, 1.0f};
  viewport.gameObject().AddComponent<Mask>();
  RectTransform& content = Widget(scene, "content", viewport.transform(), {0, 0}, {0, 2000});
  // Anchored along the viewport's whole top edge with the pivot at its own top. The width delta of
  // 0 makes it as wide as the viewport, and it hangs 2000 units down from there.
  content.anchorMin = {0, 1};
  content.anchorMax = {1, 1};
  content.pivot = {0.5f, 1};
  auto& list = content.gameObject().AddComponent<UiImage>();
  list.color = {1.0f, 0.1f, 0.1f, 1.0f};  // a tall red list, far larger than the view
  auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
  scroll.content = &content;
  scroll.viewport = &viewport;
  // Unscrolled, the list's top would lie on the viewport's top edge, with nothing above it to
  // clip.
  scroll.ScrollBy(100.0f);
  scene.Frame(1.0 / 60.0);
  const Image picture = Render("ui-scroll");
  const UiRect view = viewport.screenRect();
  const Rgb inside = PixelAt(picture, static_cast<int>(view.center().x), static_cast<int>(view.center().y));
  // The viewport's own grey has red 51, so a value above 200 has to come from the list.
  EXPECT_GT(inside.r, 200);
  // Four pixels past the top and bottom edges, where an unclipped list would show red 255 over the
  // black ground.
  for (const glm::vec2 outside :
       {glm::vec2(view.center().x, view.max.y + 4), glm::vec2(view.center().x, view.min.y - 4)}) {
    const Rgb c = PixelAt(picture, static_cast<int>(outside.x), static_cast<int>(outside.y));
    EXPECT_LT(c.r, 20) << "the list shows outside the viewport at y " << outside.y;
  }
}

}  // namespace
}  // namespace whirl
