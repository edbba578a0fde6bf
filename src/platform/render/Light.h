// A directional light, like the sun: it shines along its object's forward (+Z) axis, and the
// first enabled one lights the lit shader and casts the shadows (as far as the render world's
// shadow distance reaches).
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace whirl {

enum class LightType { Directional };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  /// rgb; alpha unused.
  glm::vec4 color{1.0f, 0.96f, 0.9f, 1.0f};
  /// Multiplies the colour.
  float intensity = 1.0f;
  LightShadows shadows = LightShadows::Soft;
  /// How dark a shadow is: 0 none, 1 the light is fully blocked.
  float shadowStrength = 0.8f;

  /// Unit vector the light travels along (world space).
  glm::vec3 direction() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace whirl
