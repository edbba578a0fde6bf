// Where a game keeps its replays: the folder replays/ under the data folder holds the last 20
// matches, the oldest removed as a new one comes, and replays/kept/ those the player marked to
// keep for good. File names are the game's own (replay-000042.json, counting up), never taken
// from a file's contents. ReplayKeeper records a game's matches into a store or a plain folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Replay.h"
#include "app/ReplayRecorder.h"

namespace whirl {

class Scene;

class ReplayStore {
 public:
  /// Replays kept before the oldest goes.
  static constexpr std::size_t recentCount = 20;

  explicit ReplayStore(const std::filesystem::path& dataDir);

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path keptFolder() const { return folder_ / "kept"; }

  /// Writes `replay` as the newest, then removes the oldest beyond recentCount. Returns its file
  /// name, or nothing with `error` set.
  std::optional<std::string> Add(const Replay& replay, std::string& error);
  /// Moves the replay of that name (as Add returned it) to the kept ones, which are never removed.
  /// Returns "" or why it could not.
  std::string MarkKept(std::string_view name);
  /// The names of the recent replays, oldest first.
  std::vector<std::string> Recent() const;

  /// The number in a name the store gives; nothing for any other name.
  static std::optional<std::uint64_t> NumberOf(std::string_view name);

 private:
  std::vector<std::uint64_t> Numbers(const std::filesystem::path& folder) const;

  std::filesystem::path folder_;
};

class ReplayKeeper {
 public:
  /// Into `folder` (made if missing), as match-0000.json on by the match's index: `simulate`.
  ReplayKeeper(Scene& scene, const std::filesystem::path& assetsDir, std::filesystem::path folder);
  /// Into the data folder's store.
  ReplayKeeper(Scene& scene, const std::filesystem::path& assetsDir, ReplayStore store);

  /// Around every frame of the game.
  void BeforeFrame() { recorder_.BeforeFrame(); }
  void AfterFrame();

  /// Replays that could not be written (each said in the log).
  int failed() const { return failed_; }
  /// The file the last match went to: what the end screen marks to keep.
  const std::string& lastFile() const { return lastFile_; }

 private:
  ReplayRecorder recorder_;
  std::optional<ReplayStore> store_;
  std::filesystem::path folder_;
  std::string lastFile_;
  int failed_ = 0;
};

}  // namespace whirl
