// The save file's text form of the player record: one JSON object without indentation, keys in
// the record's field order. Reading checks everything a damaged or hostile file could get wrong,
// so that what is loaded is always a record the game can run on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerData.h"

namespace whirl {

/// The outcome of PlayerDataJson::Parse.
struct PlayerDataParse {
  /// The record; nothing when the text is refused.
  std::optional<PlayerData> record;
  /// Why the text was refused (one clause: "not valid JSON at byte 12"); empty when accepted.
  std::string problem;
  /// The stored display name broke the DisplayName rule and was replaced by its fallback.
  bool displayNameReplaced = false;
  /// Keys of stored date-times that did not parse and were read as empty ("nextDay").
  std::vector<std::string> clearedDates;
};

class PlayerDataJson {
 public:
  /// Largest save file read; a record of every skin is a few KiB.
  static constexpr std::size_t maxBytes = 256 * 1024;
  /// Deepest nesting of objects and lists accepted; the record itself goes three deep.
  static constexpr int maxDepth = 8;

  /// The record as the save file holds it.
  static std::string ToText(const PlayerData& record);

  /// Reads a save file's text. Refused: more than maxBytes, not JSON (broken UTF-8 included),
  /// nesting past maxDepth, not an object, a known key whose value has another JSON type, an
  /// integer outside 32 bits. Accepted with repairs: a key that is missing keeps its default, a
  /// display name that breaks the DisplayName rule becomes its fallback, and a date-time that does
  /// not parse reads as empty. Unknown keys are ignored.
  static PlayerDataParse Parse(std::string_view text);
};

}  // namespace whirl
