/*
 * Checks that the field of view follows the picture's width over height, between a tall and a wide
 * lens.
 */
#include "platform/render/LensFit.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

TEST(LensFit, APictureGetsTheLensOfItsShape) {
  struct Case {
    std::string name;
    int width, height;
    // The square window's aspect of 1 lies (1 - 0.5625) / (1.7778 - 0.5625) = 0.36 of the way from
    // 9:16 to 16:9, which gives 50.4 degrees. Shapes beyond either end keep that end's lens.
    float fieldOfView;
  };
  for (const Case& c :
       std::vector<Case>{{"a phone upright", 1080, 1920, 45.0f},
                         {"a taller phone", 1080, 2400, 45.0f},
                         {"a square window, part of the way", 1000, 1000, 45.0f + 15.0f * 0.36f},
                         {"a desktop window", 1920, 1080, 60.0f},
                         {"an ultra-wide one", 3440, 1440, 60.0f}}) {
    Scene scene;
    GameObject& eye = scene.CreateObject("eye");
    Camera& camera = eye.AddComponent<Camera>();
    LensFit& lens = eye.AddComponent<LensFit>();
    lens.tall = 45.0f;
    lens.wide = 60.0f;
    camera.SetPixelSize(c.width, c.height);
    scene.Frame(0.02);
    EXPECT_NEAR(camera.fieldOfView, c.fieldOfView, 0.01f) << c.name;
  }
}

}  // namespace
}  // namespace whirl
