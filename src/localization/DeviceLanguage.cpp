/*
 * Turns the language and territory codes of a device into a DeviceLanguage value. Chinese is
 * settled first, from the territory; other codes go through a linear search of a constant table,
 * and a code without a row gives Unknown. Matching is exact, so "de" is found and "DE" is not.
 */
#include "localization/DeviceLanguage.h"

#include <string_view>
#include <utility>

namespace whirl {

namespace {

using enum DeviceLanguage;

// Several codes may share one value: "he" and "iw" both give Hebrew, and "no", "nb" and "nn" give
// Norwegian. "zh" needs no row because ToDeviceLanguage answers it before the search.
constexpr std::pair<std::string_view, DeviceLanguage> byIsoCode[] = {
    {"af", Afrikaans},     {"ar", Arabic},        {"eu", Basque},        {"be", Belarusian},
    {"bg", Bulgarian},     {"ca", Catalan},       {"cs", Czech},         {"da", Danish},
    {"nl", Dutch},         {"en", English},       {"et", Estonian},      {"fo", Faroese},
    {"fi", Finnish},       {"fr", French},        {"de", German},        {"el", Greek},
    {"he", Hebrew},        {"iw", Hebrew},        {"hu", Hungarian},     {"is", Icelandic},
    {"id", Indonesian},    {"in", Indonesian},    {"it", Italian},       {"ja", Japanese},
    {"ko", Korean},        {"lv", Latvian},       {"lt", Lithuanian},    {"no", Norwegian},
    {"nb", Norwegian},     {"nn", Norwegian},     {"pl", Polish},        {"pt", Portuguese},
    {"ro", Romanian},      {"ru", Russian},       {"sh", SerboCroatian}, {"sr", SerboCroatian},
    {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak},        {"sl", Slovenian},
    {"es", Spanish},       {"sv", Swedish},       {"th", Thai},          {"tr", Turkish},
    {"uk", Ukrainian},     {"vi", Vietnamese},
};

// An empty or unlisted territory gives plain Chinese, so neither script is assumed without
// evidence.
DeviceLanguage ChineseOf(std::string_view territory) {
  if (territory == "CN" || territory == "SG") return ChineseSimplified;
  if (territory == "TW" || territory == "HK" || territory == "MO") return ChineseTraditional;
  return Chinese;
}

}  // namespace

DeviceLanguage ToDeviceLanguage(const LanguageId& id) {
  if (id.language == "zh") return ChineseOf(id.territory);
  for (const auto& [code, language] : byIsoCode)
    if (code == id.language) return language;
  return Unknown;
}

}  // namespace whirl
