// The match displays: count-down, match timer, counters, the joined line, the arena-shrinking
// notice, the King's name, the defeat and end-game canvases and the level badge.
#include <string>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "localization/LocalizationManager.h"
#include "localization/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/MarkupText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "progression/SettingsManager.h"
#include "progression/Tovo.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"
#include "ui/CanvasSwitch.h"
#include "ui/KiloText.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

const glm::vec4 white{1.0f};
const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};

// Widgets may be left unset, so a missing one is passed over, and callers need no test of their
// own. The value is taken by copy and moved into the widget.
void SetText(Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

// Each widget gets its own copy of the value, and empty entries in the list are skipped by
// SetText.
void SetTexts(const std::vector<Text*>& texts, const std::string& value) {
  for (Text* text : texts) SetText(text, value);
}

void SetColor(Text* text, const glm::vec4& color) {
  if (text) text->color = color;
}

}  // namespace

// Runs two tweens in a row: a brief one back to scale 1, then a longer one up to `peak`. The text
// stays at the peak afterwards, so the next pop, or an explicit reset, has to bring it down. The
// callback holds a bare pointer, so the transform must still exist when the first tween completes.
void MenuManager::Pop(Transform& transform, float peak) {
  TweenSystem* tweens = scene().GetSystem<TweenSystem>();
  if (!tweens) return;
  // Two words of capture, so that the callback fits in std::function's own storage.
  tweens->Scale(transform, 1.0f, 0.05).OnComplete([t = &transform, peak] {
    // The system is looked up again at this point, which keeps it out of the capture and skips the
    // second tween if it is gone.
    if (TweenSystem* system = t->gameObject().scene().GetSystem<TweenSystem>())
      system->Scale(*t, peak, 0.5).SetEase(Ease::OutExpo);
  });
}

// Keeps the number even without a widget. Going from 2 to 1 pops to 1.35 and writes "1"; going on
// to 0 pops to 1.05 and writes "Go!". Setting the same number again does not restart the pop.
void MenuManager::CountDown(int value) {
  const int previous = countDown;
  if (countDownText && value != previous)
    Pop(countDownText->gameObject().transform(), value != 0 ? 1.35f : 1.05f);
  countDown = value;
  if (!countDownText) return;
  if (value >= 1) {
    countDownText->text = std::to_string(value);
  } else {
    // The number before was left enlarged by its pop, so "Go!" starts from normal size.
    countDownText->gameObject().transform().SetLocalScale(glm::vec3(1.0f));
    countDownText->text = "Go!";
  }
}

// Has a calm form and an urgent one. From 10 up the text is white at normal size; from 9 down it
// is red and pops at each change. Going from 10 to 9 pops to 1.3 and writes "00:09", and a second
// 9 writes the same text without a pop.
void MenuManager::GameTimer(int value) {
  const int previous = gameTimer;
  if (value > 9 || value == previous) {
    gameTimer = value;
    // 60 needs its own text, as the form for seconds below would give "00:60".
    if (value == 60) {
      SetText(inGameTimerText, "01:00");
      SetColor(inGameTimerText, white);
      return;
    }
    if (value > 9) {
      // Pops in the last seconds leave the text at 1.3, so a count that starts anew has to undo
      // that.
      if (inGameTimerText) inGameTimerText->gameObject().transform().SetLocalScale(glm::vec3(1.0f));
      SetText(inGameTimerText, "00:" + std::to_string(value));
      SetColor(inGameTimerText, white);
      return;
    }
  } else {
    if (inGameTimerText) Pop(inGameTimerText->gameObject().transform(), 1.3f);
    gameTimer = value;
  }
  // Reached both by a changed value below 10, after its pop, and by a repeated one.
  SetColor(inGameTimerText, red);
  SetText(inGameTimerText, "00:0" + std::to_string(value));
}

// The same line goes to the HUD and to the end and defeat canvases at once, so those two are
// already right when they open.
void MenuManager::KillCount(int value) {
  killCount = value;
  const std::string text = LocalizationManager::Localized("kill_count") + " : " + std::to_string(value);
  SetText(killCountText, text);
  SetText(endKillText, text);
  SetText(playerDiesInstantEndKillText, text);
}

void MenuManager::CrownCount(int value) {
  crownCount = value;
  SetText(crownCountText, CountText(value));
}

void MenuManager::CoinCount(int value) {
  coinCount = value;
  // Coins stay written out longer than crowns do: 9999 is "9999", and 10000 becomes "10.0K".
  SetText(coinCountText, value > 9999 ? KiloText(value, 1) : std::to_string(value));
}

// Below 10 the value is an index into the registry's players, so 0 announces player 1 with the
// first entry's name. 10 stands for the full lobby, and larger values show "N/A".
void MenuManager::JoinedDisplayCount(int value) {
  joinedDisplayCount = value;
  if (value < 10) {
    const PlayersManager* registry = PlayersManager::Instance;
    // An index with no player behind it leaves the old line standing, though the new value has
    // already been stored.
    if (!registry || value < 0 || value >= static_cast<int>(registry->players.size())) return;
    const Spinner* spinner = PlayersManager::SpinnerOf(registry->players[static_cast<std::size_t>(value)]);
    // Escaped so that markup characters in a name are shown as text and not obeyed.
    const std::string name = spinner ? MarkupText::Escape(spinner->_name) : std::string("N/A");
    SetText(joinedText,
            TextFormat::Apply(LocalizationManager::Localized("joined"), {std::to_string(value + 1), name}));
  } else {
    SetText(joinedText, value == 10 ? LocalizationManager::Localized("lobby_full") : std::string("N/A"));
  }
}

// The notice appears on a changed value of 10 or more, stays up while the count runs down and is
// hidden at 0. A count that begins below 10 does not bring it up.
void MenuManager::ArenaShrinkingTimer(int value) {
  if (value >= 10 && value != arenaShrinkingTimer) {
    setBack = false;
    SetActive(arenaShrinkingDisplay, true);
  }
  arenaShrinkingTimer = value;
  if (arenaShrinkingText) {
    // Filled in two parts, which gives what filling their concatenation gave: the suffix starts
    // with a space, so no placeholder can span the two.
    const std::string number = std::to_string(value);
    // Emptied first, because both AppendTo calls add to what the buffer already holds.
    arenaShrinkingScratch_.clear();
    TextFormat::AppendTo(arenaShrinkingScratch_, LocalizationManager::Localized("arena_shrinking"), {number});
    TextFormat::AppendTo(arenaShrinkingScratch_, " \n<size=70><color=yellow>{0}</color></size>", {number});
    // Written only when it changes; an assignment keeps the text's own buffer.
    if (arenaShrinkingText->text != arenaShrinkingScratch_) arenaShrinkingText->text = arenaShrinkingScratch_;
  }
  // setBack makes the hiding happen once: further zeros do nothing until a value of 10 or more
  // clears it.
  if (value == 0 && !setBack) {
    SetActive(arenaShrinkingDisplay, false);
    setBack = true;
  }
}

// Opens the display for a new match: the rage display follows the setting, and battle royale hides
// the timer and the King. Other modes leave those two as they are.
void MenuManager::OpenInGameCanvas() {
  if (!inGameCanvas) return;
  inGameCanvas->gameObject().SetActive(true);
  SetActive(rageDisplay, SettingsManager::Instance && SettingsManager::Instance->rageOn);
  RageAnimationStop();
  if (GameManager::Instance && GameManager::Instance->gameMode == GameMode::BattleRoyale) {
    SetActive(timerObject, false);
    SetActive(kingDisplayerObject, false);
  }
  inGameCanvas->alpha = 1.0f;
}

// Leaves the rage display, the timer and the King's display as the running match had them, and
// only stops the rage animation.
void MenuManager::OpenInGameCanvasAfterRevive() {
  if (!inGameCanvas) return;
  inGameCanvas->gameObject().SetActive(true);
  RageAnimationStop();
  inGameCanvas->alpha = 1.0f;
}

void MenuManager::CloseInGameCanvas() { CloseCanvas(inGameCanvas); }

// Fills in the rank and the killer before the canvas is made opaque. The kill line is not written
// here, as KillCount keeps it current.
void MenuManager::OpenPlayerDiesInstantCanvas(std::string_view killer, std::string_view rank) {
  if (!playerDiesInstantCanvas) return;
  playerDiesInstantCanvas->gameObject().SetActive(true);
  SetActive(playerDiesRewarded, true);
  SetText(playerDiesInstantRankText, LocalizationManager::Localized("rank") + " : " + std::string(rank));
  SetText(playerDiesInstantHeader,
          TextFormat::Apply(LocalizationManager::Localized("killed_by"), {MarkupText::Escape(killer)}));
  playerDiesInstantCanvas->alpha = 1.0f;
}

void MenuManager::ClosePlayerDiesInstantCanvas() { CloseCanvas(playerDiesInstantCanvas); }

// Shows the canvas only; its header and coin texts come from SetEndGameHeader and
// ChangeEndGameCoinEarnedTexts.
void MenuManager::OpenEndGameCanvas() {
  if (!endGameCanvas) return;
  endGameCanvas->gameObject().SetActive(true);
  SetActive(endGameRewarded, true);
  endGameCanvas->alpha = 1.0f;
}

void MenuManager::CloseEndGameCanvas() { CloseCanvas(endGameCanvas); }

void MenuManager::ShowJoyInGame(bool setBool) {
  // Remembered even when there is no holder to show or hide.
  showJoy = setBool;
  SetActive(joyHolder, setBool);
}

void MenuManager::RageAnimationPlay() {
  if (rageDisplay) rageDisplay->transform().SetLocalScale(glm::vec3(1.0f));
  if (rageInside) rageInside->color = rageOnColor;
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) tweens->Play("rage_mode");
}

void MenuManager::RageAnimationStop() {
  // Pausing leaves the tween wherever it stood, so colour and scale are put back by hand
  // afterwards.
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) tweens->Pause("rage_mode");
  if (rageInside) rageInside->color = rageOffColor;
  if (rageDisplay) rageDisplay->transform().SetLocalScale(glm::vec3(1.0f));
}

// Writes the new name at once, while its holder slides to x = 900 and back in two yoyo loops.
// Without a parent or a tween system only the text changes.
void MenuManager::ChangeKingName(std::string_view name) {
  if (!kingText) return;
  if (Transform* holder = kingText->gameObject().transform().parent()) {
    if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) {
      tweens
          ->To([holder] { return holder->localPosition().x; },
               [holder](float x) {
                 // The whole position is read afresh at each step, so only x is driven and y and z
                 // keep their values.
                 glm::vec3 position = holder->localPosition();
                 position.x = x;
                 holder->SetLocalPosition(position);
               },
               900.0f, 0.1)
          .SetLoops(2, LoopType::Yoyo)
          .SetTarget(holder->gameObject());
    }
  }
  kingText->text = MarkupText::Escape(name);
}

void MenuManager::SetEndGameHeader(std::string_view setName, const GameObject* winner) {
  const std::string hail = GameManager::Instance ? GameManager::Instance->GetRandomHail() : std::string();
  const std::string header =
      TextFormat::Apply(hail + "\n#1 <color=yellow>{0}</color>", {MarkupText::Escape(setName)});
  const PlayersManager* registry = PlayersManager::Instance;
  // A null winner must not count as the player, even when there is no current player and both
  // pointers would be equal.
  const bool playerWon = winner && registry && registry->currentPlayer.Get() == winner;
  if (endGameIcon) endGameIcon->sprite = playerWon ? "crown" : "sword";
  SetText(endGameHeader, header);
}

void MenuManager::ChangeEndGameCoinEarnedTexts(int coins, int rewardedMulti) {
  SetTexts(endGameCoinEarnedTexts,
           TextFormat::Apply(LocalizationManager::Localized("earned"), {std::to_string(coins)}));
  SetTexts(endGameRewardedMultiplierText, "x" + std::to_string(rewardedMulti));
  // Picks the button colour by multiplier: 5 takes entry 1, 3 takes entry 2 and anything else
  // entry 0. If the list is too short for the entry, white is used.
  const std::size_t entry = rewardedMulti == 5 ? 1 : rewardedMulti == 3 ? 2 : 0;
  const glm::vec4 colour = entry < rewardedButtonColors.size() ? rewardedButtonColors[entry] : white;
  for (UiImage* image : rewardedButtonMainImages)
    if (image) image->color = colour;
  // Derived from the chosen colour, so the shadow follows it without a list of its own.
  const glm::vec4 shadow = Tovo::DarkColor(colour, 20);
  for (UiImage* image : rewardedButtonShadowImages)
    if (image) image->color = shadow;
}

void MenuManager::SetRankText(float playerLevel) {
  SetText(playerLevelText, TextFormat::Apply("<size=75>{0}</size>\nLvl", {fmt::format("{}", playerLevel)}));
}

// The filler takes a share, so 30 of 120 gives 0.25. `total` must not be zero.
void MenuManager::SetRankFiller(float fill, float total) {
  if (rankFiller) rankFiller->fillAmount = fill / total;
}

}  // namespace whirl
