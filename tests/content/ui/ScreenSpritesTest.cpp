// The generated sprites read as what they stand for: the marks that tell states apart differ, the
// vibration-off icon is still a phone, the heart's outline is smooth and the trophy has handles.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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
                           Pair{"round_current", "round_won"}, Pair{"vibrate_on", "vibrate_off"}}) {
    SCOPED_TRACE(testing::PrintToString(pair));
    EXPECT_GT(DifferentShare(Picture(pair.a), Picture(pair.b)), 0.08);
  }
}

TEST_F(ScreenSprites, TheVibrationOffIconKeepsThePhoneOfTheOnIcon) {
  // The phone is the middle column; the shake marks stand either side of it.
  const Texture &on = Picture("vibrate_on"), &off = Picture("vibrate_off");
  int phone = 0, kept = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 64 - 26; x < 64 + 26; ++x) {
      if (Alpha(on, x, y) < 230) continue;
      ++phone;
      kept += Alpha(off, x, y) >= 100;
    }
  ASSERT_GT(phone, 500);
  EXPECT_GT(kept, phone * 7 / 10) << "the slash may cross the phone, not take it away";
  // Its four corners, which make it read as a phone, are whole.
  for (const auto& [x, y] : {std::pair{47, 31}, std::pair{81, 31}, std::pair{47, 97}, std::pair{81, 97}}) {
    EXPECT_GE(Alpha(off, x, y), 100) << x << "," << y;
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

TEST_F(ScreenSprites, TheTrophyHasAHandleWithItsHoleOnEachSide) {
  // Clear pixels that no path of clear pixels joins to the picture's edge are holes.
  const Texture& trophy = Picture("trophy");
  std::vector<char> outside(size * size, 0);
  std::vector<int> stack;
  const auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= size || y >= size || outside[y * size + x] || Solid(trophy, x, y)) return;
    outside[y * size + x] = 1;
    stack.push_back(y * size + x);
  };
  for (int i = 0; i < size; ++i) {
    visit(i, 0);
    visit(i, size - 1);
    visit(0, i);
    visit(size - 1, i);
  }
  while (!stack.empty()) {
    const int at = stack.back();
    stack.pop_back();
    const int x = at % size, y = at / size;
    visit(x + 1, y);
    visit(x - 1, y);
    visit(x, y + 1);
    visit(x, y - 1);
  }
  int left = 0, right = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (!Solid(trophy, x, y) && !outside[y * size + x]) ++(x < 64 ? left : right);
  // A loop's hole is open, some 14 pixels across or more, not a sliver between a ring and the bowl.
  EXPECT_GT(left, 150) << "the left handle's hole, in pixels";
  EXPECT_GT(right, 150) << "the right handle's hole, in pixels";
}

}  // namespace
}  // namespace whirl
