// The generated sprites read as what they stand for: the marks that tell states apart differ and
// the heart's outline is smooth.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "content/ui/ScreenSprites.h"
#include "platform/render/Texture.h"
#include "platform/ui/SpriteLibrary.h"

namespace whirl {
namespace {

constexpr int size = SpriteLibrary::spriteSize;

class ScreenSprites : public ::testing::Test {
 protected:
  ScreenSprites() { AddScreenSprites(library); }
  const Texture& Picture(const std::string& name) {
    EXPECT_TRUE(library.Has(name)) << name;
    return *library.Get(name).texture;
  }
  SpriteLibrary library;
};

int Alpha(const Texture& t, int x, int y) { return t.GetPixel(x, y).a; }
bool Solid(const Texture& t, int x, int y) { return Alpha(t, x, y) >= 128; }

/// The share of pixels whose premultiplied colour differs by more than a quarter in some channel.
double DifferentShare(const Texture& a, const Texture& b) {
  int different = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const glm::u8vec4 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      for (int c = 0; c < 3; ++c)
        if (std::abs(p[c] * p.a - q[c] * q.a) > 64 * 255) {
          ++different;
          break;
        }
    }
  return static_cast<double>(different) / (size * size);
}

struct Pair {
  const char* a;
  const char* b;
};
void PrintTo(const Pair& p, std::ostream* os) { *os << p.a << " and " << p.b; }

TEST_F(ScreenSprites, TheMarksOfDifferentStatesDiffer) {
  for (const Pair& pair : {Pair{"round_won", "round_lost"}, Pair{"round_current", "round_lost"},
                           Pair{"round_current", "round_won"}}) {
    SCOPED_TRACE(testing::PrintToString(pair));
    EXPECT_GT(DifferentShare(Picture(pair.a), Picture(pair.b)), 0.08);
  }
}

TEST_F(ScreenSprites, TheHeartsSidesWidenWithoutANotchUpToItsLobes) {
  const Texture& heart = Picture("heart");
  int tip = 0;
  while (tip < size && !Solid(heart, 64, tip)) ++tip;
  ASSERT_LT(tip, 40);
  // From the tip up each row is one run, as wide as the row under it or wider, until the widest.
  int widest = 0, last = 0;
  for (int y = tip; y < size; ++y) {
    int left = 0, right = size - 1;
    while (left < size && !Solid(heart, left, y)) ++left;
    while (right >= 0 && !Solid(heart, right, y)) --right;
    const int width = right - left + 1;
    if (width < last) break;
    for (int x = left; x <= right; ++x) ASSERT_TRUE(Solid(heart, x, y)) << "a gap at " << x << "," << y;
    last = width;
    widest = y;
  }
  EXPECT_GT(last, 100) << "it widens steadily up to its lobes, not to a notch below them (row " << widest
                       << ")";
}

}  // namespace
}  // namespace whirl
