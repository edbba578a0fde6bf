#include "platform/device/AppPaths.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/log/Log.h"

namespace whirl {

namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

// Where SDL's per-user folder has always been, but by the base-directory rules: SDL itself would
// take a relative XDG_DATA_HOME as it stands, a folder under wherever the game was started.
std::optional<std::filesystem::path> DefaultDataDir(const std::filesystem::path& home, std::string& error) {
  const std::filesystem::path base = AppPaths::XdgBase(std::getenv("XDG_DATA_HOME"), home, ".local/share");
  if (base.empty()) {
    error = "no per-user data folder: no home folder is known and XDG_DATA_HOME is not an absolute path";
    return std::nullopt;
  }
  return base / AppPaths::organization / AppPaths::application;
}

std::optional<std::filesystem::path> MakeDataDir(const std::filesystem::path& path, std::string& error) {
  std::error_code code;
  // The player's own files: a folder made here is its owner's alone, as the rules (and SDL) have it.
  if (std::filesystem::create_directories(path, code))
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, code);
  if (code || !IsFolder(path)) {
    error = "data folder " + Log::Quoted(path.string()) + " cannot be created: " +
            (code ? code.message() : std::string("a file of that name is in the way"));
    return std::nullopt;
  }
  return std::filesystem::absolute(path, code).lexically_normal();
}

std::filesystem::path Below(const std::filesystem::path& base) {
  return base.empty() ? base : base / AppPaths::application;
}

}  // namespace

AppPaths AppPaths::Resolve(const std::optional<std::filesystem::path>& dataDirOverride,
                           const std::optional<std::filesystem::path>& assetsOverride) {
  AppPaths paths;
  // An empty path given by hand is a mistake (an unset variable), never a wish for the default.
  if (dataDirOverride && dataDirOverride->empty()) paths.error_ = "data folder given as an empty path";
  if (assetsOverride && assetsOverride->empty()) paths.error_ = "assets folder given as an empty path";
  if (!paths.ok()) return paths;
  const std::filesystem::path home = HomeDir();
  paths.configDir_ = Below(XdgBase(std::getenv("XDG_CONFIG_HOME"), home, ".config"));
  paths.stateDir_ = Below(XdgBase(std::getenv("XDG_STATE_HOME"), home, ".local/state"));

  std::optional<std::filesystem::path> data =
      dataDirOverride ? dataDirOverride : DefaultDataDir(home, paths.error_);
  if (data) data = MakeDataDir(*data, paths.error_);
  if (!data) return paths;
  // A data folder given by hand is a whole profile of its own (a test, a simulation, a second
  // player): its settings and logs live in it too, apart from the user's.
  if (dataDirOverride) {
    paths.configDir_ = *data / "config";
    paths.stateDir_ = *data / "state";
  }

  std::optional<std::filesystem::path> assets;
  if (assetsOverride) {
    if (!IsFolder(*assetsOverride)) {
      paths.error_ = "assets folder not found: " + Log::Quoted(assetsOverride->string());
      return paths;
    }
    assets = assetsOverride;
  } else {
    assets = FindAssets(ExecutableDir().value_or(std::filesystem::path()), SourceAssetsDir());
    if (!assets) {
      paths.error_ = "assets folder not found beside the program, in " + InstalledAssetsFromExe().string() +
                     " from it, or at " + SourceAssetsDir().string() + "; pass --assets DIR";
      return paths;
    }
  }
  std::error_code ignored;
  paths.dataDir_ = std::move(*data);
  paths.assetsDir_ = std::filesystem::absolute(*assets, ignored).lexically_normal();
  return paths;
}

std::optional<std::filesystem::path> AppPaths::ExecutableDir() {
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path path(base);
    SDL_free(base);
    return path;
  }
  std::error_code code;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", code);
  if (code) return std::nullopt;
  return exe.parent_path();
}

std::optional<std::filesystem::path> AppPaths::FindAssets(const std::filesystem::path& exeDir,
                                                          const std::filesystem::path& sourceAssets) {
  // With an empty exeDir the candidates would be relative to the working directory, so they are
  // skipped.
  if (!exeDir.empty()) {
    // A folder beside the program wins over the installed layout. From "/usr/bin",
    // "../share/whirl/assets" is returned as "/usr/share/whirl/assets".
    for (const auto& candidate : {exeDir / "assets", exeDir / InstalledAssetsFromExe()})
      if (IsFolder(candidate)) return candidate.lexically_normal();
  }
  if (!sourceAssets.empty() && IsFolder(sourceAssets)) return sourceAssets;
  return std::nullopt;
}

std::filesystem::path AppPaths::XdgBase(const char* value, const std::filesystem::path& home,
                                        const std::filesystem::path& fallback) {
  if (value && std::filesystem::path(value).is_absolute())
    return std::filesystem::path(value).lexically_normal();
  if (home.empty()) return {};
  return (home / fallback).lexically_normal();
}

std::filesystem::path AppPaths::HomeDir() {
  if (const char* home = std::getenv("HOME"); home && std::filesystem::path(home).is_absolute()) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no size, hence the fixed 16384 bytes.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384u);
  passwd entry{};
  passwd* found = nullptr;
  // A return of 0 with a null `found` means the user has no entry, so both are tested. pw_dir
  // points into `buffer`, which must outlive the copy into `home`.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
    return {};
  const std::filesystem::path home(found->pw_dir);
  return home.is_absolute() ? home : std::filesystem::path();
}

// Both values come from the build: the source tree's folder from src/platform/device, the
// installed layout from cmake/Install.cmake.
std::filesystem::path AppPaths::InstalledAssetsFromExe() { return WHIRL_INSTALLED_ASSETS_FROM_BIN; }

std::filesystem::path AppPaths::SourceAssetsDir() { return WHIRL_SOURCE_ASSETS_DIR; }

}  // namespace whirl
