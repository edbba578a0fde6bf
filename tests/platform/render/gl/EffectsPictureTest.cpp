// The game's effects as a player sees them, drawn through the real GL layer into an off-screen
// picture: a spinner's trail, a name label, particles and an off-screen arrow. Not pixel-exact: each effect
// shows where it should.
#include <algorithm>
#include <memory>

#include <imgui.h>

#include "GlPicture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/OffScreenIndicator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/UiRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystems.h"

namespace whirl {
namespace {

constexpr Rgb background{20, 30, 40};

int Difference(const Rgb& a, const Rgb& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class EffectsPictureTest : public GlPictureTest {
 protected:
  void SetUp() override {
    GlPictureTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    camera = &LookDown(scene, width, height,
                       {background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, 1});
    scene.AddSystem<Input>();
    events = &AddUiSystems(scene);
    scene.CreateObject("Canvas").AddComponent<Canvas>();  // labels go with the scene's UI
  }

  /// The 3D picture, then the ImGui layer with the labels and the (empty) canvas.
  Image Render(const char* name) {
    UiRenderer ui;
    target->Bind();
    renderer->Render(RenderWorld::Of(scene), width, height);
    imgui->BeginFrame(width, height);
    ui.Draw(*events, *ImGui::GetBackgroundDrawList(), width, height);
    imgui->EndFrame();
    Image picture = Capture(name);
    RenderTarget::BindWindow();
    return picture;
  }

  Rgb At(const Image& picture, const glm::vec3& world) const {
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    return PixelAt(picture, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  glm::ivec2 Screen(const glm::vec3& world) const { return glm::ivec2(camera->WorldToScreenPoint(world)); }

  /// A still cloud of cyan squares 1.5 m around `at`, turning, that lives five seconds.
  ParticleSystem& CyanCloud(const glm::vec3& at) {
    GameObject& cloud = scene.CreateObject("cloud");
    cloud.transform().SetPosition(at);
    ParticleSystem& dust = cloud.AddComponent<ParticleSystem>();
    dust.burstCount = 40;
    dust.startSpeed = 0.0f;
    dust.shapeRadius = 1.5f;
    dust.startSize = 0.5f;
    dust.startLifetime = 5.0f;
    dust.fadeOut = false;
    dust.spinSpeed = 90.0f;
    dust.colors = {{0, 1, 1, 1}};
    return dust;
  }

  /// Pixels of the box [from, to] (screen pixels, y up, ends included) that pass `test`.
  template <class Test>
  static int CountIn(const Image& picture, glm::ivec2 from, glm::ivec2 to, Test test) {
    int count = 0;
    for (int y = from.y; y <= to.y; ++y)
      for (int x = from.x; x <= to.x; ++x) count += test(PixelAt(picture, x, y)) ? 1 : 0;
    return count;
  }

  Scene scene;
  Camera* camera = nullptr;
  UiEvents* events = nullptr;
};

TEST_F(EffectsPictureTest, TrailsLabelsParticlesAndArrowsShowWhereTheyShould) {
  // A trail drawn from x = -3 to x = 3 along z = 4, fading toward its start.
  GameObject& streak = scene.CreateObject("streak");
  streak.transform().SetPosition({-3, 0, 4});
  TrailRenderer& trail = streak.AddComponent<TrailRenderer>();
  trail.time = 1.0f;
  trail.startWidth = trail.endWidth = 0.8f;
  trail.material.SetColor({1.0f, 0.9f, 0.2f, 1.0f});
  // A white name with a dark rim over the point (0, 0, -2), and one behind the camera.
  TextLabel& name = scene.CreateObject("name").AddComponent<TextLabel>();
  name.gameObject().transform().SetPosition({0, 0, -2});
  name.text = "NAME";
  TextLabel& behind = scene.CreateObject("behind").AddComponent<TextLabel>();
  behind.gameObject().transform().SetPosition({0, 20, -2});
  behind.text = "HIDDEN";
  // A player's name is outside text: broken UTF-8 must neither hang nor break the frame.
  TextLabel& odd = scene.CreateObject("odd").AddComponent<TextLabel>();
  odd.gameObject().transform().SetPosition({30, 0, -2});  // in front, beyond the right edge
  odd.text = "\xff\xfe\xc3";
  CyanCloud({0, 0, -6});
  // A magenta arrow toward an object far to the right; none for the one in view.
  auto& indicator = scene.CreateObject("hud").AddComponent<OffScreenIndicator>();
  indicator.color = {1, 0, 1, 1};
  indicator.edgeMargin = 40.0f;
  GameObject& away = scene.CreateObject("away");
  away.transform().SetPosition({40, 0, 0});
  indicator.AddTarget(&away);
  indicator.AddTarget(&name.gameObject());
  for (int frame = 0; frame <= 30; ++frame) {
    streak.transform().SetPosition({-3.0f + 0.2f * static_cast<float>(frame), 0, 4});
    scene.Frame(0.02);
  }

  const Image picture = Render("effects");

  const Rgb head = At(picture, {2.8f, 0, 4}), middle = At(picture, {0, 0, 4}),
            tail = At(picture, {-2.6f, 0, 4});
  EXPECT_GT(head.r, 200) << "the trail's new end, nearly opaque";
  EXPECT_GT(Difference(middle, background), Difference(tail, background)) << "fading toward the old end";
  EXPECT_GT(Difference(tail, background), 10);
  EXPECT_EQ(At(picture, {0, 0, 5}), background) << "no wider than its width";
  EXPECT_EQ(renderer->stats().drawCalls, 1) << "the trail and the particles share one batch";

  const auto white = [](const Rgb& c) { return c.r > 220 && c.g > 220 && c.b > 220; };
  const auto dark = [](const Rgb& c) { return c.r + c.g + c.b < 30; };
  const glm::ivec2 at = Screen({0, 0, -2});
  const int left = CountIn(picture, at - glm::ivec2(150, 40), at + glm::ivec2(-1, 40), white);
  const int right = CountIn(picture, at - glm::ivec2(0, 40), at + glm::ivec2(150, 40), white);
  EXPECT_GT(left + right, 1000) << "the label's letters";
  EXPECT_LT(std::abs(left - right), (left + right) / 3) << "centred on its point";
  EXPECT_GT(CountIn(picture, at - glm::ivec2(150, 40), at + glm::ivec2(150, 40), dark), 300) << "their rim";
  EXPECT_EQ(CountIn(picture, {0, 0}, {width - 1, height - 1}, white), left + right) << "no other label drawn";

  const auto cyan = [](const Rgb& c) { return c.r < 60 && c.g > 200 && c.b > 200; };
  const glm::ivec2 cloudAt = Screen({0, 0, -6});
  const int particles = CountIn(picture, cloudAt - glm::ivec2(120), cloudAt + glm::ivec2(120), cyan);
  EXPECT_GT(particles, 600) << "the particles around their emitter";
  EXPECT_EQ(CountIn(picture, {0, 0}, {width - 1, height - 1}, cyan), particles) << "and nowhere else";

  const auto magenta = [](const Rgb& c) { return c.r > 200 && c.b > 200 && c.g < 60; };
  const int arrow = CountIn(picture, {width - 70, 480 - 30}, {width - 10, 480 + 30}, magenta);
  EXPECT_GT(arrow, 300) << "the arrow at the right edge, level with the target";
  EXPECT_EQ(CountIn(picture, {0, 0}, {width - 1, height - 1}, magenta), arrow) << "and no other";
  // It points right: its tip reaches farther right of its centre than its back does left.
  int back = width, tip = 0;
  for (int x = width - 80; x < width; ++x)
    if (magenta(PixelAt(picture, x, 480))) {
      back = std::min(back, x);
      tip = std::max(tip, x);
    }
  const int centre = width - 40;
  EXPECT_GT(tip - centre, centre - back + 4);
}

// A system raised over the widgets draws over a canvas of its sort order and under one of a later
// order, the same squares as the 3D picture draws; one that is not stays under every widget.
TEST_F(EffectsPictureTest, RaisedParticlesDrawOverTheCanvasesUpToTheirSortOrder) {
  Canvas& canvas = *scene.Find("Canvas")->GetComponent<Canvas>();
  RectTransform& backdrop =
      scene.CreateObject("backdrop", &canvas.gameObject().transform()).AddComponent<RectTransform>();
  backdrop.Stretch();
  backdrop.gameObject().AddComponent<UiImage>().color = {0.05f, 0.05f, 0.1f, 1.0f};
  ParticleSystem& cloud = CyanCloud({0, 0, 0});
  scene.Frame(0.02);
  const auto cyanPixels = [&](const char* name) {
    return CountIn(Render(name), {0, 0}, {width - 1, height - 1},
                   [](const Rgb& c) { return c.r < 60 && c.g > 200 && c.b > 200; });
  };

  backdrop.gameObject().SetActive(false);
  const int inThePicture = cyanPixels("raised-none");
  ASSERT_GT(inThePicture, 600);
  backdrop.gameObject().SetActive(true);
  struct Case {
    const char* name;
    bool raised;
    int canvasOrder;
    bool shows;
  };
  const Case cases[] = {
      {"raised-not", false, 0, false},
      {"raised-over", true, 0, true},
      {"raised-under-later", true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cloud.overCanvases = c.raised;
    canvas.sortOrder = c.canvasOrder;
    const int shown = cyanPixels(c.name);
    if (c.shows) {
      EXPECT_NEAR(shown, inThePicture, inThePicture / 10) << "the squares the 3D picture draws";
    } else {
      EXPECT_EQ(shown, 0);
    }
  }
}

// A see-through counter that hides labels keeps a name passing behind it from showing through.
TEST_F(EffectsPictureTest, ANameBehindACounterThatHidesLabelsIsLeftOut) {
  TextLabel& name = scene.CreateObject("name").AddComponent<TextLabel>();
  name.gameObject().transform().SetPosition({0, 0, -2});
  name.text = "NAME";
  RectTransform& counter =
      scene.CreateObject("counter", &scene.Find("Canvas")->transform()).AddComponent<RectTransform>();
  counter.Stretch();
  UiImage& glass = counter.gameObject().AddComponent<UiImage>();
  glass.color = {0.0f, 0.0f, 0.0f, 0.02f};
  const auto whitePixels = [&](const char* picture) {
    return CountIn(Render(picture), {0, 0}, {width - 1, height - 1},
                   [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; });
  };
  EXPECT_GT(whitePixels("label-through-glass"), 1000) << "an ordinary image lets the name show through";
  glass.hidesWorldLabels = true;
  EXPECT_EQ(whitePixels("label-behind-counter"), 0);
  counter.anchorMax = {0.1f, 1.0f};  // a strip down the left edge, away from the name
  EXPECT_GT(whitePixels("label-beside-counter"), 1000) << "only what the counter covers is left out";
}

}  // namespace
}  // namespace whirl
