/*
 * Converts note names to MIDI numbers by strict parsing, and those numbers to frequencies.
 */
#include "platform/audio/NoteName.h"

#include <cmath>

namespace whirl {

std::optional<int> NoteName::Parse(std::string_view name) {
  // Semitones of C D E F G A B above C.
  constexpr int letters[] = {9, 11, 0, 2, 4, 5, 7};
  if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') return std::nullopt;
  int semitone = letters[name.front() - 'A'];
  name.remove_prefix(1);
  if (name.front() == '#' || name.front() == 'b') {
    semitone += name.front() == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  const bool below = !name.empty() && name.front() == '-';
  if (below) name.remove_prefix(1);
  // The size test comes first, as a name like "C#" has nothing left to read here.
  if (name.size() != 1 || name.front() < '0' || name.front() > '9' || (below && name.front() != '1'))
    return std::nullopt;
  const int octave = below ? -1 : name.front() - '0';
  const int number = (octave + 1) * 12 + semitone;
  // "Bb5" gives 6 * 12 + 10 = 82, but "Cb-1" falls to -1 and "G#9" reaches 128.
  if (number < 0 || number > 127) return std::nullopt;
  return number;
}

float NoteName::Frequency(int midiNumber) {
  return 440.0f * std::exp2(static_cast<float>(midiNumber - 69) / 12.0f);
}

}  // namespace whirl
