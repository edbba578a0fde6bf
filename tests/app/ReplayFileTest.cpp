/*
 * Checks that a replay comes back unchanged from its text form, and that unfit text is refused
 * with a message saying what is wrong. Small builds one short valid replay for the tests to share:
 * one compares it with itself after the round trip, another breaks its JSON in one place at a
 * time. The last test gives text that is not a replay at all. Failure arrives as an error text,
 * which is empty on success.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "../platform/files/TempFolder.h"
#include "app/Replay.h"
#include "data/PlayerData.h"
#include "data/PlayerDataJson.h"
#include "platform/device/AppPaths.h"
#include "platform/device/Random.h"
#include "platform/files/TextFile.h"
#include "platform/physics/PhysicsVersion.h"

namespace whirl {
namespace {

using Json = nlohmann::ordered_json;

// The physics and Bullet versions are this build's own, since a replay naming others is refused.
// The four frames make three runs, 2 of 16667, 1 of 33333 and 1 of 16667, because the last frame
// does not follow its equals directly.
Replay Small() {
  Replay replay;
  replay.physics = physicsVersion;
  replay.bullet = BulletVersion();
  replay.language = "EN";
  replay.zone = "Etc/UTC";
  replay.random = Random(7).State();
  replay.tuning = TextFile::ReadAsset(AppPaths::SourceAssetsDir(), "tuning.json").text;
  PlayerData record;
  record.displayName = "Tester";
  replay.record = PlayerDataJson::ToText(record);
  for (const Micros micros : {16667, 16667, 33333, 16667}) replay.AddFrame(micros);
  // Steps must rise and fit the length of the frames, but they are not frame numbers: 9 is
  // accepted with only 4 frames, while 100 is refused below. A drag of -1/3 shows up any rounding,
  // as a short decimal would miss its float.
  replay.drive = {{3, true, {0.25f, -1.0f / 3.0f}}, {9, false, {0.0f, 0.0f}}};
  replay.clicks = {{0, false, "PlayButton"}, {3, true, "ContinueButton"}};
  replay.keys = {{1, Replay::KeyKind::Escape}, {2, Replay::KeyKind::Interrupt}};
  return replay;
}

TEST(ReplayFile, AReplayReadsBackAsItWasWritten) {
  const Replay written = Small();
  const ReplayRead read = ReplayFile::Parse(ReplayFile::ToText(written));
  ASSERT_EQ(read.error, "");
  const Replay& replay = read.replay;
  EXPECT_EQ(replay.frameCount(), 4);
  ASSERT_EQ(replay.frames.size(), 3u) << "equal frames in a row are one run";
  EXPECT_EQ(replay.frames[0].count, 2);
  ASSERT_EQ(replay.drive.size(), 2u);
  EXPECT_EQ(replay.drive[0].drag, written.drive[0].drag) << "a float goes through the text exactly";
  EXPECT_EQ(replay.clicks[1].button, "ContinueButton");
  EXPECT_TRUE(replay.clicks[1].inFrame);
  EXPECT_EQ(replay.keys[1].kind, Replay::KeyKind::Interrupt);
  EXPECT_EQ(replay.random, written.random);
  EXPECT_EQ(Json::parse(replay.record), Json::parse(written.record));
}

struct Damage {
  const char* what;
  std::function<void(Json&)> change;
  const char* message;  // a part of the refusal
};

TEST(ReplayFile, ADamagedOrForeignReplayIsRefusedWithItsFirstFault) {
  // The edits count positions from 0 and the messages from 1, so a change to drive[1] is reported
  // as drive entry 2. A value can be valid JSON and still be refused: 1e300 fits a double but not
  // a float, which ends near 3.4e38.
  const Damage cases[] = {
      {"another format", [](Json& j) { j["format"] = 2; }, "format 2, and this build reads format 1"},
      {"another physics", [](Json& j) { j["physics"] = physicsVersion + 1; }, "physics version"},
      {"another Bullet", [](Json& j) { j["bullet"] = 1; }, "it would not play the same match"},
      {"no format", [](Json& j) { j.erase("format"); }, "no \"format\""},
      {"a text for a number", [](Json& j) { j["clock"] = "soon"; }, "\"clock\" is not a whole number"},
      {"a fraction of a frame", [](Json& j) { j["frames"][0][1] = 16.5; }, "frames entry 1 length"},
      {"a frame longer than counted", [](Json& j) { j["frames"][0][1] = 500000; }, "frames entry 1 length"},
      {"no frames", [](Json& j) { j["frames"] = Json::array(); }, "no frames"},
      {"steps out of order", [](Json& j) { j["drive"][1][0] = 3; }, "drive entry 2 does not come after"},
      {"a step past the frames", [](Json& j) { j["drive"][1][0] = 100; }, "drive entry 2 step"},
      {"a drag that is no number", [](Json& j) { j["drive"][0][2] = "far"; }, "drive entry 1 drag"},
      {"a drag beyond reach", [](Json& j) { j["drive"][0][3] = 1e300; }, "drive entry 1 drag"},
      {"a short entry", [](Json& j) { j["drive"][0].erase(3); }, "\"drive\" is not a list"},
      {"a path for a button", [](Json& j) { j["clicks"][1][2] = "../../etc"; }, "does not name a button"},
      {"clicks out of order",
       [](Json& j) {
         // The good clicks are at 0 and 3, so a third at 2 goes backwards.
         j["clicks"].push_back(Json::array({2, 0, "Back"}));
       },
       "clicks entry 3 comes before the one before it"},
      {"a match begun by nothing",
       [](Json& j) {
         j["clicks"] = Json::array({Json::array({2, 0, "PlayButton"})});
       },
       "no click that begins"},
      {"an unknown key", [](Json& j) { j["keys"][0][1] = "F5"; }, "keys entry 1 is not escape"},
      {"a broken generator", [](Json& j) { j["random"] = "1 2 3"; }, "not a generator's state"},
      {"an unknown mode", [](Json& j) { j["mode"] = "chess"; }, "not a game mode"},
      {"a refused tuning", [](Json& j) { j["tuning"]["SettingsManager"].erase("use"); },
       "its tuning is refused"},
      {"a record of the wrong type", [](Json& j) { j["record"]["coin"] = "lots"; }, "its record is refused"},
      {"a record the game would repair", [](Json& j) { j["record"]["level"] = -3; }, "would have to repair"},
  };
  const Json good = Json::parse(ReplayFile::ToText(Small()));
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.what);
    // Each case edits a fresh copy, so the damages do not add up.
    Json json = good;
    damage.change(json);
    const ReplayRead read = ReplayFile::Parse(json.dump());
    // A replay that was accepted has an empty error, where no message can be found, so it fails
    // here as well.
    EXPECT_NE(read.error.find(damage.message), std::string::npos) << read.error;
  }
}

TEST(ReplayFile, TextThatIsNoReplayIsRefusedBeforeItIsBuilt) {
  EXPECT_NE(ReplayFile::Parse("{\"format\": 1,").error.find("not valid JSON"), std::string::npos);
  EXPECT_EQ(ReplayFile::Parse("[1, 2]").error, "it is not a JSON object");
  // The brackets balance, so this is refused for its depth and not as broken JSON.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  EXPECT_NE(ReplayFile::Parse(deep).error.find("nested deeper"), std::string::npos);
  const TempFolder folder;
  EXPECT_NE(ReplayFile::Load(folder.path() / "missing.json").error, "");
}

}  // namespace
}  // namespace whirl
