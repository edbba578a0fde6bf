/*
 * Picks a table code, loads that language's texts and answers lookups by id. Init sets the order:
 * ChooseCode settles the code, LoadTable reads that table or the default one through ReadTable,
 * and only then are the scene's static texts filled, because they look themselves up in the table
 * just loaded. The static lookups go through the registered instance and have a fixed answer when
 * there is none.
 */
#include "localization/LocalizationManager.h"

#include <array>
#include <optional>

#include "localization/LanguageTable.h"
#include "platform/device/Device.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace whirl {

namespace {

// Indexed by the number of a DeviceLanguage, so the order must follow that enum: German is 15 and
// isoCodes[15] is "DE".
constexpr std::array<std::string_view, 40> isoCodes{
    "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL",  // 0 to 9
    "EN", "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS",  // 10 to 19
    "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO",  // 20 to 29
    "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI",  // 30 to 39
};

/// A code from outside as a log line shows it: a real one is two letters.
std::string Printable(std::string_view text) { return Log::Printable(text, 16); }

/// A table that was read and parsed, or why not. `missing` tells a table that is simply not
/// shipped (a normal case) from one that is there but unusable.
struct TableRead {
  std::optional<LanguageData> data;
  bool missing = false;
  std::string why;
};

// Sets either `data` or a reason in `why`, worded to follow the file's name in a log line. Only an
// absent file also sets `missing`, which lets LoadTable fall back quietly.
TableRead ReadTable(const std::filesystem::path& assetsDir, std::string_view code) {
  TableRead read;
  const TextFileResult file = TextFile::ReadAsset(assetsDir, LanguageTable::FileFor(code));
  if (file.error == FileError::Missing) {
    read.missing = true;
    read.why = "is missing";
    return read;
  }
  if (!file.ok()) {
    read.why = "cannot be read (" + file.message + ")";
    return read;
  }
  LanguageTableResult parsed = LanguageTable::Parse(file.text);
  if (!parsed.ok()) {
    read.why = std::move(parsed.error);
    return read;
  }
  read.data = std::move(parsed.data);
  return read;
}

// A string object rather than a literal, since lookups return a reference that must outlive the
// call.
const std::string notAvailable = "N/A";

}  // namespace

std::string_view LocalizationManager::GetISOCODE(DeviceLanguage deviceLanguage) {
  const auto index = static_cast<std::size_t>(deviceLanguage);
  // A negative value becomes a huge index in the cast, so one comparison covers both ends; 40 to
  // 42 have no entry and give "EN".
  return index < isoCodes.size() ? isoCodes[index] : "EN";
}

const std::string& LocalizationManager::Localized(std::string_view id) {
  return Instance ? Instance->GetLocalizedString(id) : notAvailable;
}

const NumberConventions& LocalizationManager::Numbers() {
  return Instance ? Instance->numbers() : NumberConventions::Of("EN");
}

const std::string& LocalizationManager::GetLocalizedString(std::string_view id) const {
  for (const LocalizedStrings& entry : localizedStrings)
    if (entry.ID == id) return entry.value;
  return notAvailable;
}

void LocalizationManager::Init() {
  const Device& device = Device::Of(scene());
  requestedCode = ChooseCode(device.language);
  LoadTable(device.paths.assetsDir());
  for (const Ref<StaticLocalizedText>& text : dynamics)
    if (text) text->Init();
}

// A code that NormalizeCode refuses is logged and passed over, so after a bad forced code the test
// code, if switched on, or the device still decides.
std::string LocalizationManager::ChooseCode(const LanguageId& deviceLanguage) const {
  if (!forcedLang.empty()) {
    if (auto code = LanguageTable::NormalizeCode(forcedLang)) return *code;
    Log::Warn("Localization", "Ignored the language code \"{}\": a table code is two letters",
              Printable(forcedLang));
  }
  if (useTestLang) {
    if (auto code = LanguageTable::NormalizeCode(test_lang)) return *code;
    Log::Warn("Localization", "Ignored the test language code \"{}\": a table code is two letters",
              Printable(test_lang));
  }
  return std::string(GetISOCODE(ToDeviceLanguage(deviceLanguage)));
}

void LocalizationManager::LoadTable(const std::filesystem::path& assetsDir) {
  // Cleared before reading, so that a later Init that finds no table does not keep the former
  // language's texts; an empty loadedCode also turns numbers() to English.
  loadedCode.clear();
  language = LanguageData();
  localizedStrings.clear();

  const std::optional<std::string> fallback = LanguageTable::NormalizeCode(defaultLang);
  if (!fallback)
    Log::Warn("Localization", "The default table code \"{}\" is not two letters", Printable(defaultLang));
  // False when the default is the very table asked for, as reading it twice gains nothing. With
  // "EN" for both, even a missing file is logged, because no text can be shown.
  const bool canFallBack = fallback && *fallback != requestedCode;

  TableRead read = ReadTable(assetsDir, requestedCode);
  if (read.data) {
    loadedCode = requestedCode;
  } else {
    // A table that is simply not shipped falls back without a word; a damaged one is worth a line.
    if (!read.missing || !canFallBack)
      Log::Warn("Localization", "{} {}; {}", LanguageTable::FileFor(requestedCode), read.why,
                canFallBack ? "using the default table " + LanguageTable::FileFor(*fallback)
                            : std::string("every text shows N/A"));
    if (canFallBack) {
      read = ReadTable(assetsDir, *fallback);
      if (read.data)
        loadedCode = *fallback;
      else
        Log::Warn("Localization", "The default table {} {}; every text shows N/A",
                  LanguageTable::FileFor(*fallback), read.why);
    }
  }
  if (read.data) {
    language = std::move(*read.data);
    localizedStrings = language.localizedStrings;
  }
}

}  // namespace whirl
