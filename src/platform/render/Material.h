// How a mesh is drawn: a shader by name, colour properties ("_Color" is the tint every shader
// reads), a main texture and its offset and tiling. A material is a value: each renderer owns its
// own copy, so changing one renderer's colour changes no other.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace whirl {

class Material {
 public:
  /// The tint property, multiplied with the main texture.
  static constexpr std::string_view colorProperty = "_Color";

  explicit Material(std::string_view shader = "lit", const glm::vec4& color = glm::vec4(1.0f));

  /// Name of the shader pair under assets/shaders/ ("lit", "unlit"). Only letters, digits and
  /// '_' are accepted, since the name becomes a file name; anything else is logged and refused.
  const std::string& shader() const { return shader_; }
  bool SetShader(std::string_view name);

  /// The value of a colour property; an unknown name reads transparent black.
  glm::vec4 GetColor(std::string_view property) const;
  void SetColor(std::string_view property, const glm::vec4& value);
  bool HasColor(std::string_view property) const;
  /// The "_Color" property.
  const glm::vec4& color() const { return colors_.front().value; }
  void SetColor(const glm::vec4& value) { colors_.front().value = value; }

  /// Shared, read-only image; null samples as white.
  std::shared_ptr<const Texture> mainTexture;
  /// Added to the uv after tiling: uv' = uv * mainTextureScale + mainTextureOffset.
  glm::vec2 mainTextureOffset{0.0f};
  glm::vec2 mainTextureScale{1.0f};

 private:
  struct ColorValue {
    std::string name;
    glm::vec4 value;
  };
  std::string shader_;
  std::vector<ColorValue> colors_;  // "_Color" first, always
};

}  // namespace whirl
