// The screens' controls as the scene binds them: the display name a player types.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "data/DataManager.h"
#include "platform/ui/InputField.h"

namespace whirl {
namespace {

TEST(ScreenWiring, AnEditedNameIsStoredTrimmedAndABadOneKeepsTheOld) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  InputField& field = *run.screens().mainMenu.widgets.displayField;
  struct Case {
    const char* typed;
    const char* stored;
  };
  for (const Case& c :
       std::vector<Case>{{"  Ada  ", "Ada"},
                         {"   ", "Ada"},
                         {"", "Ada"},
                         {"Name\tWith\tTabs", "NameWithTabs"},       // the field drops control characters
                         {"Seventeen letters", "Seventeen letter"},  // and keeps 16
                         {"Hid\u200Bden", "Seventeen letter"},       // the record refuses a zero-width space
                         {"Zoë", "Zoë"}}) {
    field.Focus();
    field.SetText(c.typed);
    field.EndEdit();
    EXPECT_EQ(DataManager::Instance->GetDisplayName(), c.stored) << "typed \"" << c.typed << "\"";
    EXPECT_EQ(field.text(), c.stored) << "the field shows what is stored";
  }
}

}  // namespace
}  // namespace whirl
