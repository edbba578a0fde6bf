// The popups that open over the other screens: the level-up, daily bonus, revive, rate-us,
// tournament reward and pause popups, each a dim backdrop under a card, and the new-skin
// notification, a banner over every screen.
#include <algorithm>
#include <string>
#include <utility>

#include "content/ui/ScreenParts.h"
#include "content/ui/ScreenStyle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/ScreenSet.h"

namespace whirl {
namespace {

namespace style = screen_style;

// Builds each popup in the same way: MakePopup creates a screen group with a backdrop, a card and
// a translated title, and the builder then fills the card and stores its parts in the popup or
// revive widgets. Three handles come back from that call: the group for showing the whole popup,
// the card for moving it, and the inner transform that takes the content. Some transforms also go
// into the build record for use beyond these builders. The notification does without a card and is
// built by a separate call, because its layer must come after the other screens.
const glm::vec2 top{0.5f, 1.0f}, bottom{0.5f, 0.0f};

}  // namespace

// The scale leaves 160 units beyond the card's height within 1000. A card of 900 gives 1000 /
// 1060, about 0.94, while one of 820 gives 1.02, which the minimum cuts to 1, so a short card is
// never enlarged. Of the cards built below, only the revive one is tall enough to shrink.
Popup MakePopup(UiBuilder& ui, Transform& root, std::string name, glm::vec2 size, const char* title,
                const char* id) {
  // A card and its title a little above the middle; a landscape window scales a tall one to fit.
  CanvasGroup& screen = ui.Screen(name + "Screen", root, std::min(1.0f, 1000.0f / (size.y + 160.0f)));
  Transform& t = screen.gameObject().transform();
  ui.Backdrop(t);
  GameObject& inner = ui.Card(name + "Card", t, Place::Centre({0.0f, 60.0f}, size));
  // The title is 40 units narrower than the card on each side, and 170 high so that two lines of
  // size 64 fit.
  Text& heading =
      ui.ShadowedLabel("Title", inner.transform(), Place::At(top, {0.0f, -30.0f}, {size.x - 80.0f, 170.0f}),
                       title, 64.0f, style::gold);
  ui.Localize(heading, id);
  // Card returns its inner object, whose parent is the card itself. Content goes into the inner
  // one; a slide or a pop must move the card, or its frame would stay behind.
  return {&screen, inner.transform().parent(), &inner.transform()};
}

namespace {

void BuildLevelUp(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  PopupWidgets& popups = build.screens.popups.widgets;
  Popup popup = MakePopup(ui, build.root, "LevelUp", {820.0f, 760.0f}, "Level up!", "level_up");
  popups.levelUpHolder = popup.screen;
  UiImage& badge =
      ui.Image("LevelUpBadge", *popup.inner, Place::Centre({0.0f, 20.0f}, {300.0f, 300.0f}), "star");
  badge.raycastTarget = false;
  build.levelUpBadge = &badge.gameObject().transform();
  // A child of the star, so the number follows when the badge is moved or scaled. The 20-unit
  // inset on one side sets it off the star's middle.
  popups.levelUpText = &ui.ShadowedLabel("LevelUpText", badge.gameObject().transform(),
                                         Place::Fill({0.0f, 20.0f, 0.0f, 0.0f}), "2", 110.0f);
  popups.levelUpClose =
      ui.CaptionButton("LevelUpOkButton", *popup.inner, Place::At(bottom, {0.0f, 50.0f}, {420.0f, 150.0f}),
                       style::green, "OK", "ok")
          .button;
}

void BuildDailyBonus(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  PopupWidgets& popups = build.screens.popups.widgets;
  Popup popup = MakePopup(ui, build.root, "DailyBonus", {820.0f, 820.0f}, "Daily bonus", "daily_bonus");
  popups.dailyBonusBackground = popup.screen;
  // Waits below the screen; the opening slide brings it up by 1500.
  popup.card->SetLocalPosition(glm::vec3(0.0f, -1500.0f, 0.0f));
  // The card's object is kept apart from the screen group, so that the slide and the backdrop's
  // fade can run separately.
  popups.dailyBonusPopUp = &popup.card->gameObject();
  ui.Icon("Coins", *popup.inner, Place::Centre({0.0f, 90.0f}, {240.0f, 240.0f}), "coin");
  popups.dailyBonusAmountText = &ui.ShadowedLabel(
      "Amount", *popup.inner, Place::Centre({0.0f, -100.0f}, {600.0f, 110.0f}), "+1000", 90.0f, style::gold);
  popups.dailyBonusCollect =
      ui.CaptionButton("DailyBonusCollectButton", *popup.inner,
                       Place::At(bottom, {0.0f, 50.0f}, {480.0f, 150.0f}), style::green, "Collect", "collect")
          .button;
}

void BuildRevive(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  ReviveWidgets& revive = build.screens.revive.widgets;
  Popup popup = MakePopup(ui, build.root, "Revive", {820.0f, 900.0f}, "Second chance", "second_chance");
  revive.reviveCanvas = popup.screen;
  UiImage& heart =
      ui.Icon("ReviveHeart", *popup.inner, Place::Centre({0.0f, 110.0f}, {260.0f, 260.0f}), "heart");
  build.reviveHeart = &heart.gameObject().transform();

  UiImage& bar = ui.Image("ReviveBar", *popup.inner, Place::Centre({0.0f, -80.0f}, {600.0f, 50.0f}), "button",
                          style::pill);
  bar.raycastTarget = false;
  UiImage& filler =
      ui.Image("ReviveFiller", bar.gameObject().transform(), Place::Fill(9.0f), "white", style::pink);
  // Shortens or grows sideways by its fill amount, which is not set here: the revive code holds
  // the filler and gives it its value.
  filler.fillMethod = FillMethod::Horizontal;
  filler.raycastTarget = false;
  revive.reviveFiller = &filler;

  // Both revive buttons use this one place, so they cover each other exactly and only one may be
  // active at a time. It spans 150 to 310 above the card's bottom, clear of the refusal, which
  // ends at 120.
  const Place button = Place::At(bottom, {0.0f, 150.0f}, {520.0f, 160.0f});
  revive.reviveWatchLater =
      ui.CaptionButton("ReviveButton", *popup.inner, button, style::green, "Revive", "revive").button;
  ButtonParts noAds =
      ui.CaptionButton("ReviveNoAdsButton", *popup.inner, button, style::purple, "Revive", "revive");
  // The build leaves the other button showing; code that turns this one on has to turn that one
  // off.
  noAds.button->gameObject().SetActive(false);
  revive.reviveNoAds = noAds.button;
  // The label's parent is made in the same call. It has no image, so it gives the link its name
  // and its area but nothing to draw.
  Text& refuse =
      ui.Label("Caption",
               ui.Object("ReviveCloseButton", *popup.inner, Place::At(bottom, {0.0f, 30.0f}, {400.0f, 90.0f}))
                   .transform(),
               Place::Fill(), "No, thanks", 44.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.75f), false);
  ui.Localize(refuse, "no_thanks");
  // A text link: the label's own rect takes the tap.
  refuse.raycastTarget = true;
  // The button goes on the holder and the text is its target graphic, so the states of the button
  // show on the words themselves.
  revive.reviveClose = &refuse.transform().parent()->gameObject().AddComponent<Button>();
  revive.reviveClose->targetGraphic = &refuse;
}

void BuildRateUs(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  // The question is the title: it wraps over two lines.
  Popup popup =
      MakePopup(ui, build.root, "RateUs", {860.0f, 760.0f}, "Enjoying the game? Rate us!", "rate_us");
  PopupWidgets& popups = build.screens.popups.widgets;
  popups.rateUsCanvas = popup.screen;
  // The card's transform goes into the build record as well, since the widgets keep only the
  // screen group.
  build.rateUsCard = popup.card;
  GameObject& stars = ui.Object("Stars", *popup.inner, Place::Centre({0.0f, 20.0f}, {700.0f, 130.0f}));
  // The row is centred on the third star: i = 0 stands at -260, i = 2 at 0 and i = 4 at 260. A
  // step of 130 with stars of 120 leaves 10 between them.
  for (int i = 0; i < 5; ++i)
    ui.Icon("Star" + std::to_string(i + 1), stars.transform(),
            Place::Centre({-260.0f + 130.0f * static_cast<float>(i), 0.0f}, {120.0f, 120.0f}), "star");
  // The two choices are pinned to opposite corners of the card, each 50 in and 350 wide, which
  // leaves 60 between them on a card of 860.
  popups.rateUsClose = ui.CaptionButton("RateUsLaterButton", *popup.inner,
                                        Place::At({0.0f, 0.0f}, {50.0f, 50.0f}, {350.0f, 140.0f}),
                                        style::grey, "Later", "later", 54.0f)
                           .button;
  popups.rateUsRate = ui.CaptionButton("RateUsRateButton", *popup.inner,
                                       Place::At({1.0f, 0.0f}, {-50.0f, 50.0f}, {350.0f, 140.0f}),
                                       style::green, "Rate", "rate", 54.0f)
                          .button;
}

void BuildTournamentReward(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  PopupWidgets& popups = build.screens.popups.widgets;
  Popup popup = MakePopup(ui, build.root, "TournamentReward", {820.0f, 780.0f}, "Reward", "reward");
  popups.tournamentRewardPopUp = popup.screen;
  build.tournamentRewardCard = popup.card;
  ui.Icon("Coins", *popup.inner, Place::Centre({0.0f, 70.0f}, {240.0f, 240.0f}), "coin");
  // The yellow comes from the markup in the text, not from the label's colour, so an amount
  // written without the tag loses it.
  popups.tournamentRewardCoinText =
      &ui.ShadowedLabel("TournamentRewardCoinText", *popup.inner,
                        Place::Centre({0.0f, -120.0f}, {600.0f, 110.0f}), "<color=yellow>+0</color>", 90.0f);
  popups.tournamentRewardOk =
      ui.CaptionButton("TournamentRewardOkButton", *popup.inner,
                       Place::At(bottom, {0.0f, 50.0f}, {420.0f, 150.0f}), style::green, "OK", "ok")
          .button;
}

void BuildPause(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  PopupWidgets& popups = build.screens.popups.widgets;
  Popup popup = MakePopup(ui, build.root, "Pause", {760.0f, 700.0f}, "Paused", "paused");
  popups.pauseCanvas = popup.screen;
  // Resume takes the middle and the larger size; quitting sits lower, in grey and in smaller type,
  // so the two are hard to confuse.
  popups.pauseResume =
      ui.CaptionButton("PauseResumeButton", *popup.inner, Place::Centre({0.0f, 0.0f}, {480.0f, 150.0f}),
                       style::green, "Resume", "resume")
          .button;
  popups.pauseQuit =
      ui.CaptionButton("PauseQuitButton", *popup.inner, Place::At(bottom, {0.0f, 60.0f}, {480.0f, 130.0f}),
                       style::grey, "Quit to menu", "quit_to_menu", 50.0f)
          .button;
}

}  // namespace

// The caller must run this after the popups and the settings are built, because a screen's place
// among its siblings decides what it covers.
void BuildNotification(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  PopupWidgets& popups = build.screens.popups.widgets;
  // A layer of its own over the popups and the settings, so that no backdrop covers the banner;
  // only the banner takes taps.
  Transform& layer = ui.Screen("NotificationScreen", build.root).gameObject().transform();
  UiImage& panel = ui.Image("NotificationPanel", layer, Place::At(top, {0.0f, -40.0f}, {780.0f, 190.0f}),
                            "panel", style::cardLight);
  // The banner hangs 40 below the edge and is 190 high, so a shift of 230 would just hide it; 250
  // leaves 20 to spare.
  GameObject& object = panel.gameObject();
  // Waits above the screen's top edge; the opening slide brings it down by 250.
  object.transform().SetLocalPosition(glm::vec3(0.0f, 250.0f, 0.0f));
  // The whole banner is one button, with the close button as a child on top of it that takes its
  // own taps.
  popups.notification = &object.AddComponent<Button>();
  UiImage& frame = ui.Image("IconFrame", object.transform(),
                            Place::At({0.0f, 0.5f}, {24.0f, 0.0f}, {150.0f, 150.0f}), "circle", style::blue);
  frame.raycastTarget = false;
  // The star is a starting picture; the image is kept so that another sprite can be put in it.
  popups.notificationImage =
      &ui.Icon("NotificationImage", frame.gameObject().transform(), Place::Fill(16.0f), "star");
  // The insets clear both neighbours: the icon frame ends at 24 + 150 = 174 against 200 on the
  // left, and the close button takes 24 + 96 = 120 against 130 on the right.
  Text& text = ui.Label("Message", object.transform(), Place::Fill({200.0f, 10.0f, 130.0f, 10.0f}),
                        "New skin unlocked!", 46.0f, style::ink);
  ui.Localize(text, "new_skin");
  popups.notificationClose =
      &ui.CrossButton("NotificationCloseButton", object.transform(),
                      Place::At({1.0f, 0.5f}, {-24.0f, 0.0f}, {96.0f, 96.0f}), style::grey);
  // Inactive as well as off the screen, so whoever opens the banner must activate it before the
  // slide.
  object.SetActive(false);
  popups.notificationPanel = &object;
}

// The tournament screen comes first so that the popups, its reward among them, open over it; pause
// comes last and lies above the rest of these.
void BuildPopups(ScreenBuild& build) {
  BuildTournamentScreen(build);
  BuildLevelUp(build);
  BuildDailyBonus(build);
  BuildRevive(build);
  BuildRateUs(build);
  BuildTournamentReward(build);
  BuildPause(build);
}

}  // namespace whirl
