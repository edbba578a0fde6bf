#include "platform/device/AppPaths.h"

#include <system_error>

#include <SDL.h>

namespace whirl {

namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

std::optional<std::filesystem::path> SdlPrefPath(std::string& error) {
  char* path = SDL_GetPrefPath(AppPaths::organization, AppPaths::application);
  if (!path) {
    error = std::string("no per-user data folder: ") + SDL_GetError();
    return std::nullopt;
  }
  std::filesystem::path result(path);
  SDL_free(path);
  return result;
}

std::optional<std::filesystem::path> MakeDataDir(const std::filesystem::path& path, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(path, code);
  if (code || !IsFolder(path)) {
    error = "data folder " + path.string() + " cannot be created: " +
            (code ? code.message() : std::string("a file of that name is in the way"));
    return std::nullopt;
  }
  return std::filesystem::absolute(path, code).lexically_normal();
}

}  // namespace

AppPaths AppPaths::Resolve(const std::filesystem::path& dataDirOverride,
                           const std::filesystem::path& assetsOverride) {
  AppPaths paths;
  std::optional<std::filesystem::path> data =
      dataDirOverride.empty() ? SdlPrefPath(paths.error_) : std::optional(dataDirOverride);
  if (data) data = MakeDataDir(*data, paths.error_);
  if (!data) return paths;

  std::optional<std::filesystem::path> assets;
  if (!assetsOverride.empty()) {
    if (!IsFolder(assetsOverride)) {
      paths.error_ = "assets folder not found: " + assetsOverride.string();
      return paths;
    }
    assets = assetsOverride;
  } else {
    assets = FindAssets(ExecutableDir().value_or(std::filesystem::path()), SourceAssetsDir());
    if (!assets) {
      paths.error_ = "assets folder not found beside the program, in ../share/whirl, or at " +
                     SourceAssetsDir().string() + "; pass --assets DIR";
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
  if (!exeDir.empty()) {
    for (const auto& candidate : {exeDir / "assets", exeDir / ".." / "share" / "whirl" / "assets"})
      if (IsFolder(candidate)) return candidate.lexically_normal();
  }
  if (!sourceAssets.empty() && IsFolder(sourceAssets)) return sourceAssets;
  return std::nullopt;
}

std::filesystem::path AppPaths::SourceAssetsDir() { return WHIRL_SOURCE_ASSETS_DIR; }

}  // namespace whirl
