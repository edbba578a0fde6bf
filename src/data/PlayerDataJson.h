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

/// A stored number outside the range the game can add to, and the value read in its place.
struct ClampedValue {
  /// The key in messages ("tournamentData.participated").
  std::string key;
  int stored = 0;
  int used = 0;

  bool operator==(const ClampedValue&) const = default;
};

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
  /// Numbers read as the nearest end of their range, in the record's order.
  std::vector<ClampedValue> clampedValues;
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
  /// display name that breaks the DisplayName rule becomes its fallback, a date-time that does
  /// not parse reads as empty, and a count the game adds to reads as the nearest end of its range
  /// (counts 0 to INT_MAX, the level 0 to PlayerData::maxLevel, the rounds left 0 to 4). Unknown
  /// keys are ignored.
  static PlayerDataParse Parse(std::string_view text);
};

}  // namespace whirl
