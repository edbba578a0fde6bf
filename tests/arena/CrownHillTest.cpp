// The two mode objects in a match: who becomes King and what follows, and the hill's scoring.
#include <algorithm>

#include <gtest/gtest.h>

#include "ArenaRun.h"
#include "arena/Arena.h"
#include "arena/Crown.h"
#include "arena/Hill.h"
#include "data/DataManager.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/OffScreenIndicator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "progression/SettingsManager.h"

namespace whirl {
namespace {

class CrownTest : public ArenaRun {
 protected:
  /// A Crown match of three opponents, everyone parked, `i` wearing the crown.
  Spinner& Crowned(std::size_t i) {
    Boot(GameMode::Crown);
    Start(3);
    Park();
    const glm::vec3 at = Crown::current->transform().position();
    At(i).rb->MovePosition(glm::vec3(at.x, 0.6f, at.z));
    run().Advance(GameRun::frame);
    EXPECT_EQ(Crown::current->king.Get(), &At(i));
    return At(i);
  }
  /// Puts `s` where the crown lies now and runs a step.
  void Touch(Spinner& s) {
    const glm::vec3 at = Crown::current->transform().position();
    s.rb->MovePosition(glm::vec3(at.x, 0.6f, at.z));
    run().Advance(GameRun::frame);
  }
  /// Every computer spinner in play steers at the crown; the arrow points at it and at no King.
  void ExpectTheHuntIsForTheCrown(const Spinner& oldKing) {
    const Crown& crown = *Crown::current;
    for (const ObjectRef& entry : run().players().players) {
      const Spinner* s = PlayersManager::SpinnerOf(entry);
      if (!s->isPlayer()) {
        EXPECT_EQ(s->target.Get(), &crown.gameObject()) << s->_name;
      }
    }
    const auto& tracked = run().game().offScreenIndicator->targets();
    EXPECT_NE(std::find(tracked.begin(), tracked.end(), ObjectRef(crown.crown)), tracked.end());
    EXPECT_EQ(std::find(tracked.begin(), tracked.end(), ObjectRef(&oldKing.gameObject())), tracked.end());
  }
  static void Knock(Spinner& s) { s.Break(s.transform().position(), 10.0f, s); }
  static glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }
};

TEST_F(CrownTest, OfTwoSpinnersReachingTheCrownInOneStepOneIsKingAndTheHuntFollows) {
  // Index 0 is the player: a player King keeps its own control; a computer King defends.
  struct Case {
    std::size_t first, second;
  };
  for (const Case c : {Case{1, 2}, Case{0, 3}}) {
    SCOPED_TRACE(testing::Message() << "spinners " << c.first << " and " << c.second);
    Boot(GameMode::Crown);
    Start(3);
    Park();
    Crown& crown = *Crown::current;
    ASSERT_FALSE(crown.hasOwner) << "parked before anyone took it";
    const Spinner::AIType playerType = At(0).aiType;
    const glm::vec3 at = crown.transform().position();
    At(c.first).rb->MovePosition(glm::vec3(at.x - 0.3f, 0.6f, at.z));
    At(c.second).rb->MovePosition(glm::vec3(at.x + 0.3f, 0.6f, at.z));
    run().Advance(GameRun::frame);

    ASSERT_TRUE(crown.hasOwner);
    Spinner* king = crown.king.Get();
    ASSERT_TRUE(king == &At(c.first) || king == &At(c.second));
    Spinner& other = king == &At(c.first) ? At(c.second) : At(c.first);
    EXPECT_TRUE(king->hasCrown);
    EXPECT_FALSE(other.hasCrown) << "the second contact found the crown taken";
    EXPECT_EQ(crown.transform().parent(), king->spinner);

    for (std::size_t i = 0; i < run().players().players.size(); ++i) {
      Spinner& s = At(i);
      if (&s == king) {
        EXPECT_EQ(s.aiType, s.isPlayer() ? playerType : Spinner::AIType::defansive);
      } else if (!s.isPlayer()) {
        EXPECT_EQ(s.target.Get(), &king->spinner->gameObject()) << "spinner " << i << " hunts the King";
      }
    }
    EXPECT_EQ(run().screens().hud.widgets.kingText->text, king->_name);
    const auto& tracked = run().game().offScreenIndicator->targets();
    EXPECT_NE(std::find(tracked.begin(), tracked.end(), ObjectRef(&king->gameObject())), tracked.end());
    EXPECT_EQ(std::find(tracked.begin(), tracked.end(), ObjectRef(crown.crown)), tracked.end());

    // The crown rides with its King.
    king->rb->MovePosition(glm::vec3(4.0f, 0.6f, 4.0f));
    run().Advance(GameRun::frame);
    EXPECT_LT(glm::distance(glm::vec2(crown.transform().position().x, crown.transform().position().z),
                            glm::vec2(4.0f, 4.0f)),
              1.0f);
    EXPECT_EQ(crown.king.Get(), king) << "a later touch changes nothing";
  }
}

TEST_F(CrownTest, AKingBrokenOnTheFloorDropsTheCrownThereForTheNextTouchAndComesBackBare) {
  Spinner& king = Crowned(1);
  Crown& crown = *Crown::current;
  king.rb->MovePosition(glm::vec3(4.0f, 0.6f, 4.0f));
  run().Advance(GameRun::frame);
  const std::string name = king._name;
  Knock(king);

  EXPECT_FALSE(crown.hasOwner);
  EXPECT_FALSE(crown.king);
  EXPECT_FALSE(king.hasCrown);
  EXPECT_EQ(crown.transform().parent(), nullptr) << "it no longer rides on the wreck";
  EXPECT_LT(glm::distance(Flat(crown.transform().position()), glm::vec2(4.0f, 4.0f)), 1e-3f);
  EXPECT_NEAR(crown.transform().position().y, Arena::current->crownPosition->position().y, 1e-4f);
  EXPECT_TRUE(crown.crown->activeSelf());
  EXPECT_TRUE(crown.indicator->activeSelf());
  ExpectTheHuntIsForTheCrown(king);

  // The wreck lies in the crown's zone and takes nothing; the next spinner to touch it is King.
  run().Advance(0.1);
  EXPECT_FALSE(crown.hasOwner);
  Touch(At(2));
  ASSERT_EQ(crown.king.Get(), &At(2));
  EXPECT_TRUE(At(2).hasCrown);

  // The old King is back after a second, without it, and joins the hunt for the new King.
  const std::size_t inPlay = run().players().players.size();
  ASSERT_GT(run().RunUntil([&] { return run().players().players.size() > inPlay; }, 1.5), 0.0);
  const Spinner& back = *PlayersManager::SpinnerOf(run().players().players.back());
  ASSERT_EQ(back._name, name);
  EXPECT_FALSE(back.hasCrown);
  EXPECT_EQ(crown.king.Get(), &At(2));
  EXPECT_EQ(back.target.Get(), &At(2).gameObject());
}

TEST_F(CrownTest, ACrownThatFellOffWithItsKingComesBackToTheCentreAfterAMoment) {
  Spinner& king = Crowned(1);
  Crown& crown = *Crown::current;
  // Past the rim on its way down to the ground.
  king.rb->MovePosition(glm::vec3(16.0f, -4.0f, 0.0f));
  run().Advance(GameRun::frame);
  Knock(king);

  // At the centre at once, so that nobody chases it down; out of sight and reach for the moment.
  const glm::vec3 centre = Arena::current->transform().position();
  EXPECT_LT(glm::distance(Flat(crown.transform().position()), Flat(centre)), 1e-3f);
  EXPECT_FALSE(crown.crown->activeSelf());
  EXPECT_FALSE(crown.indicator->activeSelf());
  ExpectTheHuntIsForTheCrown(king);
  Touch(At(2));
  const double fell = run().time();
  const double taken = run().RunUntil([&] { return crown.hasOwner; }, crown.returnDelay + 0.5);
  ASSERT_GT(taken, 0.0) << "the spinner waiting on the spot takes it once it is back";
  EXPECT_NEAR(taken - fell, crown.returnDelay, 2 * GameRun::frame);
  EXPECT_EQ(crown.king.Get(), &At(2));
  EXPECT_TRUE(crown.crown->activeSelf());
}

TEST_F(CrownTest, TheMatchGoesToTheKingAtTheEndOrWithTheCrownFreeToTheMostExperienced) {
  struct Case {
    const char* name;
    bool retaken;  // someone took the fallen crown before the end
  };
  for (const Case c : {Case{"retaken", true}, Case{"free", false}}) {
    SCOPED_TRACE(c.name);
    Spinner& player = Crowned(0);
    ASSERT_TRUE(player.isPlayer());
    Knock(player);
    At(3).experience = 4;
    if (c.retaken) Touch(At(2));
    const Spinner& expected = c.retaken ? At(2) : At(3);
    const int wins = DataManager::Instance->GetTotalWinCount();
    run().game().EndMatch();
    const std::string& header = run().screens().hud.widgets.endGameHeader->text;
    EXPECT_NE(header.find(expected._name), std::string::npos) << header;
    EXPECT_EQ(run().game().vCam->follow.Get(), &expected.gameObject())
        << "the end screen looks at the winner";
    run().Advance(1.0);
    run().game().Continue();
    EXPECT_EQ(DataManager::Instance->GetTotalWinCount(), wins) << "the player lost with its crown";
  }
}

TEST_F(CrownTest, AHardHitBreaksWhoeverDroveInLessAndARagingOrGrownHitterHitsHarder) {
  enum class Broken { nobody, king, hitter };
  struct Case {
    const char* name;
    float king, hitter;  // m/s, head-on
    int kingExperience, hitterExperience;
    bool raging;
    Broken broken;
  };
  // A hard hit passes 18 m/s; rage makes a hit half as hard again, and a hitter grown twice (to
  // 1.96 times its size) hits a quarter of 0.96 harder.
  const Case cases[] = {
      {"16 m/s head-on is no hard hit", 8.0f, 8.0f, 1, 1, false, Broken::nobody},
      {"nor is it when the hitter drives in harder", 6.0f, 10.0f, 1, 1, false, Broken::nobody},
      {"raging, the same hit is hard", 6.0f, 10.0f, 1, 1, true, Broken::king},
      {"grown, so is it", 6.0f, 10.0f, 1, 3, false, Broken::king},
      {"a hard hit breaks a King that drove in less", 8.0f, 12.0f, 1, 1, false, Broken::king},
      {"and a hitter that drove in less", 12.0f, 8.0f, 1, 1, false, Broken::hitter},
      {"a King with more experience outweighs a faster hitter", 9.0f, 11.0f, 5, 1, false, Broken::hitter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spinner& king = Crowned(1);
    Spinner& hitter = At(2);
    SettingsManager::Instance->rageOn = true;
    SettingsManager::Instance->rageForce = 1.5f;
    for (Spinner* s : {&king, &hitter}) {
      s->threshold = 18.0f;
      s->hardHitGrowth = 0.25f;
      s->rageTimer = 0.0f;
      s->inRageMode = false;
      s->rb->SetIsKinematic(false);
      s->rb->SetDrag(0.0f);
    }
    king.experience = c.kingExperience;
    hitter.experience = 1;
    hitter.UpdateExp(c.hitterExperience - 1);
    hitter.inRageMode = c.raging;
    king.rb->MovePosition(glm::vec3(-1.5f, 0.6f, 0.0f));
    hitter.rb->MovePosition(glm::vec3(1.5f, 0.6f, 0.0f));
    run().Advance(GameRun::frame);
    king.rb->SetVelocity(glm::vec3(c.king, 0.0f, 0.0f));
    hitter.rb->SetVelocity(glm::vec3(-c.hitter, 0.0f, 0.0f));
    ASSERT_GT(run().RunUntil([&] { return king.enemy.Get() == &hitter; }, 1.0), 0.0) << "they never met";
    EXPECT_EQ(king.isBroken, c.broken == Broken::king);
    EXPECT_EQ(hitter.isBroken, c.broken == Broken::hitter);
    EXPECT_EQ(Crown::current->king.Get() == &king, c.broken != Broken::king);
  }
}

class HillTest : public ArenaRun {
 protected:
  void SetUp() override {
    Boot(GameMode::KingOfTheHill);
    Start(2);
    Park();
    ASSERT_NE(Hill::current, nullptr);
    centre = Hill::current->transform().position();
  }
  void Enter(Spinner& s) {
    s.rb->MovePosition(glm::vec3(centre.x, 0.6f, centre.z));
    run().Advance(GameRun::frame);
    ASSERT_TRUE(s.onTopOfTheHill);
  }
  /// Frames until `s` gains experience; the time it did.
  double NextAward(Spinner& s) {
    const int before = s.experience;
    return run().RunUntil([&] { return s.experience != before; }, 3.5);
  }
  glm::vec3 centre{0.0f};
};

TEST_F(HillTest, NineSecondsOfTheScheduleInsideAreThreePointsWhenEverTheStayBegan) {
  Spinner& s = At(1);
  Enter(s);
  const double tick = NextAward(s);
  ASSERT_GT(tick, 0.0);
  const int atTick = s.experience;
  const auto until = [&](double t) { run().Advance(tick + t - run().time()); };
  // Nothing between awards, then one at each: three in the nine seconds after this one.
  until(3.0 - GameRun::frame);
  EXPECT_EQ(s.experience, atTick);
  until(9.0 + GameRun::frame);
  EXPECT_EQ(s.experience, atTick + 3);
  // A spinner that walks in a second before an award gets it: the schedule counts, not the stay.
  Spinner& late = At(2);
  const int lateBefore = late.experience;
  until(11.0);
  Enter(late);
  until(12.0 + GameRun::frame);
  EXPECT_EQ(late.experience, lateBefore + 1);
  EXPECT_EQ(s.experience, atTick + 4);
}

TEST_F(HillTest, ASpinnerThatBreaksInsideStopsGainingAtOnce) {
  Spinner& s = At(1);
  Enter(s);
  ASSERT_GT(NextAward(s), 0.0);
  const int atBreak = s.experience;
  s.Break(s.transform().position(), 10.0f, s);
  EXPECT_EQ(
      std::count(Hill::current->onTopSpinners.begin(), Hill::current->onTopSpinners.end(), Ref<Spinner>(&s)),
      0);
  run().Advance(7.0);
  EXPECT_EQ(s.experience, atBreak);
}

TEST_F(HillTest, SpinnersDestroyedOnTheHillLeaveItsList) {
  Enter(At(1));
  Enter(At(2));
  ASSERT_EQ(Hill::current->onTopSpinners.size(), 2u);
  run().game().EndMatch();
  run().game().Continue();  // every spinner of the match goes, wherever it stands
  run().Advance(Hill::current->awardInterval);
  EXPECT_TRUE(Hill::current->onTopSpinners.empty());
}

}  // namespace
}  // namespace whirl
