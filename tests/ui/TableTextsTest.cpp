// The screens' own words come from the language table, not from the code, and their numbers are
// written the language's way: a Russian game reads Russian on the rage gauge, in each mode's
// pre-game tip, in the count-down's last word, under the menu's level, on the loader and in the
// store.
#include <string>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "store/SpinnerMarketList.h"
#include "ui/Cell.h"

namespace whirl {
namespace {

const std::string& TextOf(Scene& scene, std::string_view name) {
  static const std::string none = "(no such object)";
  const GameObject* object = scene.Find(name);
  const Text* text = object ? object->GetComponent<Text>() : nullptr;
  return text ? text->text : none;
}

TEST(TableTexts, AMatchInRussianReadsRussianOnTheGaugeTheTipAndTheCountDown) {
  struct Case {
    GameMode mode;
    const char* tip;
  };
  const Case cases[] = {
      {GameMode::BattleRoyale,
       "Выталкивай соперников с арены. Побеждает последний волчок, который ещё крутится!"},
      {GameMode::Crown, "Захвати корону и удержи её. Побеждает тот, кто будет королём, когда время выйдет!"},
      {GameMode::KingOfTheHill,
       "Держись на холме и набирай очки. Когда время выйдет, побеждает тот, у кого их больше!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    TempFolder folder;
    GameRun run(folder.path(), {.mode = c.mode, .lang = "RU"});
    ASSERT_GT(run.BootToMenu(), 0.0);
    EXPECT_EQ(TextOf(run.scene(), "RageLabel"), "ГНЕВ");

    run.menu().OnPlayButtonPressed();
    EXPECT_EQ(TextOf(run.scene(), "TipText"), c.tip);
    ASSERT_GT(run.RunUntil([] { return GameManager::Instance->gameState == GameState::inGame; }, 10.0), 0.0);
    EXPECT_EQ(run.screens().hud.widgets.goText->text, "Старт!") << "its last word";
  }
}

TEST(TableTexts, TheRussianMenuLoaderAndStoreReadRussianWithRussianNumbers) {
  TempFolder folder;
  GameRun run(folder.path(), {.mode = std::nullopt, .lang = "RU"});
  ASSERT_GT(run.BootToMenu(), 0.0);
  EXPECT_EQ(TextOf(run.scene(), "Tagline"), "Крутись. Толкай. Побеждай.");
  EXPECT_EQ(run.screens().mainMenu.widgets.playerLevelText->text, "<size=75>1</size>\nУр.");

  // Shipped skins (assets/catalogue.json): one unlocked by three daily bonuses, one of 1000 coins.
  const SpinnerMarketList& catalogue = *run.game().spinnerMarketList;
  run.screens().store.WearSkin(catalogue.IndexOf("sku_Spinner_5").value());
  EXPECT_EQ(run.screens().store.widgets.storeDisplayText->text, "Чтобы открыть, собери ежедневные бонусы: 3");
  const GameObject* cell = run.scene().Find("StoreCell_sku_Spinner_10");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetComponent<Cell>()->costText->text, "1\u00A0000")
      << "a no-break space between the groups";
}

}  // namespace
}  // namespace whirl
