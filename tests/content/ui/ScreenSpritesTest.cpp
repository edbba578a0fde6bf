// The generated sprites read as what they stand for: the marks that tell states apart differ.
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

}  // namespace
}  // namespace whirl
