// Where the game's files are: the per-user data folder (the player's record, preferences), the
// shipped assets folder (language tables, catalogue, tuning, shaders) and the per-user config and
// state folders (logs). Resolved once at start-up from the command line (--data-dir, --assets),
// the environment and the defaults of the platform.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace whirl {

class AppPaths {
 public:
  /// The per-user data folder is `$XDG_DATA_HOME/WhirlArena/whirl` (by default under
  /// `~/.local/share`), where SDL's per-user folder of these names kept earlier saves.
  static constexpr const char* organization = "WhirlArena";
  static constexpr const char* application = "whirl";

  /// Finds the folders. Data: `dataDirOverride`, else the per-user folder (a relative
  /// XDG_DATA_HOME is ignored, see XdgBase); created when missing. Assets: `assetsOverride`, else
  /// the first of FindAssets' places that exists. An override that is given but empty is
  /// refused, never taken for the default (which holds the player's own save). Config and state:
  /// from the environment (see XdgBase), never created here. On failure `error()` says which
  /// folder and why.
  static AppPaths Resolve(const std::optional<std::filesystem::path>& dataDirOverride = std::nullopt,
                          const std::optional<std::filesystem::path>& assetsOverride = std::nullopt);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  /// Absolute; valid when ok().
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const std::filesystem::path& assetsDir() const { return assetsDir_; }
  /// `$XDG_CONFIG_HOME/whirl`, by default `~/.config/whirl`; `config` inside a data folder given
  /// by hand. Absolute, or empty when no home folder is known; not created until something is
  /// written there.
  const std::filesystem::path& configDir() const { return configDir_; }
  /// `$XDG_STATE_HOME/whirl`, by default `~/.local/state/whirl` (the log files); `state` inside a
  /// data folder given by hand. Absolute, or empty when no home folder is known; not created until
  /// something is written there.
  const std::filesystem::path& stateDir() const { return stateDir_; }

  /// One base folder of the XDG rules: `value` (the variable's text; null when unset) when it is
  /// an absolute path, else `home / fallback` (the rules say to ignore a relative value); empty
  /// when neither is usable.
  static std::filesystem::path XdgBase(const char* value, const std::filesystem::path& home,
                                       const std::filesystem::path& fallback);
  /// The user's home folder: $HOME when it is absolute, else the account's entry; may be empty.
  static std::filesystem::path HomeDir();

  /// The folder of the running program (SDL_GetBasePath, else /proc/self/exe).
  static std::optional<std::filesystem::path> ExecutableDir();
  /// The first folder that exists of `<exeDir>/assets`, `<exeDir>/InstalledAssetsFromExe()` and
  /// `sourceAssets` (the source tree's, for a build that was never installed).
  static std::optional<std::filesystem::path> FindAssets(const std::filesystem::path& exeDir,
                                                         const std::filesystem::path& sourceAssets);
  /// Where `cmake --install` puts the assets, relative to the program's folder
  /// (`../share/whirl/assets` in the usual layout).
  static std::filesystem::path InstalledAssetsFromExe();
  /// The source tree's assets folder this build was made from.
  static std::filesystem::path SourceAssetsDir();

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path assetsDir_;
  std::filesystem::path configDir_;
  std::filesystem::path stateDir_;
  std::string error_;
};

}  // namespace whirl
