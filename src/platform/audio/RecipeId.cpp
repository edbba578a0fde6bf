/*
 * Tests ids against fixed ASCII ranges, so the answer does not depend on the locale.
 */
#include "platform/audio/RecipeId.h"

#include <algorithm>

namespace whirl {

bool RecipeId::Valid(std::string_view id) {
  return !id.empty() && id.size() <= 40 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

}  // namespace whirl
