// The computer's spinners: how each behaviour steers toward its target, how targets are chosen,
// and the behaviour and speed a contact's re-roll gives.
#include <cmath>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

using AIType = Spinner::AIType;

class Ai : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<GameRun>(folder_.path());
    ASSERT_GT(run_->BootToMenu(), 0.0);
    ASSERT_GT(run_->PlayUntilStarted(), 0.0);
    run_->Advance(3.5);  // every start push and start delay is over
    // Rage would turn everyone aggressive in the middle of a test.
    SettingsManager::Instance->rageOn = false;
    const std::vector<ObjectRef>& players = run_->players().players;
    ASSERT_GE(players.size(), 3u);
    for (std::size_t i = 0; i < players.size(); ++i) {
      Spinner* spinner = PlayersManager::SpinnerOf(players[i]);
      spinner->aiType = AIType::clumpsy;  // still, unless a test says otherwise
      spinner->rb->SetVelocity(glm::vec3(0.0f));
      const float a = 0.6f * static_cast<float>(i);
      spinner->rb->MovePosition(glm::vec3(7.0f * std::cos(a), 0.6f, 7.0f * std::sin(a)));
    }
    run_->Advance(GameRun::frame);
    mark_ = &run_->scene().CreateObject("Mark");
  }
  Spinner& Opponent(std::size_t i) {
    Spinner& s = *PlayersManager::SpinnerOf(run_->players().players[i]);
    EXPECT_FALSE(s.isPlayer());
    return s;
  }
  /// Puts `s` at rest at `from` (in the air, so that nothing but its steering and drag acts on
  /// it; not above the edge zone's top at 6 m, which would break it) and runs one physics step;
  /// its horizontal velocity (x, z) after it.
  glm::vec2 StepFrom(Spinner& s, const glm::vec3& from) {
    s.transform().SetPosition(from);
    s.rb->SetVelocity(glm::vec3(0.0f));
    s.canMove = true;
    run_->Advance(GameRun::frame);
    EXPECT_FALSE(s.isBroken);
    const glm::vec3 v = s.rb->velocity();
    return {v.x, v.z};
  }

  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
  GameObject* mark_ = nullptr;
};

TEST_F(Ai, EachBehaviourDrivesTowardItsTargetByItsOwnRule) {
  constexpr float s = 6.0f;
  constexpr float dt = 0.02f;
  struct Case {
    const char* name;
    AIType type;
    glm::vec3 from, target;
    glm::vec2 velocity;  // (x, z) after one step from rest: set outright, or a * dt
  };
  const glm::vec3 o(0.0f, 3.0f, 0.0f);
  auto ahead = [&](float d) { return o + glm::vec3(0.0f, 0.0f, -d); };
  const float away = 1.0f / std::sqrt(68.0f);  // (4, 6, -4): the sum of (4, 3, 0) and (0, 3, -4)
  const Case cases[] = {
      {"aggressive, far: accelerates", AIType::aggresive, o, ahead(25.0f), {0.0f, -s * 1.25f * dt}},
      {"aggressive, at 20: charges", AIType::aggresive, o, ahead(20.0f), {0.0f, -s * 1.5f}},
      {"second aggressive, far", AIType::aggresive2, o, ahead(20.5f), {0.0f, -s * 1.25f * dt}},
      {"second aggressive, near", AIType::aggresive2, o, ahead(5.0f), {0.0f, -s * 1.5f}},
      {"offensive, far: strongly", AIType::offansive, o, ahead(10.5f), {0.0f, -s * 1.25f * dt}},
      {"offensive, at 10: gently", AIType::offansive, o, ahead(10.0f), {0.0f, -s * 0.75f * dt}},
      {"center, under 8: creeps", AIType::center, o, ahead(7.9f), {0.0f, -s * 0.5f * dt}},
      {"center, at 8: dashes", AIType::center, o, ahead(8.0f), {0.0f, -s * 2.5f}},
      {"center, under 11: dashes", AIType::center, o, ahead(10.9f), {0.0f, -s * 2.5f}},
      {"center, at 11: creeps", AIType::center, o, ahead(11.0f), {0.0f, -s * 0.5f * dt}},
      {"defensive: along the sum of the positions",
       AIType::defansive,
       {4.0f, 3.0f, 0.0f},
       {0.0f, 3.0f, -4.0f},
       {4.0f * away * s * 1.25f * dt, -4.0f * away * s * 1.25f * dt}},
      {"clumsy: no steering", AIType::clumpsy, o, ahead(5.0f), {0.0f, 0.0f}},
  };
  Spinner& spinner = Opponent(1);
  spinner.rb->SetDrag(0.0f);  // what is left is the steering's alone
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spinner.aiType = c.type;
    spinner.speed = s;
    mark_->transform().SetPosition(c.target);
    spinner.target = mark_;
    const glm::vec2 v = StepFrom(spinner, c.from);
    const glm::vec2 expected = c.velocity;
    const float tolerance = 0.01f * glm::length(expected) + 1e-4f;
    EXPECT_NEAR(v.x, expected.x, tolerance);
    EXPECT_NEAR(v.y, expected.y, tolerance);
  }
}

TEST_F(Ai, AnOpponentWhoseTargetIsMissingOrBrokenPicksAnotherBeforeItSteers) {
  Spinner& s = Opponent(1);
  s.aiType = AIType::aggresive;
  s.speed = 6.0f;
  const ObjectRef self(&s.gameObject());
  Spinner& wreck = Opponent(2);
  const ObjectRef broken(&wreck.gameObject());
  wreck.Break(wreck.transform().position(), 10.0f, wreck);
  ASSERT_TRUE(wreck.isBroken);
  for (const char* last : {"never given", "destroyed", "broken"}) {
    SCOPED_TRACE(last);
    if (last == std::string_view("destroyed")) {
      GameObject& doomed = run_->scene().CreateObject("Doomed");
      s.target = &doomed;
      run_->scene().Destroy(doomed);
      run_->Advance(GameRun::frame);  // gone at the end of this frame
      ASSERT_FALSE(s.target);
    } else {
      s.target = last == std::string_view("broken") ? broken : ObjectRef();
    }
    const glm::vec2 v = StepFrom(s, glm::vec3(0.0f, 3.0f, 0.0f));
    ASSERT_TRUE(s.target);
    EXPECT_NE(s.target, self);
    EXPECT_NE(s.target, broken) << "it never chases a wreck";
    EXPECT_GT(glm::length(v), 0.0f) << "it steered in the same step";
  }

  // Alone in play there is nobody to pick, whether it had no target or a wreck: the step neither
  // hangs nor steers.
  std::vector<ObjectRef>& players = run_->players().players;
  const std::vector<ObjectRef> everyone = players;
  players = {self};
  for (const ObjectRef& last : {ObjectRef(), broken}) {
    SCOPED_TRACE(last ? "a wreck" : "none");
    s.target = last;
    const glm::vec2 v = StepFrom(s, glm::vec3(0.0f, 3.0f, 0.0f));
    EXPECT_FALSE(s.target);
    EXPECT_EQ(v, glm::vec2(0.0f));
  }
  players = everyone;
}

TEST_F(Ai, TheSecondAggressiveTypeChasesThePlayerUntilThePlayerBreaks) {
  Spinner& s = Opponent(1);
  s.aiType = AIType::aggresive2;
  const ObjectRef player = run_->players().currentPlayer;
  s.PickATarget();
  EXPECT_EQ(s.target, player);

  Spinner& broken = *PlayersManager::SpinnerOf(player);
  broken.Break(broken.transform().position(), 10.0f, broken);
  ASSERT_TRUE(broken.isBroken);
  const ObjectRef self(&s.gameObject());
  for (int i = 0; i < 20; ++i) {
    s.PickATarget();
    ASSERT_TRUE(s.target);
    EXPECT_NE(s.target, player);
    EXPECT_NE(s.target, self);
  }
}

TEST_F(Ai, AReRollGivesTheDrawnBehaviourAtASpeedThatKeepsItsLevel) {
  struct Case {
    AIType base;
    int drawn;  // the mix position drawn
    AIType becomes;
    // The expected speed: ofBase x baseSpeed + ofBefore x the speed before + plus.
    float ofBase, ofBefore, plus;
  };
  const Case cases[] = {
      {AIType::aggresive, 3, AIType::center, 0.0f, 0.0f, 5.6f},  // absolute, whatever the model
      {AIType::aggresive2, 0, AIType::offansive, 0.5f, 0.0f, 0.0f},
      {AIType::offansive, 0, AIType::offansive, 1.0f, 0.0f, 0.0f},
      {AIType::center, 0, AIType::offansive, 0.0f, 1.0f, 0.0f},  // kept
      {AIType::offansive, 1, AIType::aggresive, 2.0f, 0.0f, 0.0f},
      {AIType::center, 2, AIType::aggresive2, 2.0f, 0.0f, 0.0f},
      {AIType::aggresive, 2, AIType::aggresive2, 0.0f, 1.0f, 0.0f},  // kept
      {AIType::center, 3, AIType::center, 1.0f, 0.0f, 0.0f},
  };
  SettingsManager& settings = *SettingsManager::Instance;
  Spinner& s = Opponent(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "base " << static_cast<int>(c.base) << ", drawn " << c.drawn);
    for (int id = 0; id < 4; ++id) settings.SetDictionaryValueWithID(id, id == c.drawn ? 100 : 0);
    s.baseType = c.base;
    s.baseSpeed = 4.0f;
    s.speed = 3.0f;
    s.ChangeAIType();
    EXPECT_EQ(s.NextAITypeID, c.drawn);
    EXPECT_EQ(s.aiType, c.becomes);
    EXPECT_FLOAT_EQ(s.speed, c.ofBase * 4.0f + c.ofBefore * 3.0f + c.plus);
  }
}

}  // namespace
}  // namespace whirl
