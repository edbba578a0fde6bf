// Writes down each match a game plays, as a Replay: on the click that takes the game out of the
// menu it takes what the match will read (the generator, the record, the tuning, the clock, where
// the frame stands between fixed steps), then every frame's length, the player's drive at each
// fixed step, the clicks and the pause keys, until the game is back in the menu.
#pragma once

#include <optional>
#include <string>

#include "app/Replay.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class Button;
class Scene;

class ReplayRecorder {
 public:
  /// Listens to the game built in `scene` (one recorder at a time); `tuning` is the tuning's
  /// JSON text the game was built with.
  ReplayRecorder(Scene& scene, std::string tuning);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  /// Call before every frame and after it. AfterFrame returns the replay of a match on the frame
  /// that brought the game back to the menu.
  void BeforeFrame();
  std::optional<Replay> AfterFrame();
  /// A match is being written down.
  bool recording() const { return recording_; }

 private:
  void Clicked(const Button& button);
  /// What the match will read, taken just before the click that may begin it.
  void TakeStart();
  void Begin();
  /// Notes the tick of a new player's spinner, between frames or after one.
  void NotePlayer();

  Scene& scene_;
  std::string tuning_;
  int matches_ = 0;
  bool inFrame_ = false;
  /// A click in the menu has taken the start; it begins a match if the game leaves the menu.
  std::optional<Replay> pending_;
  bool pendingInFrame_ = false;
  bool recording_ = false;
  Replay replay_;
  std::int64_t frame_ = 0;
  /// The tick the match began after; its steps count from it.
  std::int64_t startTick_ = 0;
  /// The tick at which the player's spinner last came (on the menu's stage before a match).
  std::int64_t menuTick_ = 0;
  ObjectId playerId_;
  Replay::Drive drive_;
};

}  // namespace whirl
