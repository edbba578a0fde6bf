/*
 * Checks the colour, shader name and texture handling of Material, then the pixel generators and
 * bounds rules of Texture. The two meet in the copy test, where materials are values but the
 * texture sits behind a shared pointer. Refused input is observed through captured log lines and
 * through state that must stay as it was.
 */
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/render/Texture.h"

namespace whirl {
namespace {

TEST(Material, ColorIsTheUnderscoreColorProperty) {
  Material material("lit", {1, 0, 0, 1});
  EXPECT_EQ(material.GetColor("_Color"), glm::vec4(1, 0, 0, 1));
  material.SetColor("_Color", {0, 1, 0, 0.5f});
  EXPECT_EQ(material.color(), glm::vec4(0, 1, 0, 0.5f));
  material.SetColor({0, 0, 1, 1});
  EXPECT_EQ(material.GetColor("_Color"), glm::vec4(0, 0, 1, 1));
}

TEST(Material, OtherColorPropertiesAreKeptByName) {
  Material material;
  EXPECT_FALSE(material.HasColor("_EmissionColor"));
  // A property that was not set reads as all zeros, unlike the main colour, which defaults to
  // white.
  EXPECT_EQ(material.GetColor("_EmissionColor"), glm::vec4(0.0f));
  material.SetColor("_EmissionColor", {2, 2, 2, 1});
  material.SetColor("_EmissionColor", {3, 3, 3, 1});
  EXPECT_EQ(material.GetColor("_EmissionColor"), glm::vec4(3, 3, 3, 1));
  EXPECT_EQ(material.color(), glm::vec4(1.0f));
}

TEST(Material, CopiesAreIndependentButShareTheTexture) {
  Material original;
  original.mainTexture = std::make_shared<Texture>(Texture::Checker(8, 2, glm::u8vec4(0), glm::u8vec4(255)));
  Material copy = original;
  copy.SetColor({1, 0, 0, 1});
  copy.mainTextureOffset = {0.5f, 0.0f};
  EXPECT_EQ(original.color(), glm::vec4(1.0f));
  EXPECT_EQ(original.mainTextureOffset, glm::vec2(0.0f));
  // This compares pointers: both materials refer to one Texture object, so an edit to its pixels
  // shows in both.
  EXPECT_EQ(copy.mainTexture, original.mainTexture);
}

// The shader name becomes a file name under assets/shaders/, so nothing path-like gets through.
TEST(Material, RefusesShaderNamesThatAreNotPlainWords) {
  LogCapture capture;
  Material material("unlit");
  for (const char* bad : {"../secret", "a/b", "", "lit.frag", "x y"}) {
    EXPECT_FALSE(material.SetShader(bad)) << bad;
    EXPECT_EQ(material.shader(), "unlit") << bad;
  }
  EXPECT_TRUE(material.SetShader("lit_2"));
  // Five refused names give one line apiece, while "lit_2" adds none. The count is read before the
  // constructor below gets its own bad name.
  EXPECT_EQ(capture.lines().size(), 5u);
  // A constructor has no earlier shader to keep, so it falls back to "lit".
  EXPECT_EQ(Material("../x").shader(), "lit");
}

TEST(Texture, CheckerAlternatesFromTheBottomLeft) {
  const glm::u8vec4 a(10, 20, 30, 255), b(200, 210, 220, 255);
  // The 4 is the number of cells per side, so a cell is 2 pixels wide. Pixel (2, 2) is in cell (1,
  // 1), an even sum, and gets the first colour.
  const Texture t = Texture::Checker(8, 4, a, b);
  EXPECT_EQ(t.GetPixel(0, 0), a);
  EXPECT_EQ(t.GetPixel(2, 0), b);
  EXPECT_EQ(t.GetPixel(2, 2), a);
  EXPECT_EQ(t.GetPixel(7, 0), b);
  EXPECT_EQ(t.pixels().size(), 8u * 8u * 4u);
}

TEST(Texture, RadialBlendsFromCentreToEdge) {
  const Texture t = Texture::Radial(64, {255, 255, 255, 255}, {0, 0, 0, 255});
  EXPECT_GT(t.GetPixel(32, 32).r, 245);
  EXPECT_EQ(t.GetPixel(0, 0).r, 0);
  // Pixel 48 is 16 pixels from the centre with a radius of 32, so the blend is near half of 255.
  const int mid = t.GetPixel(48, 32).r;
  EXPECT_GT(mid, 100);
  EXPECT_LT(mid, 155);
}

TEST(Texture, OutsideReadsClearAndWritesNothing) {
  Texture t(2, 2, {1, 2, 3, 4});
  const auto version = t.version();
  t.SetPixel(2, 0, {9, 9, 9, 9});
  t.SetPixel(-1, 0, {9, 9, 9, 9});
  // An ignored write must leave the version alone; x = 2 is the first column past a width of 2.
  EXPECT_EQ(t.version(), version);
  EXPECT_EQ(t.GetPixel(5, 5), glm::u8vec4(0));
  t.SetPixel(1, 1, {9, 9, 9, 9});
  EXPECT_NE(t.version(), version);
  EXPECT_EQ(t.GetPixel(1, 1), glm::u8vec4(9));
}

}  // namespace
}  // namespace whirl
