// Pictures of the tournament screen in its states, taken by the binary from the scripts in
// tournament/ at both phone sizes. A state other than a new tournament comes from a record
// prepared as the game would have left it. The pictures stay in the build folder to be looked at.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "RunProcess.h"

namespace whirl {
namespace {

namespace fs = std::filesystem;

struct State {
  const char* script;
  /// Fields of the record's current tournament; empty for a new one.
  nlohmann::json current;
  std::vector<const char*> pictures;
};

/// A first start in `data`, headless, so that the record holds the day's tournament; then
/// `current` laid over it.
void PrepareRecord(const fs::path& data, const nlohmann::json& current) {
  const auto boot = testing::RunProcess(WHIRL_BINARY, {"--headless", "--run-for", "3", "--data-dir", data.string()},
                                        {"DISPLAY", "WAYLAND_DISPLAY"});
  ASSERT_EQ(boot.exitCode, 0) << boot.output;
  if (current.empty()) return;
  const fs::path file = data / "playerData.json";
  nlohmann::json record = nlohmann::json::parse(std::ifstream(file));
  record["tournamentData"]["current"].update(current);
  record["tournamentData"]["participated"] = 1;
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

TEST(TournamentPictures, EachStateIsPicturedAtBothPhoneSizes) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (./test runs this under xvfb-run)";

  const std::vector<State> states{
      {"open.txt", {}, {"tournament-open.png"}},
      {"second-chance.txt",
       {{"participated", true}, {"played", true}, {"hasSecondChance", true}, {"round", 2}},
       {"tournament-second-chance.png", "tournament-second-chance-taken.png"}},
      {"champion.txt",
       {{"participated", true}, {"ended", true}, {"round", 0}},
       {"tournament-champion.png", "tournament-champion-bonus.png"}},
  };
  for (const auto& [size, width, height] :
       std::vector<std::tuple<std::string, int, int>>{{"540x960", 540, 960}, {"1080x1920", 1080, 1920}}) {
    for (const State& state : states) {
      SCOPED_TRACE(std::string(state.script) + " at " + size);
      const fs::path folder = fs::path(WHIRL_PICTURE_DIR) / size;
      const fs::path data = folder / (std::string(state.script) + ".data");
      fs::remove_all(data);
      fs::create_directories(folder);
      for (const char* picture : state.pictures) fs::remove(folder / picture);
      PrepareRecord(data, state.current);
      // Pictures are saved beside their script.
      const fs::path script = folder / state.script;
      fs::copy_file(fs::path(WHIRL_TOURNAMENT_SCRIPTS) / state.script, script, fs::copy_options::overwrite_existing);

      const auto run = testing::RunProcess(
          WHIRL_BINARY, {"--data-dir", data.string(), "--size", size, "--seed", "5", "--script", script.string()});
      fs::remove_all(data);
      ASSERT_EQ(run.exitCode, 0) << run.output;
      for (const char* picture : state.pictures) {
        int w = 0, h = 0, channels = 0;
        unsigned char* pixels = stbi_load((folder / picture).c_str(), &w, &h, &channels, 4);
        ASSERT_NE(pixels, nullptr) << picture;
        EXPECT_EQ(w, width) << picture;
        EXPECT_EQ(h, height) << picture;
        EXPECT_GT(Colours(pixels, w, h), 40u) << picture << " is nearly uniform";
        stbi_image_free(pixels);
      }
    }
  }
}

}  // namespace
}  // namespace whirl
