// A line of text hung in the 3D world (a spinner's name over its head): drawn over the 3D
// picture and under the widgets, centred on its object's world position, as tall as a capital
// letter `worldHeight` metres away would look, kept within a readable pixel range. Shown while
// it is enabled and its object is active; a label behind the camera is not drawn.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace whirl {

class Camera;

class TextLabel : public Component {
 public:
  /// However near or far, a label's capitals stay between these heights in pixels.
  static constexpr float minCapPixels = 12.0f;
  static constexpr float maxCapPixels = 48.0f;

  /// Plain text (UTF-8); no markup is read, so a player's name shows exactly as typed.
  std::string text;
  glm::vec4 color{1.0f};
  /// Height in metres of a capital letter at the object's position.
  float worldHeight = 0.8f;
  /// A dark rim around the letters, so that they read over any background.
  bool outline = true;

  /// Where the label lands in a `pictureSize` picture of `camera`.
  struct Placement {
    /// Centre of the text, in pixels from the bottom-left corner.
    glm::vec2 centre{0.0f};
    /// Height of a capital letter in pixels, within [minCapPixels, maxCapPixels].
    float capPixels = 0.0f;
    /// Distance in front of the camera in metres, for drawing far labels first.
    float depth = 0.0f;
  };
  /// False when the object is behind the camera or nearer than its near plane.
  bool PlaceOn(const Camera& camera, const glm::vec2& pictureSize, Placement& out) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace whirl
