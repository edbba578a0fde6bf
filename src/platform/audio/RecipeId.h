// The names recipes go by in the recipe files: short, lower-case and safe as a file name.
#pragma once

#include <string_view>

namespace whirl {

namespace RecipeId {

inline constexpr const char* rule = "1 to 40 of the letters a to z, the digits and \"-\"";

/// True for 1 to 40 of a-z, 0-9 and '-'.
bool Valid(std::string_view id);

}  // namespace RecipeId

}  // namespace whirl
