/*
 * Settles on a folder by probing candidates in order for one marker file, shaders/lit.vert, and
 * taking the first that has it. Find receives the binary's folder as an argument, so the search
 * itself makes no SDL call.
 */
#include "app/AssetFolder.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

namespace whirl {

bool AssetFolder::Holds(const std::filesystem::path& folder) {
  // The error_code overload makes a missing or unreadable folder count as false instead of
  // throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(folder / "shaders" / "lit.vert", ignored);
}

std::optional<std::filesystem::path> AssetFolder::Find(const std::optional<std::filesystem::path>& given,
                                                       const std::filesystem::path& binaryFolder,
                                                       std::string& error) {
  if (given) {
    if (Holds(*given)) return *given;
    error = "'" + given->string() + "' does not hold the game's assets (no shaders/lit.vert)";
    return std::nullopt;
  }
  // With an empty binaryFolder these would become paths relative to the working directory, so they
  // stay unset and the loop skips them.
  std::optional<std::filesystem::path> candidates[] = {
      binaryFolder.empty() ? std::nullopt : std::optional(binaryFolder / "assets"),
      binaryFolder.empty() ? std::nullopt
                           : std::optional(binaryFolder.parent_path() / "share" / "whirl" / "assets"),
#ifdef WHIRL_SOURCE_ASSETS
      std::filesystem::path(WHIRL_SOURCE_ASSETS),
#endif
  };
  for (const auto& candidate : candidates)
    if (candidate && Holds(*candidate)) return candidate;
  error = "cannot find the game's assets; name the folder with --assets DIR";
  return std::nullopt;
}

std::filesystem::path AssetFolder::BinaryFolder() {
  // SDL reads this from the system without starting any of its subsystems.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder(base);
  // The path holds its own copy by now; SDL leaves freeing the string to the caller.
  SDL_free(base);
  return folder;
}

}  // namespace whirl
