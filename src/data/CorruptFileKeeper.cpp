#include "data/CorruptFileKeeper.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace whirl {

namespace {

namespace fs = std::filesystem;

/// The number at the front of a kept file's suffix ("12-20261223T064546Z"); 0 for a name of
/// another form, so that such a file counts as the oldest.
std::uint64_t Number(std::string_view suffix) {
  const std::size_t dash = suffix.find('-');
  if (dash == 0 || dash == std::string_view::npos) return 0;
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + dash, number);
  return error == std::errc() && end == suffix.data() + dash ? number : 0;
}

struct Kept {
  std::uint64_t number;
  fs::path path;
  bool operator<(const Kept& other) const {
    return number != other.number ? number < other.number : path < other.path;
  }
};

std::vector<Kept> FindKept(const fs::path& folder, const std::string& prefix) {
  std::vector<Kept> found;
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(folder, code)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix))
      found.push_back({Number(std::string_view(name).substr(prefix.size())), entry.path()});
  }
  return found;
}

/// Removes the oldest kept files but never `moved`, which the caller is about to report.
void RemoveOldest(const fs::path& folder, const std::string& prefix, const fs::path& moved) {
  std::vector<Kept> others = FindKept(folder, prefix);
  std::erase_if(others, [&](const Kept& k) { return k.path == moved; });
  if (others.size() < static_cast<std::size_t>(CorruptFileKeeper::kept)) return;
  std::sort(others.begin(), others.end());
  std::error_code code;
  for (std::size_t i = 0; i + CorruptFileKeeper::kept - 1 < others.size(); ++i) {
    // remove, not remove_all: a folder someone put in the file's place is left alone.
    if (!fs::remove(others[i].path, code))
      Log::Warn("Data", "Could not remove the old kept file {}: {}", Log::Quoted(others[i].path.string()),
                code.message());
  }
}

}  // namespace

std::optional<fs::path> CorruptFileKeeper::MoveAside(const fs::path& file, date::sys_seconds now,
                                                     std::string& error, FileSystemCalls& calls) {
  const fs::path folder = file.parent_path();
  const std::string prefix = file.filename().string() + ".corrupt-";
  const std::string stamp = date::format("%Y%m%dT%H%M%SZ", now);
  std::uint64_t number = 1;
  for (const Kept& k : FindKept(folder, prefix)) number = std::max(number, k.number + 1);
  fs::path target = folder / (prefix + std::to_string(number) + "-" + stamp);
  std::error_code code;
  // Only a name someone made by hand can be taken; rename would replace it.
  while (fs::exists(fs::symlink_status(target, code)))
    target = folder / (prefix + std::to_string(++number) + "-" + stamp);
  if (calls.Rename(file.c_str(), target.c_str()) != 0) {
    error = std::generic_category().message(errno);
    return std::nullopt;
  }
  RemoveOldest(folder, prefix, target);
  return target;
}

}  // namespace whirl
