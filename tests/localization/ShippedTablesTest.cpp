// Keeps the shipped language tables whole: each is valid, named by a code the game can ask for,
// holds every id the code and the screens use with the placeholders they are formatted with, has
// its language's way of writing numbers, and shows only characters the game's font can draw.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LocalizationContext.h"
#include "TableCheck.h"
#include "localization/LanguageTable.h"
#include "localization/NumberConventions.h"
#include "platform/files/TextFile.h"
#include "platform/ui/GlyphRanges.h"

namespace whirl {
namespace {

using ::testing::IsEmpty;

const std::filesystem::path shippedAssets = AppPaths::SourceAssetsDir();

/// Ids the game's code looks up, with the placeholders each is formatted with, and the ids of the
/// screens' static texts.
const RequiredIds requiredIds{
    {"hail", {}},
    {"kill_count", {}},
    {"lobby_full", {}},
    {"joined", {0, 1}},
    {"arena_shrinking", {}},
    {"earned", {0}},
    {"pre_game_tip", {}},
    {"pre_game_tip_crown", {}},
    {"pre_game_tip_hill", {}},
    {"go", {}},
    {"fell_off", {}},
    {"killed_by", {0}},
    {"rank", {}},
    {"reward", {}},
    {"round_one", {}},
    {"round_two", {}},
    {"quarter_final", {}},
    {"semi_final", {}},
    {"final", {}},
    {"ended", {}},
    {"next_tournamanet_in", {}},
    {"next", {}},
    {"ends", {}},
    {"waiting", {}},
    {"challenge_kill", {0}},
    {"challenge_win", {0}},
    {"challenge_attempt", {0}},
    {"challenge_rank", {0}},
    {"free", {}},
    {"premium_skin", {}},
    {"skin_unlocked", {}},
    {"level_short", {}},
    {"no_king_yet", {}},
    {"your_points", {0}},
    {"spinners_left", {0}},
    {"callout_knockout", {}},
    {"callout_double", {}},
    {"callout_triple", {}},
    {"callout_streak", {0}},
    // static texts of the screens
    {"rage", {}},
    {"tagline", {}},
    {"play", {}},
    {"tournament", {}},
    {"store", {}},
    {"skins", {}},
    {"loading", {}},
    {"tap_to_continue", {}},
    {"continue", {}},
    {"coins", {}},
    {"level", {}},
    {"level_up", {}},
    {"wins", {}},
    {"revive", {}},
    {"no_thanks", {}},
    {"select", {}},
    {"buy", {}},
    {"try", {}},
    {"locked", {}},
    {"random", {}},
    {"new_skin", {}},
    {"daily_bonus", {}},
    {"collect", {}},
    {"rate_us", {}},
    {"rate", {}},
    {"later", {}},
    {"ok", {}},
    {"second_chance", {}},
    {"your_name", {}},
    {"king", {}},
    // the settings screen
    {"settings", {}},
    {"fullscreen", {}},
    {"master_volume", {}},
    {"music_volume", {}},
    {"effects_volume", {}},
    {"mute", {}},
    {"vibration", {}},
    {"sensitivity", {}},
    {"dead_zone", {}},
    {"language", {}},
    {"reduced_effects", {}},
    {"on", {}},
    {"off", {}},
    {"system_language", {}},
};

/// Every shipped table by code; a file that does not parse is reported and left out.
std::map<std::string, LanguageData> ShippedTables() {
  // Keyed by file stem, and emplace keeps the first entry, so two files that differ only in
  // extension give one table. The sorted keys make the tests visit tables in the same order
  // however the folder lists them.
  std::map<std::string, LanguageData> tables;
  // A missing folder throws filesystem_error here instead of giving an empty map, on which the
  // per-table loops would pass without checking anything.
  for (const auto& file : std::filesystem::directory_iterator(shippedAssets / "Languages")) {
    const std::string code = file.path().stem().string();
    const TextFileResult text = TextFile::Read(file.path());
    if (!text.ok()) {
      // ADD_FAILURE records the failure without returning, so it works in a function that returns
      // a value, where an ASSERT macro would not compile, and the loop goes on to the remaining
      // files.
      ADD_FAILURE() << text.message;
      continue;
    }
    LanguageTableResult parsed = LanguageTable::Parse(text.text);
    if (!parsed.ok()) {
      ADD_FAILURE() << file.path().filename().string() << " " << parsed.error;
      continue;
    }
    tables.emplace(code, std::move(parsed.data));
  }
  return tables;
}

TEST(ShippedTables, EveryFileIsAValidTableNamedByACodeTheGameCanAskFor) {
  std::set<std::string> askable;
  // Only values 0 to 42 are asked for their code, so a language with a higher value needs this
  // bound raised before its table can pass. Codes that repeat collapse in the set.
  for (int value = 0; value <= 42; ++value)
    askable.emplace(LocalizationManager::GetISOCODE(static_cast<DeviceLanguage>(value)));
  // Walks the folder itself rather than ShippedTables(), so the name of a file that does not parse
  // is checked too.
  for (const auto& file : std::filesystem::directory_iterator(shippedAssets / "Languages")) {
    const std::string stem = file.path().stem().string();
    EXPECT_EQ(file.path().extension(), ".json") << file.path();
    EXPECT_EQ(LanguageTable::NormalizeCode(stem), stem) << file.path() << ": codes are two capitals";
    EXPECT_TRUE(askable.contains(stem)) << file.path() << " is a code no device language asks for";
  }
  const auto tables = ShippedTables();
  // The loop above judges only the files that are there; this list catches a table that is gone or
  // did not parse.
  for (const char* code : {"EN", "TR", "DE", "FR", "ES", "PT", "IT", "RU"})
    EXPECT_TRUE(tables.contains(code)) << code << " is not shipped";
}

TEST(ShippedTables, TheDefaultTableHoldsEveryIdTheGameAsksFor) {
  const auto tables = ShippedTables();
  // Stops the test when there is no English table, since at() would throw.
  ASSERT_TRUE(tables.contains("EN"));
  // The matcher prints every problem in the list when it is not empty. "joined" needs {0, 1}, for
  // instance, so "{1} joined #{0}" passes while a value with only {0} is reported.
  EXPECT_THAT(ReferenceProblems(tables.at("EN"), requiredIds), IsEmpty());
}

TEST(ShippedTables, EveryTableHoldsTheDefaultTablesIdsWithTheSamePlaceholders) {
  const auto tables = ShippedTables();
  ASSERT_TRUE(tables.contains("EN"));
  for (const auto& [code, table] : tables)
    EXPECT_THAT(TableProblems(tables.at("EN"), table), IsEmpty()) << "in " << code;
}

TEST(ShippedTables, EveryTableButTheDefaultHasNumberConventionsOfItsOwn) {
  const NumberConventions& english = NumberConventions::Of("EN");
  // Compares addresses, not contents: a code that shares the English object gives true on the
  // left. For "DE" both sides must be false and for "EN" both true, so a language that falls back
  // to English fails. The map returned by ShippedTables() lives until the loop ends.
  for (const auto& [code, table] : ShippedTables())
    EXPECT_EQ(&NumberConventions::Of(code) == &english, code == "EN") << code;
}

TEST(ShippedTables, EveryCharacterIsOneTheGameFontDraws) {
  // The ranges the UI's font atlas loads come from the one list; this is the font it loads them from.
  const char* fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(library, fontFile, 0, &face), 0) << fontFile << " (fonts-dejavu-core)";
  for (const auto& [code, table] : ShippedTables()) {
    // Filled through the lambda's reference capture and made anew for each table, so a failure
    // lists only that table's characters, each once.
    std::set<char32_t> missing;
    const auto check = [&](std::string_view text) {
      for (char32_t point : CodePoints(text)) {
        if (point == U'\n') continue;
        // Both conditions count: a point outside the ranges is not loaded even if the font has it,
        // and index 0 is FreeType's answer for a character the font lacks.
        if (!InGameGlyphRanges(point) || FT_Get_Char_Index(face, point) == 0) missing.insert(point);
      }
    };
    for (const LocalizedStrings& entry : table.localizedStrings) check(entry.value);
    // These marks come from the conventions and not from the table's strings, so the loop above
    // does not see them.
    const NumberConventions& numbers = NumberConventions::Of(code);
    for (std::string_view mark : {numbers.groupSeparator, numbers.decimalMark, numbers.thousandsSuffix})
      check(mark);
    std::string listed;
    // Pads to at least four hex digits, so é is listed as U+00E9.
    for (char32_t point : missing) listed += fmt::format(" U+{:04X}", static_cast<unsigned>(point));
    EXPECT_TRUE(missing.empty()) << code << " has characters the game's font cannot draw:" << listed;
  }
  // The face goes first, as closing the library also destroys the faces opened from it.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

TEST(ShippedTables, AGermanCodeFromTheCommandLineGivesGermanMenuAndHudTexts) {
  LocalizationContext context(shippedAssets);
  // The device asks for English, so the German texts below can only come from forcedLang, which
  // has to be set before Init() runs.
  context.SetDeviceLanguage("en", "US");
  context.manager->forcedLang = "DE";
  context.manager->Init();
  EXPECT_EQ(context.manager->loadedCode, "DE");
  EXPECT_EQ(context.manager->GetLocalizedString("play"), "Spielen");
  EXPECT_EQ(context.manager->GetLocalizedString("arena_shrinking"), "Die Arena schrumpft!");
  EXPECT_EQ(context.manager->GetLocalizedString("rank"), "Platz");
  EXPECT_EQ(context.manager->GetLocalizedString("no_such_text"), "N/A");
}

}  // namespace
}  // namespace whirl
