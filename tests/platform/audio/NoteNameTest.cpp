/*
 * Pins which note names parse and to what number, and what frequency a number has.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/audio/NoteName.h"

namespace whirl {
namespace {

TEST(NoteName, ReadsLetterAccidentalAndOctave) {
  // The octave digit belongs to the letter, before the accidental moves it: B#3 is 59 + 1 = 60,
  // Cb4 is 60 - 1 = 59.
  const std::pair<std::string_view, int> names[] = {
      {"C4", 60},  {"A4", 69}, {"C#4", 61}, {"Db4", 61}, {"B3", 59}, {"Cb4", 59},
      {"B#3", 60}, {"E2", 40}, {"C-1", 0},  {"G9", 127}, {"A0", 21},
  };
  for (const auto& [name, number] : names) EXPECT_EQ(NoteName::Parse(name), std::optional(number)) << name;
}

TEST(NoteName, RefusesAnythingElse) {
  // G#9 would be 128 and Cb-1 would be -1, each one step outside 0 to 127.
  for (const std::string_view name :
       {"", "C", "H2", "c4", "C#", "C10", "C4x", "G#9", "Cb-1", "C-2", "C##4", "#4", "C 4"})
    EXPECT_EQ(NoteName::Parse(name), std::nullopt) << '"' << name << '"';
}

TEST(NoteName, FrequenciesAreEqualTempered) {
  EXPECT_FLOAT_EQ(NoteName::Frequency(69), 440.0f);
  EXPECT_FLOAT_EQ(NoteName::Frequency(57), 220.0f);
  EXPECT_NEAR(NoteName::Frequency(60), 261.626f, 0.001f);
}

}  // namespace
}  // namespace whirl
