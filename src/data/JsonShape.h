// A first pass over JSON text from outside that checks its syntax and its nesting before anything
// is built from it: a file nested thousands deep would otherwise cost the reader its stack.
#pragma once

#include <string>
#include <string_view>

namespace whirl {

/// "" when `text` is valid JSON nested at most `maxDepth` levels; otherwise one clause saying
/// what is wrong ("not valid JSON at byte 12", "nested deeper than 8 levels").
std::string CheckJsonShape(std::string_view text, int maxDepth);

}  // namespace whirl
