// From the device's locale to the table code: the language enumeration, the legacy and split ISO
// codes, Chinese by territory, and the code table with its irregular entries.
#include <cctype>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "localization/DeviceLanguage.h"
#include "localization/LocalizationManager.h"

namespace whirl {
namespace {

// A locale with the two results expected from it: the enumeration value, and the table code
// derived from that value.
struct LocaleCase {
  LanguageId locale;
  DeviceLanguage language;
  const char* code;
};

// Checks the two mappings one after the other, so a failure shows which of them went wrong.
// Territory decides for Chinese: CN and SG are Simplified, TW, HK and MO Traditional, and an empty
// or other one plain Chinese, the only one of the three that reads ZH. Serbian, Croatian and
// Bosnian share one value, and old and new codes such as iw and he meet in one.
TEST(DeviceLanguage, LocalesMapToTheLanguageAndItsTableCode) {
  const LocaleCase cases[] = {
      {{"zh", "CN"}, DeviceLanguage::ChineseSimplified, "EN"},
      {{"zh", "SG"}, DeviceLanguage::ChineseSimplified, "EN"},
      {{"zh", "TW"}, DeviceLanguage::ChineseTraditional, "EN"},
      {{"zh", "HK"}, DeviceLanguage::ChineseTraditional, "EN"},
      {{"zh", "MO"}, DeviceLanguage::ChineseTraditional, "EN"},
      {{"zh", ""}, DeviceLanguage::Chinese, "ZH"},
      {{"zh", "US"}, DeviceLanguage::Chinese, "ZH"},
      {{"he", "IL"}, DeviceLanguage::Hebrew, "IW"},
      {{"iw", ""}, DeviceLanguage::Hebrew, "IW"},
      {{"id", "ID"}, DeviceLanguage::Indonesian, "IN"},
      {{"in", ""}, DeviceLanguage::Indonesian, "IN"},
      {{"nb", "NO"}, DeviceLanguage::Norwegian, "NO"},
      {{"nn", ""}, DeviceLanguage::Norwegian, "NO"},
      {{"no", ""}, DeviceLanguage::Norwegian, "NO"},
      {{"sr", "RS"}, DeviceLanguage::SerboCroatian, "SH"},
      {{"hr", "HR"}, DeviceLanguage::SerboCroatian, "SH"},
      {{"bs", ""}, DeviceLanguage::SerboCroatian, "SH"},
      {{"be", "BY"}, DeviceLanguage::Belarusian, "BY"},
      {{"af", ""}, DeviceLanguage::Afrikaans, "AF"},
      {{"eu", ""}, DeviceLanguage::Basque, "EU"},
      {{"cs", ""}, DeviceLanguage::Czech, "CS"},
      {{"en", "GB"}, DeviceLanguage::English, "EN"},
      {{"el", ""}, DeviceLanguage::Greek, "EL"},
      {{"pt", "BR"}, DeviceLanguage::Portuguese, "PT"},
      {{"de", "AT"}, DeviceLanguage::German, "DE"},
      {{"tr", "TR"}, DeviceLanguage::Turkish, "TR"},
      {{"uk", "UA"}, DeviceLanguage::Ukrainian, "UK"},
      {{"vi", ""}, DeviceLanguage::Vietnamese, "VI"},
      {{"fil", "PH"}, DeviceLanguage::Unknown, "EN"},
      {{"ga", ""}, DeviceLanguage::Unknown, "EN"},
      {{"", ""}, DeviceLanguage::Unknown, "EN"},
  };
  for (const LocaleCase& row : cases) {
    SCOPED_TRACE(row.locale.language + "_" + row.locale.territory);
    const DeviceLanguage language = ToDeviceLanguage(row.locale);
    EXPECT_EQ(language, row.language);
    EXPECT_EQ(LocalizationManager::GetISOCODE(language), row.code);
  }
}

// Values 0 to 39 are the languages with a table code of their own, 40 codes with no repeats. A
// language added to the enumeration can move these bounds.
TEST(DeviceLanguage, EveryNamedLanguageHasItsOwnTwoLetterCodeAndTheRestReadEnglish) {
  std::set<std::string> seen;
  for (int value = 0; value <= 39; ++value) {
    const std::string code(LocalizationManager::GetISOCODE(static_cast<DeviceLanguage>(value)));
    SCOPED_TRACE(value);
    ASSERT_EQ(code.size(), 2u);
    // isupper is undefined for a negative char, hence the casts.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(code[0])) &&
                std::isupper(static_cast<unsigned char>(code[1])));
    // insert reports false when the code is already in the set, which is how a repeat shows.
    EXPECT_TRUE(seen.insert(code).second) << code << " is used twice";
  }
  // Values past the table, even 1000, which is far outside it, must give EN and not read beyond
  // its end.
  for (int value : {40, 41, 42, 43, 1000})
    EXPECT_EQ(LocalizationManager::GetISOCODE(static_cast<DeviceLanguage>(value)), "EN") << value;
}

TEST(DeviceLanguage, TheEnvironmentIsReadInGettextOrderAndMappedToATable) {
  struct EnvCase {
    std::map<std::string, std::string> env;
    const char* code;
  };
  // LANGUAGE comes before LC_ALL, LC_MESSAGES and LANG, and an empty value counts as unset. In the
  // first row zh_TW is taken from the list and reads EN; the search does not go on to de. LC_ALL
  // set to C also ends the search, so LANG with de_DE is not reached.
  const EnvCase cases[] = {
      {{{"LANGUAGE", "zh_TW:de"}, {"LANG", "fr_FR.UTF-8"}}, "EN"},  // Traditional Chinese first
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", "id_ID.UTF-8"}, {"LANG", "de_DE"}}, "IN"},
      {{{"LC_ALL", "he_IL.UTF-8"}, {"LANG", "ru_RU"}}, "IW"},
      {{{"LANG", "nb_NO.UTF-8"}}, "NO"},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, "EN"},
      {{{"LANG", "POSIX"}}, "EN"},
      {{}, "EN"},
  };
  for (const EnvCase& row : cases) {
    // The variables come from the row through this function, so the test neither reads nor changes
    // the real environment.
    const LanguageId locale = SystemLanguage::FromEnvironment([&](const char* name) {
      const auto found = row.env.find(name);
      // An unset variable is returned as an empty string, so the two look the same to the caller.
      return found == row.env.end() ? std::string() : found->second;
    });
    EXPECT_EQ(LocalizationManager::GetISOCODE(ToDeviceLanguage(locale)), row.code)
        << locale.language << "_" << locale.territory;
  }
}

}  // namespace
}  // namespace whirl
