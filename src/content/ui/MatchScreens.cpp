// The screens of a match: the pre-game screen (count-down, joined line, tip) and the HUD (timer,
// kills, the goal: the King or the hill's leader and the player's points, or the spinners left; the
// rage gauge, the arena-shrinking notice, the knock-out call-out, the touch joystick). They lie over
// the 3D picture, so nothing on them stops the pointer.
#include "content/ui/ScreenParts.h"
#include "content/ui/ScreenStyle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/ScreenSet.h"

namespace whirl {
namespace {

namespace style = screen_style;

// An image the pointer passes through. The reference it returns lets callers hang children on it
// or hand it to the menu.
UiImage& Decor(UiBuilder& ui, const char* name, Transform& parent, const Place& place, const char* sprite,
               const glm::vec4& colour) {
  UiImage& image = ui.Image(name, parent, place, sprite, colour);
  image.raycastTarget = false;
  return image;
}

}  // namespace

void BuildPreGameScreen(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  MenuWidgets& menu = build.screens.mainMenu.widgets;
  CanvasGroup& screen = ui.Screen("PreGameScreen", build.root);
  screen.blocksRaycasts = false;
  menu.preGameCanvas = &screen;
  Transform& t = screen.gameObject().transform();

  // In landscape the line and the tip keep to the edges, clear of the count-down's shot of the arena.
  UiImage& joined = Decor(ui, "JoinedLine", t,
                          Place::At({0.5f, 1.0f}, {0.0f, -300.0f}, {820.0f, 96.0f})
                              .Wide(Place::At({0.5f, 1.0f}, {0.0f, -style::topMargin}, {820.0f, 96.0f})),
                          "button", style::pill);
  menu.joinedText = &ui.Label("JoinedText", joined.gameObject().transform(),
                              Place::Fill({24.0f, 0.0f, 24.0f, 0.0f}), "", 44.0f);
  menu.countDownText =
      &ui.ShadowedLabel("CountDownText", t, Place::Centre({0.0f, 160.0f}, {700.0f, 360.0f}), "3", 240.0f);
  menu.countDownText->wrap = false;
  menu.countDownText->growsTo = 1.35f;  // each digit pops in

  UiImage& tip = Decor(ui, "Tip", t,
                       Place::At({0.5f, 0.0f}, {0.0f, 260.0f}, {940.0f, 230.0f})
                           .Wide(Place::At({0.0f, 0.0f}, {style::sideMargin, 40.0f}, {940.0f, 230.0f})),
                       "panel", style::cardLight);
  Transform& tipT = tip.gameObject().transform();
  // The tip's text must stay its first child: the pre-game opening writes the mode's tip there.
  Text& text =
      ui.Label("TipText", tipT, Place::Fill({190.0f, 20.0f, 40.0f, 20.0f}),
               "Drag anywhere to steer, and ram your rivals off the arena!", 40.0f, style::ink, false);
  text.horizontal = HorizontalAlign::Left;
  menu.tipObject = &tip.gameObject();
  UiImage& bulb =
      ui.Icon("LightBulb", tipT, Place::At({0.0f, 0.5f}, {40.0f, 0.0f}, {130.0f, 130.0f}), "bulb");
  menu.lightBulp = &bulb.gameObject();
}

void BuildHud(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  HudWidgets& hud = build.screens.hud.widgets;
  CanvasGroup& screen = ui.Screen("InGameScreen", build.root);
  screen.blocksRaycasts = false;  // the whole screen steers
  hud.inGameCanvas = &screen;
  Transform& t = screen.gameObject().transform();
  const float top = -style::topMargin;

  hud.killCountText =
      &ui.Pill("KillCounter", t,
               // As wide as the clock leaves room for: "Kills" runs long in some languages.
               Place::At({0.0f, 1.0f}, {style::sideMargin + 20.0f, top}, {340.0f, 92.0f})
                   .Wide(Place::At({0.0f, 1.0f}, {style::sideMargin + 20.0f, top}, {460.0f, 92.0f})),
               "sword", "Kills : 0", 40.0f);
  hud.killCountText->growsTo = 1.4f;  // a kill punches it

  UiImage& timer =
      Decor(ui, "Timer", t, Place::At({0.5f, 1.0f}, {0.0f, top}, {280.0f, 120.0f}), "button", style::pill);
  hud.timerObject = &timer.gameObject();
  hud.inGameTimerText = &ui.Label("TimerText", timer.gameObject().transform(), Place::Fill(), "01:00", 70.0f);
  hud.inGameTimerText->wrap = false;
  hud.inGameTimerText->growsTo = 1.3f;  // the last seconds pop

  UiImage& king = Decor(ui, "KingDisplay", t, Place::At({0.5f, 1.0f}, {0.0f, top - 140.0f}, {620.0f, 96.0f}),
                        "button", style::pill);
  hud.kingDisplayerObject = &king.gameObject();
  Transform& kingT = king.gameObject().transform();
  ui.Icon("Crown", kingT, Place::At({0.0f, 0.5f}, {-20.0f, 6.0f}, {120.0f, 120.0f}), "crown");
  // The name has a holder of its own: the King's change shakes the name's parent.
  GameObject& holder = ui.Object("KingNameHolder", kingT, Place::Fill({100.0f, 0.0f, 100.0f, 0.0f}));
  hud.kingText = &ui.Label("KingText", holder.transform(), Place::Fill(), "No King yet", 44.0f, style::gold);
  hud.kingText->wrap = false;
  UiImage& score = Decor(ui, "KingScore", kingT, Place::At({1.0f, 0.5f}, {-8.0f, 0.0f}, {80.0f, 80.0f}),
                         "circle", style::gold);
  hud.kingScoreObject = &score.gameObject();
  hud.kingScoreText =
      &ui.Label("KingScoreText", score.gameObject().transform(), Place::Fill(), "0", 40.0f, style::ink);
  hud.kingScoreText->wrap = false;
  score.gameObject().SetActive(false);

  // King of the Hill: the player's own points, under the leader's.
  hud.playerPointsText =
      &ui.Pill("PlayerPoints", t, Place::At({0.5f, 1.0f}, {20.0f, top - 256.0f}, {440.0f, 80.0f}), "star",
               "Your points: 0", 36.0f);
  hud.playerPointsObject = &hud.playerPointsText->transform().parent()->gameObject();
  hud.playerPointsObject->SetActive(false);
  // Battle Royale: the spinners still in play, where the other modes have the King.
  hud.spinnersLeftText =
      &ui.Pill("SpinnersLeft", t, Place::At({0.5f, 1.0f}, {10.0f, top - 140.0f}, {620.0f, 96.0f}), "spinner",
               "Spinners left: 10", 40.0f);
  hud.spinnersLeftObject = &hud.spinnersLeftText->transform().parent()->gameObject();
  hud.spinnersLeftObject->SetActive(false);

  // Pulses in rage from its middle.
  GameObject& rage =
      ui.Object("RageDisplay", t,
                Place::At({1.0f, 1.0f}, {-style::sideMargin - 10.0f, top}, {160.0f, 160.0f}).CentredPivot());
  hud.rageDisplay = &rage;
  Transform& rageT = rage.transform();
  Decor(ui, "Back", rageT, Place::Fill(), "circle", style::pill);
  UiImage& filler = Decor(ui, "RageFiller", rageT, Place::Fill(4.0f), "circle", style::rageFill);
  filler.fillMethod = FillMethod::Radial;
  filler.fillAmount = 0.0f;
  hud.rageFiller = &filler;
  UiImage& inside = Decor(ui, "RageInside", rageT, Place::Fill(22.0f), "circle", hud.rageOffColor);
  hud.rageInside = &inside;
  Text& rageLabel =
      ui.Label("RageLabel", inside.gameObject().transform(), Place::Fill(), "RAGE", 30.0f, style::ink);
  rageLabel.growsTo = 1.15f;
  ui.Localize(rageLabel, "rage");

  // A small notice under the goal line (in landscape under the kills), clear of the fight.
  const Place shrinkPlace =
      Place::At({0.5f, 1.0f}, {0.0f, top - 256.0f}, {520.0f, 150.0f})
          .Wide(Place::At({0.0f, 1.0f}, {style::sideMargin, top - 120.0f}, {480.0f, 150.0f}));
  UiImage& shrink =
      Decor(ui, "ArenaShrinking", t, shrinkPlace, "panel", glm::vec4(0.85f, 0.12f, 0.2f, 0.82f));
  hud.arenaShrinkingDisplay = &shrink.gameObject();
  hud.arenaShrinkingText =
      &ui.Label("ArenaShrinkingText", shrink.gameObject().transform(), Place::Fill(12.0f),
                "Arena shrinking! \n<size=70><color=yellow>10</color></size>", 40.0f);
  hud.arenaShrinkingText->overflow = TextOverflow::Truncate;  // two lines: they shrink to its height
  shrink.gameObject().SetActive(false);

  // "Go!" where the count-down's digits stood, for a moment over the start of play.
  GameObject& go = ui.Object(
      "GoDisplay", t,
      Place::Centre({0.0f, 160.0f}, {700.0f, 360.0f}).Wide(Place::Centre({0.0f, -20.0f}, {700.0f, 360.0f})));
  CanvasGroup& goFade = go.AddComponent<CanvasGroup>();
  goFade.blocksRaycasts = false;
  hud.goDisplay = &goFade;
  hud.goText = &ui.ShadowedLabel("GoText", go.transform(), Place::Fill(), "Go!", 240.0f);
  hud.goText->wrap = false;
  hud.goText->growsTo = 1.2f;
  ui.Localize(*hud.goText, "go");
  go.SetActive(false);

  // The counters are see-through: a name passing behind one would read as part of it.
  std::vector<UiImage*> counters;
  screen.gameObject().GetComponentsInChildren<UiImage>(counters, true);
  for (UiImage* counter : counters) counter->hidesWorldLabels = true;

  // The knock-out call-out on a dim ribbon over the fight, under the notices (in landscape, a
  // slimmer one between the goal line and the player), that hides the names passing behind it; the
  // HUD pops it in and fades it out.
  UiImage& ribbon =
      Decor(ui, "KnockoutCallout", t,
            Place::At({0.5f, 1.0f}, {0.0f, top - 480.0f}, {960.0f, 250.0f})
                .Wide(Place::At({0.5f, 1.0f}, {0.0f, top - 240.0f}, {1200.0f, 150.0f}).Scaled(0.85f))
                .CentredPivot(),
            "button", glm::vec4(0.06f, 0.08f, 0.2f, 0.45f));
  ribbon.hidesWorldLabels = true;
  GameObject& callout = ribbon.gameObject();
  callout.AddComponent<CanvasGroup>().blocksRaycasts = false;
  hud.calloutObject = &callout;
  hud.calloutText = &ui.ShadowedLabel("CalloutText", callout.transform(),
                                      Place::Fill({24.0f, 0.0f, 24.0f, 0.0f}), "Knockout!", 96.0f);
  hud.calloutText->growsTo = 1.8f;  // it pops in from that size
  hud.calloutColors = {style::gold, style::orange, style::pink, style::purple};
  callout.SetActive(false);

  UiImage& ring = Decor(ui, "Joystick", t, Place::At({0.5f, 0.0f}, {0.0f, 300.0f}, {320.0f, 320.0f}),
                        "circle", glm::vec4(1.0f, 1.0f, 1.0f, 0.22f));
  hud.joyHolder = &ring.gameObject();
  UiImage& knob =
      Decor(ui, "JoystickKnob", ring.gameObject().transform(), Place::Centre({0.0f, 0.0f}, {140.0f, 140.0f}),
            "circle", glm::vec4(1.0f, 1.0f, 1.0f, 0.8f));
  hud.joyMid = &knob.gameObject();
  ring.gameObject().SetActive(false);
}

}  // namespace whirl
