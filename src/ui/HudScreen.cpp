/*
 * Drives the match's displays: callers push in values such as the timer, the kills or the rage
 * fill, and each setter stores what it needs and writes the widgets at once. The goal line works
 * the other way round: Update lets goal_ read the match while the in-game screen is open. Screens
 * open in a fixed order, activated first, then filled, and made visible last through their alpha.
 * Timed effects run as tweens, several under a shared id, so that a new run can stop the one
 * before it.
 */
#include "ui/HudScreen.h"

#include <algorithm>
#include <string>

#include "common/TweenIds.h"
#include "core/GameManager.h"
#include "localization/LocalizationManager.h"
#include "localization/NumberText.h"
#include "localization/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/MarkupText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "progression/SettingsManager.h"
#include "progression/Tovo.h"
#include "spinners/PlayersManager.h"
#include "ui/CanvasSwitch.h"
#include "ui/CounterPop.h"
#include "ui/MenuManager.h"
#include "ui/RewardedOffers.h"

namespace whirl {

namespace {

const glm::vec4 white{1.0f};
const glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
/// "Go!" stands this long, then fades over the rest of its 0.6 s.
constexpr double goHold = 0.25;
constexpr double goFade = 0.35;

// Writes the same text to each widget of a list; an empty list or a missing widget is no error.
void SetTexts(const std::vector<Ref<Text>>& texts, const std::string& value) {
  for (const Ref<Text>& text : texts) SetText(text.Get(), value);
}

void SetColor(Text* text, const glm::vec4& color) {
  if (text) text->color = color;
}

// Turns a missing button into a null object, which SetActive skips, so callers need no check of
// their own.
GameObject* ObjectOf(Button* button) { return button ? &button->gameObject() : nullptr; }

void PlaceOnScreen(GameObject* widget, const glm::vec2& screen) {
  if (!widget) return;
  if (RectTransform* rect = widget->GetComponent<RectTransform>()) rect->SetScreenPosition(screen);
}

}  // namespace

// The setter compares with the last value to tell a new second from a repeated one. Going from 10
// to 9 pops the text and turns it red as "00:09"; a second 9 writes the same red text without
// another pop.
void HudScreen::GameTimer(int value) {
  Text* text = widgets.inGameTimerText.Get();
  const int previous = gameTimer_;
  if (value > 9 || value == previous) {
    gameTimer_ = value;
    if (value == 60) {
      SetText(text, "01:00");
      SetColor(text, white);
      return;
    }
    if (value > 9) {
      // PopCounter leaves the text at its peak, here 1.3, so the size has to be put back once the
      // count is above 9 again.
      if (text) text->gameObject().transform().SetLocalScale(glm::vec3(1.0f));
      SetText(text, "00:" + std::to_string(value));
      SetColor(text, white);
      return;
    }
  } else {
    if (text) PopCounter(text->gameObject().transform(), 1.3f);
    gameTimer_ = value;
  }
  SetColor(text, red);
  SetText(text, "00:0" + std::to_string(value));
}

void HudScreen::KillCount(int value) {
  // Compared before the new count is stored. OpenInGameCanvas passes the stored count back in,
  // which makes this false: the labels are rewritten without a punch or a call-out.
  const bool more = value > killCount_;
  killCount_ = value;
  const std::string text = LocalizationManager::Localized("kill_count") + " : " + std::to_string(value);
  SetText(widgets.killCountText.Get(), text);
  SetText(widgets.endKillText.Get(), text);
  SetText(widgets.playerDiesInstantEndKillText.Get(), text);
  // Done before the early return, so a count of 0 ends the streak even while the screen of play is
  // closed.
  if (value == 0) streak_.Reset();
  if (!more || !IsOpen(widgets.inGameCanvas)) return;
  if (Text* counter = widgets.killCountText.Get())
    PunchCounter(counter->gameObject().transform(), 1.4f, tween_id::killCounterPunch);
  Callout(streak_.Add(menu_.scene().time().now()));
}

// Needs the label, the holder's canvas group and the tweens together; if one is missing nothing is
// shown, since a call-out without tweens would never fade away.
void HudScreen::Callout(int length) {
  GameObject* holder = widgets.calloutObject.Get();
  Text* text = widgets.calloutText.Get();
  CanvasGroup* fade = holder ? holder->GetComponent<CanvasGroup>() : nullptr;
  TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>();
  if (!text || !fade || !tweens) return;
  const char* id = length >= 4   ? "callout_streak"
                   : length == 3 ? "callout_triple"
                   : length == 2 ? "callout_double"
                                 : "callout_knockout";
  text->text = TextFormat::Apply(LocalizationManager::Localized(id), {std::to_string(length)});
  // The colour index is the length less one, held within the list: with four colours, lengths 1 to
  // 4 take entries 0 to 3 and 6 takes entry 3 again. An empty list keeps the label's colour, as
  // its size less one would wrap around.
  const std::vector<glm::vec4>& colours = widgets.calloutColors;
  if (!colours.empty())
    text->color = colours[std::min<std::size_t>(std::max(length, 1) - 1, colours.size() - 1)];
  // Stops the pop and fade of an earlier call-out, which would otherwise go on to fade and hide
  // the one starting here.
  tweens->Kill(tween_id::knockOutCallout);
  holder->SetActive(true);
  fade->alpha = 1.0f;
  Transform& pop = holder->transform();
  pop.SetLocalScale(glm::vec3(1.8f));
  tweens->Scale(pop, 1.0f, 0.3).SetEase(Ease::OutBack).SetId(tween_id::knockOutCallout);
  // The delay runs alongside the 0.3 s pop, not after it: the call-out stands at full opacity for
  // 1 s, fades for 0.35 s, and its holder is then switched off.
  tweens->To([fade] { return fade->alpha; }, [fade](float alpha) { fade->alpha = alpha; }, 0.0f, 0.35)
      .SetDelay(1.0)
      .SetId(tween_id::knockOutCallout)
      .SetTarget(*holder)
      .OnComplete([holder] { holder->SetActive(false); });
}

void HudScreen::ArenaShrinkingTimer(int value) {
  // In a count from 10 down to 0, 10 shows the notice and clears setBack_, 9 to 1 change just the
  // text, and the first 0 hides it and sets setBack_. Further zeros leave the display alone until
  // a new value of 10 or more arrives.
  if (value >= 10 && value != arenaShrinkingTimer_) {
    setBack_ = false;
    SetActive(widgets.arenaShrinkingDisplay, true);
  }
  arenaShrinkingTimer_ = value;
  const std::string& prefix = LocalizationManager::Localized("arena_shrinking");
  // The tween calls every frame; the text changes once a second (or with the language).
  const bool same = value == arenaShrinkingShown_ && prefix == arenaShrinkingPrefix_;
  if (Text* text = widgets.arenaShrinkingText.Get(); text && !same) {
    arenaShrinkingShown_ = value;
    arenaShrinkingPrefix_ = prefix;
    // Filled in two parts, which gives what filling their concatenation gave: the suffix starts
    // with a space, so no placeholder can span the two.
    const std::string number = std::to_string(value);
    arenaShrinkingScratch_.clear();
    TextFormat::AppendTo(arenaShrinkingScratch_, prefix, {number});
    TextFormat::AppendTo(arenaShrinkingScratch_, " \n<size=70><color=yellow>{0}</color></size>", {number});
    // Written only when it changes; an assignment keeps the text's own buffer.
    if (text->text != arenaShrinkingScratch_) text->text = arenaShrinkingScratch_;
  }
  if (value == 0 && !setBack_) {
    SetActive(widgets.arenaShrinkingDisplay, false);
    setBack_ = true;
  }
}

// Prepares the screen for a match while the canvas is active but its alpha is not yet set, so that
// its parts are in place when it turns visible.
void HudScreen::OpenInGameCanvas() {
  CanvasGroup* canvas = widgets.inGameCanvas.Get();
  if (!canvas) return;
  canvas->gameObject().SetActive(true);
  SetActive(widgets.calloutObject, false);  // a call-out cut short by the last match's end
  ShowRageDisplay(SettingsManager::Instance && SettingsManager::Instance->rageOn);
  RageAnimationStop();
  KillCount(killCount_);  // its label in the language of the moment
  const GameMode mode = GameManager::Instance ? GameManager::Instance->gameMode : GameMode::BattleRoyale;
  if (mode == GameMode::BattleRoyale) SetActive(widgets.timerObject, false);
  goal_.Open(mode);
  canvas->alpha = 1.0f;
}

// Resumes the match under way: unlike OpenInGameCanvas it leaves the goal line, the kill labels
// and the rage gauge's visibility as they are, and just puts the rage animation at rest.
void HudScreen::OpenInGameCanvasAfterRevive() {
  CanvasGroup* canvas = widgets.inGameCanvas.Get();
  if (!canvas) return;
  canvas->gameObject().SetActive(true);
  RageAnimationStop();
  canvas->alpha = 1.0f;
}

void HudScreen::CloseInGameCanvas() { CloseCanvas(widgets.inGameCanvas); }

void HudScreen::Update() {
  if (IsOpen(widgets.inGameCanvas)) goal_.Update();
}

// An empty `killer` selects the fall-off header. A name is escaped before it goes into the header,
// so that markup characters in it are not read as formatting.
void HudScreen::OpenPlayerDiesInstantCanvas(std::string_view killer, std::string_view rank) {
  CanvasGroup* canvas = widgets.playerDiesInstantCanvas.Get();
  if (!canvas) return;
  canvas->gameObject().SetActive(true);
  SetActive(ObjectOf(widgets.defeatReward.Get()), rewardedOffers);
  SetText(widgets.playerDiesInstantRankText.Get(),
          LocalizationManager::Localized("rank") + " : " + std::string(rank));
  SetText(widgets.playerDiesInstantHeader.Get(),
          killer.empty()
              ? LocalizationManager::Localized("fell_off")
              : TextFormat::Apply(LocalizationManager::Localized("killed_by"), {MarkupText::Escape(killer)}));
  canvas->alpha = 1.0f;
  FocusOn(widgets.continueDefeat);
}

void HudScreen::ClosePlayerDiesInstantCanvas() { CloseCanvas(widgets.playerDiesInstantCanvas); }

// Fills in no header or coins; those come from SetEndGameHeader and ChangeEndGameCoinEarnedTexts,
// which can be called while the screen is still closed.
void HudScreen::OpenEndGameCanvas() {
  CanvasGroup* canvas = widgets.endGameCanvas.Get();
  if (!canvas) return;
  canvas->gameObject().SetActive(true);
  SetActive(ObjectOf(widgets.endGameReward.Get()), rewardedOffers);
  canvas->alpha = 1.0f;
  FocusOn(widgets.continueEndGame);
}

void HudScreen::CloseEndGameCanvas() { CloseCanvas(widgets.endGameCanvas); }

void HudScreen::ShowJoyInGame(bool setBool) {
  // Kept apart from the widget, so JoyShown reports the requested state even in a scene without a
  // joystick holder.
  showJoy_ = setBool;
  SetActive(widgets.joyHolder, setBool);
}

void HudScreen::PlaceJoy(const glm::vec2& screen) { PlaceOnScreen(widgets.joyHolder.Get(), screen); }

void HudScreen::PlaceJoyKnob(const glm::vec2& screen) { PlaceOnScreen(widgets.joyMid.Get(), screen); }

bool HudScreen::ShowPlusOne(const glm::vec2& screen, int exp) {
  // Only on the screen of play: under a hidden one it would wait, frozen, and play at the next
  // match (a kill in a match's last moment).
  const GameManager* game = GameManager::Instance;
  // The test is whether the canvas is active in the hierarchy; its alpha plays no part.
  CanvasGroup* canvas = widgets.inGameCanvas.Get();
  if (!game || !game->plusOne.build || !canvas || !canvas->gameObject().activeInHierarchy()) return false;
  GameObject& popup = menu_.scene().Instantiate(game->plusOne, &canvas->gameObject().transform());
  if (RectTransform* rect = popup.GetComponent<RectTransform>())
    rect->SetScreenPosition(glm::vec2(screen.x, screen.y + 100.0f));
  if (Text* text = popup.GetComponentInChildren<Text>()) text->text = "+" + std::to_string(exp);
  return true;
}

void HudScreen::ShowGo() {
  CanvasGroup* go = widgets.goDisplay.Get();
  if (!go) return;
  go->gameObject().SetActive(true);
  go->alpha = 1.0f;
  TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>();
  if (!tweens) return;
  // An earlier fade still running would pull the new "Go!" down and hide it. The pop has no id and
  // is not stopped by this.
  tweens->Kill(tween_id::go);
  if (Text* text = widgets.goText.Get()) PopCounter(text->gameObject().transform(), 1.2f);
  // The fade begins at 0.25 s and ends at 0.6 s, just after the pop, which takes 0.05 s and then
  // 0.5 s.
  tweens->To([go] { return go->alpha; }, [go](float alpha) { go->alpha = alpha; }, 0.0f, goFade)
      .SetDelay(goHold)
      .SetEase(Ease::InQuad)
      .SetId(tween_id::go)
      .SetTarget(go->gameObject())
      .OnComplete([go] { go->gameObject().SetActive(false); });
}

void HudScreen::RageFill(float fill) {
  if (widgets.rageFiller) widgets.rageFiller->fillAmount = fill;
}

void HudScreen::ShowRageDisplay(bool shown) { SetActive(widgets.rageDisplay, shown); }

// Resumes the tween registered under the rage id and creates none itself; scale and colour are set
// first so that the gauge starts from a known look.
void HudScreen::RageAnimationPlay() {
  if (widgets.rageDisplay) widgets.rageDisplay->transform().SetLocalScale(glm::vec3(1.0f));
  if (widgets.rageInside) widgets.rageInside->color = widgets.rageOnColor;
  if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>()) tweens->Play(tween_id::rageMode);
}

void HudScreen::RageAnimationStop() {
  // Paused before the resets below: a pause leaves the gauge at whatever size the tween had
  // reached, and a running tween would overwrite the scale again.
  if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>()) tweens->Pause(tween_id::rageMode);
  if (widgets.rageInside) widgets.rageInside->color = widgets.rageOffColor;
  if (widgets.rageDisplay) widgets.rageDisplay->transform().SetLocalScale(glm::vec3(1.0f));
}

// The name changes at once while its holder slides to x = 900 in 0.1 s and, through the second
// yoyo loop, back to where it started in another 0.1 s.
void HudScreen::ChangeKingName(std::string_view name) {
  Text* king = widgets.kingText.Get();
  if (!king) return;
  if (Transform* holder = king->gameObject().transform().parent()) {
    if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>()) {
      tweens
          ->To([holder] { return holder->localPosition().x; },
               [holder](float x) {
                 // The position is read afresh on each step and only x is replaced, so y and z
                 // keep their current values.
                 glm::vec3 position = holder->localPosition();
                 position.x = x;
                 holder->SetLocalPosition(position);
               },
               900.0f, 0.1)
          .SetLoops(2, LoopType::Yoyo)
          .SetTarget(holder->gameObject());
    }
  }
  king->text = MarkupText::Escape(name);
}

void HudScreen::SetEndGameHeader(std::string_view setName, const GameObject* winner) {
  const std::string hail = GameManager::Instance ? GameManager::Instance->GetRandomHail() : std::string();
  // The hail is joined in before the filling, so the winner's name goes into the {0} of the
  // combined text; it is escaped to keep it apart from the header's own colour tag.
  const std::string header =
      TextFormat::Apply(hail + "\n#1 <color=yellow>{0}</color>", {MarkupText::Escape(setName)});
  const PlayersManager* registry = PlayersManager::Instance;
  // Compares object identity, not names; with no winner or no registry the icon is the sword.
  const bool playerWon = winner && registry && registry->currentPlayer.Get() == winner;
  if (widgets.endGameIcon) widgets.endGameIcon->sprite = playerWon ? "crown" : "sword";
  SetText(widgets.endGameHeader.Get(), header);
}

void HudScreen::ChangeEndGameCoinEarnedTexts(int coins, int rewardedMulti) {
  SetTexts(widgets.endGameCoinEarnedTexts,
           TextFormat::Apply(LocalizationManager::Localized("earned"), {NumberText::Whole(coins)}));
  SetTexts(widgets.endGameRewardedMultiplierText, "x" + std::to_string(rewardedMulti));
  const std::vector<glm::vec4>& colours = widgets.rewardedButtonColors;
  // The colours are not in the multipliers' order: 5 takes entry 1, 3 takes entry 2, and 2 or
  // another value takes entry 0. A list too short for the entry gives white.
  const std::size_t entry = rewardedMulti == 5 ? 1 : rewardedMulti == 3 ? 2 : 0;
  const glm::vec4 colour = entry < colours.size() ? colours[entry] : white;
  for (const Ref<UiImage>& image : widgets.rewardedButtonMainImages)
    if (image) image->color = colour;
  // Derived from the chosen colour, so each badge's shadow follows its disc without a second list
  // of colours.
  const glm::vec4 shadow = Tovo::DarkColor(colour, 20);
  for (const Ref<UiImage>& image : widgets.rewardedButtonShadowImages)
    if (image) image->color = shadow;
}

}  // namespace whirl
