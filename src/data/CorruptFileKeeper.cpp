#include "data/CorruptFileKeeper.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace whirl {

namespace {

namespace fs = std::filesystem;

/// Orders kept files by their time, then by the number added for a taken name.
std::pair<std::string, int> AgeKey(std::string_view suffix) {
  const std::size_t dash = suffix.find('-');
  if (dash == std::string_view::npos) return {std::string(suffix), 1};
  int number = 0;
  std::from_chars(suffix.data() + dash + 1, suffix.data() + suffix.size(), number);
  return {std::string(suffix.substr(0, dash)), number};
}

void RemoveOldest(const fs::path& folder, const std::string& prefix) {
  std::vector<std::pair<std::pair<std::string, int>, fs::path>> found;
  std::error_code code;
  for (const auto& entry : fs::directory_iterator(folder, code)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix))
      found.emplace_back(AgeKey(std::string_view(name).substr(prefix.size())), entry.path());
  }
  if (found.size() <= static_cast<std::size_t>(CorruptFileKeeper::kept)) return;
  std::sort(found.begin(), found.end());
  for (std::size_t i = 0; i + CorruptFileKeeper::kept < found.size(); ++i) {
    // remove, not remove_all: a folder someone put in the file's place is left alone.
    if (!fs::remove(found[i].second, code))
      Log::Warn("Data", "Could not remove the old kept file {}: {}", found[i].second.string(),
                code.message());
  }
}

}  // namespace

std::optional<fs::path> CorruptFileKeeper::MoveAside(const fs::path& file, date::sys_seconds now,
                                                     std::string& error) {
  const fs::path folder = file.parent_path();
  const std::string prefix = file.filename().string() + ".corrupt-";
  const std::string stamp = date::format("%Y%m%dT%H%M%SZ", now);
  fs::path target = folder / (prefix + stamp);
  std::error_code code;
  for (int n = 2; fs::exists(fs::symlink_status(target, code)); ++n)
    target = folder / (prefix + stamp + "-" + std::to_string(n));
  fs::rename(file, target, code);
  if (code) {
    error = code.message();
    return std::nullopt;
  }
  RemoveOldest(folder, prefix);
  return target;
}

void CorruptFileKeeper::RemoveStaleTemporaries(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".tmp-";
  std::error_code code;
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), code)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.starts_with(prefix) && entry.is_regular_file(code))
      stale.push_back(entry.path());
  }
  for (const fs::path& path : stale) fs::remove(path, code);
}

}  // namespace whirl
