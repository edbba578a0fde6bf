// Conversions between RGB and HSV colours, with every part in [0, 1]: hue 0 is red, 1/3 green,
// 2/3 blue. Used to vary skin and effect colours by hue or brightness.
#pragma once

#include <glm/glm.hpp>

namespace whirl {

class ColorHsv {
 public:
  /// (h, s, v) of an RGB colour. A grey has hue 0 and saturation 0; black is (0, 0, 0). Values
  /// above 1 (bright colours) give a value above 1.
  static glm::vec3 FromRgb(const glm::vec3& rgb);
  /// (h, s, v, alpha): the alpha is carried over as it is.
  static glm::vec4 FromRgb(const glm::vec4& rgba);
  /// The RGB colour of (h, s, v). The hue wraps around (1.25 is 0.25); saturation is clamped to
  /// [0, 1] and value to at least 0; a hue that is not a number reads as 0.
  static glm::vec3 ToRgb(const glm::vec3& hsv);
  static glm::vec4 ToRgb(const glm::vec4& hsva);
};

}  // namespace whirl
