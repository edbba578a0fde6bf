// The pictures a player would see, taken by the binary from the scripts in pictures/ at two
// phone sizes and two desktop ones: the loading screen part-way, the store, the popups, the
// tournament screen in its states, the settings in two languages, the match's screen of King of the
// Hill (with its hill) and of Battle Royale, each in two, and of Crown at its start and with its
// crown fallen from a broken King, in each mode the count-down's shot of the arena, "Go!" and the
// play camera 20 s in, a hard knock with its sparks and a knock-out called out. A state a new player
// does not have comes from a record prepared as the game would have left it. The pictures stay in
// the build folder to be looked at.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image.h>
#include <nlohmann/json.hpp>

#include "RunProcess.h"

namespace whirl {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Pictured {
  const char* script;
  /// Laid over the record of a first start (a JSON merge patch); empty for a new player.
  Json record;
  std::vector<const char*> pictures;
  /// More of the command line, for a script run in several ways ("--lang", "DE").
  std::vector<std::string> arguments = {};
  /// Added to the case's name and to each of its pictures' ("-de": settings-de.png), so that the
  /// runs of one script keep their own.
  std::string suffix = {};
  /// The run's randomness: a seed in which the moment pictured comes soon and in view.
  const char* seed = "5";
};

/// The case's name: its script's without the extension, with its suffix.
std::string Name(const Pictured& c) { return fs::path(c.script).stem().string() + c.suffix; }
void PrintTo(const Pictured& c, std::ostream* os) { *os << Name(c); }

std::string Suffixed(const fs::path& picture, const std::string& suffix) {
  return picture.stem().string() + suffix + picture.extension().string();
}

/// A first start in `data`, headless, so that the record holds the day's state; then `patch` laid
/// over it.
void PrepareRecord(const fs::path& data, const Json& patch) {
  const auto boot =
      testing::RunProcess(WHIRL_BINARY, {"--headless", "--run-for", "3", "--data-dir", data.string()},
                          {"DISPLAY", "WAYLAND_DISPLAY"});
  ASSERT_EQ(boot.exitCode, 0) << boot.output;
  if (patch.empty()) return;
  const fs::path file = data / "playerData.json";
  Json record = Json::parse(std::ifstream(file));
  record.merge_patch(patch);
  std::ofstream(file) << record.dump();
}

/// Distinct colours over a sample of the pixels: a blank or nearly uniform picture has few.
std::size_t Colours(const unsigned char* pixels, int width, int height) {
  std::set<int> colours;
  for (int i = 0; i < width * height; i += 97) {
    const unsigned char* p = pixels + static_cast<std::size_t>(i) * 4;
    colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
  }
  return colours.size();
}

const std::vector<Pictured> scripts{
    {"loader.txt", {}, {"loader.png"}},
    {"store.txt", {}, {"store-open.png", "store-coin-short.png"}},
    {"store-rich.txt", {{"coin", 800}}, {"store-coin-enough.png", "store-bought.png"}},
    {"store-pick.txt", {}, {"menu-picked.png", "store-tried.png"}},
    {"store-rewarded.txt", {{"nextDay", "2000-01-01 00:00:00"}}, {"store-rewarded.png"}},
    // Experience enough for a level: the match that follows the knock-out gains one.
    {"revive.txt", {{"experience", 1000}}, {"revive-offer.png", "defeat.png", "level-up.png"}},
    // The day change is long past.
    {"daily-bonus.txt", {{"nextDay", "2000-01-01 00:00:00"}}, {"daily-bonus.png", "daily-bonus-taken.png"}},
    {"match.txt",
     {},
     {"match-start.png", "match-fight.png", "match-break.png", "match-rage.png", "match-won.png"}},
    {"hard-hit.txt", {}, {"hard-hit.png"}},
    {"knock-out.txt", {}, {"knock-out.png"}},
    {"tournament-open.txt", {}, {"tournament-open.png"}},
    {"tournament-second-chance.txt",
     {{"tournamentData",
       {{"participated", 1},
        {"current", {{"participated", true}, {"played", true}, {"hasSecondChance", true}, {"round", 2}}}}}},
     {"tournament-second-chance.png", "tournament-second-chance-taken.png"}},
    {"tournament-out.txt",
     {{"tournamentData",
       {{"participated", 1},
        {"current", {{"participated", true}, {"played", true}, {"hasSecondChance", false}, {"round", 3}}}}}},
     {"tournament-out.png"}},
    {"tournament-champion.txt",
     {{"tournamentData",
       {{"participated", 1}, {"current", {{"participated", true}, {"ended", true}, {"round", 0}}}}}},
     {"tournament-champion.png", "tournament-champion-bonus.png", "tournament-champion-done.png"}},
    // English is the default; German has the longest labels of the Latin tables.
    {"settings.txt", {}, {"settings.png"}, {}, "-en"},
    {"settings.txt", {}, {"settings.png"}, {"--lang", "DE"}, "-de"},
    // The HUD's goal in its two other modes, each in English and in a long language.
    {"king-of-the-hill.txt",
     {},
     {"hill-score.png", "hill-leader.png"},
     {"--mode", "king-of-the-hill"},
     "-en"},
    {"king-of-the-hill.txt",
     {},
     {"hill-score.png", "hill-leader.png"},
     {"--mode", "king-of-the-hill", "--lang", "RU"},
     "-ru"},
    // Seed 4: the player is the first King and breaks at 8 s; the crown then lies free in view, at
    // every size, for longer than a touch would take.
    {"crown.txt", {}, {"crown-start.png", "crown-free.png"}, {"--mode", "crown"}, "", "4"},
    // The count-down's shot, "Go!" and the play camera, in each mode. Seed 3: at 20 s every mode is
    // still in play at every size, with the player in it.
    {"camera.txt",
     {},
     {"countdown.png", "go.png", "play-20s.png"},
     {"--mode", "battle-royale"},
     "-battle-royale",
     "3"},
    {"camera.txt", {}, {"countdown.png", "go.png", "play-20s.png"}, {"--mode", "crown"}, "-crown", "3"},
    {"camera.txt",
     {},
     {"countdown.png", "go.png", "play-20s.png"},
     {"--mode", "king-of-the-hill"},
     "-king-of-the-hill",
     "3"},
    {"spinners-left.txt",
     {},
     {"spinners-left-start.png", "spinners-left.png"},
     {"--mode", "battle-royale"},
     "-en"},
    {"spinners-left.txt",
     {},
     {"spinners-left-start.png", "spinners-left.png"},
     {"--mode", "battle-royale", "--lang", "DE"},
     "-de"},
};

class ScriptPictures : public ::testing::TestWithParam<Pictured> {};

TEST_P(ScriptPictures, AreTakenAtPhoneAndDesktopSizes) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (./test runs this under xvfb-run)";

  for (const auto& [size, width, height] :
       std::vector<std::tuple<std::string, int, int>>{{"540x960", 540, 960},
                                                      {"1080x1920", 1080, 1920},
                                                      {"1280x720", 1280, 720},
                                                      {"1920x1080", 1920, 1080}}) {
    const Pictured& pictured = GetParam();
    SCOPED_TRACE(Name(pictured) + " at " + size);
    const fs::path folder = fs::path(WHIRL_PICTURE_DIR) / size;
    // The run's own folder, for its record and its script, beside which the pictures are saved.
    const fs::path data = folder / (Name(pictured) + ".data");
    fs::remove_all(data);
    fs::create_directories(folder);
    for (const char* picture : pictured.pictures) fs::remove(folder / Suffixed(picture, pictured.suffix));
    PrepareRecord(data, pictured.record);
    const fs::path script = data / pictured.script;
    fs::copy_file(fs::path(WHIRL_PICTURE_SCRIPTS) / pictured.script, script);

    std::vector<std::string> arguments{"--data-dir", data.string(), "--size",   size,
                                       "--seed",     pictured.seed, "--script", script.string()};
    arguments.insert(arguments.end(), pictured.arguments.begin(), pictured.arguments.end());
    const auto run = testing::RunProcess(WHIRL_BINARY, arguments);
    for (const char* picture : pictured.pictures) {
      std::error_code missing;  // a picture not taken fails below
      fs::rename(data / picture, folder / Suffixed(picture, pictured.suffix), missing);
    }
    fs::remove_all(data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* picture : pictured.pictures) {
      int w = 0, h = 0, channels = 0;
      const fs::path file = folder / Suffixed(picture, pictured.suffix);
      unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
      ASSERT_NE(pixels, nullptr) << file;
      EXPECT_EQ(w, width) << file;
      EXPECT_EQ(h, height) << file;
      EXPECT_GT(Colours(pixels, w, h), 40u) << file << " is nearly uniform";
      stbi_image_free(pixels);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptPictures, ::testing::ValuesIn(scripts), [](const auto& param) {
  std::string name = Name(param.param);
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
});

}  // namespace
}  // namespace whirl
