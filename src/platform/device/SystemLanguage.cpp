/*
 * Works out the player's language from whatever locale names the platform offers. Detect picks the
 * source at compile time: environment variables or SDL's list. Both sources go through
 * ParseLocale, which turns one name into a normalised language and territory or rejects it. The
 * first accepted name wins, and English is the answer when none is accepted.
 */
#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

namespace whirl {

namespace {

const LanguageId english{"en", ""};

// ASCII only: the C library's versions follow the process locale, which a locale name must not.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Test>
bool AllOf(std::string_view text, Test test) {
  return std::all_of(text.begin(), text.end(), test);
}

template <class Change>
std::string Cased(std::string_view text, Change change) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), change);
  return result;
}

/// Two letters or three digits, upper-cased; anything else is no territory.
std::string Territory(std::string_view text) {
  // "br" becomes "BR" and "419" stays as it is, while "Latn" gives an empty territory.
  if ((text.size() == 2 && AllOf(text, IsLetter)) || (text.size() == 3 && AllOf(text, IsDigit)))
    return Cased(text, Upper);
  return {};
}

}  // namespace

std::optional<LanguageId> SystemLanguage::ParseLocale(std::string_view name) {
  // language[_territory][.codeset][@modifier]
  name = name.substr(0, name.find('@'));
  // "pt_BR.UTF-8@euro" has lost "@euro" by now and loses ".UTF-8" here. Cutting before the
  // comparison below also makes "C.UTF-8" count as "C".
  name = name.substr(0, name.find('.'));
  if (name == "C" || name == "POSIX") return english;

  const std::size_t split = name.find_first_of("_-");
  const std::string_view language = name.substr(0, split);
  // The npos test is needed: npos + 1 wraps to 0, so "de" would come back with itself as its
  // territory, "DE".
  const std::string_view territory =
      split == std::string_view::npos ? std::string_view() : name.substr(split + 1);
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, IsLetter)) return std::nullopt;
  // A malformed territory is dropped; the language still counts.
  return LanguageId{Cased(language, Lower), Territory(territory)};
}

LanguageId SystemLanguage::FromEnvironment(const EnvLookup& lookup) {
  std::string list = lookup("LANGUAGE");
  // rest is a view into list, so list must live as long as the loop.
  std::string_view rest(list);
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    // An unusable entry is passed over: in "x:pt_BR:en" the "x" is too short, so pt_BR is
    // returned.
    if (auto id = ParseLocale(rest.substr(0, colon))) return *id;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = lookup(name);
    if (value.empty()) continue;
    if (auto id = ParseLocale(value)) return *id;
  }
  return english;
}

LanguageId SystemLanguage::FromSdl() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return english;
  LanguageId found = english;
  for (const SDL_Locale* locale = locales; locale->language; ++locale) {
    if (auto id = ParseLocale(locale->language)) {
      // SDL gives the country apart from the language, and it may be null.
      if (locale->country) id->territory = Territory(locale->country);
      found = *id;
      // Leaving by break and not by return lets the locale array be freed below; found holds its
      // own copies of the texts.
      break;
    }
  }
  SDL_free(locales);
  return found;
}

LanguageId SystemLanguage::Detect() {
#if defined(__linux__) && !defined(__ANDROID__)
  return FromEnvironment([](const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return std::string(value ? value : "");
  });
#else
  return FromSdl();
#endif
}

}  // namespace whirl
