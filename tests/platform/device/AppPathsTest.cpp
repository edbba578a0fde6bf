#include "platform/device/AppPaths.h"

#include <gtest/gtest.h>

#include <regex>

#include "../files/TempFolder.h"
#include "platform/device/VersionInfo.h"

namespace whirl {

TEST(AppPaths, OverridesAreUsedAndTheDataFolderIsCreated) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "assets");
  const auto paths = AppPaths::Resolve(folder.path() / "new" / "data", folder.path() / "assets");
  ASSERT_TRUE(paths.ok()) << paths.error();
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "new" / "data"));
  EXPECT_EQ(paths.dataDir(), folder.path() / "new" / "data");
  EXPECT_EQ(paths.assetsDir(), folder.path() / "assets");
}

TEST(AppPaths, SaysWhichFolderIsUnusable) {
  TempFolder folder;
  folder.WriteFile("file", "x");
  std::filesystem::create_directory(folder.path() / "assets");

  const auto blocked = AppPaths::Resolve(folder.path() / "file", folder.path() / "assets");
  EXPECT_FALSE(blocked.ok());
  EXPECT_NE(blocked.error().find("data folder"), std::string::npos) << blocked.error();

  const auto noAssets = AppPaths::Resolve(folder.path() / "data", folder.path() / "missing");
  EXPECT_FALSE(noAssets.ok());
  EXPECT_NE(noAssets.error().find("assets folder not found"), std::string::npos) << noAssets.error();
}

TEST(AppPaths, AssetsAreLookedForBesideTheProgramThenInstalledThenInTheSourceTree) {
  TempFolder folder;
  const auto root = folder.path();
  const auto exeDir = root / "prefix" / "bin";
  const auto source = root / "source" / "assets";
  std::filesystem::create_directories(exeDir);

  EXPECT_FALSE(AppPaths::FindAssets(exeDir, source));
  std::filesystem::create_directories(source);
  EXPECT_EQ(AppPaths::FindAssets(exeDir, source), source);
  std::filesystem::create_directories(root / "prefix" / "share" / "whirl" / "assets");
  EXPECT_EQ(AppPaths::FindAssets(exeDir, source), root / "prefix" / "share" / "whirl" / "assets");
  std::filesystem::create_directories(exeDir / "assets");
  EXPECT_EQ(AppPaths::FindAssets(exeDir, source), exeDir / "assets");
}

TEST(AppPaths, ThisBuildKnowsItsSourceAssetsAndProgramFolder) {
  EXPECT_TRUE(std::filesystem::is_directory(AppPaths::SourceAssetsDir())) << AppPaths::SourceAssetsDir();
  const auto exeDir = AppPaths::ExecutableDir();
  ASSERT_TRUE(exeDir);
  EXPECT_TRUE(std::filesystem::exists(*exeDir / "device_tests"));
}

TEST(VersionInfo, IsTheProjectVersion) {
  EXPECT_TRUE(std::regex_match(std::string(VersionInfo::Text()), std::regex(R"(\d+\.\d+\.\d+)")))
      << VersionInfo::Text();
}

}  // namespace whirl
