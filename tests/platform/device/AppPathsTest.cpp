#include "platform/device/AppPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "../files/TempFolder.h"
#include "platform/device/VersionInfo.h"

namespace whirl {

TEST(AppPaths, OverridesAreUsedAndTheDataFolderIsCreated) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "assets");
  // Neither "new" nor "data" exists yet, so Resolve has to create both levels. The assets folder
  // is made beforehand, because a missing one is an error.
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

  // A name with a line break in it cannot forge a line of the log or of the error output.
  folder.WriteFile("fi\nle", "x");
  const auto forged = AppPaths::Resolve(folder.path() / "fi\nle", folder.path() / "assets");
  EXPECT_NE(forged.error().find(R"(/fi\nle")"), std::string::npos) << forged.error();
  EXPECT_EQ(forged.error().find('\n'), std::string::npos) << forged.error();

  const auto noAssets = AppPaths::Resolve(folder.path() / "data", folder.path() / "missing");
  EXPECT_FALSE(noAssets.ok());
  EXPECT_NE(noAssets.error().find("assets folder not found"), std::string::npos) << noAssets.error();

  // Given but empty is not the default: that would be the player's own folder.
  const auto emptyData = AppPaths::Resolve(std::filesystem::path(), folder.path() / "assets");
  EXPECT_EQ(emptyData.error(), "data folder given as an empty path");
  const auto emptyAssets = AppPaths::Resolve(folder.path() / "data", std::filesystem::path());
  EXPECT_EQ(emptyAssets.error(), "assets folder given as an empty path");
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
  std::filesystem::create_directories((exeDir / AppPaths::InstalledAssetsFromExe()).lexically_normal());
  EXPECT_EQ(AppPaths::FindAssets(exeDir, source),
            (exeDir / AppPaths::InstalledAssetsFromExe()).lexically_normal());
  std::filesystem::create_directories(exeDir / "assets");
  EXPECT_EQ(AppPaths::FindAssets(exeDir, source), exeDir / "assets");
}

TEST(AppPaths, XdgBaseTakesOnlyAbsoluteValues) {
  struct Case {
    const char* value;
    const char* home;
    std::filesystem::path base;
  };
  // An accepted value is normalized, as "/srv/../etc/x" shows, but keeps its trailing slash, which
  // path comparison treats as a difference. Otherwise the result is the home folder plus the given
  // ".config", or empty when there is no home either.
  const Case cases[] = {
      {"/srv/config", "/home/ann", "/srv/config"},
      {"/srv/config/", "/home/ann", "/srv/config/"},
      {"/srv/../etc/x", "/home/ann", "/etc/x"},
      {nullptr, "/home/ann", "/home/ann/.config"},   // unset
      {"", "/home/ann", "/home/ann/.config"},        // set but empty
      {"config", "/home/ann", "/home/ann/.config"},  // relative values are ignored
      {"./config", "/home/ann", "/home/ann/.config"},
      {"~/config", "/home/ann", "/home/ann/.config"},  // no shell here to expand the tilde
      {"/srv/config", "", "/srv/config"},
      {nullptr, "", ""},  // nowhere to go: empty rather than a folder relative to the working one
      {"config", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AppPaths::XdgBase(c.value, c.home, ".config"), c.base)
        << (c.value ? c.value : "(unset)") << " with home " << c.home;
}

// Sets an environment variable (or unsets it, for nullopt) for one test and puts it back after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied into a string before Set runs, since the pointer from getenv may no longer be valid
    // after setenv. When the variable was unset, `old_` stays empty and the destructor unsets it
    // again.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_); }
  // A copy would restore the variable a second time, possibly in the middle of another test.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(AppPaths, TheFoldersFollowTheEnvironmentAndOnlyTheDataFolderIsCreated) {
  TempFolder folder;
  std::filesystem::create_directory(folder.path() / "assets");
  const ScopedEnv home("HOME", folder.path().string());
  const ScopedEnv config("XDG_CONFIG_HOME", (folder.path() / "cfg").string());
  const ScopedEnv state("XDG_STATE_HOME", "relative/state");

  const auto paths = [&] {
    const ScopedEnv data("XDG_DATA_HOME", (folder.path() / "share").string());
    return AppPaths::Resolve({}, folder.path() / "assets");
  }();
  ASSERT_TRUE(paths.ok()) << paths.error();
  EXPECT_EQ(paths.dataDir(), folder.path() / "share" / "WhirlArena" / "whirl");
  EXPECT_TRUE(std::filesystem::is_directory(paths.dataDir()));
  EXPECT_EQ(std::filesystem::status(paths.dataDir()).permissions(), std::filesystem::perms::owner_all);
  // A relative XDG_DATA_HOME would be a folder under wherever the game was started.
  for (const char* ignored : {"relative/share", ""}) {
    const ScopedEnv data("XDG_DATA_HOME", std::string(ignored));
    const auto fallback = AppPaths::Resolve({}, folder.path() / "assets");
    ASSERT_TRUE(fallback.ok()) << fallback.error();
    EXPECT_EQ(fallback.dataDir(), folder.path() / ".local" / "share" / "WhirlArena" / "whirl") << ignored;
  }
  EXPECT_EQ(paths.configDir(), folder.path() / "cfg" / "whirl");
  EXPECT_EQ(paths.stateDir(), folder.path() / ".local" / "state" / "whirl");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "cfg"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / ".local" / "state"));

  // A data folder given by hand is a profile of its own, settings and logs included.
  const auto profile = AppPaths::Resolve(folder.path() / "data", folder.path() / "assets");
  ASSERT_TRUE(profile.ok()) << profile.error();
  EXPECT_EQ(profile.dataDir(), folder.path() / "data") << "the record stays in the data folder";
  EXPECT_EQ(profile.configDir(), folder.path() / "data" / "config");
  EXPECT_EQ(profile.stateDir(), folder.path() / "data" / "state");
}

TEST(AppPaths, HomeComesFromTheAccountWhenHomeIsUnsetOrRelative) {
  const std::filesystem::path fromHome = [] {
    const ScopedEnv home("HOME", "/somewhere/else");
    return AppPaths::HomeDir();
  }();
  EXPECT_EQ(fromHome, "/somewhere/else");
  for (const std::optional<std::string>& value :
       {std::optional<std::string>(), std::optional<std::string>("rel")}) {
    const ScopedEnv home("HOME", value);
    const std::filesystem::path account = AppPaths::HomeDir();
    EXPECT_TRUE(account.empty() || account.is_absolute()) << account;
    EXPECT_NE(account, "rel");
  }
}

TEST(AppPaths, ThisBuildKnowsItsSourceAssetsAndProgramFolder) {
  EXPECT_TRUE(std::filesystem::is_directory(AppPaths::SourceAssetsDir())) << AppPaths::SourceAssetsDir();
  const auto exeDir = AppPaths::ExecutableDir();
  ASSERT_TRUE(exeDir);
  // Looks for the test program itself by file name, so renaming that target means changing this
  // line.
  EXPECT_TRUE(std::filesystem::exists(*exeDir / "device_tests"));
}

TEST(VersionInfo, IsTheProjectVersion) {
  // regex_match needs the whole text to fit, so "1.2" and "1.2.3-beta" both fail.
  EXPECT_TRUE(std::regex_match(std::string(VersionInfo::Text()), std::regex(R"(\d+\.\d+\.\d+)")))
      << VersionInfo::Text();
}

}  // namespace whirl
