// The player's knock-outs on the HUD: the kills' counter punched at each one, and the call-out
// that names a knock-out, a double, a triple and a longer streak of them in quick succession.
#include <string>

#include <gtest/gtest.h>

#include "../arena/ArenaRun.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/KillStreak.h"

namespace whirl {
namespace {

TEST(KillStreak, EachKnockOutWithinFourSecondsOfTheLastAddsToTheStreak) {
  struct Case {
    double at;  // game seconds
    int length;
  };
  // The window runs from the last knock-out, not the first, and includes its end: 4.9 to 8.9 is
  // exactly 4 seconds and still counts, while 12.9 to 17.0 is 4.1 and starts again at 1. Two at
  // the same instant make 2.
  const Case cases[] = {{1.0, 1}, {4.9, 2}, {8.9, 3}, {12.9, 4}, {17.0, 1}, {17.0, 2}, {30.0, 1}};
  KillStreak streak;
  // One streak runs through all the cases, so their order matters.
  for (const Case& c : cases) EXPECT_EQ(streak.Add(ToMicros(c.at)), c.length) << c.at << " s";
  streak.Reset();
  // Only half a second after the last one, so without the reset this would be 2.
  EXPECT_EQ(streak.Add(ToMicros(30.5)), 1) << "a new match starts from nothing";
}

class KnockOutCallout : public ArenaRun {
 protected:
  void SetUp() override {
    Boot(GameMode::BattleRoyale);
    Start(3);
    Park();
  }
  HudWidgets& hud() { return run().screens().hud.widgets; }
  // Raises the menu's count directly, without breaking a spinner; the counter and the call-out
  // both follow from that.
  void KnockOut() { run().menu().KillCount(run().menu().KillCount() + 1); }
  bool CalloutShown() { return hud().calloutObject->activeInHierarchy(); }
  float CounterScale() { return hud().killCountText->transform().localScale().x; }
};

TEST_F(KnockOutCallout, NamesEachKnockOutOfAStreakInItsColourAndFadesOut) {
  struct Step {
    double after;  // game seconds since the last knock-out
    const char* text;
  };
  // The waits give streak lengths 1, 2, 3, 4, 5, and then 1 again, as 4.5 seconds is past the
  // window. After 3.5 seconds the call-out has already gone, yet the streak goes on.
  const Step steps[] = {{0.0, "Knockout!"},   {1.0, "Double knockout!"}, {2.0, "Triple knockout!"},
                        {3.5, "4 in a row!"}, {1.0, "5 in a row!"},      {4.5, "Knockout!"}};
  std::vector<glm::vec4> colours;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text);
    run().Advance(step.after);
    KnockOut();
    ASSERT_TRUE(CalloutShown());
    EXPECT_EQ(hud().calloutText->text, step.text);
    colours.push_back(hud().calloutText->color);
  }
  EXPECT_NE(colours[0], colours[1]);
  EXPECT_NE(colours[1], colours[2]);
  EXPECT_NE(colours[2], colours[3]);
  EXPECT_EQ(colours[3], colours[4]) << "a longer streak keeps the streak's colour";
  EXPECT_EQ(colours[5], colours[0]);

  const CanvasGroup& fade = *hud().calloutObject->GetComponent<CanvasGroup>();
  // Times add up from the last knock-out: full at 1.0, fading at 1.2, hidden by 1.4.
  run().Advance(1.0);
  EXPECT_TRUE(CalloutShown()) << "it holds a second";
  EXPECT_FLOAT_EQ(fade.alpha, 1.0f);
  run().Advance(0.2);
  EXPECT_LT(fade.alpha, 1.0f) << "then fades";
  run().Advance(0.2);
  EXPECT_FALSE(CalloutShown());
}

TEST_F(KnockOutCallout, TheCounterPunchesAndComesBackToItsSize) {
  ASSERT_FLOAT_EQ(CounterScale(), 1.0f);
  KnockOut();
  run().Advance(0.08);
  EXPECT_NEAR(CounterScale(), 1.4f, 0.02f) << "at its peak";
  run().Advance(0.4);
  EXPECT_FLOAT_EQ(CounterScale(), 1.0f);
  EXPECT_EQ(hud().killCountText->text, "Kills : 1");
}

TEST_F(KnockOutCallout, NothingIsCalledOutOffTheScreenOfPlayAndANewMatchStartsAfresh) {
  KnockOut();
  // Lets the first call-out and punch run out, so that anything seen below would come from the
  // second knock-out.
  run().Advance(2.0);
  run().screens().hud.CloseInGameCanvas();
  KnockOut();
  EXPECT_FALSE(CalloutShown());
  EXPECT_FLOAT_EQ(CounterScale(), 1.0f);

  run().game().EndMatch();
  run().Advance(1.0);
  run().game().Continue();
  Start(3);
  Park();
  // The count must be back at zero first, since KnockOut adds to whatever it finds.
  EXPECT_EQ(run().menu().KillCount(), 0);
  KnockOut();
  EXPECT_EQ(hud().calloutText->text, "Knockout!") << "a new match, a new streak";
}

}  // namespace
}  // namespace whirl
