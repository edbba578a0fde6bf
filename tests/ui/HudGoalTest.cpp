// The HUD's goal line in a running match of each mode: the King bar with no King and with one,
// the hill's leader with its points beside the player's own, and the spinners left.
#include <string>

#include <gtest/gtest.h>

#include "../arena/ArenaRun.h"
#include "arena/Crown.h"
#include "arena/Hill.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace whirl {
namespace {

class HudGoal : public ArenaRun {
 protected:
  /// A match of `mode` in play, every spinner parked.
  void Play(GameMode mode, int opponents) {
    Boot(mode);
    Start(opponents);
    Park();
  }
  HudWidgets& hud() { return run().screens().hud.widgets; }
  void Frame() { run().Advance(GameRun::frame); }
  /// Which of the goal's displays show.
  void ExpectShown(bool king, bool points, bool left) {
    EXPECT_EQ(hud().kingDisplayerObject->activeInHierarchy(), king);
    EXPECT_EQ(hud().playerPointsObject->activeInHierarchy(), points);
    EXPECT_EQ(hud().spinnersLeftObject->activeInHierarchy(), left);
  }
  void ExpectNoKing() {
    EXPECT_EQ(hud().kingText->text, "No King yet");
    EXPECT_FALSE(hud().kingScoreObject->activeInHierarchy()) << "nobody's points to show";
  }
  void ExpectLeader(const Spinner& leader, const char* points) {
    EXPECT_EQ(hud().kingText->text, leader._name);
    EXPECT_TRUE(hud().kingScoreObject->activeInHierarchy());
    EXPECT_EQ(hud().kingScoreText->text, points);
  }
  static void Knock(Spinner& s) { s.Break(s.transform().position(), 10.0f, s); }
};

TEST_F(HudGoal, CrownNamesTheKingAndSaysNoKingWhileTheCrownHasNone) {
  Play(GameMode::Crown, 3);
  ExpectShown(true, false, false);
  ExpectNoKing();

  Crown& crown = *Crown::current;
  Spinner& king = At(2);
  const glm::vec3 at = crown.transform().position();
  king.rb->MovePosition(glm::vec3(at.x, 0.6f, at.z));
  Frame();
  ASSERT_EQ(crown.king.Get(), &king);
  EXPECT_EQ(hud().kingText->text, king._name);

  // The King breaks and the crown falls: the bar follows at the next frame.
  Knock(king);
  ASSERT_FALSE(crown.hasOwner);
  Frame();
  ExpectNoKing();
}

TEST_F(HudGoal, KingOfTheHillShowsTheLeaderInHillPointsAndThePlayersOwn) {
  Play(GameMode::KingOfTheHill, 3);
  ExpectShown(true, true, false);
  ExpectNoKing();
  EXPECT_EQ(hud().playerPointsText->text, "Your points: 0");

  // A point from the hill itself reaches the bar.
  Spinner& first = At(1);
  EnterHill(first);
  ASSERT_GT(run().RunUntil([&] { return first.hillExperience > 0; }, Hill::current->awardInterval + 0.5),
            0.0);
  EXPECT_EQ(first.experience, first.hillExperience) << "no kill yet: all of it is the hill's";
  Park();
  ExpectLeader(first, "1");
  EXPECT_EQ(hud().playerPointsText->text, "Your points: 0");

  // Drawing level leaves the leader where it is; passing it takes the bar.
  Spinner& player = At(0);
  ASSERT_TRUE(player.isPlayer());
  player.hillExperience = 1;
  Frame();
  ExpectLeader(first, "1");
  EXPECT_EQ(hud().playerPointsText->text, "Your points: 1");
  player.hillExperience = 2;
  Frame();
  ExpectLeader(player, "2");

  // Kills count toward the match, not toward the hill.
  At(3).experience = 9;
  Frame();
  ExpectLeader(player, "2");

  // A leader that breaks leaves the bar to the best still in play.
  Spinner& third = At(3);
  first.hillExperience = 5;
  third.hillExperience = 3;
  Frame();
  ExpectLeader(first, "5");
  Knock(first);
  Frame();
  ExpectLeader(third, "3");
}

TEST_F(HudGoal, BattleRoyaleCountsTheSpinnersLeftAsTheyBreak) {
  Play(GameMode::BattleRoyale, 4);
  ExpectShown(false, false, true);
  EXPECT_EQ(hud().spinnersLeftText->text, "Spinners left: 5");
  Knock(At(2));
  Knock(At(3));
  Frame();
  EXPECT_EQ(hud().spinnersLeftText->text, "Spinners left: 3");
}

}  // namespace
}  // namespace whirl
