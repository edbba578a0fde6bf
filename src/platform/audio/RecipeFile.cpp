/*
 * Parses a recipe file's text and either returns its top object or adds one problem to the
 * caller's list.
 */
#include "platform/audio/RecipeFile.h"

namespace whirl {

std::optional<nlohmann::json> RecipeFile::TopObject(std::string_view text, std::string_view fileName,
                                                    std::string_view what,
                                                    std::vector<std::string>& problems) {
  // With exceptions off, bad syntax gives a discarded value, which is_object also rejects;
  // is_discarded then picks the wording.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_object()) return json;
  problems.push_back(fmt::format("No {}: {} is {}", what, fileName,
                                 json.is_discarded() ? "not valid JSON" : "not a JSON object"));
  return std::nullopt;
}

}  // namespace whirl
