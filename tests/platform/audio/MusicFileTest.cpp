/*
 * Checks how MusicFile turns JSON text into scores and what it says about text it cannot use. The
 * tests pass inline JSON, partly built from shared instruments, to MusicFile::Parse with a quoted
 * file name, then compare the themes and problems that come back. They hold it to one rule: a bad
 * theme or instrument costs only itself and what plays it, with one exact sentence for each thing
 * left out. The last test goes through MusicFile::Load, which finds the file under an assets
 * folder and also logs its problem.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../files/TempFolder.h"
#include "platform/audio/MusicFile.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Carries its own quotation marks, as Parse puts the name into its messages just as given.
constexpr const char* file = "\"music.json\"";

// A fragment without outer braces, which WithThemes() supplies. "bass" stands before "hat" so that
// a theme playing them the other way round shows which order the score takes.
constexpr const char* instruments = R"("instruments": {
  "bass": {"about": "round",
           "layers": [{"waveform": "saw", "pitch": {"from": 2, "to": 1, "time": 0.05}, "lowPass": 900}]},
  "hat": {"layers": [{"waveform": "noise", "highPass": 6000}]}})";

std::string WithThemes(const std::string& themes) {
  return std::string("{") + instruments + ", \"themes\": {" + themes + "}}";
}

TEST(MusicFile, ReadsAThemeIntoAScore) {
  const MusicFileResult result = MusicFile::Parse(WithThemes(R"(
    "menu": {"tempo": 96, "beatsPerBar": 3, "bars": 4, "peak": 0.6, "stems": [
      {"name": "base", "tracks": [
        {"instrument": "hat", "gain": 0.3, "pan": 0.5, "every": 1, "notes": [["C6", 0.5, 0.25]]},
        {"instrument": "bass", "every": 6, "transpose": [0, -2],
         "notes": [["A2", 0, 1.5, 0.9], ["E3", 3, 1]]}]},
      {"name": "more", "tracks": [{"instrument": "hat", "notes": [["C6", 11, 0.5]]}]}]})"),
                                                  file);
  // Checked before themes.at(), so that text that does not load shows its problems instead of a
  // thrown exception.
  ASSERT_THAT(result.problems, ElementsAre());
  ASSERT_EQ(result.themes.count("menu"), 1u);
  const Score& score = result.themes.at("menu");
  EXPECT_EQ(score.tempo, 96.0);
  EXPECT_EQ(score.beatsPerBar, 3);
  EXPECT_EQ(score.bars, 4);
  EXPECT_EQ(score.peak, 0.6f);
  // Only the instruments the theme plays, in the order it first plays them.
  ASSERT_EQ(score.instruments.size(), 2u);
  // "hat" plays first in the theme, so it becomes 0 and "bass" 1, the reverse of the file's order;
  // the tracks refer to instruments by these indices.
  EXPECT_EQ(score.instruments[0].layers[0].waveform, Waveform::Noise);
  EXPECT_EQ(score.instruments[1].layers[0].pitch.from, 2.0f);
  ASSERT_EQ(score.stems.size(), 2u);
  EXPECT_EQ(score.stems[1].name, "more");
  const ScoreTrack& hat = score.stems[0].tracks[0];
  EXPECT_EQ(hat.instrument, 0u);
  EXPECT_EQ(hat.gain, 0.3f);
  EXPECT_EQ(hat.pan, 0.5f);
  EXPECT_EQ(hat.every, 1.0);
  // The track gives no "transpose", and the default is a single shift of 0.
  EXPECT_THAT(hat.transpose, ElementsAre(0));
  const ScoreTrack& bass = score.stems[0].tracks[1];
  EXPECT_EQ(bass.instrument, 1u);
  EXPECT_THAT(bass.transpose, ElementsAre(0, -2));
  ASSERT_EQ(bass.notes.size(), 2u);
  // A2 is 45 because C-1 is 0 and each octave adds 12: (2 + 1) * 12 + 9.
  EXPECT_EQ(bass.notes[0].pitch, 45);
  EXPECT_EQ(bass.notes[0].length, 1.5);
  EXPECT_EQ(bass.notes[0].velocity, 0.9f);
  EXPECT_EQ(bass.notes[1].start, 3.0);
  // The note has no fourth item, so its velocity falls back to full.
  EXPECT_EQ(bass.notes[1].velocity, 1.0f);
  // Without "every" the pattern spans 4 bars of 3 beats, which leaves room for its note at beat
  // 11.
  EXPECT_EQ(score.stems[1].tracks[0].every, 12.0);  // the whole loop
}

struct BadTheme {
  // Also becomes the end of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  const char* theme;    // the theme "bad"
  const char* problem;  // after "<file>: theme "bad" is left out: "
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadTheme's namespace; a
// failing case then prints its name rather than the struct's raw bytes.
void PrintTo(const BadTheme& c, std::ostream* out) { *out << c.name; }

class MusicFileBadTheme : public ::testing::TestWithParam<BadTheme> {};

TEST_P(MusicFileBadTheme, LeavesThatThemeOutWithOneSentence) {
  const MusicFileResult result = MusicFile::Parse(
      WithThemes(
          std::string(
              R"("good": {"tempo": 120, "beatsPerBar": 4, "bars": 1, "stems": [{"name": "a", "tracks": [
                   {"instrument": "hat", "notes": [["C6", 0, 1]]}]}]}, "bad": )") +
          GetParam().theme),
      file);
  // ElementsAre wants exactly one problem, so a second complaint about the bad theme, or any about
  // the good one beside it, fails the case.
  EXPECT_THAT(result.problems,
              ElementsAre(std::string(file) + ": theme \"bad\" is left out: " + GetParam().problem));
  EXPECT_EQ(result.themes.count("good"), 1u);
  EXPECT_EQ(result.themes.count("bad"), 0u);
}

// Builds a theme around one track, which must be a string literal because adjacent literals are
// joined at compile time. The loop is 2 bars of 4 beats, so "every" may be at most 8, and messages
// call the track stems[0].tracks[0].
#define THEME(track) \
  R"({"tempo": 120, "beatsPerBar": 4, "bars": 2, "stems": [{"name": "a", "tracks": [)" track "]}]}"

// Reading a theme stops at its first problem: the cases for tempo, bars and loop length have an
// empty stem list too, yet expect only their own sentence. loopTooLong is 64 * 16 = 1024 beats at
// 40 a minute, 1536 s. noteAfterThePattern shows that the pattern's end is exclusive.
// transposedOffTheTop is C9 = 120 plus 12, past G9 = 127. tooManyVoices lasts 480 beats at 240 a
// minute, exactly the 120 s allowed, so only the note count trips: 480 / 0.25 = 1920 passes of 11
// notes, 21120.
INSTANTIATE_TEST_SUITE_P(
    Values, MusicFileBadTheme,
    ::testing::Values(
        BadTheme{"noTempo", R"({"beatsPerBar": 4, "bars": 2, "stems": []})", "tempo is missing"},
        BadTheme{"tempoTooFast", R"({"tempo": 400, "beatsPerBar": 4, "bars": 2, "stems": []})",
                 "tempo must be a number from 40 to 240, not 400"},
        BadTheme{"fractionalBars", R"({"tempo": 120, "beatsPerBar": 4, "bars": 2.5, "stems": []})",
                 "bars must be a whole number from 1 to 64, not 2.5"},
        BadTheme{"loopTooLong", R"({"tempo": 40, "beatsPerBar": 16, "bars": 64, "stems": []})",
                 "its loop lasts 1536.0 s, more than 120 s"},
        BadTheme{"noStems", R"({"tempo": 120, "beatsPerBar": 4, "bars": 2, "stems": []})",
                 "stems must be a list of 1 to 8 items, not []"},
        BadTheme{"stemTwice", R"({"tempo": 120, "beatsPerBar": 4, "bars": 2, "stems": [
                   {"name": "a", "tracks": [{"instrument": "hat", "notes": [["C6", 0, 1]]}]},
                   {"name": "a", "tracks": [{"instrument": "hat", "notes": [["C6", 0, 1]]}]}]})",
                 "stems[1].name is \"a\" again"},
        BadTheme{"stemNameNoId", R"({"tempo": 120, "beatsPerBar": 4, "bars": 2, "stems": [
                   {"name": "../a", "tracks": [{"instrument": "hat", "notes": [["C6", 0, 1]]}]}]})",
                 "stems[0].name must be 1 to 40 of the letters a to z, the digits and \"-\", not \"../a\""},
        BadTheme{"unknownInstrument", THEME(R"({"instrument": "tuba", "notes": [["C4", 0, 1]]})"),
                 "stems[0].tracks[0].instrument plays \"tuba\", which is not among the instruments"},
        BadTheme{
            "badNoteName", THEME(R"({"instrument": "hat", "notes": [["C4", 0, 1], ["X4", 1, 1]]})"),
            "stems[0].tracks[0].notes[1][0] must be a note name like \"C4\", \"F#3\" or \"Bb5\", not \"X4\""},
        BadTheme{"noteShort", THEME(R"({"instrument": "hat", "notes": [["C4", 0]]})"),
                 "stems[0].tracks[0].notes[0] must be a list of 3 to 4 items, not [\"C4\",0]"},
        BadTheme{"noteAfterThePattern",
                 THEME(R"({"instrument": "hat", "every": 4, "notes": [["C4", 4, 1]]})"),
                 "stems[0].tracks[0].notes[0][1] must be a beat before the pattern's end (4), not 4"},
        BadTheme{"patternLongerThanTheLoop",
                 THEME(R"({"instrument": "hat", "every": 9, "notes": [["C4", 0, 1]]})"),
                 "stems[0].tracks[0].every must be a number from 0.25 to 8, not 9"},
        BadTheme{"loudVelocity", THEME(R"({"instrument": "hat", "notes": [["C4", 0, 1, 2]]})"),
                 "stems[0].tracks[0].notes[0][3] must be a number from 0 to 1, not 2"},
        BadTheme{"transposedOffTheTop",
                 THEME(R"({"instrument": "hat", "transpose": [0, 12], "notes": [["C9", 0, 1]]})"),
                 "stems[0].tracks[0].notes[0] leaves the notes C-1 to G9 when transposed"},
        BadTheme{"unknownTrackKey", THEME(R"({"instrument": "hat", "volume": 1, "notes": [["C4", 0, 1]]})"),
                 "stems[0].tracks[0] has a key nothing reads: \"volume\""},
        BadTheme{"tooManyVoices",
                 R"({"tempo": 240, "beatsPerBar": 16, "bars": 30, "stems": [{"name": "a", "tracks": [
                   {"instrument": "hat", "every": 0.25, "notes": [["C4", 0, 1], ["C4", 0.02, 1],
                    ["C4", 0.04, 1], ["C4", 0.06, 1], ["C4", 0.08, 1], ["C4", 0.1, 1], ["C4", 0.12, 1],
                    ["C4", 0.14, 1], ["C4", 0.16, 1], ["C4", 0.18, 1], ["C4", 0.2, 1]]}]}]})",
                 "it plays 21120 notes a loop, more than 20000"}),
    [](const auto& test) { return std::string(test.param.name); });

// An instrument that does not load takes the themes that play it with it, and only those.
TEST(MusicFile, AThemeThatPlaysAnInstrumentLeftOutIsLeftOut) {
  const MusicFileResult result = MusicFile::Parse(R"({
    "instruments": {"pad": {"layers": [{"waveform": "sine", "length": 1}]},
                    "hat": {"layers": [{"waveform": "noise"}]}},
    "themes": {
      "calm": {"tempo": 90, "beatsPerBar": 4, "bars": 1,
               "stems": [{"name": "a", "tracks": [{"instrument": "pad", "notes": [["C4", 0, 1]]}]}]},
      "busy": {"tempo": 90, "beatsPerBar": 4, "bars": 1,
               "stems": [{"name": "a", "tracks": [{"instrument": "hat", "notes": [["C4", 0, 1]]}]}]}}})",
                                                  file);
  // The order counts: the instrument's problem comes before that of the theme playing it. That
  // theme's message says "which is left out", unlike the one for a name the file never had, "which
  // is not among the instruments".
  EXPECT_THAT(
      result.problems,
      ElementsAre(std::string(file) + ": instrument \"pad\" is left out: layers[0].length cannot be set: an "
                                      "instrument's notes give their own lengths",
                  std::string(file) +
                      ": theme \"calm\" is left out: stems[0].tracks[0].instrument plays \"pad\", "
                      "which is left out"));
  EXPECT_EQ(result.themes.count("busy"), 1u);
}

TEST(MusicFile, AFileWithoutItsPartsSaysWhatIsMissing) {
  struct Row {
    const char* text;
    std::vector<std::string> problems;
  };
  const std::string f = file;
  // Text that is not a JSON object yields a single "No music" sentence, while an object without
  // both parts gets one for each. Empty "instruments" and "themes" are no problem by themselves,
  // so the last row reports only the stray key.
  const Row rows[] = {
      {"{", {"No music: " + f + " is not valid JSON"}},
      {"[]", {"No music: " + f + " is not a JSON object"}},
      {"{}",
       {f + ": no instruments: \"instruments\" must be an object of them by name",
        f + ": no themes: \"themes\" must be an object of them by name"}},
      {R"({"instruments": {}, "themes": {}, "tempo": 1})", {f + " has a key nothing reads: \"tempo\""}},
  };
  for (const Row& row : rows) {
    const MusicFileResult result = MusicFile::Parse(row.text, file);
    EXPECT_TRUE(result.themes.empty()) << row.text;
    EXPECT_EQ(result.problems, row.problems) << row.text;
  }
}

TEST(MusicFile, LoadSaysWhichFileItCouldNotRead) {
  TempFolder assets;
  // Made before Load() so that it is there when the problem is logged.
  LogCapture log;
  const MusicFileResult missing = MusicFile::Load(assets.path());
  EXPECT_TRUE(missing.themes.empty());
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_THAT(missing.problems[0], HasSubstr((assets.path() / "audio/music.json").string()));
  EXPECT_TRUE(log.Contains(missing.problems[0], "Audio"));
}

}  // namespace
}  // namespace whirl
