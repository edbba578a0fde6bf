// Plays a Replay into a game that has booted to its menu: it puts back what the match read as it
// began (the generator, the clock, the difficulty, where the frame stood between fixed steps),
// makes the click that began it, and then gives each frame its recorded length, its clicks and
// keys, and the player's spinner its recorded drive at every fixed step. The record and the tuning
// are the game's to load before (see PlayReplay).
#pragma once

#include <cstdint>
#include <string>

#include "app/Replay.h"

namespace whirl {

class Scene;
class ReplayFeed;

class ReplayPlayer {
 public:
  /// Steers the game in `scene` (one player at a time); `replay` must outlive it.
  ReplayPlayer(Scene& scene, const Replay& replay);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  /// The fixed steps the menu is to show, from the frame it first showed on, before LeadIn: those
  /// it had shown when the match began, less those of the match's first frame that came before.
  std::int64_t MenuSteps() const;
  /// Game seconds of a frame to run before the match's first, so that its fixed steps fall where
  /// they fell; 0 when none is needed. Call once, in the menu, before the first BeforeFrame.
  double LeadIn() const;
  /// Feeds the coming frame's clicks and keys; returns the seconds it is to take.
  double BeforeFrame();
  /// Call after each frame that BeforeFrame fed.
  void AfterFrame() {
    ++frame_;
    feeding_ = false;
  }
  /// Every frame of the replay has been fed.
  bool done() const { return frame_ >= total_ || !error_.empty(); }
  /// Why the playback stopped early: a click the game did not offer (another build's screens).
  const std::string& error() const { return error_; }

 private:
  /// Puts back what the match read as it began, then makes the clicks that began it.
  void Begin();
  void Press(bool inFrame);

  Scene& scene_;
  const Replay& replay_;
  ReplayFeed* feed_ = nullptr;
  std::int64_t total_ = 0;
  std::int64_t frame_ = 0;  // the coming frame, or the running one
  std::size_t run_ = 0;
  std::int64_t inRun_ = 0;
  std::size_t click_ = 0;
  std::size_t key_ = 0;
  std::size_t drive_ = 0;
  std::int64_t startTick_ = 0;
  bool begun_ = false;
  /// Between BeforeFrame and AfterFrame: the frame running is the replay's.
  bool feeding_ = false;
  /// The key fed down before the last frame, to let go before the next.
  int keyDown_ = -1;
  std::string error_;
};

}  // namespace whirl
