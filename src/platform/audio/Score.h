// A piece of looping music as data: instruments made of synth layers, and stems (layers of the
// arrangement a player fades in and out, all as long as the loop) made of tracks of notes. Times
// are in beats; the loop is `bars` bars long.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/VoiceRecipe.h"

namespace whirl {

struct ScoreNote {
  /// MIDI note number: 60 is middle C (C4), 69 the A of 440 Hz.
  int pitch = 69;
  double start = 0.0;   // beats into the track's pattern
  double length = 1.0;  // beats the note is held
  float velocity = 1.0f;
};

/// Layers whose pitch is a multiple of the note's frequency; the note holds their gate.
struct Instrument {
  std::vector<VoiceRecipe> layers;
};

/// Notes for one instrument. The notes form a pattern of `every` beats that repeats to the loop's
/// end, the n-th time transposed by `transpose[n]` semitones (the list repeats when it runs out),
/// so a riff can follow the chords.
struct ScoreTrack {
  std::size_t instrument = 0;  // into Score::instruments
  float gain = 1.0f;
  /// -1 is all left, 1 all right (equal power).
  float pan = 0.0f;
  /// Beats of the pattern; 0 for the whole loop.
  double every = 0.0;
  std::vector<int> transpose{0};
  std::vector<ScoreNote> notes;
};

struct ScoreStem {
  std::string name;
  std::vector<ScoreTrack> tracks;
};

struct Score {
  double tempo = 120.0;  // beats a minute
  int beatsPerBar = 4;
  int bars = 8;
  /// The peak of all stems played together, above 0 and at most 1.
  float peak = 0.8f;
  std::vector<Instrument> instruments;
  std::vector<ScoreStem> stems;

  double beats() const { return static_cast<double>(beatsPerBar) * bars; }
  double secondsPerBeat() const { return 60.0 / tempo; }
};

}  // namespace whirl
