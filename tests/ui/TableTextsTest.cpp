// The screens' own words come from the language table, not from the code: a Russian game reads
// Russian on the rage gauge, in each mode's pre-game tip and in the count-down's last word.
#include <string>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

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

}  // namespace
}  // namespace whirl
