// What the two recipe files share: reading one from the assets folder, and the JSON object at its
// top, each failure given as one sentence that names the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace whirl {

namespace RecipeFile {

/// Reads `assetPath` in `assetsDir` into `parse(text, fileName)`'s result, or gives a result whose
/// one problem says why the file was not read ("No sounds: cannot read ..."). Logs each problem
/// as a warning.
template <class Result, class Parse>
Result Load(const std::filesystem::path& assetsDir, const char* assetPath, std::string_view what,
            Parse parse) {
  Result result;
  const TextFileResult read = TextFile::ReadAsset(assetsDir, assetPath);
  if (read.ok())
    result = parse(read.text, Log::Quoted((assetsDir / assetPath).string()));
  else
    result.problems.push_back(fmt::format("No {}: {}", what, read.message));
  for (const std::string& problem : result.problems) Log::Warn("Audio", problem);
  return result;
}

/// The object at the top of a recipe file's `text`, or nothing, with the sentence why in
/// `problems` ("No sounds: "sounds.json" is not valid JSON").
std::optional<nlohmann::json> TopObject(std::string_view text, std::string_view fileName,
                                        std::string_view what, std::vector<std::string>& problems);

}  // namespace RecipeFile

}  // namespace whirl
