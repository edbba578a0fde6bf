// The game's texts in the player's language. At boot it loads one language table, chosen from the
// device language (or a code forced from the command line, or a test code), falls back to the
// default table when that one is missing or damaged, and then answers lookups by text id.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/IManager.h"
#include "common/Singleton.h"
#include "localization/DeviceLanguage.h"
#include "localization/LanguageData.h"
#include "localization/LocalizedStrings.h"
#include "localization/NumberConventions.h"
#include "localization/StaticLocalizedText.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class LocalizationManager : public Singleton<LocalizationManager>, public IManager {
 public:
  /// Loads the table and then fills every text of `dynamics`, in order. Called at boot, before any
  /// text is shown, and again when the player picks another language; needs the scene's Device. A
  /// missing or damaged table never stops the game: it logs and uses the default table, and with
  /// no usable table every id reads "N/A".
  void Init() override;

  /// The value of the first entry whose id equals `id` exactly (case-sensitive); "N/A" when there
  /// is none. The reference stays valid until the next Init.
  const std::string& GetLocalizedString(std::string_view id) const;
  /// GetLocalizedString of the registered manager; "N/A" when there is none.
  static const std::string& Localized(std::string_view id);

  /// How the loaded table's language writes numbers; English's before Init and with no table.
  const NumberConventions& numbers() const { return NumberConventions::Of(loadedCode); }
  /// numbers() of the registered manager; English's when there is none.
  static const NumberConventions& Numbers();

  /// The table code of a device language ("DE", "IW" for Hebrew, "IN" for Indonesian); "EN" for
  /// Chinese Simplified, Chinese Traditional, Unknown and any value out of range.
  static std::string_view GetISOCODE(DeviceLanguage language);

  /// When true the table code is `test_lang` instead of the device's; the game leaves it off.
  bool useTestLang = false;
  /// The code used when `useTestLang` is true.
  std::string test_lang = "TR";
  /// The code of the default table, used when the chosen one is missing or damaged.
  std::string defaultLang = "EN";
  /// The player's choice: `--lang CODE`, else the settings' language, set with the scene and again
  /// by the settings screen; empty for none. It wins over `useTestLang` and the device. Two ASCII
  /// letters in any case; anything else is ignored with a warning.
  std::string forcedLang;

  /// The loaded table.
  LanguageData language;
  /// The loaded entries in file order: what lookups search.
  std::vector<LocalizedStrings> localizedStrings;
  /// Set with the scene: the texts filled at Init; entries whose object is gone are skipped.
  std::vector<Ref<StaticLocalizedText>> dynamics;

  /// After Init: the code that was asked for, and the code of the table in use ("" when none).
  std::string requestedCode;
  std::string loadedCode;

 private:
  std::string ChooseCode(const LanguageId& deviceLanguage) const;
  void LoadTable(const std::filesystem::path& assetsDir);
};

}  // namespace whirl
