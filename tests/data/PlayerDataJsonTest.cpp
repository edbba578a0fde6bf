/*
 * Checks the JSON form of the player record in both directions: what a setter leaves on disk must
 * parse back into the same record, and text that is read is accepted, repaired or refused by fixed
 * rules. The round trips run a DataManager on a temporary folder, one setter per case, while the
 * reading tests hand literal text straight to PlayerDataJson::Parse. Its result holds either a
 * record, with notes of what was repaired in it, or no record and a problem text. A wrong type or
 * broken JSON refuses the whole file, whereas a bad name, a bad date or an out-of-range count
 * costs only that one value.
 */
#include "data/PlayerDataJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "../platform/files/TempFolder.h"
#include "DataRun.h"
#include "data/DisplayName.h"
#include "platform/files/TextFile.h"

namespace whirl {

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, which searches the namespace of ClampedValue itself. Inside the unnamed namespace it
// would not be found, and a failed comparison of clampedValues would not print in this form.
void PrintTo(const ClampedValue& v, std::ostream* os) { *os << v.key << " " << v.stored << " -> " << v.used; }

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using OrderedJson = nlohmann::ordered_json;

// Gives the keys in the order they have in the text. This relies on ordered_json, which keeps
// insertion order; the plain nlohmann::json sorts its keys, so with it an order check would say
// nothing about the file.
std::vector<std::string> KeysOf(const OrderedJson& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// The top-level keys in the exact order and spelling of the saved file, "segmantation" included.
// The comparison is exact, so a field added to, removed from or moved in the written record fails
// every setter case until this list follows.
const std::vector<std::string> recordKeys{"firstOpen",
                                          "isTutorialCompleted",
                                          "openCount",
                                          "attemptCount",
                                          "ringPassCount",
                                          "smashedRingCount",
                                          "highScore",
                                          "gameOverCount",
                                          "segmantation",
                                          "gold",
                                          "coin",
                                          "muteSFX",
                                          "vibrateOn",
                                          "dayModeOn",
                                          "version",
                                          "stage",
                                          "colorIndex",
                                          "displayName",
                                          "level",
                                          "experience",
                                          "totalExperienceEarned",
                                          "difficultyLevel",
                                          "difficultyEXP",
                                          "skinID",
                                          "killCount",
                                          "winCount",
                                          "rated",
                                          "spinnerDatas",
                                          "unlockedSpinnersIDs",
                                          "lastPlayedTime",
                                          "nextDay",
                                          "tournamentData"};

// Works on the raw text, since a parsed record no longer shows which keys the file had. A key that
// the writer forgot would read back as its default and could still compare equal, so only this
// check would notice it.
void ExpectKeysInOrder(const std::string& text) {
  const OrderedJson json = OrderedJson::parse(text);
  EXPECT_THAT(KeysOf(json), ElementsAreArray(recordKeys));
  EXPECT_THAT(KeysOf(json["tournamentData"]), ElementsAre("participated", "win", "lose", "current"));
  EXPECT_THAT(KeysOf(json["tournamentData"]["current"]),
              ElementsAre("participated", "ended", "played", "bonusCollected", "hasSecondChance", "round",
                          "startTime", "endTime"));
  // Passes without checking anything when the list is empty, so a caller that wants the entry's
  // keys covered must see to it that the file holds an entry.
  for (const auto& entry : json["spinnerDatas"])
    EXPECT_THAT(KeysOf(entry), ElementsAre("StoreID", "own", "isLocked", "isUsed"));
}

// One call on a DataManager whose effect on the file is checked. The name becomes part of the
// test's name, so it must be unique in the suite and made of letters, digits or underscores.
struct SetterCase {
  const char* name;
  std::function<void(DataManager&)> call;
};

// Prints the case by its name; without this GoogleTest would fall back to dumping the bytes of the
// struct, std::function included.
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class PlayerDataFileAfterASetter : public ::testing::TestWithParam<SetterCase> {};

// Compares the file with the live record rather than with expected values, so one body serves all
// the setters. If a setter changed the record without saving, the file would still hold the
// earlier state and the comparison would fail.
TEST_P(PlayerDataFileAfterASetter, ParsesBackIntoAnEqualRecordWithItsKeysInOrder) {
  TempFolder folder;
  DataRun run(folder.path());
  run.Boot();
  run.data().SetSpinnerSKUData("sku_Spinner_1");  // so that a per-skin entry is in the file
  GetParam().call(run.data());

  // Read straight after the setter returns, with no wait or flush between, so the change has to be
  // on disk by then.
  const std::string text = folder.ReadFile("playerData.json");
  const PlayerDataParse parsed = PlayerDataJson::Parse(text);
  ASSERT_TRUE(parsed.record) << parsed.problem;
  EXPECT_EQ(*parsed.record, run.data().playerData());
  ExpectKeysInOrder(text);
  EXPECT_EQ(text.find('\n'), std::string::npos);  // written without indentation
}

// Several arguments are chosen to strain the writer: both ends of the int range, a text with
// quotes, a tab and a backslash that JSON must escape, and a name with multi-byte characters. The
// lowest int is spelled -2147483647 - 1 because the literal 2147483648 does not fit an int. A new
// setter of DataManager is covered only once it has a case here.
INSTANTIATE_TEST_SUITE_P(
    EverySetter, PlayerDataFileAfterASetter,
    ::testing::Values(
        SetterCase{"TutorialComplete", [](DataManager& d) { d.SetTutorialComplete(true); }},
        SetterCase{"AttemptCount", [](DataManager& d) { d.SetAttemptCount(12); }},
        SetterCase{"RowPassCount", [](DataManager& d) { d.SetRowPassCount(3); }},
        SetterCase{"SmashedRingCount", [](DataManager& d) { d.SetSmashedRingCount(4); }},
        SetterCase{"HighScore", [](DataManager& d) { d.SetHighScore(2147483647); }},
        SetterCase{"GameOverCount", [](DataManager& d) { d.SetGameOverCount(-2147483647 - 1); }},
        SetterCase{"Segmantation", [](DataManager& d) { d.SetSegmantation("group \"b\"\t\\"); }},
        SetterCase{"Gold", [](DataManager& d) { d.SetGold(7); }},
        SetterCase{"CoinCount", [](DataManager& d) { d.SetCoinCount(1500); }},
        SetterCase{"MuteSFX", [](DataManager& d) { d.SetMuteSFX(true); }},
        SetterCase{"VibrateOn", [](DataManager& d) { d.SetVibrateOn(false); }},
        SetterCase{"DayMode", [](DataManager& d) { d.SetDayMode(true); }},
        SetterCase{"Version", [](DataManager& d) { d.SetVersion("2.0.1"); }},
        SetterCase{"Stage", [](DataManager& d) { d.SetStage(9); }},
        SetterCase{"ColorIndex", [](DataManager& d) { d.SetColorIndex(5); }},
        SetterCase{"DisplayName", [](DataManager& d) { d.SetDisplayName("Zoë 名前"); }},
        SetterCase{"PlayerLevel", [](DataManager& d) { d.SetPlayerLevel(6); }},
        SetterCase{"PlayerEXP", [](DataManager& d) { d.SetPlayerEXP(40); }},
        SetterCase{"TotalEXPEarned", [](DataManager& d) { d.SetTotalEXPEarned(900); }},
        SetterCase{"DifficultyLevel", [](DataManager& d) { d.SetDifficultyLevel(3); }},
        SetterCase{"DifficultyEXP", [](DataManager& d) { d.SetDifficultyEXP(2); }},
        SetterCase{"SkinID", [](DataManager& d) { d.SetSkinID(4); }},
        SetterCase{"TotalKillCount", [](DataManager& d) { d.SetTotalKillCount(100); }},
        SetterCase{"TotalWinCount", [](DataManager& d) { d.SetTotalWinCount(10); }},
        SetterCase{"IsRated", [](DataManager& d) { d.SetIsRated(true); }},
        SetterCase{"LastPlayedTime", [](DataManager& d) { d.SetLastPlayedTime("2026-03-12 10:00:00"); }},
        SetterCase{"TournamentData",
                   [](DataManager& d) { d.SetTournamentData({.win = 2, .currentRound = 0}); }},
        SetterCase{"CurrentTournamentData",
                   [](DataManager& d) {
                     // These values go by position: five flags, a number and two date-times. Two
                     // flags swapped in the type would still compile and still round-trip, so this
                     // case does not guard their order.
                     d.SetCurrentTournamentData({true, true, true, true, false, 0, "2026-03-09 09:00:00",
                                                 "2026-03-10 09:00:00"});
                   }},
        SetterCase{"CreateNewTournamentData",
                   [](DataManager& d) {
                     // The parsed time is dereferenced unchecked, so the literal has to stay a
                     // valid date-time. It lies 25 hours before the first argument.
                     d.CreateNewTournamentData("2026-03-12 10:00:00",
                                               *DateTimeText::ParseUtc("2026-03-11 09:00:00"));
                   }},
        SetterCase{"AddUnlockedSpinnerId",
                   [](DataManager& d) { d.AddUnlockedSpinnerIdToList("sku_Spinner_7"); }},
        SetterCase{"SetAllUnlockedSpinners", [](DataManager& d) { d.SetAllUnlockedSpinners({"x", "y"}); }},
        SetterCase{"RemoveUnlockedSpinnerAtIndex", [](DataManager& d) { d.RemoveUnlockedSpinnerAtIndex(0); }},
        SetterCase{"DeleteUnlockedSpinner",
                   [](DataManager& d) { d.DeleteUnlockedSpinnerFromList("sku_Spinner_0"); }},
        SetterCase{"SpinnerSKUData", [](DataManager& d) { d.SetSpinnerSKUData("sku_Spinner_9"); }},
        SetterCase{"SpinnerSKUDataRealTime",
                   [](DataManager& d) { d.SetSpinnerSKUDataRealTime("sku_Spinner_1", 3, false); }},
        SetterCase{"SpinnerSKUOwnData", [](DataManager& d) { d.SetSpinnerSKUOwnData("sku_Spinner_1", 2); }},
        SetterCase{"SpinnerSKUIsUsed", [](DataManager& d) { d.SetSpinnerSKUIsUsed("sku_Spinner_1", true); }},
        SetterCase{"SaveData", [](DataManager& d) { d.SaveData(); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PlayerDataJson, TheShippedRecordIsANewInstallInTheSavedForm) {
  const TextFileResult shipped = TextFile::ReadAsset(AppPaths::SourceAssetsDir(), "playerData.json");
  ASSERT_TRUE(shipped.ok()) << shipped.message;
  const PlayerDataParse parsed = PlayerDataJson::Parse(shipped.text);
  ASSERT_TRUE(parsed.record) << parsed.problem;
  // Parsing fills in missing keys and drops unknown ones, so writing the record again gives the
  // same text only if the asset has exactly the saved keys, order and spacing. An asset that was
  // reformatted by hand for readability fails here.
  EXPECT_EQ(PlayerDataJson::ToText(*parsed.record), shipped.text);
  EXPECT_FALSE(parsed.displayNameReplaced);
  EXPECT_FALSE(parsed.record->firstOpen);
  // An upper bound rather than an exact value: 0 and 1 both pass as the level of a new install,
  // and the same goes for the difficulty below.
  EXPECT_LE(parsed.record->level, 1);
  EXPECT_LE(parsed.record->difficultyLevel, 1);
  EXPECT_EQ(parsed.record->tournamentData, TournamentData{});
}

TEST(PlayerDataJson, MissingKeysTakeTheirDefaultsAndUnknownKeysAreIgnored) {
  const PlayerDataParse parsed =
      PlayerDataJson::Parse(R"({"coin": 40, "later": {"x": [1]}, "tournamentData": {"win": 2},
                               "spinnerDatas": [{"StoreID": "sku_Spinner_3"}]})");
  ASSERT_TRUE(parsed.record) << parsed.problem;
  // Starts from a default-constructed record and compares whole records, so the defaults that
  // Parse uses cannot drift from the member initialisers of PlayerData unnoticed.
  PlayerData expected;
  expected.coin = 40;
  // Set by hand because a name absent from the file reads as the fallback, whatever PlayerData
  // itself starts with.
  expected.displayName = DisplayName::fallback;
  expected.tournamentData.win = 2;
  expected.spinnerDatas = {{.StoreID = "sku_Spinner_3"}};
  EXPECT_EQ(*parsed.record, expected);
  EXPECT_TRUE(parsed.record->spinnerDatas[0].isLocked);  // a missing flag never grants a skin
  EXPECT_TRUE(parsed.record->tournamentData.current.hasSecondChance);
  EXPECT_EQ(parsed.record->tournamentData.current.round, 4);
}

TEST(PlayerDataJson, AStoredNameIsCheckedLikeATypedOne) {
  for (const char* name :
       {R"("Ana\u0007")", R"("\u202Eevil")", R"("a\u200Bb")", R"("abcdefghijklmnopq")", "\"\""}) {
    const PlayerDataParse parsed = PlayerDataJson::Parse(std::string(R"({"displayName": )") + name + "}");
    ASSERT_TRUE(parsed.record) << name;
    EXPECT_EQ(parsed.record->displayName, DisplayName::fallback) << name;
    EXPECT_TRUE(parsed.displayNameReplaced) << name;
  }
  // The counterpart: a letter outside ASCII is no reason to replace a name.
  const PlayerDataParse kept = PlayerDataJson::Parse(R"({"displayName": "Zoë"})");
  EXPECT_EQ(kept.record->displayName, "Zoë");
  EXPECT_FALSE(kept.displayNameReplaced);
}

// One value has the right shape but names 30 February, the other is no date at all; both are
// emptied and reported by their dotted path. The valid date beside each of them is kept, which
// shows that clearing goes value by value.
TEST(PlayerDataJson, DateTimesThatDoNotParseReadAsEmpty) {
  const PlayerDataParse parsed = PlayerDataJson::Parse(
      R"({"lastPlayedTime": "2026-03-10 08:15:00", "nextDay": "2026-02-30 00:00:00",
          "tournamentData": {"current": {"startTime": "soon", "endTime": "2026-03-10 09:00:00"}}})");
  ASSERT_TRUE(parsed.record) << parsed.problem;
  EXPECT_EQ(parsed.record->lastPlayedTime, "2026-03-10 08:15:00");
  EXPECT_EQ(parsed.record->nextDay, "");
  EXPECT_EQ(parsed.record->tournamentData.current.startTime, "");
  EXPECT_EQ(parsed.record->tournamentData.current.endTime, "2026-03-10 09:00:00");
  EXPECT_THAT(parsed.clearedDates, ElementsAre("nextDay", "tournamentData.current.startTime"));
}

// Out-of-range counts are pulled to the nearest end of their range instead of refusing the file,
// and each change is reported with its path, the stored value and the one used. For example, round
// 9 becomes 4 and an own of -3 becomes 0, while the own of 5 in the first entry is kept and not
// reported.
TEST(PlayerDataJson, CountsTheGameAddsToReadIntoRangesItsSumsHold) {
  const PlayerDataParse parsed = PlayerDataJson::Parse(
      R"({"openCount": -1, "highScore": -9, "coin": -2147483648, "level": 2147483647,
          "experience": 2147483647, "killCount": -4, "winCount": 2147483647,
          "spinnerDatas": [{"StoreID": "a", "own": 5}, {"StoreID": "b", "own": -3}],
          "tournamentData": {"participated": -7, "win": -2, "current": {"round": 9}}})");
  ASSERT_TRUE(parsed.record) << parsed.problem;
  // ElementsAre also proves what is absent: experience and winCount at INT_MAX, and the negative
  // highScore and win, must not be listed. The order of the reports is part of the check.
  EXPECT_THAT(parsed.clampedValues,
              ElementsAre(ClampedValue{"openCount", -1, 0}, ClampedValue{"coin", INT_MIN, 0},
                          ClampedValue{"level", INT_MAX, PlayerData::maxLevel},
                          ClampedValue{"killCount", -4, 0}, ClampedValue{"spinnerDatas[1].own", -3, 0},
                          ClampedValue{"tournamentData.participated", -7, 0},
                          ClampedValue{"tournamentData.current.round", 9, 4}));
  const PlayerData& r = *parsed.record;
  EXPECT_EQ(r.coin, 0);
  EXPECT_EQ(r.level, PlayerData::maxLevel);
  EXPECT_EQ(r.tournamentData.current.round, 4);
  EXPECT_EQ(r.spinnerDatas[1].own, 0);
  // The top of a count is inside its range: additions stop there.
  EXPECT_EQ(r.experience, INT_MAX);
  EXPECT_EQ(r.winCount, INT_MAX);
  // Numbers nothing adds to are kept as stored.
  EXPECT_EQ(r.highScore, -9);
  EXPECT_EQ(r.tournamentData.win, -2);

  // Values inside the range come back untouched and unreported, so maxLevel cannot be lower than
  // this level, and 0 is a valid round.
  const PlayerDataParse highest =
      PlayerDataJson::Parse(R"({"level": 214748363, "tournamentData": {"current": {"round": 0}}})");
  EXPECT_EQ(highest.record->level, 214748363);
  EXPECT_THAT(highest.clampedValues, ElementsAre());
}

// A text that must give no record, with a piece of the message expected for it. The text is a
// std::string because some cases build theirs at run time.
struct RefusedCase {
  const char* name;
  std::string text;
  const char* problem;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Builds balanced brackets under a key the record does not know: depth 3 gives {"later": [[[]]]}.
// The JSON is valid and the key would otherwise be ignored, so only the depth can be the reason to
// refuse it. At depth 100000 the text is about 200,000 bytes, still under the 256 KiB limit, so
// the size check does not answer first.
std::string Nested(int depth) {
  return R"({"later": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

class PlayerDataJsonRefuses : public ::testing::TestWithParam<RefusedCase> {};

// The message is matched in part, so its wording may grow around the expected piece. Checking it
// makes sure that the file was refused for the intended reason and not for some other mistake in
// the text.
TEST_P(PlayerDataJsonRefuses, AFileTheGameCannotTrust) {
  const PlayerDataParse parsed = PlayerDataJson::Parse(GetParam().text);
  EXPECT_FALSE(parsed.record);
  EXPECT_THAT(parsed.problem, HasSubstr(GetParam().problem));
}

// The 32-bit cases lie one step past each end: 2147483647 and -2147483648 would still fit. The
// thirty-digit number is too long for any integer type of the JSON library, which reads it as
// floating point, hence the whole-number message. In the Garbage case the escape \x02 ends only
// because g is no hex digit; a letter from a to f there would be taken into it. The last text is
// 1,048,576 letters long, four times the size limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerDataJsonRefuses,
    ::testing::Values(
        RefusedCase{"Empty", "", "not valid JSON at byte 1"},
        RefusedCase{"Truncated", R"({"firstOpen":true,"openCount":3,"coi)", "not valid JSON"},
        RefusedCase{"Garbage", "\x01\x02garbage", "not valid JSON at byte 1"},
        RefusedCase{"InvalidUtf8", "{\"displayName\": \"Ana\xFF\"}", "not valid JSON"},
        RefusedCase{"TextWhereANumberBelongs", R"({"coin": "500"})", "\"coin\" is not a whole number"},
        RefusedCase{"ThirtyDigitNumber", R"({"coin": 123456789012345678901234567890})",
                    "\"coin\" is not a whole number"},
        RefusedCase{"PastThirtyTwoBits", R"({"coin": 2147483648})", "fits in 32 bits"},
        RefusedCase{"BelowThirtyTwoBits", R"({"coin": -2147483649})", "fits in 32 bits"},
        RefusedCase{"Fraction", R"({"level": 2.5})", "\"level\" is not a whole number"},
        RefusedCase{"NumberWhereAFlagBelongs", R"({"firstOpen": 1})", "\"firstOpen\" is not true or false"},
        RefusedCase{"NestedWrongType", R"({"tournamentData": {"current": {"round": "x"}}})",
                    "\"tournamentData.current.round\" is not a whole number"},
        RefusedCase{"WrongTypeInAnEntry", R"({"spinnerDatas": [{"StoreID": 3}]})",
                    "\"spinnerDatas[0].StoreID\""},
        RefusedCase{"NumberInTheUnlockedList", R"({"unlockedSpinnersIDs": ["a", 2]})", "a list of texts"},
        RefusedCase{"NullForAText", R"({"displayName": null})", "\"displayName\" is not a text"},
        RefusedCase{"DeepNesting", Nested(100000), "nested deeper than 8 levels"},
        RefusedCase{"NotAnObject", "[1, 2]", "not a JSON object"},
        RefusedCase{"OneMebibyteOfText", R"({"segmantation": ")" + std::string(1 << 20, 'a') + "\"}",
                    "larger than 256 KiB"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace whirl
