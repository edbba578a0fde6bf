#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>
#include <imgui.h>

#include "UiFixture.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/Text.h"

namespace whirl {
namespace {

TEST(FontAtlas, EverySizeDrawsFromTheNearestBakeAtOrAboveIt) {
  const auto ladder = FontAtlas::BakedSizes();
  const auto fits = FontAtlas::FitSizes();
  EXPECT_EQ(ladder.front(), FontAtlas::minPixels);
  EXPECT_EQ(ladder.back(), FontAtlas::maxPixels);
  for (int pixels = FontAtlas::minPixels; pixels <= FontAtlas::maxPixels; ++pixels) {
    const int baked = FontAtlas::BakedPixelsFor(pixels);
    ASSERT_TRUE(std::binary_search(ladder.begin(), ladder.end(), baked)) << pixels;
    EXPECT_TRUE(std::binary_search(fits.begin(), fits.end(), baked)) << "a shrunk text draws at its bake";
    // Scaled down, never up, and little: small text is baked at its own size.
    EXPECT_GE(baked, pixels);
    EXPECT_LE(baked, pixels < 20 ? pixels : pixels * (baked <= 64 ? 1.085 : 1.17)) << pixels;
  }
  EXPECT_EQ(FontAtlas::BakedPixelsFor(1), FontAtlas::minPixels);
  EXPECT_EQ(FontAtlas::BakedPixelsFor(5000), FontAtlas::maxPixels);
}

TEST(FontAtlas, ARangeBakesEveryStepBetweenItsEnds) {
  FontAtlas atlas;
  atlas.RequestRange(100.0f, 135.0f, true);
  atlas.Build();
  // 114, 133 and 156 serve every size from 100 to 135.
  EXPECT_EQ(atlas.sizeCount(), 3u);
  for (int pixels = 100; pixels <= 135; ++pixels) {
    const ImFont* font = atlas.Get(pixels, true);
    ASSERT_NE(font, nullptr) << pixels;
    EXPECT_EQ(font->FontSize, static_cast<float>(FontAtlas::BakedPixelsFor(pixels)));
  }
  const std::uint64_t generation = atlas.generation();
  atlas.Request(120, true);
  atlas.Build();
  EXPECT_EQ(atlas.generation(), generation);
}

// A label that pops, as the count-down's digits do: asked for its sizes before it shows, it
// grows and settles without another bake, each frame's glyphs drawn at the size it has then.
TEST(FontAtlas, APoppingTextAskedForAheadBakesNothingWhileItGrows) {
  for (const float growsTo : {1.0f, 1.35f}) {
    UiFixture ui;
    FontAtlas& atlas = *ui.scene.GetSystem<FontAtlas>();
    RectTransform& rect = ui.Widget("digit", {0, 0}, {700, 360});
    Text& text = rect.gameObject().AddComponent<Text>();
    text.fontSize = 240.0f;
    text.bold = true;
    text.wrap = false;
    text.text = "3";
    text.growsTo = growsTo;
    text.RequestSizes(atlas);
    atlas.Build();
    const std::uint64_t generation = atlas.generation();
    for (float scale = 0.9f; scale <= 1.35f; scale += 0.01f) {
      rect.transform().SetLocalScale(glm::vec3(scale));
      const PlacedGlyph& glyph = text.glyphs().front();
      EXPECT_EQ(glyph.size, static_cast<float>(FontAtlas::PixelsFor(240.0f * scale)));
      EXPECT_GE(glyph.font->FontSize, glyph.size);
    }
    // Without the room to grow, the pop bakes the steps it passes.
    EXPECT_EQ(atlas.generation() == generation, growsTo > 1.0f) << growsTo;
  }
}

}  // namespace
}  // namespace whirl
