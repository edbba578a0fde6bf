/*
 * Builds a scene whose device and localization manager read their language tables from a folder
 * the test can fill. The constructor makes the folders and adds the device before the manager; a
 * test then writes its tables and calls Init on the manager.
 */
#include "LocalizationContext.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace whirl {

std::string TableJson(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [id, value] : entries) list.push_back({{"ID", id}, {"value", value}});
  return nlohmann::json{{"language", "Test"}, {"localizedStrings", list}}.dump();
}

// `assets_` is built from `root_`, which must stay declared before it. A given folder is used as
// it is, and WriteTable then writes there.
LocalizationContext::LocalizationContext(const std::filesystem::path& assetsDir)
    : assets_(assetsDir.empty() ? root_.path() / "assets" : assetsDir) {
  std::filesystem::create_directories(root_.path() / "assets" / "Languages");
  const AppPaths paths = AppPaths::Resolve(root_.path() / "data", assets_);
  EXPECT_TRUE(paths.ok()) << paths.error();
  device = &scene.AddSystem<Device>(paths, 1u);
  SetDeviceLanguage("en");
  manager = &scene.CreateObject("managers").AddComponent<LocalizationManager>();
}

void LocalizationContext::WriteTable(std::string_view code, std::string_view text) {
  // The unnamed stream closes at the end of the statement, so the table is complete before Init
  // reads it.
  std::ofstream(assets_ / "Languages" / (std::string(code) + ".json"), std::ios::binary) << text;
}

void LocalizationContext::WriteMarkedTable(std::string_view code) {
  const std::string marker = "play " + std::string(code);
  WriteTable(code, TableJson({{"play", marker}}));
}

void LocalizationContext::SetDeviceLanguage(std::string language, std::string territory) {
  device->language = LanguageId{std::move(language), std::move(territory)};
}

}  // namespace whirl
