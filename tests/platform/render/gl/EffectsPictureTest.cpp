// The game's effects as a player sees them, drawn through the real GL layer into an off-screen
// picture: a spinner's trail. Not pixel-exact: each effect shows where it should.
#include <memory>

#include "GlPicture.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Scene.h"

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
    GameObject& eye = scene.CreateObject("camera");
    eye.transform().SetPosition({0, 14, 0});
    eye.transform().SetEulerAngles({90, 0, 0});  // looking down, +X to the right, +Z up the picture
    camera = &eye.AddComponent<Camera>();
    camera->SetPixelSize(width, height);
    camera->backgroundColor = {background.r / 255.0f, background.g / 255.0f, background.b / 255.0f, 1};
  }

  Rgb At(const Image& picture, const glm::vec3& world) const {
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    return PixelAt(picture, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  Scene scene;
  Camera* camera = nullptr;
};

TEST_F(EffectsPictureTest, TrailsShowWhereTheyShould) {
  // A trail drawn from x = -3 to x = 3 along z = 4, fading toward its start.
  GameObject& streak = scene.CreateObject("streak");
  streak.transform().SetPosition({-3, 0, 4});
  TrailRenderer& trail = streak.AddComponent<TrailRenderer>();
  trail.time = 1.0f;
  trail.startWidth = trail.endWidth = 0.8f;
  trail.material.SetColor({1.0f, 0.9f, 0.2f, 1.0f});
  for (int frame = 0; frame <= 30; ++frame) {
    streak.transform().SetPosition({-3.0f + 0.2f * static_cast<float>(frame), 0, 4});
    scene.Frame(0.02);
  }

  target->Bind();
  renderer->Render(RenderWorld::Of(scene), width, height);
  const Image picture = Capture("effects");
  RenderTarget::BindWindow();

  const Rgb head = At(picture, {2.8f, 0, 4}), middle = At(picture, {0, 0, 4}),
            tail = At(picture, {-2.6f, 0, 4});
  EXPECT_GT(head.r, 200) << "the trail's new end, nearly opaque";
  EXPECT_GT(Difference(middle, background), Difference(tail, background)) << "fading toward the old end";
  EXPECT_GT(Difference(tail, background), 10);
  EXPECT_EQ(At(picture, {0, 0, 5}), background) << "no wider than its width";
  EXPECT_EQ(renderer->stats().drawCalls, 1);
}

}  // namespace
}  // namespace whirl
