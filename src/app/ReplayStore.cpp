/*
 * Files finished matches on disk under rising numbers and thins out the old ones.
 * ReplayKeeper::AfterFrame takes each replay the recorder gives back and writes it either through
 * a ReplayStore or into a plain folder. The store keeps no index in memory: each call reads the
 * numbers back from the file names, so NameOf and NumberOf must agree on the format. A replay
 * whose own clicks include the keep button is moved to the kept folder straight after it is
 * written.
 */
#include "app/ReplayStore.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "content/TuningAsset.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"
#include "ui/KeepReplayButton.h"

namespace whirl {

namespace {

/// The player pressed the end or defeat screen's "Keep replay" in this match.
bool AskedToKeep(const Replay& replay) {
  return std::any_of(replay.clicks.begin(), replay.clicks.end(),
                     [](const Replay::Click& click) { return click.button == KeepReplayButton::objectName; });
}

constexpr std::string_view prefix = "replay-";
constexpr std::string_view suffix = ".json";

// Six digits are the least, not the most: 42 gives replay-000042.json and 1000000 gives
// replay-1000000.json.
std::string NameOf(std::uint64_t number) { return fmt::format("replay-{:06d}.json", number); }

std::string ShippedTuning(const std::filesystem::path& assetsDir) {
  return TextFile::ReadAsset(assetsDir, TuningAsset::fileName).text;
}

}  // namespace

ReplayStore::ReplayStore(const std::filesystem::path& dataDir) : folder_(dataDir / "replays") {}

std::optional<std::uint64_t> ReplayStore::NumberOf(std::string_view name) {
  // The name must be longer than prefix and suffix together, so "replay-.json", exactly 12
  // characters, is turned away before the digits are cut out.
  if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - suffix.size()) != suffix)
    return std::nullopt;
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // Eighteen digits stay below the limit of 64 bits, so stoull cannot overflow. As only digits may
  // stand in the middle, an accepted name holds no path separator and MarkKept stays within its
  // folders.
  if (digits.size() < 6 || digits.size() > 18 ||
      digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  return std::stoull(std::string(digits));
}

// A folder that does not exist yet gives an empty list, as the error code ends the loop before its
// first turn. Directory order is unspecified, hence the sort that lets callers take back() as the
// highest.
std::vector<std::uint64_t> ReplayStore::Numbers(const std::filesystem::path& folder) const {
  std::vector<std::uint64_t> numbers;
  std::error_code failed;
  for (std::filesystem::directory_iterator it(folder, failed), end; !failed && it != end;
       it.increment(failed))
    if (const auto number = NumberOf(it->path().filename().string()); number && it->is_regular_file(failed))
      numbers.push_back(*number);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::optional<std::string> ReplayStore::Add(const Replay& replay, std::string& error) {
  std::error_code failed;
  std::filesystem::create_directories(folder_, failed);
  if (failed) {
    error = fmt::format("the folder {} could not be made: {}", folder_.string(), failed.message());
    return std::nullopt;
  }
  std::vector<std::uint64_t> recent = Numbers(folder_);
  const std::vector<std::uint64_t> kept = Numbers(keptFolder());
  // Kept replays count as well, or a number would be used twice once the newest had been moved
  // away: with 41 the highest recent and 42 kept, the next is 43.
  const std::uint64_t last = std::max(recent.empty() ? 0 : recent.back(), kept.empty() ? 0 : kept.back());
  const std::string name = NameOf(last + 1);
  if (const AtomicWriteResult written = AtomicFile::Write(folder_ / name, ReplayFile::ToText(replay));
      !written.ok()) {
    error = written.error;
    return std::nullopt;
  }
  recent.push_back(last + 1);
  // Runs only after the new file is written, so a failed write costs no older replay. With 21
  // numbers only index 0 goes, since 0 + 20 < 21 but 1 + 20 is not. Adding on the left avoids an
  // unsigned subtraction below zero for short lists.
  for (std::size_t i = 0; i + recentCount < recent.size(); ++i)
    std::filesystem::remove(folder_ / NameOf(recent[i]), failed);
  return name;
}

std::string ReplayStore::MarkKept(std::string_view name) {
  if (!NumberOf(name)) return fmt::format("{} is not the name of a replay", Log::Quoted(name));
  std::error_code failed;
  std::filesystem::create_directories(keptFolder(), failed);
  // The move takes the replay out of the recent folder, so it no longer counts towards
  // recentCount. A folder that could not be made skips the move and shares the message below.
  if (!failed) std::filesystem::rename(folder_ / name, keptFolder() / name, failed);
  if (failed) return fmt::format("the replay {} could not be kept: {}", Log::Quoted(name), failed.message());
  return {};
}

std::vector<std::string> ReplayStore::Recent() const {
  std::vector<std::string> names;
  for (const std::uint64_t number : Numbers(folder_)) names.push_back(NameOf(number));
  return names;
}

ReplayKeeper::ReplayKeeper(Scene& scene, const std::filesystem::path& assetsDir, std::filesystem::path folder)
    : recorder_(scene, ShippedTuning(assetsDir)), folder_(std::move(folder)) {}

ReplayKeeper::ReplayKeeper(Scene& scene, const std::filesystem::path& assetsDir, ReplayStore store)
    : recorder_(scene, ShippedTuning(assetsDir)), store_(std::move(store)) {}

// Does nothing on frames that end no match. lastFile_ changes only when a file was written, so
// after a failed write it still names the one before.
void ReplayKeeper::AfterFrame() {
  std::optional<Replay> replay = recorder_.AfterFrame();
  if (!replay) return;
  std::string error;
  if (store_) {
    if (std::optional<std::string> name = store_->Add(*replay, error)) {
      lastFile_ = std::move(*name);
      // A replay that was written but could not be moved also counts as failed, though it remains
      // among the recent ones.
      if (AskedToKeep(*replay)) error = store_->MarkKept(lastFile_);
    }
  } else {
    std::error_code failed;
    std::filesystem::create_directories(folder_, failed);
    // Named by the match's index in this recorder, so index 3 gives match-0003.json.
    const std::string name = fmt::format("match-{:04d}.json", replay->match);
    if (const AtomicWriteResult written = AtomicFile::Write(folder_ / name, ReplayFile::ToText(*replay));
        written.ok())
      lastFile_ = name;
    else
      error = written.error;
  }
  if (error.empty()) return;
  ++failed_;
  Log::Error("Replay", "The match's replay was not kept: {}", error);
}

}  // namespace whirl
