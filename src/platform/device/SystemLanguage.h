// The language the device is set to, as an ISO 639-1 code ("pt") and a territory ("BR"), so that
// the game can pick its language table. On Linux it comes from the environment in gettext's
// order; elsewhere from SDL's preferred locales. English when nothing usable is set.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace whirl {

/// A language and, when known, its territory.
struct LanguageId {
  /// Lower case ISO 639 code: "en", "pt" (three letters for languages that have no two-letter code).
  std::string language;
  /// Upper case ISO 3166 code or UN M.49 number ("BR", "419"); empty when not given.
  std::string territory;

  bool operator==(const LanguageId&) const = default;
};

class SystemLanguage {
 public:
  /// Reads one environment variable; returns "" when it is not set.
  using EnvLookup = std::function<std::string(const char* name)>;

  /// The device language: the process environment on Linux, SDL's locales elsewhere.
  static LanguageId Detect();
  /// The first usable of LANGUAGE (a colon-separated list), LC_ALL, LC_MESSAGES and LANG, empty
  /// values skipped; English when none is usable.
  static LanguageId FromEnvironment(const EnvLookup& lookup);
  /// The first usable entry of SDL_GetPreferredLocales; English when there is none.
  static LanguageId FromSdl();
  /// One locale name ("pt_BR.UTF-8@euro", "de", "en-US"); "C" and "POSIX" are English. Nothing
  /// when it names no language.
  static std::optional<LanguageId> ParseLocale(std::string_view name);
};

}  // namespace whirl
