/*
 * Runs the scaler for one frame in a fresh scene per screen size, which it gives to the camera,
 * and checks the header, the glow and the computed ratio. The limit is a height-to-width ratio of
 * 2, exclusive: 2160 / 1080 leaves the header alone, while 2340 / 1080, about 2.17, moves and
 * shrinks it.
 */
#include "core/IPhoneXScaler.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace whirl {
namespace {

struct ScreenCase {
  int width;
  int height;
  bool tall;
};

TEST(IPhoneXScaler, ShrinksAndNudgesTheHeaderOnlyOnScreensMoreThanTwiceAsTallAsWide) {
  const ScreenCase cases[] = {
      {540, 960, false},    // the desktop window
      {1080, 2160, false},  // exactly twice as tall is not tall
      {1080, 2340, true},   // a notched phone
      {960, 540, false},    // landscape
  };
  for (const ScreenCase& screen : cases) {
    Scene scene;
    RenderWorld::Of(scene);
    scene.CreateObject("camera").AddComponent<Camera>().SetPixelSize(screen.width, screen.height);
    RectTransform& header = scene.CreateObject("header").AddComponent<RectTransform>();
    // A tall screen must shift this by -30 in x and +75 in y, to (70, 25); the others must leave
    // it.
    header.anchoredPosition = {100.0f, -50.0f};
    GameObject& holder = scene.CreateObject("scaler");
    Component& glow = holder.AddComponent<Component>();
    IPhoneXScaler& scaler = holder.AddComponent<IPhoneXScaler>();
    scaler.headerHolder = &header;
    scaler.glowEffect = &glow;
    scene.Frame(0.01);

    // The glow goes off in all four cases, tall or not.
    EXPECT_FALSE(glow.enabled());
    EXPECT_FLOAT_EQ(scaler.iPhoneXRatio,
                    static_cast<float>(screen.height) / static_cast<float>(screen.width));
    const glm::vec2 expected = screen.tall ? glm::vec2(70.0f, 25.0f) : glm::vec2(100.0f, -50.0f);
    EXPECT_EQ(header.anchoredPosition, expected) << screen.width << "x" << screen.height;
    EXPECT_FLOAT_EQ(header.transform().localScale().x, screen.tall ? 0.85f : 1.0f);
  }
}

}  // namespace
}  // namespace whirl
