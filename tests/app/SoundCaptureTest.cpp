// The game's sound as it reaches a sound card, captured by SDL's disk driver from scripted runs
// with --sound: a match is heard, louder at a knock than in a quiet moment; every volume at 0, or
// --mute, is silence; the menu's theme comes round again without a seam.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../platform/files/TempFolder.h"
#include "RunProcess.h"
#include "platform/audio/MusicFile.h"
#include "platform/audio/ScorePlayer.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundRecipeFile.h"
#include "platform/device/AppPaths.h"

namespace whirl {
namespace {

namespace fs = std::filesystem;

// Frames per second of the capture. Multiplying by it turns seconds into frames, so 10 * rate is
// 441000 frames.
constexpr double rate = 44100.0;

// One "Sound" line of the game's log. The frame is used as an index into the capture, so it ties
// what the game asked for to the samples it produced.
struct Heard {
  std::string id;
  float level = 0.0f;
  std::uint64_t frame = 0;
};

struct Capture {
  int exitCode = -1;
  std::string output;
  /// Interleaved stereo.
  std::vector<std::int16_t> samples;
  std::vector<Heard> sounds;
  /// Where the menu's theme started, when it did.
  std::int64_t menuFrom = -1;

  // A frame is one left and one right sample, so frame n sits at samples 2n and 2n + 1.
  std::size_t frames() const { return samples.size() / 2; }
  // Loudness over both channels together. The end is clamped to the capture: with 12 frames, from
  // 10 and count 4, samples 20 to 23 are read and the sum is divided by 4. A start at or past the
  // end gives 0.
  double Rms(std::uint64_t from, std::uint64_t count) const {
    double sum = 0.0;
    const std::uint64_t to = std::min<std::uint64_t>(from + count, frames());
    for (std::uint64_t i = 2 * from; i < 2 * to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / static_cast<double>(2 * (to - from))) : 0.0;
  }
  // An empty capture counts as silent too, so a test that expects silence must check the length as
  // well.
  bool Silent() const {
    return std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; });
  }
};

/// Runs `script` with its sound going to a file; `settings` becomes the settings file when given.
Capture RunWithSound(const TempFolder& folder, const std::string& script, const std::string& settings = "",
                     std::vector<std::string> extra = {}) {
  const fs::path data = folder.path() / "data", raw = folder.path() / "sound.raw",
                 file = folder.path() / "script.txt";
  // The temporary stream closes at the end of the statement, so the whole script is on disk before
  // the game starts.
  std::ofstream(file) << script;
  if (!settings.empty()) {
    fs::create_directories(data / "config");
    std::ofstream(data / "config" / "settings.json") << settings;
  }
  std::vector<std::string> arguments{"--data-dir", data.string(), "--seed", "5",
                                     "--script",   file.string(), "--sound"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  Capture capture;
  // SDL's disk driver writes the raw output to the named file instead of a device. If that file
  // never appears, the samples stay empty and the callers' checks on length fail.
  const auto run = testing::RunProcess(WHIRL_BINARY, arguments, {},
                                       {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw.string()});
  capture.exitCode = run.exitCode;
  capture.output = run.output;
  std::ifstream in(raw, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Halving drops an odd last byte: 7 bytes give 3 samples, and only 6 bytes are copied.
  capture.samples.resize(bytes.size() / 2);
  std::memcpy(capture.samples.data(), bytes.data(), capture.samples.size() * 2);
  // These patterns follow the wording of the game's log. "[Audio] Sound contact 0.8 at frame 1200"
  // becomes {"contact", 0.8, 1200}; if the wording changes, the list stays empty and menuFrom
  // stays -1.
  const std::regex sound(R"(\[Audio\] Sound (\S+) ([0-9.]+) at frame ([0-9]+))");
  const std::regex music(R"(\[Audio\] Music menu from frame ([0-9]+))");
  for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), sound);
       it != std::sregex_iterator(); ++it)
    capture.sounds.push_back({(*it)[1], std::stof((*it)[2]), std::stoull((*it)[3])});
  std::smatch menu;
  // The search stops at the first match, so a later start of the menu's theme does not move
  // menuFrom.
  if (std::regex_search(run.output, menu, music)) capture.menuFrom = std::stoll(menu[1]);
  return capture;
}

class SoundCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The runs open a real window, as no headless flag is passed. An empty DISPLAY counts as none,
    // and a skip here keeps the test body from running.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (./test runs this under xvfb-run)";
  }
};

// The fixed waits add up to 11 seconds, which leaves a margin over the 10 seconds of sound the
// first test requires.
const char* const match = R"(wait 3
click PlayButton
autopilot 3
waitfor InGameScreen 10
wait 8
quit
)";

TEST_F(SoundCapture, AMatchIsHeardLouderAtAKnockThanInAQuietMoment) {
  const TempFolder folder;
  const Capture capture = RunWithSound(folder, match);
  ASSERT_EQ(capture.exitCode, 0) << capture.output;
  ASSERT_GT(capture.frames(), 10 * rate) << capture.output;
  EXPECT_FALSE(capture.Silent());

  // The strongest knock that nothing else sounds over, against the quietest stretch of the match
  // that no sound reaches, each effect lasting as long as it renders.
  const SoundBank bank = SoundBank::Render(AppPaths::SourceAssetsDir());
  // True if any sound overlaps the half-open range [from, to). A sound at frame 1000 that renders
  // to 500 frames blocks a range starting at 1499 but not one at 1500. The exception is matched by
  // address, so it must point into capture.sounds; another contact at the same frame still counts.
  const auto soundsOver = [&](std::uint64_t from, std::uint64_t to, const Heard* except) {
    return std::any_of(capture.sounds.begin(), capture.sounds.end(), [&](const Heard& other) {
      return &other != except && other.frame + bank.Effect(other.id).size() > from && other.frame < to;
    });
  };
  // 2646 frames.
  const std::uint64_t window = static_cast<std::uint64_t>(0.06 * rate);
  const Heard* knock = nullptr;
  std::uint64_t matchFrom = 0;
  // The strict comparison keeps the earlier of two equally strong knocks. matchFrom stays 0 when
  // no "go" was logged, which the check below catches.
  for (const Heard& heard : capture.sounds) {
    if (heard.id == "go") matchFrom = heard.frame;
    if (heard.id == "contact" && !soundsOver(heard.frame, heard.frame + window, &heard) &&
        (!knock || heard.level > knock->level))
      knock = &heard;
  }
  ASSERT_NE(knock, nullptr) << capture.output;
  ASSERT_GT(matchFrom, 0u) << capture.output;
  // A start value no 16-bit loudness can reach, so it also marks that no quiet window was found.
  // The search begins one second after "go" and moves by half a window, so that a short gap is
  // less easily stepped over.
  double quiet = 1e9;
  for (std::uint64_t frame = matchFrom + static_cast<std::uint64_t>(rate); frame + window < capture.frames();
       frame += window / 2)
    if (!soundsOver(frame, frame + window, nullptr)) quiet = std::min(quiet, capture.Rms(frame, window));
  ASSERT_LT(quiet, 1e9) << "no quiet moment in the match";
  EXPECT_GT(capture.Rms(knock->frame, window), 1.5 * quiet)
      << "the knock at frame " << knock->frame << " against a quiet moment";
}

TEST_F(SoundCapture, EveryVolumeAtZeroOrMuteIsSilence) {
  const char* const shortMatch = "wait 3\nclick PlayButton\nwaitfor InGameScreen 10\nwait 2\nquit\n";
  struct Case {
    const char* name;
    std::string settings;
    std::vector<std::string> extra;
  };
  for (const Case& c :
       {Case{"every volume at 0", R"({"masterVolume": 0, "musicVolume": 0, "effectsVolume": 0})", {}},
        Case{"--mute", "", {"--mute"}}}) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case keeps the first one's settings file away from the --mute run.
    const TempFolder folder;
    const Capture capture = RunWithSound(folder, shortMatch, c.settings, c.extra);
    ASSERT_EQ(capture.exitCode, 0) << capture.output;
    ASSERT_GT(capture.frames(), 5 * rate) << capture.output;
    EXPECT_FALSE(capture.sounds.empty()) << "the game still asked for its sounds\n" << capture.output;
    const auto loud =
        std::find_if(capture.samples.begin(), capture.samples.end(), [](std::int16_t s) { return s != 0; });
    // Halving turns a sample index into its frame: sample 7 is the right channel of frame 3.
    EXPECT_EQ(loud, capture.samples.end()) << "sound at frame " << (loud - capture.samples.begin()) / 2;
  }
}

TEST_F(SoundCapture, ADamagedRecipeIsToldOnceAndOnlyItsSoundIsMissing) {
  const TempFolder folder;
  const fs::path assets = folder.path() / "assets";
  // The recipe is damaged in a copy, so the source assets stay as they are for the other tests.
  fs::copy(AppPaths::SourceAssetsDir(), assets, fs::copy_options::recursive);
  const fs::path recipes = assets / SoundRecipeFile::assetPath;
  nlohmann::json sounds = nlohmann::json::parse(std::ifstream(recipes));
  sounds["contact"]["peak"] = -1;
  std::ofstream(recipes) << sounds.dump();

  // The same script and seed as in the knock test, which needs a "contact" to pass, so this run is
  // expected to ask for that sound as well.
  const Capture capture = RunWithSound(folder, match, "", {"--assets", assets.string()});
  ASSERT_EQ(capture.exitCode, 0) << capture.output;
  const auto lines = [&](const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = capture.output.find(text); at != std::string::npos;
         at = capture.output.find(text, at + 1))
      ++count;
    return count;
  };
  EXPECT_EQ(lines("sound \"contact\" is left out"), 1u) << capture.output;
  EXPECT_EQ(lines("No sound for \"contact\""), 1u) << "once, however many knocks\n" << capture.output;
  EXPECT_FALSE(std::any_of(capture.sounds.begin(), capture.sounds.end(),
                           [](const Heard& h) { return h.id == "contact"; }));
  EXPECT_TRUE(std::any_of(capture.sounds.begin(), capture.sounds.end(), [](const Heard& h) {
    return h.id == "knock-out";
  })) << "the other sounds play";
  EXPECT_FALSE(capture.Silent());
}

TEST_F(SoundCapture, TheMenuThemeComesRoundWithoutASeam) {
  const auto themes = MusicFile::Load(AppPaths::SourceAssetsDir()).themes;
  ASSERT_TRUE(themes.contains("menu"));
  const std::size_t loop = ScorePlayer::FrameCount(themes.find("menu")->second);
  const TempFolder folder;
  // The music alone, a little past one turn.
  const Capture capture = RunWithSound(folder, "wait " + std::to_string(loop / rate + 6.0) + "\nquit\n",
                                       R"({"effectsVolume": 0.0})");
  ASSERT_EQ(capture.exitCode, 0) << capture.output;
  ASSERT_GE(capture.menuFrom, 0) << capture.output;
  const std::size_t from = static_cast<std::size_t>(capture.menuFrom), seam = from + loop;
  const std::size_t compared = static_cast<std::size_t>(rate);
  ASSERT_GT(capture.frames(), seam + 2048 + compared) << capture.output;

  // The second turn is the first again (past the theme's first fade in), and the step across the
  // loop point is no bigger than the music's own.
  for (std::size_t frame = 2048; frame < 2048 + compared; ++frame)
    ASSERT_LE(std::abs(capture.samples[2 * (seam + frame)] - capture.samples[2 * (from + frame)]), 1)
        << frame;
  int largest = 0;
  // Adding 2 stays on the same channel one frame later. The loop ends before the seam, so a click
  // there cannot raise the limit it is measured against.
  for (std::size_t i = 2 * (from + 2048); i + 2 < 2 * (seam - 1); ++i)
    largest = std::max(largest, std::abs(capture.samples[i + 2] - capture.samples[i]));
  for (std::size_t channel = 0; channel < 2; ++channel)
    EXPECT_LE(std::abs(capture.samples[2 * seam + channel] - capture.samples[2 * (seam - 1) + channel]),
              largest);
  // Without this a silent capture would pass, since all the differences above would be 0.
  EXPECT_GT(capture.Rms(from, loop), 500.0) << "the music is heard";
}

}  // namespace
}  // namespace whirl
