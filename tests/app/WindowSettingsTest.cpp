/*
 * Checks that a settings store, a window switch callback and a JSON file on disk stay in step.
 * Saving UserSettings through the store makes WindowSettings call back with the new fullscreen
 * value, which the fixture collects in a list. Window sizes go the other way: resizes are held in
 * memory until KeepSize puts the last one in the file.
 */
#include "app/WindowSettings.h"

#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "data/UserSettings.h"
#include "platform/device/Preferences.h"

namespace whirl {
namespace {

class WindowSettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder_.path() / "settings.json"; }
  /// The settings as the next start reads them from the file.
  UserSettings Stored() const { return UserSettings::Load(Preferences(File())); }

  // Declaration order matters: the store's path comes from the folder, and the window uses the
  // store and the list, so it is built last and destroyed first.
  TempFolder folder_;
  Preferences store_{File()};
  std::vector<bool> switched_;
  std::unique_ptr<WindowSettings> window_ =
      std::make_unique<WindowSettings>(store_, [this](bool fullscreen) { switched_.push_back(fullscreen); });
};

TEST_F(WindowSettingsTest, TheWindowFollowsTheFullscreenSwitchAsItChanges) {
  UserSettings settings = UserSettings::Load(store_);
  settings.fullscreen = true;
  settings.Save(store_);
  settings.sensitivity = 1.5f;
  settings.Save(store_);
  settings.fullscreen = false;
  settings.Save(store_);
  // Saving the same values again must add no third entry to the list.
  settings.Save(store_);
  EXPECT_EQ(switched_, (std::vector<bool>{true, false})) << "once per change, and for no other setting";

  window_.reset();
  settings.fullscreen = true;
  settings.Save(store_);
  EXPECT_EQ(switched_.size(), 2u) << "a window that is gone hears no more";
}

TEST_F(WindowSettingsTest, TheLastSizeIsWrittenOnceWhenTheRunEnds) {
  window_->KeepSize();
  EXPECT_FALSE(std::filesystem::exists(File())) << "a window never resized keeps the stored size";

  for (int width = 600; width <= 900; width += 10) window_->Resized({width, 1000});
  EXPECT_FALSE(std::filesystem::exists(File())) << "a resize writes nothing";
  window_->KeepSize();
  EXPECT_EQ(Stored().windowWidth, 900);
  EXPECT_EQ(Stored().windowHeight, 1000);

  // With the file gone, its return would betray a write.
  std::filesystem::remove(File());
  window_->Resized({900, 1000});
  window_->KeepSize();
  EXPECT_FALSE(std::filesystem::exists(File())) << "the stored size is not written again";
}

}  // namespace
}  // namespace whirl
