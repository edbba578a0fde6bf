// The tournament screen: the title and the countdown, the five rounds as a ladder from Round 1 at
// the bottom to the Final at the top, the reward line, and one button at the foot (play, collect
// the bonus or take the second chance: the tournament shows the one its state offers).
#include <string>

#include "content/ui/ScreenParts.h"
#include "content/ui/ScreenStyle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "tournament/RoundCell.h"
#include "ui/ScreenSet.h"

namespace whirl {
namespace {

namespace style = screen_style;

const glm::vec2 top{0.5f, 1.0f}, bottom{0.5f, 0.0f}, left{0.0f, 0.5f}, right{1.0f, 0.5f};

// The ladder, reference pixels.
constexpr float cellHeight = 140.0f, cellGap = 30.0f, ladderPadding = 35.0f;
constexpr float slotX = 34.0f, slotSize = 112.0f;
// Rounds not being played are dimmed: this layer lies over their names, under their marks.
const glm::vec4 blockerShade{0.05f, 0.06f, 0.2f, 0.42f};

RoundCell& MakeRoundCell(UiBuilder& ui, Transform& ladder, int index, const char* label) {
  // Stretched across the ladder less 30 a side, one cell high, the Final's at the top.
  Place row;
  row.anchorMin = {0.0f, 1.0f};
  row.anchorMax = {1.0f, 1.0f};
  row.pivot = {0.5f, 1.0f};
  row.position = {0.0f, -ladderPadding - static_cast<float>(index) * (cellHeight + cellGap)};
  row.size = {-60.0f, cellHeight};
  UiImage& back = ui.Image("RoundCell" + std::to_string(index), ladder, row, "panel", style::cardLight);
  back.raycastTarget = false;
  Transform& cell = back.gameObject().transform();
  RoundCell& round = back.gameObject().AddComponent<RoundCell>();

  const Place slot = Place::At(left, {slotX, 0.0f}, glm::vec2(slotSize));
  ui.Image("Slot", cell, slot, "circle", style::Shade(style::cardFill, 0.9f)).raycastTarget = false;
  Text& header = ui.Label("Header", cell, Place::Fill({slotX + slotSize + 36.0f, 0.0f, 150.0f, 0.0f}), label,
                          60.0f, style::ink);
  header.horizontal = HorizontalAlign::Left;
  header.wrap = false;
  round.header = &header;
  UiImage& blocker = ui.Image("Blocker", cell, Place::Fill(), "panel", blockerShade);
  round.blocker = &blocker.gameObject();
  UiImage& mark =
      ui.Icon("CurrentIndicator", cell, Place::At(left, {slotX + 8.0f, 0.0f}, glm::vec2(slotSize - 16.0f)),
              "round_current");
  mark.gameObject().SetActive(false);
  round.currentIndicator = &mark;
  // The lock lies on the blocker: the tournament hides the blocker of the round being played and
  // the lock of a won one, so the lock shows only on rounds ahead.
  round.lockObject = &ui.Icon("Lock", blocker.gameObject().transform(),
                              Place::At(right, {-40.0f, 0.0f}, {100.0f, 100.0f}), "lock")
                          .gameObject();
  return round;
}

void BuildLadder(ScreenBuild& build, Transform& screen) {
  UiBuilder& ui = build.ui;
  TournamentScreenParts& parts = build.out.tournament;
  // The card holds five cells and the gaps between them (its frame is 10 wide).
  constexpr float ladderHeight = 5.0f * cellHeight + 4.0f * cellGap + 2.0f * ladderPadding;
  GameObject& frame =
      ui.Card("TournamentContent", screen, Place::At(top, {0.0f, -640.0f}, {1000.0f, ladderHeight + 20.0f}));
  Transform& ladder = frame.transform();
  // The path the rounds climb, behind the marks.
  const float pathLength = 4.0f * (cellHeight + cellGap);
  ui.Image(
        "Path", ladder,
        Place::At({0.0f, 1.0f}, {30.0f + slotX + slotSize * 0.5f - 9.0f, -ladderPadding - cellHeight * 0.5f},
                  {18.0f, pathLength}),
        "white", style::Shade(style::cardBorder, 0.8f))
      .raycastTarget = false;
  static constexpr const char* labels[] = {"Final", "Semi-final", "Quarter-final", "Round 2", "Round 1"};
  for (int i = 0; i < 5; ++i)
    parts.roundCells[static_cast<std::size_t>(i)] = &MakeRoundCell(ui, ladder, i, labels[i]);
  parts.currentIndicators = {"round_current", "round_won", "round_lost"};
  parts.currentColor = style::gold;
  parts.championColor = style::gold;
  parts.defaultColor = style::cardLight;
}

/// A button at the foot of the screen with an icon left of its caption.
ButtonParts FootButton(UiBuilder& ui, Transform& screen, const char* name, const glm::vec4& colour,
                       const char* icon, const char* caption, const char* id) {
  ButtonParts parts = ui.MakeButton(name, screen, Place::At(bottom, {0.0f, 80.0f}, {720.0f, 190.0f}), colour);
  ui.Icon("Icon", *parts.content, Place::At(left, {40.0f, 0.0f}, {120.0f, 120.0f}), icon);
  ui.Localize(
      ui.ShadowedLabel("Caption", *parts.content, Place::Fill({170.0f, 0.0f, 40.0f, 0.0f}), caption, 64.0f),
      id);
  return parts;
}

void BuildFoot(ScreenBuild& build, Transform& screen) {
  UiBuilder& ui = build.ui;
  TournamentScreenParts& parts = build.out.tournament;
  Text& reward =
      ui.ShadowedLabel("TournamentRewardText", screen, Place::At(bottom, {0.0f, 288.0f}, {960.0f, 76.0f}),
                       "Reward: <color=yellow>1500 +</color>", 52.0f);
  parts.reward = &reward;

  // The play button says which round it plays.
  ButtonParts play = ui.MakeButton("TournamentPlayButton", screen,
                                   Place::At(bottom, {0.0f, 80.0f}, {720.0f, 190.0f}), style::green);
  ui.Localize(
      ui.ShadowedLabel("Caption", *play.content, Place::Fill({20.0f, 60.0f, 20.0f, 8.0f}), "Play", 84.0f),
      "play");
  parts.roundName = &ui.Label("RoundName", *play.content, Place::Fill({20.0f, 14.0f, 20.0f, 112.0f}),
                              "Round 1", 40.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.9f));
  parts.play = play.button;

  parts.collectBonus =
      FootButton(ui, screen, "TournamentCollectButton", style::orange, "coin", "Collect", "collect").button;
  parts.secondChance = FootButton(ui, screen, "TournamentSecondChanceButton", style::purple, "heart",
                                  "Second chance", "second_chance")
                           .button;
  // The tournament shows the one its state offers.
  for (Button* button : {parts.play, parts.collectBonus, parts.secondChance}) {
    button->gameObject().SetActive(false);
    build.screens.tournament.widgets.footButtons.emplace_back(button);
  }
}

}  // namespace

void BuildTournamentScreen(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  TournamentScreenParts& parts = build.out.tournament;
  // The ladder runs down the whole portrait screen; a landscape window shows it whole, smaller.
  CanvasGroup& screen = ui.Screen("TournamentScreen", build.root, 1080.0f / 1920.0f);
  TournamentWidgets& widgets = build.screens.tournament.widgets;
  widgets.tournamentCanvas = &screen;
  Transform& t = screen.gameObject().transform();
  ui.Image("Backdrop", t, Place::Fill(), "white", style::Shade(style::cardFill, 0.8f));
  const Place trophy = Place::At(top, {0.0f, -style::topMargin - 10.0f}, {200.0f, 200.0f});
  // Under the trophy and centred on it, lit by the tournament for a won Final.
  Place shine = trophy;
  shine.position.y += 70.0f;
  shine.size = glm::vec2(340.0f);
  parts.trophyShine = &ui.Icon("TrophyShine", t, shine, "trophy_shine");
  parts.trophyShine->gameObject().SetActive(false);
  ui.Icon("TournamentIcon", t, trophy, "trophy");
  ui.Localize(ui.ShadowedLabel("Title", t, Place::At(top, {0.0f, -280.0f}, {900.0f, 120.0f}), "Tournament",
                               90.0f, style::gold),
              "tournament");

  Text& timer = ui.Pill("TournamentTimer", t, Place::At(top, {0.0f, -420.0f}, {400.0f, 100.0f}), "clock",
                        "00:00:00", 56.0f);
  parts.timer = &timer;
  Text& status = ui.Label("TournamentStatusText", t, Place::At(top, {0.0f, -540.0f}, {960.0f, 80.0f}),
                          "Next tournament in : 00:00:00", 46.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
  status.gameObject().SetActive(false);
  parts.status = &status;

  BuildLadder(build, t);
  BuildFoot(build, t);

  ButtonParts close =
      ui.MakeButton("TournamentCloseButton", t,
                    Place::At({1.0f, 1.0f}, {-style::sideMargin, -style::topMargin}, {130.0f, 130.0f}),
                    style::pink, "circle");
  ui.Label("Cross", *close.content, Place::Fill(), "\xC3\x97", 90.0f);  // U+00D7, the multiplication sign
  widgets.tournamentClose = close.button;
}

}  // namespace whirl
