/*
 * Checks how SystemLanguage picks a language from environment variables and how it parses a single
 * locale name. A table of made-up environments goes through a map-backed lookup, so results don't
 * depend on the machine that runs the tests. Each row states which LanguageId must come out, and
 * its text is printed when the row fails. The dashed form is tested on ParseLocale directly,
 * because there a refusal shows as an empty result instead of the English fallback.
 */
#include "platform/device/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>

namespace whirl {

namespace {

using Environment = std::map<std::string, std::string>;

// A variable absent from the map is handed over as an empty string, so unset and empty look the
// same to the code under test.
LanguageId FromEnvironment(const Environment& env) {
  return SystemLanguage::FromEnvironment([&env](const char* name) {
    const auto found = env.find(name);
    return found == env.end() ? std::string() : found->second;
  });
}

}  // namespace

// The rows fix the precedence LANGUAGE, LC_ALL, LC_MESSAGES, LANG. Only LANGUAGE is a
// colon-separated list: ":x:ru_RU:en" passes over the empty entry and the one-letter "x" and stops
// at ru_RU.
TEST(SystemLanguage, ReadsTheEnvironmentInGettextOrder) {
  const struct {
    const char* why;
    Environment env;
    LanguageId expected;
  } cases[] = {
      {"nothing set", {}, {"en", ""}},
      {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, {"de", "DE"}},
      {"territory, codeset and modifier", {{"LANG", "pt_BR.UTF-8@x"}}, {"pt", "BR"}},
      {"LC_ALL over LANG", {{"LC_ALL", "fr_FR"}, {"LANG", "de_DE"}}, {"fr", "FR"}},
      {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, {"it", "IT"}},
      {"LC_ALL over LC_MESSAGES", {{"LC_ALL", "es_ES"}, {"LC_MESSAGES", "it_IT"}}, {"es", "ES"}},
      {"empty LC_ALL skipped", {{"LC_ALL", ""}, {"LANG", "nl_NL"}}, {"nl", "NL"}},
      {"LANGUAGE first", {{"LANGUAGE", "sv"}, {"LC_ALL", "fr_FR"}}, {"sv", ""}},
      {"first usable LANGUAGE entry", {{"LANGUAGE", ":x:ru_RU:en"}, {"LANG", "de_DE"}}, {"ru", "RU"}},
      {"LANGUAGE of empty entries skipped", {{"LANGUAGE", "::"}, {"LANG", "ja_JP.UTF-8"}}, {"ja", "JP"}},
      {"C is English", {{"LC_ALL", "C"}, {"LANG", "de_DE"}}, {"en", ""}},
      {"C.UTF-8 is English", {{"LANG", "C.UTF-8"}}, {"en", ""}},
      {"POSIX is English", {{"LANG", "POSIX"}}, {"en", ""}},
      {"unusable values fall through", {{"LC_ALL", "1234"}, {"LANG", "tr_TR"}}, {"tr", "TR"}},
      {"case normalised", {{"LANG", "EN_us"}}, {"en", "US"}},
      {"numeric region", {{"LANG", "es_419.UTF-8"}}, {"es", "419"}},
      {"three-letter language", {{"LANG", "fil_PH"}}, {"fil", "PH"}},
      {"modifier without territory", {{"LANG", "sr@latin"}}, {"sr", ""}},
      {"malformed territory dropped", {{"LANG", "de_Deutschland"}}, {"de", ""}},
      {"only garbage", {{"LANGUAGE", "@@"}, {"LANG", "."}}, {"en", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(FromEnvironment(c.env), c.expected) << c.why;
}

TEST(SystemLanguage, AcceptsTheDashedFormPhonesUse) {
  EXPECT_EQ(SystemLanguage::ParseLocale("pt-BR"), (LanguageId{"pt", "BR"}));
  EXPECT_FALSE(SystemLanguage::ParseLocale("-BR"));
  EXPECT_FALSE(SystemLanguage::ParseLocale("e"));
}

}  // namespace whirl
