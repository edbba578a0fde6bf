// Skin icons drawn by the real GL renderer off the window: a lit model on a see-through square,
// painted in the player's colour where the skin takes it, and the store's sixteen side by side.
#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "../platform/render/gl/GlPicture.h"
#include "content/SceneCatalogue.h"
#include "content/SkinIconTint.h"
#include "content/SkinIcons.h"
#include "core/GameManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/OffscreenPicture.h"
#include "platform/ui/SpriteLibrary.h"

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

// An icon laid on the store card's light grey, as a player sees it.
glm::vec3 OnCard(const Texture& icon, int x, int y) {
  const glm::vec3 card(236.0f, 240.0f, 246.0f);
  const glm::vec4 p(icon.GetPixel(x, y));
  return glm::mix(card, glm::vec3(p), p.a / 255.0f);
}

// What an icon looks like from across the room: the mean colour on the card and the share the
// model covers (0 to 255, so that the outline counts as much as a colour), cell by cell of a grid.
constexpr int cells = 16;
std::vector<glm::vec4> Signature(const Texture& icon) {
  std::vector<glm::vec4> signature(cells * cells, glm::vec4(0.0f));
  const int step = icon.width() / cells;
  for (int y = 0; y < cells * step; ++y)
    for (int x = 0; x < cells * step; ++x)
      signature[static_cast<std::size_t>((y / step) * cells + x / step)] +=
          glm::vec4(OnCard(icon, x, y), icon.GetPixel(x, y).a) / static_cast<float>(step * step);
  return signature;
}

// How far apart two signatures are: the mean difference of a cell's channel, 0 to 255.
float Apart(const std::vector<glm::vec4>& a, const std::vector<glm::vec4>& b) {
  float sum = 0.0f;
  for (std::size_t i = 0; i < a.size(); ++i) sum += glm::dot(glm::abs(a[i] - b[i]), glm::vec4(0.25f));
  return sum / static_cast<float>(a.size());
}

// The store's icons as the game draws them at start, four rows of four in the catalogue's order,
// saved for a person to look at in the player's first colour. Downscaled, no two look alike in any
// colour of the palette: the recoloured skins all wear the player's one colour, so their shapes
// and trim must tell them apart.
TEST_F(SkinIconPicture, TheSixteenStoreIconsAreAllUnlike) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_EQ(run.error(), "");
  std::string error;
  const std::unique_ptr<OffscreenPicture> picture =
      OffscreenPicture::Create(skinIconSize, skinIconSize, error);
  ASSERT_TRUE(picture) << error;
  const int drawn = RenderSkinIcons(run.scene(), [&](Scene& stage, const std::string& name) {
    return picture->Draw(*renderer, RenderWorld::Of(stage), name);
  });
  RenderTarget::BindWindow();
  const std::vector<SpinnerProduct>& products = run.scene().FindObjectOfType<SceneCatalogue>()->list.products;
  ASSERT_EQ(products.size(), 16u);
  ASSERT_EQ(drawn, 16);
  const SpriteLibrary& library = *run.scene().GetSystem<SpriteLibrary>();
  const auto icon = [&](std::size_t i) -> const Texture& { return *library.Get(products[i].icon).texture; };

  Image sheet{4 * skinIconSize, 4 * skinIconSize, {}};
  sheet.rgba.resize(static_cast<std::size_t>(sheet.width * sheet.height) * 4, 255);
  for (std::size_t i = 0; i < products.size(); ++i) {
    ASSERT_EQ(icon(i).width(), skinIconSize) << products[i].icon;
    const int left = static_cast<int>(i % 4) * skinIconSize, top = static_cast<int>(i / 4) * skinIconSize;
    for (int y = 0; y < skinIconSize; ++y)
      for (int x = 0; x < skinIconSize; ++x) {
        // The sheet's rows run down from the top; a texture's run up from the bottom.
        const glm::u8vec3 p(OnCard(icon(i), x, skinIconSize - 1 - y) + 0.5f);
        const std::size_t at = static_cast<std::size_t>((top + y) * sheet.width + left + x) * 4;
        std::copy(&p.r, &p.r + 3, sheet.rgba.begin() + static_cast<std::ptrdiff_t>(at));
      }
  }
  const std::filesystem::path file = std::filesystem::path(WHIRL_PICTURE_DIR) / "store-icons.png";
  std::filesystem::create_directories(file.parent_path());
  EXPECT_TRUE(Screenshot::SavePng(sheet, file, error)) << error;
  std::cout << "picture: " << file.string() << "\n";

  // Redrawing a model gives the same signature, and two shipped skins that shared a model would be
  // 0 apart. Painted in one colour, the nearest two now are Star and Lotus (a star's five points,
  // a flower's fifteen petals) at 13.5 in the palette's first, and Classic and Shell at 9 in white,
  // where the trim that is white anyway stands out least.
  SkinIconTint& tint = *run.scene().FindObjectOfType<SkinIconTint>();
  float nearest = 255.0f;
  const std::vector<StageColors>& palette = run.game().palet.stageColorsList;
  ASSERT_GE(palette.size(), 2u);
  for (std::size_t c = 0; c < palette.size(); ++c) {
    tint.Paint(palette[c].playerColor);
    std::vector<std::vector<glm::vec4>> signatures;
    for (std::size_t i = 0; i < products.size(); ++i) signatures.push_back(Signature(icon(i)));
    for (std::size_t a = 0; a < signatures.size(); ++a)
      for (std::size_t b = a + 1; b < signatures.size(); ++b) {
        const float apart = Apart(signatures[a], signatures[b]);
        nearest = std::min(nearest, apart);
        EXPECT_GT(apart, 6.0f) << products[a].storeID << " (" << products[a].spinnerObject << ") and "
                               << products[b].storeID << " (" << products[b].spinnerObject
                               << ") look alike in colour " << c;
      }
  }
  std::cout << "nearest two icons " << nearest << " apart\n";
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
