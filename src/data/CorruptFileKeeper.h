// Keeps a save file that could not be loaded instead of losing it: it is moved aside under a
// numbered, dated name, so that the game can go on from another source and the player's data can
// still be looked at or recovered by hand. Only the newest few are kept, so a file that breaks at
// every start cannot fill the disk.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <date/date.h>

#include "platform/files/FileSystemCalls.h"

namespace whirl {

class CorruptFileKeeper {
 public:
  /// Files kept aside per original name; older ones are removed.
  static constexpr int kept = 3;

  /// Moves `file` to "<name>.corrupt-<n>-<UTC time as 20261223T064546Z>" in its folder, where n
  /// is one more than the highest number kept so far, then removes all but the newest `kept` of
  /// that name. Newest means highest number: the clock only makes the name readable, so a clock
  /// set back never puts the file just moved among the ones removed. Returns the new path, or
  /// nothing when the move failed (`error` then says why; the file is where it was).
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                        date::sys_seconds now, std::string& error,
                                                        FileSystemCalls& calls = FileSystemCalls::System());
};

}  // namespace whirl
