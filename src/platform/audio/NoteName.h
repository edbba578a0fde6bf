// Note names as musicians write them ("C4", "F#3", "Bb2": a letter, an optional sharp or flat,
// an octave from -1 to 9, where C4 is middle C) and their MIDI numbers and frequencies.
#pragma once

#include <optional>
#include <string_view>

namespace whirl {

namespace NoteName {

/// The MIDI number of `name` (0 to 127), or nothing for anything else.
std::optional<int> Parse(std::string_view name);
/// Equal temperament, A4 (69) at 440 Hz.
float Frequency(int midiNumber);

}  // namespace NoteName

}  // namespace whirl
