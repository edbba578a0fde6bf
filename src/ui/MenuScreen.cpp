/*
 * Drives the menu, the loading screen and the pre-game screen through the widgets set with the
 * scene. The numbers in the header are kept beside their texts, so ShowTableTexts can write them
 * again without reading the record. Leaving for a match runs through LeaveForMatch: the menu
 * closes, the game spawns, and the pre-game screen opens and starts GameManager's count-down as
 * its last step. A respawn borrows the same pre-game canvas, so each way of opening it sets the
 * tip and the joined line for itself. The coin counter and the loading bar move by tweens with
 * ids, and a new change kills the running one first.
 */
#include "ui/MenuScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/GameSounds.h"
#include "common/SaturatingAdd.h"
#include "common/TweenIds.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "localization/LocalizationManager.h"
#include "localization/NumberText.h"
#include "localization/TextFormat.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/MarkupText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "progression/ProgressManager.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"
#include "tournament/TournamentManager.h"
#include "ui/CanvasSwitch.h"
#include "ui/CounterPop.h"
#include "ui/CounterText.h"
#include "ui/DimmedColor.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

const glm::vec4 white{1.0f};
/// How long coins earned take to count up, and how often a tick is heard while they do.
constexpr double coinCountSeconds = 0.6;
// In microseconds, so 0.06 s: a full 0.6 s count-up has room for about ten ticks.
constexpr Micros coinTickEvery = 60000;
/// How long the loading bar takes to glide to a step's share: well within the boot's shortest wait.
constexpr double loaderGlideSeconds = 0.15;

/// The pre-game tip's text: what the mode is won by.
std::string_view TipId(GameMode mode) {
  // Battle royale leaves the switch for the general tip below, which also serves a mode with no
  // case of its own.
  switch (mode) {
    case GameMode::Crown:
      return "pre_game_tip_crown";
    case GameMode::KingOfTheHill:
      return "pre_game_tip_hill";
    case GameMode::BattleRoyale:
      break;
  }
  return "pre_game_tip";
}

/// Whether the skin at catalogue `index` can be recoloured.
bool SkinTakesColour(int index) {
  const GameManager* game = GameManager::Instance;
  // An index outside the catalogue, or no GameManager yet, counts as a skin that cannot be
  // recoloured.
  if (!game || index < 0 || index >= static_cast<int>(game->spinnersPrefab.size())) return false;
  return game->spinnersPrefab[static_cast<std::size_t>(index)].colorChange;
}

}  // namespace

// Keeps the previous value to tell a real step from a repeat. Going 3, 2, 1, 0 pops on the first
// three and calls ShowGo on the last; a further 0 finds previous below 1 and does nothing more.
void MenuScreen::CountDown(int value) {
  Text* text = widgets.countDownText.Get();
  const int previous = countDown_;
  countDown_ = value;
  if (value < 1) {
    // This screen closes on the frame the count reaches zero: "Go!" is the HUD's, over the play.
    if (previous >= 1) menu_.Screens().hud.ShowGo();
    return;
  }
  if (!text) return;
  // The same value given twice writes the text again but does not pop again.
  if (value != previous) PopCounter(text->gameObject().transform(), 1.35f);
  text->text = std::to_string(value);
}

// The plain number is kept because the text may be shortened, and ShowTableTexts needs the number
// to write it again.
void MenuScreen::CrownCount(int value) {
  crownCount_ = value;
  SetText(widgets.crownCountText.Get(), CountText(value).str());
}

// coinCount_ takes the new value at once, so code that reads the count during the animation gets
// the full sum. Only the text lags, through coinShown_.
void MenuScreen::CoinCount(int value) {
  coinCount_ = value;
  TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>();
  // Must come before the choice below: a count-up left running would go on writing its old target
  // over the value shown at once.
  if (tweens) tweens->Kill(tween_id::coinCount);
  Text* text = widgets.coinCountText.Get();
  // Coins earned count up while the menu shows them; coins spent, and any change out of sight,
  // show at once.
  if (!tweens || !text || value <= coinShown_ || !IsOpen(widgets.menuCanvas)) {
    // The test is against what the counter reads, not the last count held. With 150 shown on the
    // way to 200, a drop to 180 still counts up from 150; a drop to 120 shows at once.
    ShowCoins(value);
    return;
  }
  // Lets the first step of each count-up tick straight away, however recently the last one ended.
  nextCoinTick_ = 0;
  tweens->To([this] { return coinShown_; }, [this](int shown) { CountCoins(shown); }, value, coinCountSeconds)
      .SetEase(Ease::OutQuad)
      .SetId(tween_id::coinCount)
      .SetTarget(text->gameObject());
}

void MenuScreen::ShowCoins(int value) {
  coinShown_ = value;
  SetText(widgets.coinCountText.Get(), CoinText(value).str());
}

void MenuScreen::CountCoins(int shown) {
  // Near the end of the easing several frames can land on the same whole number; these neither
  // write the text nor tick.
  if (shown == coinShown_) return;
  ShowCoins(shown);
  const Micros now = menu_.scene().time().now();
  // The number has been written by now, so this holds back only the sound, including when the menu
  // closes halfway through a count-up.
  if (now < nextCoinTick_ || !IsOpen(widgets.menuCanvas)) return;
  GameSounds::Hear(Sound::coinTick);
  nextCoinTick_ = now + coinTickEvery;
}

void MenuScreen::JoinedDisplayCount(int value) {
  joinedDisplayCount_ = value;
  // Values 0 to 9 are indices into the registry, and the line shows the place counted from one: 0
  // reads as 1, 9 as 10. An index with no player behind it returns early and leaves the old line
  // standing.
  if (value < 10) {
    const PlayersManager* registry = PlayersManager::Instance;
    if (!registry || value < 0 || value >= static_cast<int>(registry->players.size())) return;
    const Spinner* spinner = PlayersManager::SpinnerOf(registry->players[static_cast<std::size_t>(value)]);
    // Names go into a markup text, so they are escaped to be shown as typed instead of being read
    // as tags.
    const std::string name = spinner ? MarkupText::Escape(spinner->_name) : std::string("N/A");
    SetText(widgets.joinedText.Get(),
            TextFormat::Apply(LocalizationManager::Localized("joined"), {std::to_string(value + 1), name}));
  } else {
    SetText(widgets.joinedText.Get(),
            value == 10 ? LocalizationManager::Localized("lobby_full") : std::string("N/A"));
  }
}

void MenuScreen::SetRankText(float playerLevel) {
  // Kept unrounded, while the badge shows the nearest whole level: 6.4 reads 6 and 6.5 reads 7.
  level_ = playerLevel;
  SetText(widgets.playerLevelText.Get(),
          TextFormat::Apply("<size=75>{0}</size>\n{1}",
                            {NumberText::Whole(static_cast<int>(std::lround(playerLevel))),
                             LocalizationManager::Localized("level_short")}));
}

void MenuScreen::SetRankFiller(float fill, float total) {
  // A plain division, so total must not be zero; 30 of 120 fills a quarter of the bar.
  if (widgets.rankFiller) widgets.rankFiller->fillAmount = fill / total;
}

void MenuScreen::ShowDisplayName(std::string_view name) {
  if (widgets.displayField) widgets.displayField->SetText(name);
}

void MenuScreen::ShowWinCount(int totalWins) {
  winCount_ = totalWins;
  SetText(widgets.totalWinCountText.Get(), CountText(totalWins).str());
}

void MenuScreen::ShowTableTexts() {
  // Before the first SetRankText there is no level to write, and the badge is left alone.
  if (level_) SetRankText(*level_);
  CrownCount(crownCount_);
  // Writes the number on show instead of calling CoinCount, which would kill a count-up in
  // progress.
  ShowCoins(coinShown_);
  ShowWinCount(winCount_);
}

// Each call adds another listener to the same buttons, so a second call would start two animations
// per press.
void MenuScreen::SetButtons() {
  for (const Ref<Button>& button : widgets.buttons) {
    if (!button) continue;
    Ref<Button> ref(button);
    // The resting scale is read at the press, so a button laid out at 0.8 pops to 0.88 and returns
    // to 0.8. The listener holds a Ref and checks it before use.
    button->onClick.AddListener([this, ref] {
      if (Button* pressed = ref.Get())
        OnClickButtonAnimation(*pressed, pressed->gameObject().transform().localScale().x);
    });
  }
}

void MenuScreen::OnClickButtonAnimation(Button& button, float defaultScale) {
  // Blocks a second press during the pop: it would read a half-grown scale as the resting one and
  // leave the button too large. Each path from here has to switch it on again, the one without
  // tweens included.
  button.interactable = false;
  TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>();
  if (!tweens) {
    button.interactable = true;
    return;
  }
  Transform& transform = button.gameObject().transform();
  Ref<Button> ref(button);
  tweens->Scale(transform, defaultScale * 1.1f, 0.1)
      .SetEase(Ease::InSine)
      .OnComplete([tweens, &transform, ref, defaultScale] {
        tweens->Scale(transform, defaultScale, 0.1).SetEase(Ease::InSine).OnComplete([ref] {
          if (Button* done = ref.Get()) done->interactable = true;
        });
      });
}

void MenuScreen::OpenLoader() {
  SetActive(widgets.loader, true);
  if (widgets.loaderCanvas) widgets.loaderCanvas->alpha = 1.0f;
}

void MenuScreen::CloseLoader() {
  if (widgets.loaderCanvas) widgets.loaderCanvas->alpha = 0.0f;
  SetActive(widgets.loader, false);
}

// Keeps the highest share given. After 0.4, a call with 0.3 is ignored, and 0.7 glides on from
// wherever the bar stands, even if it has not reached 0.4 yet.
void MenuScreen::LoaderProgress(float done) {
  done = std::clamp(done, 0.0f, 1.0f);
  RectTransform* fill = widgets.loaderFill.Get();
  if (!fill || done <= loaderDone_) return;
  loaderDone_ = done;
  TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>();
  if (!tweens) {
    fill->anchorMax.x = done;
    return;
  }
  // A new glide starts where the last one has got to, so the bar only ever moves on.
  tweens->Kill(tween_id::loaderBar);
  Ref<RectTransform> ref(*fill);
  tweens
      ->To([ref] { return ref ? ref->anchorMax.x : 1.0f; },
           [ref](float shown) {
             if (RectTransform* bar = ref.Get()) bar->anchorMax.x = shown;
           },
           done, loaderGlideSeconds)
      .SetEase(Ease::OutQuad)
      .SetId(tween_id::loaderBar);
}

// Reads the bar itself, not loaderDone_, so it turns true when the glide arrives and not when 1 is
// asked for. With no bar in the scene it is true from the start, so waiting for it cannot hang.
bool MenuScreen::LoaderFull() const {
  const RectTransform* fill = widgets.loaderFill.Get();
  return !fill || fill->anchorMax.x >= 1.0f;
}

void MenuScreen::OpenMainMenu() {
  CanvasGroup* canvas = widgets.menuCanvas.Get();
  if (!canvas) return;
  canvas->gameObject().SetActive(true);
  if (DataManager::Instance) SetVibrateButtonImage(DataManager::Instance->GetVibrateOn());
  canvas->alpha = 1.0f;
  FocusOn(widgets.playButton);
}

// The canvas turns invisible first and inactive last, so the settings and the popups are closed
// while its object is still active.
void MenuScreen::CloseMainMenu() {
  if (widgets.menuCanvas) widgets.menuCanvas->alpha = 0.0f;
  menu_.CloseQozSettings();
  menu_.Screens().popups.MenuClosing();
  if (widgets.menuCanvas) widgets.menuCanvas->gameObject().SetActive(false);
}

void MenuScreen::OnPlayButtonPressed() {
  // Both flags are set before LeaveForMatch, which spawns the match and leaves them as it finds
  // them.
  if (TournamentManager::Instance) TournamentManager::Instance->isTournamentMatch = false;
  if (ProgressManager::Instance) ProgressManager::Instance->canReviveInGame = true;
  LeaveForMatch();
}

void MenuScreen::LeaveForMatch() {
  CloseMainMenu();
  if (GameManager* game = GameManager::Instance) {
    // The state changes before Spawn, so whatever spawning sets off already sees the pre-game
    // state.
    game->gameState = GameState::inPreGame;
    game->Spawn();
  }
  OpenPreGameCanvas();
}

void MenuScreen::OpenPreGameCanvas() {
  CanvasGroup* canvas = widgets.preGameCanvas.Get();
  GameObject* tipObject = widgets.tipObject.Get();
  if (canvas) canvas->gameObject().SetActive(true);
  if (tipObject && GameManager::Instance) {
    const auto& children = tipObject->transform().children();
    if (!children.empty())
      if (Text* tip = children.front()->gameObject().GetComponent<Text>())
        tip->text = LocalizationManager::Localized(TipId(GameManager::Instance->gameMode));
  }
  SetActive(tipObject, true);
  // Undoes the hiding done by OpenReSpawnCanvas, which uses the same canvas.
  ShowJoinedLine(true);
  if (widgets.lightBulp)
    if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>())
      tweens->PunchRotation(widgets.lightBulp->transform(), glm::vec3(0.0f, 0.0f, 45.0f), 1.0, 5, 1.0f)
          .SetEase(Ease::OutCirc);
  if (canvas) canvas->alpha = 1.0f;
  // Last, so the count starts on a screen that is already visible with its tip written.
  if (GameManager::Instance) GameManager::Instance->CountDown();
}

void MenuScreen::ClosePreGameCanvas() {
  if (widgets.preGameCanvas) widgets.preGameCanvas->alpha = 0.0f;
  SetActive(widgets.tipObject, false);
  if (widgets.preGameCanvas) widgets.preGameCanvas->gameObject().SetActive(false);
}

// Leaves the count-down to its caller, unlike OpenPreGameCanvas.
void MenuScreen::OpenReSpawnCanvas() {
  if (widgets.preGameCanvas) widgets.preGameCanvas->gameObject().SetActive(true);
  SetActive(widgets.tipObject, false);
  // Who joined the lobby is old news mid-match ("Lobby full!" over a respawn).
  ShowJoinedLine(false);
  if (widgets.preGameCanvas) widgets.preGameCanvas->alpha = 1.0f;
}

void MenuScreen::ShowJoinedLine(bool shown) {
  // Switches the text's parent, so whatever else sits in that line goes with it.
  if (Text* joined = widgets.joinedText.Get())
    if (Transform* line = joined->transform().parent()) line->gameObject().SetActive(shown);
}

void MenuScreen::SetVibrateButtonImage(bool checkBool) {
  UiImage* image = widgets.vibrateButtonImage.Get();
  if (!image) return;
  // The off sprite fades its own phone: dimmed into the face's colour as well, it would vanish.
  image->sprite = checkBool ? "vibrate_on" : "vibrate_off";
  image->color = white;
}

// The stored setting decides the new state, and the icon, GameManager's copy and the record all
// take that one value. Without a DataManager nothing changes, so the three cannot drift apart.
void MenuScreen::OnVibratebuttonPressed() {
  DataManager* data = DataManager::Instance;
  if (!data) return;
  const bool on = !data->GetVibrateOn();
  SetVibrateButtonImage(on);
  if (GameManager::Instance) GameManager::Instance->vibrateOn = on;
  data->SetVibrateOn(on);
}

void MenuScreen::OnColorChange() {
  DataManager* data = DataManager::Instance;
  GameManager* game = GameManager::Instance;
  if (!data || !game) return;
  const int size = static_cast<int>(game->palet.stageColorsList.size());
  const int stored = data->GetColorIndex();
  // Steps to the next colour and wraps after the last. With 8 colours, 6 gives 7 because 8 is not
  // above 8, and 7 gives 0. The saturating add keeps a huge stored index from overflowing, so it
  // also returns to 0.
  const int next = SaturatingAdd(stored, 2) > size ? 0 : stored + 1;
  data->SetColorIndex(next);
  game->ChangePlayerColor(next);
}

// Dims the picture and disables the button together, so a skin with fixed colours does not offer a
// palette that looks usable.
void MenuScreen::ColorPaletteButonStateCheck(int index) {
  const bool canColour = SkinTakesColour(index);
  if (UiImage* image = widgets.colorPaletImage.Get())
    image->color = canColour ? white : DimmedColor(image->gameObject());
  if (widgets.colorPaletButton) widgets.colorPaletButton->interactable = canColour;
}

void MenuScreen::OnLeftArrowPressed() {
  DataManager* data = DataManager::Instance;
  GameManager* game = GameManager::Instance;
  if (!data || !game) return;
  const int stored = data->GetSkinID();
  // Wraps from the first skin to the last: with 12 skins, 0 goes to 11. The right arrow mirrors
  // it, taking 11 back to 0.
  menu_.Screens().store.WearSkin(stored <= 0 ? static_cast<int>(game->spinnersPrefab.size()) - 1
                                             : stored - 1);
}

void MenuScreen::OnRightArrowPressed() {
  DataManager* data = DataManager::Instance;
  GameManager* game = GameManager::Instance;
  if (!data || !game) return;
  const int next = data->GetSkinID() + 1;
  menu_.Screens().store.WearSkin(next >= static_cast<int>(game->spinnersPrefab.size()) ? 0 : next);
}

// The label and the lock swap places, so the button shows one or the other.
void MenuScreen::SetPlayButtonInteractive(bool state) {
  if (widgets.playButton) widgets.playButton->interactable = state;
  SetActive(widgets.playButtonTextObject, state);
  SetActive(widgets.playButtonLockImageObject, !state);
}

void MenuScreen::OpenURL(std::string_view url) { Device::Of(menu_.scene()).browser.OpenUrl(url); }

}  // namespace whirl
