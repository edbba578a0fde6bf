// Watches one match of a simulation frame by frame and writes down what happened to each spinner:
// its behaviour, placing, experience (and the hill's part of it), and the breaks it caused, and in
// Crown each new King. A spinner that comes back (Crown) keeps its line; the record is finished
// when the end or defeat screen shows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/GameMode.h"
#include "platform/scene/ObjectRef.h"
#include "spinners/Spinner.h"

namespace whirl {

class Scene;

struct SpinnerResult {
  std::string name;
  bool player = false;
  Spinner::AIType aiType = Spinner::AIType::aggresive;
  Spinner::AIType baseType = Spinner::AIType::aggresive;
  /// The placing recorded when it broke; 0 for a spinner that never broke.
  int rank = 0;
  int kills = 0;
  int experience = 0;
  /// King of the Hill: the part of the experience the hill awarded.
  int hillExperience = 0;
};

/// Crown: a spinner that became King.
struct KingChange {
  /// Game seconds from the start of play.
  double seconds = 0.0;
  std::string name;
  bool player = false;
};

struct MatchResult {
  int index = 0;
  GameMode mode = GameMode::BattleRoyale;
  /// Game seconds from the start of play to the end or defeat screen.
  double gameSeconds = 0.0;
  bool playerWon = false;
  int playerRank = 0;
  int playerKills = 0;
  /// The record's coins after the match's Continue less those when it began: what the match paid.
  int coinsEarned = 0;
  /// The spinner the end screen names; none when the player went out before the end.
  std::optional<SpinnerResult> winner;
  /// The player first, then the opponents in the order they joined.
  std::vector<SpinnerResult> spinners;
  /// Crown: every spinner that took the crown, in order.
  std::vector<KingChange> kingChanges;
};

class SimulateRecorder {
 public:
  /// Call after every frame. Returns true on the frame the match's end or defeat screen first
  /// shows; the match is then in `result()` until the next match starts.
  bool AfterFrame(Scene& scene);
  const MatchResult& result() const { return result_; }
  /// The record's coins as the last match began.
  int coinsAtStart() const { return coinsAtStart_; }

 private:
  struct Line {
    SpinnerResult result;
    Ref<Spinner> current;
    /// The current body's break was already credited to its killer.
    bool breakCounted = false;
  };

  void Begin(const Scene& scene);
  void Observe(Spinner& spinner);
  void WatchTheCrown(const Scene& scene);
  Line* LineOf(const Spinner* spinner);
  void Finish(const Scene& scene);

  std::vector<Line> lines_;
  /// Each line's current body, so that finding a spinner's line does not walk them all.
  std::unordered_map<const Spinner*, std::size_t> lineOf_;
  /// The lines of each name, the opponents' and the player's apart, in order: a body without a
  /// line of its own (a broken one, every frame until the match ends) looks only through these.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::vector<std::size_t>, NameHash, std::equal_to<>> linesNamed_[2];
  MatchResult result_;
  int matches_ = 0;
  int coinsAtStart_ = 0;
  bool inMatch_ = false;
  /// A match was recorded and the game has not been back to the menu since: in Battle Royale
  /// the others play on behind the defeat screen.
  bool recorded_ = false;
  double startTime_ = 0.0;
  /// The King seen after the last frame; empty while the crown lies free.
  Ref<Spinner> king_;
};

}  // namespace whirl
