// The icons of colour-taking skins painted from their three drawings, as the lit shader draws a
// piece's colour: light times the colour, plus a highlight of its own, clipped at white.
#include "content/SkinIconTint.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

TEST(SkinIconTint, PaintsEachPixelAsTheShaderWouldHaveDrawnTheColour) {
  Scene scene;
  SkinIconTint& tint = scene.CreateObject("Tint").AddComponent<SkinIconTint>();
  const auto dark = std::make_shared<Texture>(4, 1), lit = std::make_shared<Texture>(4, 1),
             white = std::make_shared<Texture>(4, 1);
  const auto drawn = [&](int x, glm::u8vec4 black, glm::u8vec4 grey, glm::u8vec4 full) {
    dark->SetPixel(x, 0, black);
    lit->SetPixel(x, 0, grey);
    white->SetPixel(x, 0, full);
  };
  // A recoloured piece lit (200, 100, 50) with a highlight of (10, 20, 30): litGrey takes 0.4 of
  // the light, white all of it.
  drawn(0, {10, 20, 30, 255}, {90, 60, 50, 255}, {210, 120, 80, 255});
  // A piece in its own colour, the same in all three.
  drawn(1, {50, 60, 70, 255}, {50, 60, 70, 255}, {50, 60, 70, 255});
  // A highlight whose drawn pixels clip one by one as the colour brightens (read off the GL
  // drawings): linear up to the grey, no brighter than the white.
  drawn(2, {85, 85, 85, 255}, {148, 148, 148, 255}, {212, 212, 212, 255});
  // The see-through background keeps its cover.
  drawn(3, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0});

  const std::shared_ptr<Texture> shown = tint.Add(dark, lit, white, "skin_Test");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->name, "skin_Test");
  const auto version = shown->version();
  tint.Paint({1.0f, 0.5f, 0.25f, 1.0f});
  EXPECT_GT(shown->version(), version);
  EXPECT_EQ(shown->GetPixel(0, 0), glm::u8vec4(210, 70, 43, 255));
  EXPECT_EQ(shown->GetPixel(1, 0), glm::u8vec4(50, 60, 70, 255));
  EXPECT_EQ(shown->GetPixel(2, 0), glm::u8vec4(212, 164, 124, 255));
  EXPECT_EQ(shown->GetPixel(3, 0).a, 0);
}

TEST(SkinIconTint, DrawingsOfTwoSizesOrAMissingOneGiveNoPicture) {
  Scene scene;
  SkinIconTint& tint = scene.CreateObject("Tint").AddComponent<SkinIconTint>();
  const auto square = std::make_shared<Texture>(4, 4), wide = std::make_shared<Texture>(8, 4);
  EXPECT_EQ(tint.Add(square, wide, square, "a"), nullptr);
  EXPECT_EQ(tint.Add(square, square, wide, "b"), nullptr);
  EXPECT_EQ(tint.Add(square, nullptr, square, "c"), nullptr);
  EXPECT_EQ(tint.Add(nullptr, square, square, "d"), nullptr);
  EXPECT_NE(tint.Add(square, square, square, "e"), nullptr);
}

}  // namespace
}  // namespace whirl
