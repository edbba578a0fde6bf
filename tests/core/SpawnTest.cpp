// The opponents' behaviour types, names and hails, and what spawning falls back on when the
// shipped lists are missing.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "GameRun.h"
#include "core/GameManager.h"
#include "core/LobbyNames.h"
#include "data/DataManager.h"
#include "data/DisplayName.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

TEST(Spawn, EachMixPositionGivesItsBehaviourAndAnyOtherDrawIsOffensive) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  struct Case {
    int position;
    Spinner::AIType type;
  };
  SettingsManager& settings = *SettingsManager::Instance;
  settings.use = true;
  settings.oponnentCount = 3;
  for (const Case& c : std::vector<Case>{{0, Spinner::AIType::offansive},
                                         {1, Spinner::AIType::aggresive},
                                         {2, Spinner::AIType::aggresive2},
                                         {3, Spinner::AIType::center}}) {
    // One position holds 100 and the others 0, so whatever number is drawn, only that behaviour
    // can come out.
    for (int id = 0; id < 4; ++id) settings.SetDictionaryValueWithID(id, id == c.position ? 100 : 0);
    // Without the reset the opponents of the previous case would stay in the list and the size
    // check would fail.
    run.players().Reset();
    run.game().Spawn();
    const std::vector<ObjectRef>& players = run.players().players;
    ASSERT_EQ(players.size(), 3u);
    for (const ObjectRef& entry : players)
      EXPECT_EQ(PlayersManager::SpinnerOf(entry)->baseType, c.type) << "mix position " << c.position;
  }
}

TEST(Spawn, WithNoOpponentsNothingIsSpawnedAndNothingIsAnnounced) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  SettingsManager::Instance->use = true;
  SettingsManager::Instance->oponnentCount = 0;
  // The 7 is a mark: an announcement of the joined count would overwrite it.
  run.menu().JoinedDisplayCount(7);
  run.menu().OnPlayButtonPressed();
  run.Advance(1.0);
  EXPECT_EQ(run.players().players.size(), 1u);
  EXPECT_EQ(run.menu().JoinedDisplayCount(), 7);
}

/// A match controller alone, on an assets folder of the test's own.
class Lists : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second path makes the folder itself the assets folder, so a Names.txt written there is
    // the one read; the data goes into a subfolder.
    scene.AddSystem<Device>(AppPaths::Resolve(folder.path() / "data", folder.path()), 5u);
    game = &scene.CreateObject("Managers").AddComponent<GameManager>();
  }
  TempFolder folder;
  Scene scene;
  GameManager* game = nullptr;
};

TEST_F(Lists, EveryLineOfTheNamesFileThatAPlayerCouldTakeIsAName) {
  // Windows line ends, a blank line, a final line feed, a line too long for a name and one with
  // a control character.
  folder.WriteFile("Names.txt", "Ada\r\nBo \r\n\r\nA name far too long for a label\nTab\there\nCy\n");
  // Of the six lines, the carriage returns and the space after "Bo" are trimmed away, and the
  // over-long line and the one with a tab are dropped whole.
  LogCapture log;
  game->SetPossibleNamesList();
  EXPECT_EQ(game->possibleNames, (std::vector<std::string>{"Ada", "Bo", "Cy"}));
  EXPECT_EQ(log.lines().size(), 1u) << "one line counts what was left out";
}

TEST_F(Lists, AMissingOrEmptyNamesFileFallsBackOnBuiltInNames) {
  // The missing file comes first, because the empty one written in the second pass stays in the
  // folder.
  for (bool present : {false, true}) {
    if (present) folder.WriteFile("Names.txt", "");
    LogCapture log;
    game->SetPossibleNamesList();
    EXPECT_TRUE(game->possibleNames.empty());
    ASSERT_EQ(log.lines().size(), 1u) << "one line says why";
    EXPECT_THAT(log.lines()[0].message,
                ::testing::StartsWith(present ? "The names file is empty; opponents"
                                              : "The names file was not read (file not found"));
    std::set<std::string> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(game->GetRandomName());
    // Fifty draws with more than one result show that the fallback is a list, not one fixed name;
    // by chance alone this could fail only if all fifty agreed.
    EXPECT_GT(drawn.size(), 1u);
    EXPECT_FALSE(drawn.contains(""));
  }
}

TEST_F(Lists, WithoutHailsTheEndScreenStillGetsOne) {
  LogCapture log;
  game->SetPossibleHails();  // no language table at all: the text reads "N/A"
  EXPECT_TRUE(game->possibleHails.empty());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(game->GetRandomHail().empty());
}

struct NameCase {
  const char* name;
  std::vector<std::string> list;
  std::size_t drawn;
  std::vector<std::string> taken;
  std::string expected;
};
// GoogleTest finds this by argument-dependent lookup, so a failure names the case instead of
// dumping its fields.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

TEST(LobbyNames, TheDrawnNameStepsOnPastTheTakenOnesAndIsNumberedOnceAllAre) {
  const std::vector<std::string> three{"Ada", "Bo", "Cy"};
  // Drawing 2 gives "Cy", which is taken; the step past the end wraps to 0, and "Ada" is free.
  // Drawing 1 with all three taken tries "Bo 2", taken, then "Bo 3", taken as "bo 3" since case is
  // ignored, and settles on "Bo 4". Where the number makes a name too long, the base gives way:
  // the 16 letters of "Sixteen Letters!" are cut to 14, and " 2" brings them back to 16. Letters
  // are counted, not bytes, as the two-byte ë shows.
  const NameCase cases[] = {
      {"free as drawn", three, 1, {"Ada", "Cy"}, "Bo"},
      {"taken: the next", three, 0, {"Ada"}, "Bo"},
      {"past the end: round to the start", three, 2, {"Cy", "Player"}, "Ada"},
      {"taken in another case", three, 1, {"BO", "player"}, "Cy"},
      {"all taken: numbered", three, 1, {"Ada", "Bo", "Cy"}, "Bo 2"},
      {"the numbers taken too", three, 1, {"Ada", "Bo", "Cy", "Bo 2", "bo 3"}, "Bo 4"},
      {"cut to a name's length", {"Sixteen Letters!"}, 0, {"Sixteen Letters!"}, "Sixteen Letter 2"},
      {"cut by whole letters",
       {"Zo\xC3\xAB Zo\xC3\xAB Zo\xC3\xAB Zo\xC3\xAB"},
       0,
       {"Zo\xC3\xAB Zo\xC3\xAB Zo\xC3\xAB Zo\xC3\xAB"},
       "Zo\xC3\xAB Zo\xC3\xAB Zo\xC3\xAB Zo 2"},
      {"no space doubled before the number",
       {"Abcdefghijklmn o"},
       0,
       {"Abcdefghijklmn o"},
       "Abcdefghijklmn 2"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    const std::string name = LobbyNames::Free(c.list, c.drawn, c.taken);
    EXPECT_EQ(name, c.expected);
    EXPECT_TRUE(DisplayName::IsAcceptable(name));
  }
}

// The two free names cannot serve nine opponents, so at least seven need a number. The list is
// replaced after the boot, which fills it from the shipped file, and before the match is played.
TEST(Spawn, ALobbyOfTenFromAShortListHasTenNamesAndTheComeBacksKeepTheirs) {
  TempFolder folder;
  GameSceneOptions options;
  options.mode = GameMode::Crown;  // where broken opponents come back
  GameRun run(folder.path(), options);
  ASSERT_GT(run.BootToMenu(), 0.0);
  // Fewer names than spinners, and one of them the player's own.
  run.game().possibleNames = {"Ada", DataManager::Instance->GetDisplayName(), "Cy"};
  SettingsManager::Instance->use = true;
  SettingsManager::Instance->oponnentCount = 9;
  ASSERT_GT(run.PlayUntilStarted(), 0.0);

  // Entries with no spinner are skipped, so a size of ten also means that nobody is missing.
  const auto names = [&run] {
    std::vector<std::string> live;
    for (const ObjectRef& entry : run.players().players)
      if (const Spinner* spinner = PlayersManager::SpinnerOf(entry)) live.push_back(spinner->_name);
    return live;
  };
  const auto expectApart = [](const std::vector<std::string>& live) {
    // Each pair is compared once, by the game's own test for equal names rather than by ==.
    for (std::size_t i = 0; i < live.size(); ++i)
      for (std::size_t j = i + 1; j < live.size(); ++j)
        EXPECT_FALSE(LobbyNames::Same(live[i], live[j])) << live[i] << " twice";
  };
  const std::vector<std::string> lobby = names();
  ASSERT_EQ(lobby.size(), 10u);
  expectApart(lobby);

  // Three opponents break and come back a second later, each under its own name.
  for (std::size_t i : {1u, 4u, 9u}) {
    Spinner& opponent = *PlayersManager::SpinnerOf(run.players().players[i]);
    opponent.Break(opponent.transform().position(), 10.0f, opponent);
  }
  run.Advance(1.1);
  std::vector<std::string> after = names();
  ASSERT_EQ(after.size(), 10u);
  expectApart(after);
  // Sorted copies are compared, because a spinner that comes back may stand elsewhere in the list.
  std::vector<std::string> sortedLobby = lobby;
  std::sort(sortedLobby.begin(), sortedLobby.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, sortedLobby);
}

TEST(Spawn, TheShippedNamesAreManyAndTheHailsCommaSeparated) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  // A lower bound leaves the shipped list free to grow.
  EXPECT_GE(run.game().possibleNames.size(), 150u);
  EXPECT_GE(run.game().possibleHails.size(), 3u);
  for (const std::string& hail : run.game().possibleHails) EXPECT_FALSE(hail.empty());
}

}  // namespace
}  // namespace whirl
