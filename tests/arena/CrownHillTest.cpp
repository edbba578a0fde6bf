// The two mode objects in a match: who becomes King and what follows, and the hill's scoring.
#include <algorithm>

#include <gtest/gtest.h>

#include "ArenaRun.h"
#include "arena/Crown.h"
#include "arena/Hill.h"
#include "platform/render/OffScreenIndicator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace whirl {
namespace {

class CrownTest : public ArenaRun {};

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

}  // namespace
}  // namespace whirl
