// Which table the manager loads, how it falls back, how damaged tables are handled, and lookups.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "LocalizationContext.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

// Counts the lines that match both level and tag, so warnings of other parts do not disturb a
// test's number.
int WarningsFrom(const LogCapture& log, std::string_view tag) {
  int count = 0;
  for (const LogLine& line : log.lines()) count += line.level == LogLevel::Warn && line.tag == tag;
  return count;
}

// Separates the code asked for from the one loaded. For ja the manager asks for JA, finds no file
// and loads EN; for the unknown xx it asks for EN from the start.
TEST(LocalizationManager, TheDeviceLanguagePicksItsTableOrTheDefaultOne) {
  struct Case {
    LanguageId device;
    const char* requested;
    const char* loaded;
  };
  const Case cases[] = {
      {{"zh", "CN"}, "EN", "EN"},  // Simplified and Traditional read English even with ZH shipped
      {{"zh", "TW"}, "EN", "EN"}, {{"zh", ""}, "ZH", "ZH"},   {{"he", "IL"}, "IW", "IW"},
      {{"id", "ID"}, "IN", "IN"}, {{"de", "CH"}, "DE", "DE"}, {{"ja", "JP"}, "JA", "EN"},  // not shipped
      {{"xx", ""}, "EN", "EN"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.device.language + "_" + row.device.territory);
    LocalizationContext context;
    // JA is left out on purpose of the row that expects the fallback; ZH is written, so the zh_CN
    // and zh_TW rows show that EN is chosen and not fallen back to.
    for (const char* code : {"EN", "ZH", "IW", "IN", "DE"}) context.WriteMarkedTable(code);
    context.device->language = row.device;
    context.manager->Init();
    EXPECT_EQ(context.manager->requestedCode, row.requested);
    EXPECT_EQ(context.manager->loadedCode, row.loaded);
    EXPECT_EQ(context.manager->GetLocalizedString("play"), "play " + std::string(row.loaded));
  }
}

// A table that is simply absent is a normal case: the default is loaded and nothing is logged. A
// damaged table, in contrast, gives a warning.
TEST(LocalizationManager, ChineseFallsBackToTheDefaultTableSilentlyWhenItsTableIsNotShipped) {
  LocalizationContext context;
  context.WriteMarkedTable("EN");
  context.SetDeviceLanguage("zh");
  const LogCapture log;
  context.manager->Init();
  EXPECT_EQ(context.manager->requestedCode, "ZH");
  EXPECT_EQ(context.manager->GetLocalizedString("play"), "play EN");
  EXPECT_TRUE(log.lines().empty());
}

// The default is given in lower case and still finds ES.json, so the code is brought to upper case
// before the file name is formed. EN is present as well, which shows that it is not a fixed
// fallback.
TEST(LocalizationManager, TheDefaultTableIsAConfiguredCode) {
  LocalizationContext context;
  context.WriteMarkedTable("EN");
  context.WriteMarkedTable("ES");
  context.SetDeviceLanguage("ja");
  context.manager->defaultLang = "es";
  context.manager->Init();
  EXPECT_EQ(context.manager->GetLocalizedString("play"), "play ES");
}

// The device's own table exists, so TR can only come from the test language.
TEST(LocalizationManager, TheTestLanguageLoadsWhateverTheDeviceSays) {
  LocalizationContext context;
  for (const char* code : {"EN", "DE", "TR"}) context.WriteMarkedTable(code);
  context.SetDeviceLanguage("de", "DE");
  context.manager->useTestLang = true;  // test_lang keeps its default
  context.manager->Init();
  EXPECT_EQ(context.manager->loadedCode, "TR");
  EXPECT_EQ(context.manager->GetLocalizedString("play"), "play TR");
}

// Three sources name three different tables that all exist, so the one loaded shows the order:
// forced code, then test language, then device.
TEST(LocalizationManager, AForcedCodeWinsOverTheTestLanguageAndTheDevice) {
  LocalizationContext context;
  for (const char* code : {"EN", "DE", "TR", "FR"}) context.WriteMarkedTable(code);
  context.SetDeviceLanguage("fr");
  context.manager->useTestLang = true;
  context.manager->forcedLang = "de";
  context.manager->Init();
  EXPECT_EQ(context.manager->loadedCode, "DE");
}

// A refused code costs one warning, and the choice goes on to the device's language. Length alone
// would not do as a check: "d1" has two characters, and the accented letter is two bytes in UTF-8.
// "DE\n" has three, though it looks right when printed.
TEST(LocalizationManager, AForcedCodeThatIsNotTwoLettersIsIgnoredAndNeverFormsAPath) {
  for (const char* forced : {"../EN", "D", "DEU", "d1", "/etc/passwd", "\xc3\xa9", "DE\n"}) {
    SCOPED_TRACE(forced);
    LocalizationContext context;
    for (const char* code : {"EN", "FR"}) context.WriteMarkedTable(code);
    context.SetDeviceLanguage("fr");
    context.manager->forcedLang = forced;
    const LogCapture log;
    context.manager->Init();
    EXPECT_EQ(context.manager->requestedCode, "FR");
    EXPECT_EQ(WarningsFrom(log, "Localization"), 1);
    // The newline in the last value would split the log line in two if the code were printed raw.
    for (const LogLine& line : log.lines())
      EXPECT_EQ(line.message.find('\n'), std::string::npos) << "outside text is printed as it came";
  }
}

// A table is used whole or not at all: one bad entry, a number too large for a double beside a
// good list, or text after the closing brace each send the manager to the default table.
TEST(LocalizationManager, ADamagedTableLogsOneLineAndTheDefaultTableIsUsed) {
  const char* damaged[] = {
      "",
      "{not json",
      "[]",
      "\"localizedStrings\"",
      R"({"language": "Deutsch"})",
      R"({"language": "Deutsch", "localizedStrings": {"play": "Spielen"}})",
      R"({"localizedStrings": ["play"]})",
      R"({"localizedStrings": [{"ID": "play"}]})",
      R"({"localizedStrings": [{"ID": 7, "value": "Spielen"}]})",
      R"({"localizedStrings": [{"ID": "play", "value": null}]})",
      R"({"localizedStrings": [{"ID": "play", "value": "Spielen"}], "size": 1e999})",
      "{\"localizedStrings\": [{\"ID\": \"play\", \"value\": \"\xc3\x28\"}]}",  // not UTF-8
      R"({"localizedStrings": [{"ID": "play", "value": "Spielen"}]} trailing)",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    LocalizationContext context;
    context.WriteMarkedTable("EN");
    context.WriteTable("DE", text);
    context.SetDeviceLanguage("de");
    const LogCapture log;
    context.manager->Init();
    EXPECT_EQ(context.manager->loadedCode, "EN");
    EXPECT_EQ(context.manager->GetLocalizedString("play"), "play EN");
    // Exactly one line covers the failure and the fallback: it begins with the damaged file and
    // also names the table used in its place.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warn);
    EXPECT_EQ(log.lines()[0].tag, "Localization");
    EXPECT_TRUE(log.lines()[0].message.starts_with("Languages/DE.json ")) << log.lines()[0].message;
    EXPECT_NE(log.lines()[0].message.find("Languages/EN.json"), std::string::npos) << log.lines()[0].message;
    // Printable ASCII only, since a damaged file can hold control characters or broken UTF-8.
    for (char c : log.lines()[0].message)
      EXPECT_TRUE(c >= ' ' && c <= '~') << "bytes of the file reach the log";
  }
}

// Something exists under the table's name but cannot be read as a file, so it counts as damaged,
// with a warning, and not as absent.
TEST(LocalizationManager, ATableThatIsAFolderIsUnusableToo) {
  LocalizationContext context;
  context.WriteMarkedTable("EN");
  std::filesystem::create_directories(context.device->paths.assetsDir() / "Languages" / "DE.json");
  context.SetDeviceLanguage("de");
  const LogCapture log;
  context.manager->Init();
  EXPECT_EQ(context.manager->loadedCode, "EN");
  EXPECT_EQ(WarningsFrom(log, "Localization"), 1);
}

// With nothing loaded, lookups still answer, and loadedCode stays empty. The warnings follow from
// two rules: an absent requested table is silent, while a damaged one or an unusable default is
// reported. So a damaged DE with no EN gives 2, a missing DE with a damaged EN gives 1, and when
// EN is itself the request it is reported once, not twice.
TEST(LocalizationManager, WithNoUsableTableEveryIdReadsNotAvailable) {
  struct Case {
    const char* name;
    const char* deviceLanguage;
    const char* deText;  // nullptr: not written
    const char* enText;
    int warnings;
  };
  const Case cases[] = {
      {"nothing shipped", "de", nullptr, nullptr, 1},
      {"damaged table and no default", "de", "{", nullptr, 2},
      {"missing table and damaged default", "de", nullptr, "{", 1},
      {"the default itself damaged", "en", nullptr, "[]", 1},
      {"the default itself missing", "en", nullptr, nullptr, 1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    LocalizationContext context;
    // A null text leaves the file unwritten, which differs from an empty file: that would count as
    // damaged.
    if (row.deText) context.WriteTable("DE", row.deText);
    if (row.enText) context.WriteTable("EN", row.enText);
    context.SetDeviceLanguage(row.deviceLanguage);
    const LogCapture log;
    context.manager->Init();
    EXPECT_EQ(context.manager->loadedCode, "");
    EXPECT_TRUE(context.manager->localizedStrings.empty());
    EXPECT_EQ(context.manager->GetLocalizedString("play"), "N/A");
    EXPECT_EQ(WarningsFrom(log, "Localization"), row.warnings);
  }
}

// Ids are compared byte for byte, with no change of case and no trimming: "Rank" and "rank" are
// two entries, and "play " with a space finds none.
TEST(LocalizationManager, LookupsAreExactAndTheFirstOfTwoEqualIdsWins) {
  LocalizationContext context;
  context.WriteTable("EN",
                     TableJson({{"play", "Play"}, {"Rank", "Upper"}, {"play", "Second"}, {"rank", "Rank"}}));
  context.manager->Init();
  EXPECT_EQ(context.manager->language.language, "Test");
  // The repeated id is not dropped on loading; both "play" entries are in the list, at 0 and 2,
  // and the lookup returns the earlier one.
  ASSERT_EQ(context.manager->localizedStrings.size(), 4u);  // every entry, in file order
  EXPECT_EQ(context.manager->localizedStrings[2].value, "Second");

  EXPECT_EQ(context.manager->GetLocalizedString("play"), "Play");
  EXPECT_EQ(context.manager->GetLocalizedString("rank"), "Rank");
  EXPECT_EQ(context.manager->GetLocalizedString("Rank"), "Upper");
  EXPECT_EQ(context.manager->GetLocalizedString("PLAY"), "N/A");
  EXPECT_EQ(context.manager->GetLocalizedString("play "), "N/A");
  EXPECT_EQ(context.manager->GetLocalizedString("missing"), "N/A");
  EXPECT_EQ(context.manager->GetLocalizedString(""), "N/A");
}

// The three bytes EF BB BF come before the opening brace and must not make the table count as
// damaged.
TEST(LocalizationManager, ATableSavedWithAByteOrderMarkLoads) {
  LocalizationContext context;
  context.WriteTable("EN", "\xEF\xBB\xBF" + TableJson({{"play", "Play"}}));
  context.manager->Init();
  EXPECT_EQ(context.manager->GetLocalizedString("play"), "Play");
}

// The context creates the manager without calling Init, so no table is loaded yet; a lookup this
// early gives the same answer as an unknown id.
TEST(LocalizationManager, BeforeInitEveryIdReadsNotAvailable) {
  LocalizationContext context;
  EXPECT_EQ(context.manager->GetLocalizedString("play"), "N/A");
}

// The constructor takes the language's name and loads nothing, so the list of entries starts
// empty.
TEST(LanguageData, BuiltWithALanguageItHoldsNoEntries) {
  const LanguageData table("Deutsch");
  EXPECT_EQ(table.language, "Deutsch");
  EXPECT_TRUE(table.localizedStrings.empty());
}

}  // namespace
}  // namespace whirl
