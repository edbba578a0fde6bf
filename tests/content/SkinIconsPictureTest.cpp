// Skin icons drawn by the real GL renderer off the window: a lit model on a see-through square.
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "../platform/render/gl/GlPicture.h"
#include "content/SkinIcons.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/OffscreenPicture.h"

namespace whirl {
namespace {

using SkinIconPicture = GlPictureTest;

// Draws scenes through OffscreenPicture and inspects the returned textures pixel by pixel. The
// first test takes actual skin models and covers the framebuffer left bound, the size, transparent
// corners, a solid middle, shading and soft edges. The second uses a plain white ball, whose
// colour is known in advance, to check how partly covered pixels are averaged. Both draw with the
// renderer of GlPictureTest, and one OffscreenPicture serves several drawings in a row.
TEST_F(SkinIconPicture, AModelIsDrawnLitOnASeeThroughSquare) {
  std::string error;
  const std::unique_ptr<OffscreenPicture> picture =
      OffscreenPicture::Create(skinIconSize, skinIconSize, error);
  ASSERT_TRUE(picture) << error;
  // Whatever was bound before drawing is bound after it.
  target->Bind();
  // The binding is asked from GL itself after target has been bound, so the comparison after each
  // drawing is with the framebuffer really in use.
  GLint before = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &before);

  for (const char* id : {"Classic", "Disc", "Crown", "Spike"}) {
    SCOPED_TRACE(id);
    const std::unique_ptr<Scene> stage = BuildSkinIconStage(id);
    const std::shared_ptr<Texture> icon = picture->Draw(*renderer, RenderWorld::Of(*stage), id);
    GLint after = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &after);
    EXPECT_EQ(after, before);

    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->width(), skinIconSize);
    ASSERT_EQ(icon->height(), skinIconSize);
    EXPECT_EQ(icon->name, id);
    EXPECT_EQ(icon->wrap, TextureWrap::Clamp);
    EXPECT_EQ(icon->filter, TextureFilter::Bilinear);
    const int last = skinIconSize - 1, middle = skinIconSize / 2;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
      EXPECT_EQ(icon->GetPixel(x, y).a, 0) << "corner " << x << "," << y;
    EXPECT_EQ(icon->GetPixel(middle, middle).a, 255);

    // Light and shade across a lit model give many colours; a flat disc would give one or two.
    std::set<std::tuple<int, int, int>> colours;
    int edge = 0;
    for (int y = 0; y < skinIconSize; ++y)
      for (int x = 0; x < skinIconSize; ++x) {
        const glm::u8vec4 p = icon->GetPixel(x, y);
        // Dividing by 8 groups close shades, so 200 and 207 count as one and 208 as the next; tiny
        // differences cannot pass for shading. Blended rim pixels are left out, since they are not
        // fully opaque.
        if (p.a == 255) colours.emplace(p.r / 8, p.g / 8, p.b / 8);
        // Partly covered pixels lie along the outline; a hard cut-out would have none.
        if (p.a > 0 && p.a < 255) ++edge;
      }
    EXPECT_GT(colours.size(), 12u);
    EXPECT_GT(edge, skinIconSize) << "supersampled edges are soft";
  }
  RenderTarget::BindWindow();
}

TEST_F(SkinIconPicture, EdgesKeepTheObjectsColourAndDoNotDarken) {
  // A white ball on a clear black background: averaged straight, or filtered toward the clear
  // pixels' black, its rim would turn grey.
  Scene stage;
  GameObject& eye = stage.CreateObject("Camera");
  eye.transform().SetPosition({0.0f, 0.0f, -5.0f});
  Camera& camera = eye.AddComponent<Camera>();
  camera.SetPixelSize(64, 64);
  // From 5 away a 30 degree view is about 2.7 wide, so the ball fits with clear pixels left around
  // it.
  camera.fieldOfView = 30.0f;
  camera.backgroundColor = glm::vec4(0.0f);
  // Unlit pure white cannot be darkened by shading, so a grey pixel points to the averaging or
  // filtering.
  stage.CreateObject("Ball").AddComponent<MeshRenderer>(std::make_shared<const Mesh>(MakeSphere(1.0f)),
                                                        Material("unlit", glm::vec4(1.0f)));
  std::string error;
  const std::unique_ptr<OffscreenPicture> picture = OffscreenPicture::Create(64, 64, error);
  ASSERT_TRUE(picture) << error;
  const std::shared_ptr<Texture> ball = picture->Draw(*renderer, RenderWorld::Of(stage), "ball");
  ASSERT_TRUE(ball);
  int soft = 0, besideSoft = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const glm::u8vec4 p = ball->GetPixel(x, y);
      // A fully clear pixel beside the ball matters too, because bilinear filtering blends its
      // colour with the rim's when the icon is scaled.
      const bool nextToBall = ball->GetPixel(x - 1, y).a > 0 || ball->GetPixel(x + 1, y).a > 0 ||
                              ball->GetPixel(x, y - 1).a > 0 || ball->GetPixel(x, y + 1).a > 0;
      if (p.a > 0 && p.a < 255) ++soft;
      if (p.a == 0 && nextToBall) ++besideSoft;
      if (p.a > 0 || nextToBall) {
        // A half covered rim pixel should be white with alpha near 128; averaging it straight with
        // the black background would give grey near 128 and fail. The limit of 250 leaves a little
        // room for rounding.
        ASSERT_GE(std::min({p.r, p.g, p.b}), 250) << x << "," << y << " alpha " << static_cast<int>(p.a);
      }
    }
  EXPECT_GT(soft, 16) << "the rim is antialiased";
  EXPECT_GT(besideSoft, 16);
}

}  // namespace
}  // namespace whirl
