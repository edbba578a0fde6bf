// Skin icons drawn by the real GL renderer off the window: a lit model on a see-through square,
// painted in the player's colour where the skin takes it.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "../platform/render/gl/GlPicture.h"
#include "content/SkinIconTint.h"
#include "content/SkinIcons.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/OffscreenPicture.h"

namespace whirl {
namespace {

using SkinIconPicture = GlPictureTest;

TEST_F(SkinIconPicture, AModelIsDrawnLitOnASeeThroughSquare) {
  std::string error;
  const std::unique_ptr<OffscreenPicture> picture =
      OffscreenPicture::Create(skinIconSize, skinIconSize, error);
  ASSERT_TRUE(picture) << error;
  // Whatever was bound before drawing is bound after it.
  target->Bind();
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
        if (p.a == 255) colours.emplace(p.r / 8, p.g / 8, p.b / 8);
        if (p.a > 0 && p.a < 255) ++edge;
      }
    EXPECT_GT(colours.size(), 12u);
    EXPECT_GT(edge, skinIconSize) << "supersampled edges are soft";
  }
  RenderTarget::BindWindow();
}

// A skin that takes the player's colour is painted in it from three drawings; it must look as the
// model drawn in that colour does, for light and dark colours and on turned and cut pieces.
TEST_F(SkinIconPicture, AnIconPaintedInAColourLooksAsTheModelDrawnInIt) {
  std::string error;
  const std::unique_ptr<OffscreenPicture> picture =
      OffscreenPicture::Create(skinIconSize, skinIconSize, error);
  ASSERT_TRUE(picture) << error;
  const auto draw = [&](const char* id, const glm::vec4& tint) {
    return picture->Draw(*renderer, RenderWorld::Of(*BuildSkinIconStage(id, skinIconSize, tint)), id);
  };
  Scene holder;
  SkinIconTint& tint = holder.CreateObject("Tint").AddComponent<SkinIconTint>();
  // Colours of the shipped palette: light, mid, dark and the two ends.
  const glm::vec4 colours[] = {{1.0f, 0.302f, 0.369f, 1.0f},  {1.0f, 0.851f, 0.239f, 1.0f},
                               {0.18f, 0.769f, 0.714f, 1.0f}, {0.945f, 0.357f, 0.71f, 1.0f},
                               {1.0f, 1.0f, 1.0f, 1.0f},      {0.239f, 0.239f, 0.239f, 1.0f}};
  for (const char* id : {"Classic", "Talon", "Helm", "Lotus"}) {
    SCOPED_TRACE(id);
    const std::shared_ptr<Texture> shown =
        tint.Add(draw(id, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)),
                 draw(id, glm::vec4(glm::vec3(SkinIconTint::litGrey), 1.0f)), draw(id, glm::vec4(1.0f)), id);
    ASSERT_TRUE(shown);
    for (const glm::vec4& colour : colours) {
      tint.Paint(colour);
      const std::shared_ptr<Texture> direct = draw(id, colour);
      int off = 0, largest = 0, covered = 0;
      for (int y = 0; y < skinIconSize; ++y)
        for (int x = 0; x < skinIconSize; ++x) {
          const glm::ivec4 a(shown->GetPixel(x, y)), b(direct->GetPixel(x, y));
          if (b.a == 0) continue;
          ++covered;
          const glm::ivec4 d = glm::abs(a - b);
          const int most = std::max({d.r, d.g, d.b, d.a});
          largest = std::max(largest, most);
          off += most > 8;
        }
      // Exact but for rounding, except in highlights, where drawn pixels clip one by one as a
      // channel brightens and the painted picture, which sees only their average, is a little
      // brighter there.
      EXPECT_LE(off, covered / 100) << "colour " << colour.r << " " << colour.g << " " << colour.b;
      EXPECT_LE(largest, 40) << "colour " << colour.r << " " << colour.g << " " << colour.b;
    }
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
  camera.fieldOfView = 30.0f;
  camera.backgroundColor = glm::vec4(0.0f);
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
      const bool nextToBall = ball->GetPixel(x - 1, y).a > 0 || ball->GetPixel(x + 1, y).a > 0 ||
                              ball->GetPixel(x, y - 1).a > 0 || ball->GetPixel(x, y + 1).a > 0;
      if (p.a > 0 && p.a < 255) ++soft;
      if (p.a == 0 && nextToBall) ++besideSoft;
      if (p.a > 0 || nextToBall) {
        ASSERT_GE(std::min({p.r, p.g, p.b}), 250) << x << "," << y << " alpha " << static_cast<int>(p.a);
      }
    }
  EXPECT_GT(soft, 16) << "the rim is antialiased";
  EXPECT_GT(besideSoft, 16);
}

}  // namespace
}  // namespace whirl
