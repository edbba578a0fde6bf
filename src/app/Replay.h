// One match kept to be played again: what the game was when the match began (the generator's
// state, the record, the tuning, the clock, where the frame stood between two fixed steps) and
// what the player did in it, frame by frame and fixed step by fixed step (changes only). The
// file is JSON; reading it checks every field, since a replay is a file from outside.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "common/GameMode.h"
#include "platform/time/Time.h"

namespace whirl {

struct Replay {
  /// The layout of the file; a reader takes this one only.
  static constexpr int formatVersion = 1;
  /// Largest file read, and most entries in any of its lists: a match of an hour at 60 frames
  /// a second holds a few hundred thousand.
  static constexpr std::size_t maxBytes = 64u * 1024u * 1024u;
  static constexpr std::size_t maxEntries = 1000000;
  /// Longest name of a clicked button.
  static constexpr std::size_t maxNameLength = 64;

  /// A run of frames of the same length.
  struct Frames {
    std::int64_t count = 0;
    Micros micros = 0;
  };
  /// The player's drive from this fixed step of the match on (steps count from 1).
  struct Drive {
    std::int64_t step = 0;
    bool touching = false;
    glm::vec2 drag{0.0f};
  };
  /// A button clicked on a frame of the match (frames count from 0): before the frame began (a
  /// script's or the autopilot's press) or in it, where the pointer and the keys click.
  struct Click {
    std::int64_t frame = 0;
    bool inFrame = false;
    std::string button;
  };
  /// A key or an interruption that the game reads itself (pausing), on its frame.
  enum class KeyKind { Escape, Pause, Interrupt };
  struct Key {
    std::int64_t frame = 0;
    KeyKind kind = KeyKind::Escape;
  };

  /// The build the match was played on: another physics version plays it otherwise.
  int physics = 0;
  int bullet = 0;
  /// The match's index in the run that played it.
  int match = 0;
  GameMode mode = GameMode::BattleRoyale;
  /// The language table's code ("EN").
  std::string language;
  /// The clock as the match began, microseconds since 1970 UTC, and its zone.
  std::int64_t clock = 0;
  std::string zone;
  /// The generator's state (Random::State) as the match began.
  std::string random;
  /// Game time gathered toward the next fixed step when the match began (Time::fixedLag), and
  /// the fixed steps the menu had shown by then: its stage and its spinner are where they were.
  Micros fixedLag = 0;
  std::int64_t menuSteps = 0;
  /// The arena's obstacle (its index among the arena's parts), or -1 for none.
  int arenaPart = -1;
  /// King of the Hill: game time to the hill's next award (Hill::nextAwardAt).
  Micros hillAward = 0;
  /// The record's opponents and difficulty, as the match read them.
  int opponents = 0;
  int playerCount = 0;
  int difficultyLevel = 1;
  int difficultyExp = 0;
  /// The tuning's and the record's JSON text.
  std::string tuning;
  std::string record;

  std::vector<Frames> frames;
  std::vector<Drive> drive;
  /// The first one began the match.
  std::vector<Click> clicks;
  std::vector<Key> keys;

  /// How many frames the runs hold.
  std::int64_t frameCount() const;
  /// Adds one frame, lengthening the last run when it is as long.
  void AddFrame(Micros micros);
};

/// A replay read from text, or why it was refused.
struct ReplayRead {
  Replay replay;
  /// One sentence naming the first fault; empty when the replay can be played.
  std::string error;

  bool ok() const { return error.empty(); }
};

class ReplayFile {
 public:
  static std::string ToText(const Replay& replay);
  /// Refused: too large, not JSON or nested past a few levels, a missing or mistyped field, a
  /// number out of its range, a list too long or out of order, another format or physics
  /// version, a record or a tuning that the game would not load as it stands.
  static ReplayRead Parse(std::string_view text);
  /// Parse of a file's contents; a file that cannot be read is refused the same way.
  static ReplayRead Load(const std::filesystem::path& path);
};

}  // namespace whirl
