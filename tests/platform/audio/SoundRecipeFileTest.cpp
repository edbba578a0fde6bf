/*
 * Feeds JSON texts to the sound recipe reader and checks both what it loads and the exact
 * sentences it reports. Most tests call Parse with a text and a display name; the last one goes
 * through Load, with a real folder and a captured log. A result carries the sounds that loaded
 * beside the problems of those that did not, so one bad sound never costs its neighbours. The
 * messages are compared word for word, so rewording one in the reader means changing it here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../files/TempFolder.h"
#include "platform/audio/SoundRecipeFile.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The quotes are part of the name: Parse puts the name it is given into its messages as it stands,
// and the expected texts are built from the same constant.
constexpr const char* file = "\"sounds.json\"";

TEST(SoundRecipeFile, ReadsEveryFieldOfALayer) {
  // The first layer sets its fields to telling values, so a field that is skipped or swapped shows
  // up; the second gives only a waveform and a length, to expose the defaults.
  const SoundRecipeFileResult result = SoundRecipeFile::Parse(R"({
    "knock": {"about": "a test", "peak": 0.7, "loop": 0.5, "layers": [
      {"waveform": "square", "pulseWidth": 0.25,
       "pitch": {"from": "A5", "to": 220, "time": 0.1, "curve": "outExpo"},
       "vibrato": {"rate": 6, "depth": 0.5}, "volume": {"from": 1, "to": 0.2},
       "tremolo": {"rate": 8, "depth": 0.3},
       "lowPass": 4000, "highPass": {"from": 200, "to": 2000, "curve": "inQuad"},
       "envelope": {"attack": 0.005, "decay": 0.1, "sustain": 0.5, "release": 0.2},
       "gain": 0.8, "start": 0.05, "length": 0.1,
       "steps": {"every": 0.07, "semitones": [0, 4, 7], "fade": 0.5},
       "seed": 4294967295},
      {"waveform": "noise", "length": 0.01}
    ]}})",
                                                              file);
  ASSERT_THAT(result.problems, ElementsAre());
  ASSERT_EQ(result.sounds.count("knock"), 1u);
  const SoundRecipe& sound = result.sounds.at("knock");
  // Exact comparison is meant: the value read must be the very float that the literal 0.7f gives.
  EXPECT_EQ(sound.peak, 0.7f);
  EXPECT_EQ(sound.loopSeconds, 0.5f);
  ASSERT_EQ(sound.layers.size(), 2u);
  const VoiceRecipe& layer = sound.layers[0];
  EXPECT_EQ(layer.waveform, Waveform::Square);
  EXPECT_EQ(layer.pulseWidth, 0.25f);
  // A5 lies 12 semitones above A4, so it is 440 * 2 = 880 Hz. This is worked out from the note
  // name, hence the tolerant comparison, while the plain 220 below is compared exactly.
  EXPECT_FLOAT_EQ(layer.pitch.from, 880.0f);
  EXPECT_EQ(layer.pitch.to, 220.0f);
  EXPECT_EQ(layer.pitch.seconds, 0.1f);
  EXPECT_EQ(layer.pitch.curve, Ease::OutExpo);
  EXPECT_EQ(layer.vibrato.rate, 6.0f);
  EXPECT_EQ(layer.vibrato.depth, 0.5f);
  EXPECT_EQ(layer.volume.to, 0.2f);
  EXPECT_EQ(layer.tremolo.depth, 0.3f);
  // A plain number instead of an object with "from" and "to" gives a value that does not change
  // over time.
  EXPECT_TRUE(layer.lowPass.steady());
  EXPECT_EQ(layer.lowPass.from, 4000.0f);
  EXPECT_EQ(layer.highPass.to, 2000.0f);
  EXPECT_EQ(layer.highPass.curve, Ease::InQuad);
  EXPECT_EQ(layer.envelope.attack, 0.005f);
  EXPECT_EQ(layer.envelope.decay, 0.1f);
  EXPECT_EQ(layer.envelope.sustain, 0.5f);
  EXPECT_EQ(layer.envelope.release, 0.2f);
  EXPECT_EQ(layer.gain, 0.8f);
  EXPECT_EQ(layer.start, 0.05f);
  EXPECT_EQ(layer.length, 0.1f);
  EXPECT_EQ(layer.steps.every, 0.07f);
  EXPECT_THAT(layer.steps.semitones, ElementsAre(0.0f, 4.0f, 7.0f));
  EXPECT_EQ(layer.steps.fade, 0.5f);
  // This is the largest 32-bit unsigned value. Reading it by way of a float would round it to
  // 4294967296, so the seed has to be read as an integer.
  EXPECT_EQ(layer.seed, 4294967295u);
  // Noise with no pitch is white; everything left out takes its default.
  const VoiceRecipe& noise = sound.layers[1];
  // Only noise may leave its pitch out; for a sine the same omission is an error, as the noPitch
  // case shows.
  EXPECT_EQ(noise.pitch.from, 0.0f);
  EXPECT_EQ(noise.lowPass.from, 0.0f);
  EXPECT_EQ(noise.gain, 1.0f);
  EXPECT_EQ(noise.envelope.sustain, 1.0f);
  // The default is one step of 0 semitones, not an empty list.
  EXPECT_THAT(noise.steps.semitones, ElementsAre(0.0f));
}

// One malformed sound and the sentence it must produce. The name also becomes the test's name, so
// it may hold only letters, digits and underscores.
struct BadSound {
  const char* name;
  const char* recipe;   // the sound "bad"
  const char* problem;  // after "<file>: sound "bad" is left out: "
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BadSound& c, std::ostream* out) { *out << c.name; }

class SoundRecipeFileBadValue : public ::testing::TestWithParam<BadSound> {};

// A bad value leaves its sound out with one sentence naming the file, the sound and the field;
// the sound beside it loads.
TEST_P(SoundRecipeFileBadValue, LeavesThatSoundOutWithOneSentence) {
  // Both sounds sit in one JSON object, and the bad recipe is pasted in as raw text, so it must be
  // valid JSON: the reader's checks are under test here, not the JSON syntax.
  const std::string text =
      std::string(R"({"good": {"layers": [{"waveform": "sine", "pitch": 440, "length": 0.1}]},
                                           "bad": )") +
      GetParam().recipe + "}";
  const SoundRecipeFileResult result = SoundRecipeFile::Parse(text, file);
  // ElementsAre with a single entry also demands that there is no second problem.
  EXPECT_THAT(result.problems,
              ElementsAre(std::string(file) + ": sound \"bad\" is left out: " + GetParam().problem));
  EXPECT_EQ(result.sounds.count("good"), 1u);
  EXPECT_EQ(result.sounds.count("bad"), 0u);
}

// Adds fields to a sine layer that is otherwise valid, so the added part is the only fault. The
// pieces are joined as adjacent string literals, so the argument must itself be a literal, and it
// needs no leading comma: LAYER(R"("seed": 1.5)") ends in "length": 0.1, "seed": 1.5.
#define LAYER(fields) R"({"layers": [{"waveform": "sine", "pitch": 440, "length": 0.1, )" fields "}]}"

// Some cases sit on an edge. The list of 17 steps is one too long, and its quoted value is cut to
// 40 characters plus dots. The seed 18446744073709551615 would turn into the valid 4294967295 if
// cut to 32 bits, so it must be refused before any narrowing. "H2" gets a different sentence under
// lowPass, which takes numbers alone, than under pitch, which takes note names. In tooLong, start
// 3 and length 8 make 11 s, and the reported total counts 0.02 s beyond them.
INSTANTIATE_TEST_SUITE_P(
    Values, SoundRecipeFileBadValue,
    ::testing::Values(
        BadSound{"notAnObject", "[1]", "the sound must be an object, not [1]"},
        BadSound{"noLayers", "{}", "layers is missing"},
        BadSound{"emptyLayers", R"({"layers": []})", "layers must be a list of 1 to 16 items, not []"},
        BadSound{"unknownKey", R"({"layers": [{"waveform": "sine", "pitch": 440, "length": 0.1}], "pek": 1})",
                 "the sound has a key nothing reads: \"pek\""},
        BadSound{"peakAboveOne",
                 R"({"peak": 1.5, "layers": [{"waveform": "sine", "pitch": 440, "length": 0.1}]})",
                 "peak must be a number from 0.01 to 1, not 1.5"},
        BadSound{"noWaveform", R"({"layers": [{"pitch": 440, "length": 0.1}]})",
                 "layers[0].waveform is missing"},
        BadSound{
            "unknownWaveform", R"({"layers": [{"waveform": "sawtooth", "pitch": 440, "length": 0.1}]})",
            "layers[0].waveform must be one of \"sine\", \"square\", \"saw\", \"triangle\" and \"noise\", "
            "not \"sawtooth\""},
        BadSound{"noPitch", R"({"layers": [{"waveform": "sine", "length": 0.1}]})",
                 "layers[0].pitch is missing"},
        BadSound{"noLength", R"({"layers": [{"waveform": "sine", "pitch": 440}]})",
                 "layers[0].length is missing"},
        BadSound{"negativeAttack", LAYER(R"("envelope": {"attack": -1})"),
                 "layers[0].envelope.attack must be a number from 0 to 10, not -1"},
        BadSound{"textForANumber", LAYER(R"("gain": "loud")"),
                 "layers[0].gain must be a number from 0 to 4, not \"loud\""},
        BadSound{"badNoteName", LAYER(R"("vibrato": {"rate": 5, "depth": 0.2}, "lowPass": {"from": "H2"})"),
                 "layers[0].lowPass.from must be a number from 10 to 22050, not \"H2\""},
        BadSound{"badPitchNote",
                 R"({"layers": [{"waveform": "sine", "pitch": {"from": "H2"}, "length": 0.1}]})",
                 "layers[0].pitch.from must be a note name like \"C4\", \"F#3\" or \"Bb5\", not \"H2\""},
        BadSound{"pitchTooHigh",
                 R"({"layers": [{"waveform": "sine", "pitch": {"from": 440, "to": 30000}, "length": 0.1}]})",
                 "layers[0].pitch.to must be a number from 1 to 22050, not 30000"},
        BadSound{"unknownCurve", LAYER(R"("volume": {"from": 1, "to": 0, "curve": "bouncy"})"),
                 "layers[0].volume.curve must be an easing curve such as \"linear\", \"outQuad\" or "
                 "\"inOutExpo\", "
                 "not \"bouncy\""},
        BadSound{"unknownKeyInLayer", LAYER(R"("atack": 0.1)"),
                 "layers[0] has a key nothing reads: \"atack\""},
        BadSound{"tooManySteps",
                 LAYER(R"("steps": {"every": 0.1, "semitones": [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16]})"),
                 "layers[0].steps.semitones must be a list of 1 to 16 items, not "
                 "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,1..."},
        BadSound{"fractionalSeed", LAYER(R"("seed": 1.5)"),
                 "layers[0].seed must be a whole number from 0 to 4294967295, not 1.5"},
        BadSound{"seedTooLarge", LAYER(R"("seed": 18446744073709551615)"),
                 "layers[0].seed must be a whole number from 0 to 4294967295, not 18446744073709551615"},
        BadSound{"aboutNotText", LAYER(R"("about": 3)"), "layers[0].about must be a text, not 3"},
        BadSound{"loopTooShort",
                 R"({"loop": 0.01, "layers": [{"waveform": "sine", "pitch": 440, "length": 0.1}]})",
                 "loop must be a number from 0.05 to 10, not 0.01"},
        BadSound{"tooLong", R"({"layers": [{"waveform": "sine", "pitch": 440, "length": 8, "start": 3}]})",
                 "its layers last 11.02 s, more than 10 s"}),
    [](const auto& test) { return std::string(test.param.name); });

// The recipe itself is valid, so the id is the only reason to refuse it. Used in a path, "../up"
// would lead out of its folder.
TEST(SoundRecipeFile, AnIdMustBeSafeAsAFileName) {
  const SoundRecipeFileResult result = SoundRecipeFile::Parse(
      R"({"../up": {"layers": [{"waveform": "sine", "pitch": 440, "length": 0.1}]}})", file);
  EXPECT_TRUE(result.sounds.empty());
  EXPECT_THAT(
      result.problems,
      ElementsAre(
          std::string(file) +
          ": the sound \"../up\" is left out: an id is 1 to 40 of the letters a to z, the digits and \"-\""));
}

TEST(SoundRecipeFile, AFileThatIsNoObjectOfSoundsLoadsNone) {
  // The first two texts are not complete JSON; the other three are valid JSON but no object. All
  // must end in a single problem for the whole file.
  for (const char* text : {"", "{\"a\": ", "[]", "3", "\"text\""}) {
    const SoundRecipeFileResult result = SoundRecipeFile::Parse(text, file);
    EXPECT_TRUE(result.sounds.empty()) << text;
    ASSERT_EQ(result.problems.size(), 1u) << text;
    EXPECT_THAT(result.problems[0], HasSubstr(std::string("No sounds: ") + file + " is not")) << text;
  }
}

TEST(SoundRecipeFile, LoadSaysWhichFileItCouldNotReadAndLogsEachProblem) {
  TempFolder assets;
  // The capture has to exist before the first Load, or that call's message would be missed.
  LogCapture log;
  const SoundRecipeFileResult missing = SoundRecipeFile::Load(assets.path());
  EXPECT_TRUE(missing.sounds.empty());
  ASSERT_EQ(missing.problems.size(), 1u);
  EXPECT_THAT(missing.problems[0], HasSubstr((assets.path() / "audio/sounds.json").string()));
  EXPECT_TRUE(log.Contains(missing.problems[0], "Audio"));

  // Until here the folder held no audio/sounds.json, which is what made the first Load fail.
  std::filesystem::create_directory(assets.path() / "audio");
  // Sound "b" has two faults, a peak below 0.01 and no layers, yet two problems are expected in
  // all: each sound reports one and is then left out.
  assets.WriteFile("audio/sounds.json", R"({"a": {"layers": []}, "b": {"peak": 0}})");
  const SoundRecipeFileResult bad = SoundRecipeFile::Load(assets.path());
  ASSERT_EQ(bad.problems.size(), 2u);
  for (const std::string& problem : bad.problems) {
    // Load names the file by its full path in quotes, where Parse uses whatever name the caller
    // passes.
    EXPECT_THAT(problem, HasSubstr(Log::Quoted((assets.path() / "audio/sounds.json").string())));
    EXPECT_TRUE(log.Contains(problem, "Audio")) << problem;
  }
}

}  // namespace
}  // namespace whirl
