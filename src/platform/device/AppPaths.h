// Where the game's files are: the per-user data folder (the player's record, preferences) and the
// shipped assets folder (language tables, catalogue, tuning, shaders). Resolved once at start-up
// from the command line (--data-dir, --assets) or the defaults of the platform.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace whirl {

class AppPaths {
 public:
  /// Names under which SDL makes the per-user folder.
  static constexpr const char* organization = "WhirlArena";
  static constexpr const char* application = "whirl";

  /// Finds both folders. Data: `dataDirOverride`, else SDL's per-user folder; created when
  /// missing. Assets: `assetsOverride`, else the first of FindAssets' places that exists. An empty
  /// override means the default. On failure `error()` says which folder and why.
  static AppPaths Resolve(const std::filesystem::path& dataDirOverride = {},
                          const std::filesystem::path& assetsOverride = {});

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  /// Absolute; valid when ok().
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const std::filesystem::path& assetsDir() const { return assetsDir_; }

  /// The folder of the running program (SDL_GetBasePath, else /proc/self/exe).
  static std::optional<std::filesystem::path> ExecutableDir();
  /// The first folder that exists of `<exeDir>/assets`, `<exeDir>/../share/whirl/assets` and
  /// `sourceAssets` (the source tree's, for a build that was never installed).
  static std::optional<std::filesystem::path> FindAssets(const std::filesystem::path& exeDir,
                                                         const std::filesystem::path& sourceAssets);
  /// The source tree's assets folder this build was made from.
  static std::filesystem::path SourceAssetsDir();

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path assetsDir_;
  std::string error_;
};

}  // namespace whirl
