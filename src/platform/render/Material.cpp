/*
 * Keeps a checked shader name and a short list of named colours that is searched from the front.
 */
#include "platform/render/Material.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace whirl {

namespace {

bool IsShaderName(std::string_view name) {
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

// "lit" is set first so that a refused name still leaves a usable shader, and "_Color" is pushed
// first because color() reads the front entry.
Material::Material(std::string_view shader, const glm::vec4& color) : shader_("lit") {
  colors_.push_back({std::string(colorProperty), color});
  SetShader(shader);
}

bool Material::SetShader(std::string_view name) {
  if (!IsShaderName(name)) {
    Log::Warn("Render", "Refused shader name '{}' (letters, digits and _ only)", name);
    // The previous shader stays in place.
    return false;
  }
  shader_ = name;
  return true;
}

glm::vec4 Material::GetColor(std::string_view property) const {
  for (const ColorValue& c : colors_)
    if (c.name == property) return c.value;
  return glm::vec4(0.0f);
}

void Material::SetColor(std::string_view property, const glm::vec4& value) {
  for (ColorValue& c : colors_)
    if (c.name == property) {
      c.value = value;
      return;
    }
  // New properties go at the back, which keeps "_Color" at the front.
  colors_.push_back({std::string(property), value});
}

bool Material::HasColor(std::string_view property) const {
  return std::any_of(colors_.begin(), colors_.end(), [&](const ColorValue& c) { return c.name == property; });
}

}  // namespace whirl
