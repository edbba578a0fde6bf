// The main menu: the header with level, wins, coins and crowns, the display name, the side
// buttons, the skin arrows and the play button, with the middle of the screen left clear for the
// spinner on its stage; the tuning panel lives on it too.
#include "content/ui/ScreenParts.h"
#include "content/ui/ScreenStyle.h"
#include "data/DisplayName.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/ScreenSet.h"

namespace whirl {
namespace {

namespace style = screen_style;

// Builds the menu under one screen group and stores pointers to its parts, so that other code can
// drive them. Each builder takes the shared build record, makes its objects under the menu's
// transform and files the buttons, labels and images with the widgets of the screen that uses
// them: menu, settings, store, tournament, popups or tuning. Texts such as "0" and "00:00:00" are
// starting values. Bubbles and the tournament clock hang on buttons made just before them, so a
// button must be stored before anything is attached to it.
const glm::vec2 topLeft{0.0f, 1.0f}, topRight{1.0f, 1.0f}, left{0.0f, 0.5f}, right{1.0f, 0.5f};

// The badge, bar and counters share one stretched band and move as a unit, with the level group
// pinned to its left edge and the coins and crowns to its right.
void BuildHeader(ScreenBuild& build, Transform& screen) {
  UiBuilder& ui = build.ui;
  MenuWidgets& menu = build.screens.mainMenu.widgets;
  // Anchored to both top corners, the band is as wide as the screen plus size.x, so the negative
  // width takes one side margin off each end. The pivot is in the middle: half the height, 125 of
  // 250, is added to the top margin to put the band's upper edge on that margin.
  Place band;
  band.anchorMin = {0.0f, 1.0f};
  band.anchorMax = {1.0f, 1.0f};
  band.pivot = {0.5f, 0.5f};
  band.size = {-2.0f * style::sideMargin, 250.0f};
  band.position = {0.0f, -style::topMargin - 125.0f};
  GameObject& header = ui.Object("MenuHeader", screen, band);
  build.out.menuHeader = header.GetComponent<RectTransform>();
  Transform& h = header.transform();

  // The experience bar runs out from under the level badge.
  UiImage& bar =
      ui.Image("RankBar", h, Place::At(left, {150.0f, 30.0f}, {330.0f, 52.0f}), "button", style::pill);
  bar.raycastTarget = false;
  // The badge is 190 wide and the bar starts at 150, so the bar's first 40 units are covered. The
  // left inset of 40 makes the progress start where the badge ends.
  UiImage& fill = ui.Image("RankFiller", bar.gameObject().transform(),
                           Place::Fill({40.0f, 9.0f, 12.0f, 9.0f}), "white", style::rankFill);
  // The amount is a fraction from 0 to 1; the bar stands empty until one is set through
  // rankFiller.
  fill.fillMethod = FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  fill.raycastTarget = false;
  menu.rankFiller = &fill;
  // A pill hands back its text, not its frame: the frame is the text's parent.
  menu.totalWinCountText =
      &ui.Pill("WinCounter", h, Place::At(left, {215.0f, -48.0f}, {230.0f, 70.0f}), "star", "0", 40.0f);

  // Made after the bar so that it draws over the bar's end. The disc, inset by 12, leaves a white
  // rim.
  UiImage& badge =
      ui.Image("LevelBadge", h, Place::At(left, {0.0f, 20.0f}, {190.0f, 190.0f}), "circle", style::white);
  badge.raycastTarget = false;
  UiImage& disc =
      ui.Image("Disc", badge.gameObject().transform(), Place::Fill(12.0f), "circle", style::purple);
  disc.raycastTarget = false;
  // Markup alone makes the digits larger than the caption. A new level must be written with the
  // size tag again, or its number drops to 34.
  Text& level = ui.Label("PlayerLevelText", disc.gameObject().transform(), Place::Fill(),
                         "<size=75>1</size>\nLvl", 34.0f);
  level.wrap = false;
  menu.playerLevelText = &level;

  // The two counters are 92 high with centres 116 apart, which leaves a gap of 24. They reach 104
  // from the band's middle, within its half-height of 125.
  menu.coinCountText =
      &ui.Pill("CoinCounter", h, Place::At(right, {0.0f, 58.0f}, {300.0f, 92.0f}), "coin", "0");
  menu.crownCountText =
      &ui.Pill("CrownCounter", h, Place::At(right, {0.0f, -58.0f}, {300.0f, 92.0f}), "crown", "0");
}

void BuildNameField(ScreenBuild& build, Transform& screen) {
  UiBuilder& ui = build.ui;
  // Stays a raycast target, unlike the header's pictures: the input field is on this same object
  // and needs the tap.
  UiImage& back =
      ui.Image("DisplayNameField", screen, Place::At({0.5f, 1.0f}, {0.0f, -400.0f}, {620.0f, 104.0f}),
               "button", style::cardLight);
  InputField& field = back.gameObject().AddComponent<InputField>();
  field.characterLimit = DisplayName::maxLength;
  Transform& t = back.gameObject().transform();
  // Sized so that the widest name the rule allows (16 wide letters) fits the field.
  Text& text = ui.Label("Text", t, Place::Fill({30.0f, 0.0f, 30.0f, 0.0f}), "", 40.0f, style::ink);
  text.wrap = false;
  Text& hint = ui.Label("Placeholder", t, Place::Fill({30.0f, 0.0f, 30.0f, 0.0f}), "Your name", 46.0f,
                        style::Shade(style::grey, 1.1f), false);
  // The hint alone is given a text id. The typed name has none, so a localization pass leaves it
  // as the player wrote it.
  ui.Localize(hint, "your_name");
  field.textComponent = &text;
  field.placeholder = &hint;
  build.screens.mainMenu.widgets.displayField = &field;

  // The settings, beside the name: both are the player's own.
  ButtonParts settings = ui.MakeButton("SettingsButton", screen,
                                       Place::At(topRight, {-style::sideMargin, -390.0f}, {104.0f, 104.0f}),
                                       style::grey, "circle");
  ui.Icon("Icon", *settings.content, Place::Fill(14.0f), "gear");
  build.screens.settings.widgets.settingsOpen = settings.button;
}

/// A square side button with an icon two levels under its face (the dimmed look takes the face's
/// colour) and a caption under it; returns the icon.
UiImage& SideButton(ScreenBuild& build, Transform& screen, const char* name, glm::vec2 anchor, glm::vec2 at,
                    const glm::vec4& colour, const char* sprite, const char* caption, const char* id,
                    Ref<Button>& out) {
  UiBuilder& ui = build.ui;
  ButtonParts parts = ui.MakeButton(name, screen, Place::At(anchor, at, {170.0f, 170.0f}), colour);
  // The caller's slot is filled here, so the caller can hang more on the button as soon as this
  // returns.
  out = parts.button;
  GameObject& holder = ui.Object("IconHolder", *parts.content, Place::Fill(24.0f));
  UiImage& icon = ui.Icon("Icon", holder.transform(), Place::Fill(), sprite);
  // An empty caption leaves the label out, and an empty id leaves a caption untranslated. The
  // label belongs to the button itself, not to its content, and takes the 50 units just below the
  // face.
  if (*caption) {
    Text& label = ui.ShadowedLabel("Label", parts.button->gameObject().transform(),
                                   Place::At({0.5f, 0.0f}, {0.0f, -50.0f}, {260.0f, 50.0f}), caption, 34.0f);
    if (*id) ui.Localize(label, id);
  }
  return icon;
}

/// A red dot on the top-right corner of `parent`, hidden until something new waits there.
GameObject& Bubble(UiBuilder& ui, Transform& parent, const char* name) {
  UiImage& dot = ui.Image(name, parent, Place::At({1.0f, 1.0f}, {14.0f, 14.0f}, {58.0f, 58.0f}), "badge");
  dot.raycastTarget = false;
  // The mark is a child of the dot, so switching the returned object shows or hides both.
  ui.Label("Mark", dot.gameObject().transform(), Place::Fill(), "!", 36.0f);
  dot.gameObject().SetActive(false);
  return dot.gameObject();
}

// The columns step by 240: a button of 170, its caption of 50 and a gap of 20. The first starts
// 500 below the top and its caption ends at 720, ahead of the next button at 740.
void BuildSideButtons(ScreenBuild& build, Transform& screen) {
  MenuWidgets& menu = build.screens.mainMenu.widgets;
  StoreWidgets& store = build.screens.store.widgets;
  BuiltScreens& out = build.out;
  const float x = style::sideMargin;
  // A reference to the widget slot, not a copy: SideButton writes the new button through it, and
  // the lines below read that button back.
  Ref<Button>& enter = build.screens.tournament.widgets.tournamentEnter;
  SideButton(build, screen, "TournamentButton", topLeft, {x, -500.0f}, style::purple, "trophy", "Tournament",
             "tournament", enter);
  out.tournament.enter = enter.Get();
  // How long the day's tournament runs: a small counter beside its button (under it the caption
  // meets the next button).
  GameObject& clock = build.ui.Object("TournamentCountDown", enter->gameObject().transform(),
                                      Place::At(right, {200.0f, 6.0f}, {190.0f, 96.0f}));
  // The clock is a child of the button, so it moves and hides with it. Its right edge is 200 past
  // the button's and it is 190 wide, which leaves a gap of 10.
  UiImage& back = clock.AddComponent<UiImage>();
  back.sprite = "button";
  back.color = style::pill;
  back.raycastTarget = false;
  out.tournament.menuStatus =
      &build.ui.Label("TournamentStatusText", clock.transform(), Place::Fill({8.0f, 50.0f, 8.0f, 6.0f}),
                      "Ends in", 28.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.8f), false);
  out.tournament.menuStatus->wrap = false;  // one short line: a long one shrinks
  // Of the clock's 96 units of height the status line gets 40 and the digits 48; their boxes
  // overlap by 6.
  out.tournament.menuCountDown = &build.ui.Label("TournamentCountDownText", clock.transform(),
                                                 Place::Fill({8.0f, 8.0f, 8.0f, 40.0f}), "00:00:00", 36.0f);
  SideButton(build, screen, "StoreButton", topLeft, {x, -740.0f}, style::pink, "star", "Skins", "skins",
             store.storeButton);
  // Filed with the popups' widgets although it sits on the store button, which the call above must
  // have made first.
  build.screens.popups.widgets.store2NotifyBubble =
      &Bubble(build.ui, store.storeButton->gameObject().transform(), "Store2NotifyBubble");

  // These two buttons have no caption, so the icon alone says what they do; it is kept as well as
  // the button so that its picture or colour can be changed.
  menu.colorPaletImage = &SideButton(build, screen, "ColorButton", topRight, {-x, -500.0f}, style::blue,
                                     "palette", "", "", menu.colorPaletButton);
  menu.vibrateButtonImage = &SideButton(build, screen, "VibrateButton", topRight, {-x, -740.0f},
                                        style::orange, "vibrate_on", "", "", menu.vibrateButton);
}

void BuildArrows(ScreenBuild& build, Transform& screen) {
  UiBuilder& ui = build.ui;
  const glm::vec4 glass{0.06f, 0.08f, 0.2f, 0.5f};  // dark, so the arrows read over a bright floor
  // In a landscape window the side columns hold the tiles: the arrows flank the spinner instead.
  const auto arrow = [&](const char* name, glm::vec2 anchor, float x, float wideX, const char* sprite) {
    // The wide place is measured from the middle, not from an edge: at 380 out and 150 wide, each
    // arrow starts 305 from the centre and leaves 610 clear between the two.
    const Place place = Place::At(anchor, {x, -140.0f}, {150.0f, 150.0f})
                            .Wide(Place::Centre({wideX, -60.0f}, {150.0f, 150.0f}));
    ButtonParts parts = ui.MakeButton(name, screen, place, glass, "circle");
    ui.Icon("Icon", *parts.content, Place::Fill(30.0f), sprite);
    return parts.button;
  };
  MenuWidgets& menu = build.screens.mainMenu.widgets;
  menu.leftArrow = arrow("LeftArrowButton", left, style::sideMargin - 10.0f, -380.0f, "arrow_left");
  menu.rightArrow = arrow("RightArrowButton", right, -style::sideMargin + 10.0f, 380.0f, "arrow_right");
  // Hangs on the right arrow, so it has to follow the line that stores that arrow.
  build.screens.popups.widgets.notifyBubble =
      &Bubble(ui, menu.rightArrow->gameObject().transform(), "NotifyBubble");
}

void BuildPlayButton(ScreenBuild& build, Transform& screen) {
  UiBuilder& ui = build.ui;
  MenuWidgets& menu = build.screens.mainMenu.widgets;
  ButtonParts play = ui.MakeButton("PlayButton", screen,
                                   Place::At({0.5f, 0.0f}, {0.0f, 230.0f}, {640.0f, 200.0f})
                                       .Wide(Place::At({0.5f, 0.0f}, {0.0f, 60.0f}, {560.0f, 180.0f})),
                                   style::green);
  menu.playButton = play.button;
  // The word has a holder of its own, so that it can be switched off whole, shadow included, when
  // the lock takes its place in the middle of the button.
  GameObject& caption = ui.Object("PlayButtonText", *play.content, Place::Fill());
  ui.Localize(ui.ShadowedLabel("Caption", caption.transform(), Place::Fill(), "Play", 96.0f), "play");
  menu.playButtonTextObject = &caption;
  UiImage& lock =
      ui.Icon("PlayButtonLock", *play.content, Place::Centre({0.0f, 0.0f}, {120.0f, 120.0f}), "lock");
  lock.gameObject().SetActive(false);
  menu.playButtonLockImageObject = &lock.gameObject();
}

void BuildTuningToggle(ScreenBuild& build, Transform& screen) {
  // Unmarked and out of the way: testers know the corner.
  ButtonParts toggle =
      build.ui.MakeButton("QozToggleButton", screen, Place::At({0.0f, 0.0f}, {0.0f, 0.0f}, {110.0f, 110.0f}),
                          glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), "white", false);
  // Equal tints keep the button from changing its look when hovered or pressed. Its colour has
  // zero alpha, so nothing shows, yet it still takes taps.
  toggle.button->normalTint = toggle.button->hoverTint = toggle.button->pressedTint = glm::vec4(1.0f);
  build.screens.tuning.widgets.qozToggle = toggle.button;
}

}  // namespace

// The order of the calls is the order of the children, and later ones draw over earlier ones: the
// corner toggle comes first and lies lowest, while the store screens and the tuning panel come
// last and cover the menu's own widgets. All of them belong to the menu's group.
void BuildMenuScreen(ScreenBuild& build) {
  CanvasGroup& screen = build.ui.Screen("MenuScreen", build.root);
  build.screens.mainMenu.widgets.menuCanvas = &screen;
  Transform& t = screen.gameObject().transform();
  BuildTuningToggle(build, t);
  BuildHeader(build, t);
  BuildNameField(build, t);
  BuildSideButtons(build, t);
  BuildArrows(build, t);
  BuildPlayButton(build, t);
  BuildStoreScreens(build, t);
  BuildTuningPanel(build, t);
}

}  // namespace whirl
