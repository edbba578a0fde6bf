/*
 * Checks the colour helpers of Tovo against results worked out by hand in hue, saturation and
 * value. A table pairs an input with a helper call and its expected colour, and a separate test
 * covers the triad, which returns two colours through its arguments.
 */
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "progression/Tovo.h"

namespace whirl {
namespace {

// Compares with a small margin, since the trip through hue and back leaves rounding errors.
void ExpectColor(const glm::vec4& actual, const glm::vec4& expected, const char* what) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << ", part " << i;
}

// A colour with nothing to change comes back whole, alpha included; one that is changed gets alpha
// 1.
TEST(TovoColor, TweaksHueSaturationOrValueAndMakesTheResultOpaque) {
  struct Case {
    const char* what;
    std::function<glm::vec4(const glm::vec4&)> tweak;
    glm::vec4 input;
    glm::vec4 expected;
  };
  const auto dark20 = [](const glm::vec4& c) { return Tovo::DarkColor(c, 20); };
  const auto desaturate50 = [](const glm::vec4& c) { return Tovo::DeSaturateColor(c, 50); };
  const auto saturate = [](int percent) {
    // The percentage is captured by value because the returned function outlives the call that
    // made it.
    return [percent](const glm::vec4& c) { return Tovo::SaturateColor(c, percent); };
  };
  const auto complement = [](const glm::vec4& c) { return Tovo::GetComplimentaryColor(c); };
  // Darkening scales the value: 0.8 less -50% would be 1.2 and stops at 1, with green following in
  // proportion to 0.5. With red at 1, a saturation of 0.25 puts the other two channels at 0.75.
  const std::array cases{
      Case{"black stays as it is", dark20, {0, 0, 0, 0.5f}, {0, 0, 0, 0.5f}},
      Case{"value 0.5 less 20% is 0.4", dark20, {0.5f, 0.25f, 0, 0.3f}, {0.4f, 0.2f, 0, 1}},
      Case{"darkening by a negative percentage stops at full value",
           [](const glm::vec4& c) { return Tovo::DarkColor(c, -50); },
           {0.8f, 0.4f, 0, 0},
           {1, 0.5f, 0, 1}},
      Case{"a grey stays as it is", desaturate50, {0.6f, 0.6f, 0.6f, 0.2f}, {0.6f, 0.6f, 0.6f, 0.2f}},
      Case{"saturation 0.5 less 50% is 0.25", desaturate50, {1, 0.5f, 0.5f, 0}, {1, 0.75f, 0.75f, 1}},
      Case{"full saturation stays as it is", saturate(50), {1, 0, 0, 0.4f}, {1, 0, 0, 0.4f}},
      Case{"saturation 0.5 more 50% is 0.75", saturate(50), {1, 0.5f, 0.5f, 0}, {1, 0.25f, 0.25f, 1}},
      Case{"saturation never passes full", saturate(300), {1, 0.5f, 0.5f, 0}, {1, 0, 0, 1}},
      Case{"red's complement is cyan", complement, {1, 0, 0, 0}, {0, 1, 1, 1}},
      Case{"a hue of exactly 180 goes up to 360, which is red", complement, {0, 1, 1, 0}, {1, 0, 0, 1}},
      Case{"blue's complement is yellow", complement, {0, 0, 1, 0}, {1, 1, 0, 1}},
  };
  for (const Case& c : cases) ExpectColor(c.tweak(c.input), c.expected, c.what);
}

TEST(TovoColor, TheTriadTurnsTheHueByAThirdTwice) {
  glm::vec4 second, third;
  Tovo::GetTriadColor({1, 0, 0, 0.5f}, second, third);
  ExpectColor(second, {0, 1, 0, 1}, "red, second");
  ExpectColor(third, {0, 0, 1, 1}, "red, third");

  // Half brightness carries over to both results, which shows that just the hue turns.
  Tovo::GetTriadColor({0, 0, 0.5f, 1}, second, third);  // 240 + 120 wraps round to 0
  ExpectColor(second, {0.5f, 0, 0, 1}, "dark blue, second");
  ExpectColor(third, {0, 0.5f, 0, 1}, "dark blue, third");
}

}  // namespace
}  // namespace whirl
