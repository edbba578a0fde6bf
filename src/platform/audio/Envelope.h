// A voice's loudness over its life (ADSR): it rises over `attack`, falls over `decay` to the
// `sustain` level, holds there while the note is held (its gate), and dies over `release` once the
// gate closes, from wherever it stands then. Decay and release are curved like a struck string's
// (quick at first, then landing softly), and the release ends at exactly 0.
#pragma once

#include <cstddef>
#include <span>

namespace whirl {

struct Envelope {
  float attack = 0.001f;  // seconds
  float decay = 0.0f;     // seconds
  float sustain = 1.0f;   // level, 0 to 1
  float release = 0.02f;  // seconds
};

/// Walks an envelope over one gate of `gateFrames`, a run of frames at a time.
class EnvelopeCursor {
 public:
  EnvelopeCursor(const Envelope& envelope, std::size_t gateFrames);

  /// Frames until the level stays at 0: the end of the release, or of the decay when it falls to
  /// a sustain of 0 before the gate closes.
  std::size_t frameCount() const;
  /// Multiplies the next frames by the envelope's level and by a gain that moves in a straight
  /// line from `gain` by `gainStep` a frame, and moves on past them.
  void Apply(std::span<float> samples, float gain, float gainStep);

 private:
  enum class Stage { Attack, Decay, Sustain, Release, Done };

  void Enter(Stage stage);
  /// Frames left in the current stage before it ends or the gate closes.
  std::size_t StageLeft() const;

  std::size_t attackFrames_, decayFrames_, releaseFrames_, gateFrames_;
  float sustain_;
  Stage stage_ = Stage::Attack;
  std::size_t frame_ = 0;       // since the start
  std::size_t stageFrame_ = 0;  // since the stage began
  std::size_t stageFrames_ = 0;
  float stageStep_ = 0.0f;  // 1 / stageFrames_
  float level_ = 0.0f;      // at the last frame applied
  float releaseFrom_ = 0.0f;
};

}  // namespace whirl
