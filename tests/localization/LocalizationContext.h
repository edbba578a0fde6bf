// A scene with its device services over a temporary assets folder that a test fills with its own
// language tables, and a localization manager in it.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "../platform/files/TempFolder.h"
#include "localization/LocalizationManager.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"

namespace whirl {

/// The text of a table file with these entries, in this order.
std::string TableJson(std::initializer_list<std::pair<std::string_view, std::string_view>> entries);

class LocalizationContext {
  // First, so that it goes last: the scene may still write into it as it goes.
  TempFolder root_;

 public:
  /// `assetsDir` empty: a fresh temporary folder the test fills with WriteTable.
  explicit LocalizationContext(const std::filesystem::path& assetsDir = {});

  /// Writes Languages/<code>.json.
  void WriteTable(std::string_view code, std::string_view text);
  /// A well-formed table whose "play" reads "play <code>", so a test sees which table is in use.
  void WriteMarkedTable(std::string_view code);
  /// The device's language for the next Init.
  void SetDeviceLanguage(std::string language, std::string territory = {});

  Scene scene;
  Device* device = nullptr;
  LocalizationManager* manager = nullptr;

 private:
  std::filesystem::path assets_;
};

}  // namespace whirl
