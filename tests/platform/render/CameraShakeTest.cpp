// The shake of the view: the eye strays in the picture's plane, as far as the kick was hard, and
// settles; the camera's transform never moves; nothing shakes with motion effects off.
#include "platform/render/CameraShake.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

constexpr double frame = 1.0 / 60.0;

// The camera is pitched 45 degrees down, so a shake along the world's x and y instead of the
// picture's own axes would be caught. Members initialise in the order they are declared: scene has
// to come first, and object before the components added to it.
struct ShakeContext {
  Scene scene;
  GameObject& object = scene.CreateObject("Camera");
  Camera& camera = object.AddComponent<Camera>();
  CameraShake& shake = object.AddComponent<CameraShake>();
  ShakeContext() {
    object.transform().SetPosition({0, 10, -10});
    object.transform().LookAt({0, 0, 0});
  }
  /// The farthest the eye strays over `seconds`, checking that it stays in the picture's plane.
  float Farthest(double seconds) {
    float farthest = 0.0f;
    for (double t = 0.0; t < seconds; t += frame) {
      scene.Frame(frame);
      EXPECT_NEAR(glm::dot(camera.viewOffset, object.transform().forward()), 0.0f, 1e-5f);
      farthest = std::max(farthest, glm::length(camera.viewOffset));
    }
    return farthest;
  }
};

TEST(CameraShake, AKickShakesTheEyeAsFarAsItWasHardAndSettles) {
  for (const float strength : {0.4f, 1.0f}) {
    SCOPED_TRACE(strength);
    ShakeContext c;
    const glm::vec3 placed = c.object.transform().position();
    c.shake.Kick(strength);
    const float farthest = c.Farthest(0.15);
    // The reach goes with the square of the strength: a kick of 0.4 may stray 0.16 of maxOffset, a
    // kick of 1.0 all of it. The lower bound is a quarter of that, since the eye need not reach
    // its limit within 0.15 s.
    EXPECT_GT(farthest, 0.25f * c.shake.maxOffset * strength * strength);
    EXPECT_LE(farthest, c.shake.maxOffset * strength * strength);
    EXPECT_EQ(c.object.transform().position(), placed) << "the transform stays where it was put";
    // A kick dies down in settle * strength seconds. Of these 0.15 s have already run, and the two
    // extra frames absorb rounding in the frame count.
    c.Farthest(c.shake.settle * strength - 0.15 + 2 * frame);
    EXPECT_EQ(c.shake.amount(), 0.0f);
    EXPECT_EQ(c.camera.viewOffset, glm::vec3(0.0f)) << "settled";
  }
}

TEST(CameraShake, KicksAddUpToTheHardestShake) {
  ShakeContext c;
  // 0.6 + 0.6 would be 1.2, and the amount is held at 1.
  c.shake.Kick(0.6f);
  c.shake.Kick(0.6f);
  EXPECT_EQ(c.shake.amount(), 1.0f);
  c.shake.Kick(-3.0f);
  EXPECT_EQ(c.shake.amount(), 1.0f) << "a kick never calms it";
}

TEST(CameraShake, NothingShakesWithMotionEffectsOffWithoutEffectsShownOrDisabled) {
  const auto off = [](ShakeContext& c) { RenderWorld::Of(c.scene).motionEffects = false; };
  const auto hidden = [](ShakeContext& c) { RenderWorld::Of(c.scene).effectsShown = false; };
  const auto disabled = [](ShakeContext& c) { c.shake.SetEnabled(false); };
  // The unary plus turns each captureless lambda into a plain function pointer, so the braced list
  // has a single element type.
  for (void (*turnOff)(ShakeContext&) : {+off, +hidden, +disabled}) {
    ShakeContext c;
    turnOff(c);
    c.shake.Kick(1.0f);
    EXPECT_EQ(c.Farthest(0.2), 0.0f);
  }
  ShakeContext c;
  c.shake.Kick(1.0f);
  c.Farthest(0.05);
  // Without a shake under way the last check would prove nothing. No frame runs after SetEnabled,
  // so disabling itself has to clear the offset.
  ASSERT_NE(c.camera.viewOffset, glm::vec3(0.0f));
  c.shake.SetEnabled(false);
  EXPECT_EQ(c.camera.viewOffset, glm::vec3(0.0f)) << "switched off mid-shake, the eye comes back";
}

}  // namespace
}  // namespace whirl
