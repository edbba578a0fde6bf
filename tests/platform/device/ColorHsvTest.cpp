#include "platform/device/ColorHsv.h"

#include <gtest/gtest.h>

namespace whirl {

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6f) << what << " part " << i;
}

}  // namespace

TEST(ColorHsv, ConvertsBothWays) {
  const struct {
    const char* name;
    glm::vec3 rgb, hsv;
  } cases[] = {
      {"red", {1, 0, 0}, {0, 1, 1}},
      {"yellow", {1, 1, 0}, {1.0f / 6, 1, 1}},
      {"green", {0, 1, 0}, {1.0f / 3, 1, 1}},
      {"cyan", {0, 1, 1}, {0.5f, 1, 1}},
      {"blue", {0, 0, 1}, {2.0f / 3, 1, 1}},
      {"magenta", {1, 0, 1}, {5.0f / 6, 1, 1}},
      {"rose", {1, 0, 0.5f}, {11.0f / 12, 1, 1}},
      {"dull teal", {0.2f, 0.6f, 0.5f}, {0.4583333f, 2.0f / 3, 0.6f}},
      {"white", {1, 1, 1}, {0, 0, 1}},
      {"grey", {0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
      {"black", {0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    ExpectNear(ColorHsv::FromRgb(c.rgb), c.hsv, c.name);
    ExpectNear(ColorHsv::ToRgb(c.hsv), c.rgb, c.name);
  }
}

TEST(ColorHsv, AlphaIsCarriedOver) {
  const glm::vec4 hsva = ColorHsv::FromRgb(glm::vec4(0, 0, 1, 0.25f));
  EXPECT_FLOAT_EQ(hsva.w, 0.25f);
  EXPECT_FLOAT_EQ(ColorHsv::ToRgb(hsva).w, 0.25f);
  EXPECT_FLOAT_EQ(ColorHsv::ToRgb(hsva).b, 1.0f);
}

TEST(ColorHsv, HueWrapsAroundAndOddPartsAreTamed) {
  ExpectNear(ColorHsv::ToRgb({1.0f, 1, 1}), {1, 0, 0}, "hue 1 is red");
  ExpectNear(ColorHsv::ToRgb({-2.0f / 3, 1, 1}), {0, 1, 0}, "negative hue");
  ExpectNear(ColorHsv::ToRgb({1.0f / 3 + 2, 1, 1}), {0, 1, 0}, "hue above 1");
  ExpectNear(ColorHsv::ToRgb({0, 3.0f, 1}), {1, 0, 0}, "saturation above 1");
  ExpectNear(ColorHsv::ToRgb({0.5f, 1, -1}), {0, 0, 0}, "negative value");
  ExpectNear(ColorHsv::ToRgb({std::nanf(""), 0, 0.5f}), {0.5f, 0.5f, 0.5f}, "NaN hue");
}

}  // namespace whirl
