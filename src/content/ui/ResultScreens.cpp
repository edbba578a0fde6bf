// The two screens that end a match for the player: the defeat screen (who knocked the player out,
// the rank) and the end screen (the winner, the icon, the kills), each with the coins earned, a
// reward button carrying the multiplier badge, and a button back to the menu.
#include "content/ui/ScreenParts.h"
#include "content/ui/ScreenStyle.h"
#include "localization/StaticLocalizedText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/KeepReplayButton.h"
#include "ui/RewardedOffers.h"
#include "ui/ScreenSet.h"

namespace whirl {
namespace {

namespace style = screen_style;

// In a landscape window the card, Reward and Continue stack closer, at a scale that fits them.
constexpr float cardsScale = 0.8f;
const Place cardPlace =
    Place::Centre({0.0f, 220.0f}, {920.0f, 720.0f}).Wide(Place::Centre({0.0f, 170.0f}, {920.0f, 720.0f}));

/// The reward button: a coin and its caption, with the multiplier badge (a disc and its shadow)
/// on its top-right corner. Returns the button; its object is the one the screen shows (never, with no
/// rewarded offers).
Button& RewardButton(ScreenBuild& build, Transform& parent, glm::vec2 at) {
  UiBuilder& ui = build.ui;
  HudWidgets& hud = build.screens.hud.widgets;
  ButtonParts parts =
      ui.MakeButton("RewardButton", parent, Place::Centre(at, {600.0f, 170.0f}), style::orange);
  ui.Icon("Coin", *parts.content, Place::At({0.0f, 0.5f}, {40.0f, 0.0f}, {110.0f, 110.0f}), "coin");
  Text& caption =
      ui.ShadowedLabel("Caption", *parts.content, Place::Fill({150.0f, 0.0f, 90.0f, 0.0f}), "Reward", 64.0f);
  ui.Localize(caption, "reward");

  Transform& root = parts.button->gameObject().transform();
  GameObject& badge =
      ui.Object("MultiplierBadge", root, Place::At({1.0f, 1.0f}, {40.0f, 50.0f}, {150.0f, 150.0f}));
  UiImage& shadow = ui.Image("Shadow", badge.transform(), Place::Fill({0.0f, 0.0f, 0.0f, 12.0f}), "circle",
                             style::Shade(style::badgeRed, 0.8f));
  UiImage& main =
      ui.Image("Main", badge.transform(), Place::Fill({0.0f, 12.0f, 0.0f, 0.0f}), "circle", style::badgeRed);
  shadow.raycastTarget = main.raycastTarget = false;
  Text& multiplier =
      ui.ShadowedLabel("MultiplierText", main.gameObject().transform(), Place::Fill(), "x2", 60.0f);
  multiplier.wrap = false;
  hud.rewardedButtonMainImages.push_back(&main);
  hud.rewardedButtonShadowImages.push_back(&shadow);
  hud.endGameRewardedMultiplierText.push_back(&multiplier);
  parts.button->gameObject().SetActive(rewardedOffers);
  return *parts.button;
}

/// A coin and the "coins earned" line, in one row.
void CoinLine(ScreenBuild& build, Transform& parent, glm::vec2 at) {
  UiBuilder& ui = build.ui;
  GameObject& row = ui.Object("CoinsEarned", parent, Place::At({0.5f, 1.0f}, at, {720.0f, 100.0f}));
  UiImage& back = row.AddComponent<UiImage>();
  back.sprite = "button";
  back.color = glm::vec4(0.0f, 0.0f, 0.0f, 0.25f);
  back.raycastTarget = false;
  ui.Icon("Coin", row.transform(), Place::At({0.0f, 0.5f}, {14.0f, 0.0f}, {80.0f, 80.0f}), "coin");
  Text& text = ui.Label("CoinsEarnedText", row.transform(), Place::Fill({100.0f, 0.0f, 20.0f, 0.0f}),
                        "Coins earned: 0", 46.0f, style::gold);
  text.wrap = false;
  build.screens.hud.widgets.endGameCoinEarnedTexts.push_back(&text);
}

Button& ContinueButton(ScreenBuild& build, Transform& parent) {
  // Under Reward when there are rewarded offers; in its place when there are none.
  const Place place = rewardedOffers ? Place::At({0.5f, 0.0f}, {0.0f, 170.0f}, {520.0f, 150.0f})
                                           .Wide(Place::Centre({0.0f, -580.0f}, {520.0f, 150.0f}))
                                     : Place::Centre({0.0f, -400.0f}, {520.0f, 150.0f});
  return *build.ui.CaptionButton("ContinueButton", parent, place, style::blue, "Continue", "continue", 60.0f)
              .button;
}

/// "Keep replay", under Continue: the match's replay is kept for good once the game is back in
/// the menu.
void KeepReplay(ScreenBuild& build, Transform& parent) {
  const float below = rewardedOffers ? -740.0f : -580.0f;
  ButtonParts parts = build.ui.CaptionButton(std::string(KeepReplayButton::objectName), parent,
                                             Place::Centre({0.0f, below}, {520.0f, 120.0f}), style::grey,
                                             "Keep replay", "keep_replay", 46.0f);
  GameObject& object = parts.button->gameObject();
  KeepReplayButton& keep = object.AddComponent<KeepReplayButton>();
  keep.caption = object.GetComponentInChildren<StaticLocalizedText>(true);
}

}  // namespace

void BuildDefeatScreen(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  HudWidgets& hud = build.screens.hud.widgets;
  CanvasGroup& screen = ui.Screen("DefeatScreen", build.root, cardsScale);
  hud.playerDiesInstantCanvas = &screen;
  Transform& t = screen.gameObject().transform();
  ui.Backdrop(t);

  GameObject& card = ui.Card("DefeatCard", t, cardPlace);
  Transform& c = card.transform();
  UiImage& disc = ui.Image("IconDisc", c, Place::At({0.5f, 1.0f}, {0.0f, 110.0f}, {230.0f, 230.0f}), "circle",
                           style::Shade(style::pink, 0.95f));
  disc.raycastTarget = false;
  ui.Icon("Icon", disc.gameObject().transform(), Place::Fill(36.0f), "sword");
  hud.playerDiesInstantHeader = &ui.Label(
      "DefeatHeader", c, Place::At({0.5f, 1.0f}, {0.0f, -140.0f}, {840.0f, 170.0f}), "Knocked out", 60.0f);
  hud.playerDiesInstantRankText =
      &ui.Label("DefeatRankText", c, Place::At({0.5f, 1.0f}, {0.0f, -310.0f}, {800.0f, 110.0f}), "Rank : -",
                84.0f, style::gold);
  hud.playerDiesInstantEndKillText = &ui.Label(
      "DefeatKillText", c, Place::At({0.5f, 1.0f}, {0.0f, -430.0f}, {800.0f, 80.0f}), "Kills : 0", 50.0f);
  CoinLine(build, c, {0.0f, -550.0f});

  hud.defeatReward = &RewardButton(build, t, {0.0f, -400.0f});
  hud.continueDefeat = &ContinueButton(build, t);
  KeepReplay(build, t);
}

void BuildEndGameScreen(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  HudWidgets& hud = build.screens.hud.widgets;
  CanvasGroup& screen = ui.Screen("EndGameScreen", build.root, cardsScale);
  hud.endGameCanvas = &screen;
  Transform& t = screen.gameObject().transform();
  GameObject& dim = ui.Object("EndGameDim", t, Place::Fill());
  UiBuilder::ScreenCanvas(dim).sortOrder = style::endCardDimOrder;
  ui.Backdrop(dim.transform());

  GameObject& card = ui.Card("EndGameCard", t, cardPlace);
  Transform& c = card.transform();
  UiImage& disc = ui.Image("IconDisc", c, Place::At({0.5f, 1.0f}, {0.0f, 130.0f}, {260.0f, 260.0f}), "circle",
                           style::cardBorder);
  disc.raycastTarget = false;
  hud.endGameIcon = &ui.Icon("EndGameIcon", disc.gameObject().transform(), Place::Fill(34.0f), "crown");
  hud.endGameHeader =
      &ui.Label("EndGameHeader", c, Place::At({0.5f, 1.0f}, {0.0f, -150.0f}, {840.0f, 220.0f}),
                "Victory!\n#1 <color=yellow>Player</color>", 72.0f);
  hud.endKillText = &ui.Label("EndKillText", c, Place::At({0.5f, 1.0f}, {0.0f, -400.0f}, {800.0f, 90.0f}),
                              "Kills : 0", 54.0f);
  CoinLine(build, c, {0.0f, -540.0f});

  hud.endGameReward = &RewardButton(build, t, {0.0f, -400.0f});
  hud.continueEndGame = &ContinueButton(build, t);
  KeepReplay(build, t);
}

}  // namespace whirl
