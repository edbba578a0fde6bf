// One layer of a sound or of an instrument: a waveform through an envelope, with its pitch,
// loudness and filters swept over its life. In a sound the pitch is in Hz and the layer holds
// its own gate (`length`); in an instrument the pitch is a multiple of the note's frequency and
// the note gives the gate.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/Envelope.h"
#include "platform/audio/Sweep.h"
#include "platform/audio/Waveform.h"

namespace whirl {

/// A periodic wobble: vibrato (depth in semitones) or tremolo (depth as a share of the level).
struct Wobble {
  float rate = 0.0f;  // Hz
  float depth = 0.0f;

  bool on() const { return rate > 0.0f && depth > 0.0f; }
};

/// Copies of the layer one after another: an arpeggio (a pitch for each), an echo (the same
/// pitch, fading), or a rattle.
struct VoiceSteps {
  float every = 0.0f;  // seconds from one copy's start to the next
  /// One copy for each, transposed by that many semitones.
  std::vector<float> semitones{0.0f};
  /// Each copy's level against the one before.
  float fade = 1.0f;
};

struct VoiceRecipe {
  Waveform waveform = Waveform::Sine;
  float pulseWidth = 0.5f;
  /// Frequency, or the noise's rate of new values (0 for white noise).
  Sweep pitch = Sweep::Steady(1.0f);
  Wobble vibrato;
  /// A level that multiplies the envelope, 1 when it does not move.
  Sweep volume = Sweep::Steady(1.0f);
  Wobble tremolo;
  /// Cut-offs in Hz; 0 leaves the filter out.
  Sweep lowPass = Sweep::Steady(0.0f);
  Sweep highPass = Sweep::Steady(0.0f);
  Envelope envelope;
  float gain = 1.0f;
  /// Seconds from the sound's (or the note's) start to the layer's.
  float start = 0.0f;
  /// Seconds the gate stays open (sounds only).
  float length = 0.1f;
  VoiceSteps steps;
  std::uint32_t seed = 1;
};

}  // namespace whirl
