// Rage mode and the other extras that act on a moving body: a spinner left alone for a while
// rages until its next contact, a pickup gives a timed boost, and a loose piece can stick to the
// ball prop and circle it.
#include <cmath>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "Collide.h"
#include "arena/BallMovement.h"
#include "arena/MagneticField.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "progression/SettingsManager.h"
#include "spinners/PoweUP.h"
#include "spinners/RageParticle.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

using AIType = Spinner::AIType;

// Each test starts from a running match that the fixture has made quiet: rage is switched on with
// a known factor, the counts are at zero, and the spinners stand still and apart with the
// opponents locked. From there a test reaches rage either by letting the count run or by pushing
// it past its end with RageNow, and leaves it by a staged collision or by calling ChangeAIType
// directly. Anything else that touched a spinner would restart its count and change its speed, so
// the quiet start is what makes exact times and speeds checkable.
class Rage : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<GameRun>(folder_.path());
    ASSERT_GT(run_->BootToMenu(), 0.0);
    ASSERT_GT(run_->PlayUntilStarted(), 0.0);
    run_->Advance(3.5);  // every start push and start delay is over
    SettingsManager& settings = *SettingsManager::Instance;
    settings.rageOn = true;
    settings.rageSpeed = 1.4f;
    const std::vector<ObjectRef>& players = run_->players().players;
    ASSERT_GE(players.size(), 3u);
    // Spreads the spinners on a circle of radius 7 m, 0.6 rad apart, which leaves neighbours about
    // 4.1 m from each other (2 × 7 × sin 0.3). Ten fit this way, the last at 5.4 rad; from the
    // eleventh on, the circle closes and they crowd the first.
    for (std::size_t i = 0; i < players.size(); ++i) {
      Spinner* spinner = PlayersManager::SpinnerOf(players[i]);
      // Nobody steers, so that no contact but the tests' own resets a count.
      if (!spinner->isPlayer()) spinner->canMove = false;
      spinner->rageTimer = 0.0f;
      spinner->rb->SetVelocity(glm::vec3(0.0f));
      const float a = 0.6f * static_cast<float>(i);
      spinner->rb->MovePosition(glm::vec3(7.0f * std::cos(a), 0.6f, 7.0f * std::sin(a)));
    }
    // MovePosition takes effect in a physics step, so one frame passes before a test reads
    // positions.
    run_->Advance(GameRun::frame);
  }
  Spinner& Player() { return *PlayersManager::SpinnerOf(run_->players().currentPlayer); }
  // The first entry that is not the player. A reference has to be returned even when there is
  // none, so the failure is recorded and the player stands in.
  Spinner& Opponent() {
    for (const ObjectRef& entry : run_->players().players)
      if (Spinner* s = PlayersManager::SpinnerOf(entry); !s->isPlayer()) return *s;
    ADD_FAILURE() << "no opponent";
    return Player();
  }
  // Uses the shared helper's default of 6 m/s each. The helper moves both spinners to the middle
  // and clears their `enemy` first, so an earlier contact cannot count as this one.
  bool Collide(Spinner& a, Spinner& b) { return whirl::Collide(*run_, a, b); }

  /// Rage on the next physics step: the count is just past its end.
  void RageNow(Spinner& s) {
    // Relies on the count being compared with `rageSec` in the step that follows. The ASSERT below
    // leaves only this helper, so a test carries on after a failed rage and its own checks fail
    // too.
    s.rageTimer = s.rageSec + 0.01f;
    run_->Advance(GameRun::frame);
    ASSERT_TRUE(s.inRageMode);
  }
  // Looks at the direct children of the spinning body, not of the spinner's root. Objects already
  // marked for destruction are still listed until they are removed, so they are left out of the
  // count.
  static int ChildrenNamed(const Spinner& s, std::string_view name) {
    int count = 0;
    for (const Transform* child : s.spinner->children())
      count += child->gameObject().name == name && !child->gameObject().destroyPending() ? 1 : 0;
    return count;
  }
  float Filler() { return run_->screens().hud.widgets.rageFiller->fillAmount; }

  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
};

TEST_F(Rage, ThePlayerRagesALittleOverFiveSecondsAfterAContactUntilTheNextContact) {
  Spinner& player = Player();
  // The speed checks below compare against `baseSpeed`, so any leftover change from the start of
  // the match is removed first.
  player.speed = player.baseSpeed;
  player.ChangeAIType();  // what a contact does: the count starts again
  ASSERT_NE(run_->screens().hud.widgets.rageFiller, nullptr);
  EXPECT_EQ(Filler(), 0.0f);
  const double from = run_->time();

  run_->Advance(2.5);
  // Half of the five seconds gives 0.5; the tolerance of 0.01 is worth 0.05 s of counting.
  EXPECT_NEAR(Filler(), 0.5f, 0.01f) << "the filler rises linearly";
  EXPECT_FALSE(player.inRageMode);
  // RunUntil returns the game time at which the condition came true, so subtracting `from` gives
  // the seconds since the count restarted. A timeout returns nothing above zero, which makes the
  // difference fail the lower bound.
  const double raged = run_->RunUntil([&] { return player.inRageMode; }, 5.0) - from;
  EXPECT_GT(raged, 5.0);
  EXPECT_LE(raged, 5.0 + 3 * GameRun::frame);
  EXPECT_FLOAT_EQ(Filler(), 1.0f);
  EXPECT_FLOAT_EQ(player.speed, player.baseSpeed * 1.4f);
  ASSERT_NE(player.rageParticleSystem, nullptr);
  ASSERT_NE(player.particleRage, nullptr);
  EXPECT_EQ(player.particleRage->transform().parent(), player.spinner) << "the trail rides on the body";
  EXPECT_TRUE(player.rageParticleSystem->mainParticle->isPlaying());

  Spinner& other = Opponent();
  ASSERT_TRUE(Collide(player, other)) << "they never touched";
  EXPECT_FALSE(player.inRageMode);
  EXPECT_FLOAT_EQ(player.speed, player.baseSpeed);
  EXPECT_EQ(Filler(), 0.0f);
  // Collide returns a step or so after the touch, so the new count may already hold up to two
  // frames; the extra half frame absorbs rounding.
  EXPECT_LE(player.rageTimer, 2.5f * GameRun::frame) << "counting again from the contact";
  EXPECT_FALSE(player.rageParticleSystem->mainParticle->isPlaying());
}

TEST_F(Rage, AnOpponentRagesAsAnAggressorAtTheSpeedItsBaseBehaviourCallsFor) {
  struct Case {
    AIType base;
    float speed;  // with a base speed of 4 and a rage speed of 1.4
  };
  // The first two behaviours double the base speed, 4 × 2 = 8, and the rage factor does not come
  // on top. The two aggressive ones use the factor alone, 4 × 1.4 = 5.6.
  const Case cases[] = {{AIType::offansive, 8.0f},
                        {AIType::center, 8.0f},
                        {AIType::aggresive, 5.6f},
                        {AIType::aggresive2, 5.6f}};
  Spinner& s = Opponent();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "base " << static_cast<int>(c.base));
    // The same spinner serves every case, so the previous rage is undone by hand: the flag, or
    // RageNow would pass without a new rage, and below it the behaviour and speed that rage
    // replaced.
    s.inRageMode = false;
    s.aiType = s.baseType = c.base;
    s.baseSpeed = s.speed = 4.0f;
    const ObjectRef target = s.target;
    RageNow(s);
    EXPECT_EQ(s.aiType, AIType::aggresive);
    EXPECT_EQ(s.target, target) << "the target stays";
    EXPECT_FLOAT_EQ(s.speed, c.speed);
  }
}

TEST_F(Rage, ASecondRageReplaysTheOneFireTrailAndTheOneBurst) {
  Spinner& s = Opponent();
  EXPECT_EQ(ChildrenNamed(s, "RageNuke"), 1) << "made with the spinner, so that a rage builds nothing";
  EXPECT_EQ(ChildrenNamed(s, "RageFireTrail"), 1);
  ASSERT_NE(s.particleRage, nullptr);
  EXPECT_FALSE(s.particleRage->activeSelf()) << "idle until the first rage";
  const GameObject* burst = nullptr;
  for (const Transform* child : s.spinner->children())
    if (child->gameObject().name == "RageNuke") burst = &child->gameObject();
  ASSERT_NE(burst, nullptr);
  EXPECT_FALSE(burst->activeSelf());

  RageNow(s);
  GameObject* trail = s.particleRage;
  ASSERT_NE(trail, nullptr);
  EXPECT_TRUE(trail->activeInHierarchy());
  EXPECT_TRUE(s.rageParticleSystem->mainParticle->isPlaying());
  EXPECT_TRUE(burst->activeInHierarchy());
  ASSERT_NE(burst->GetComponent<ParticleSystem>(), nullptr);
  EXPECT_TRUE(burst->GetComponent<ParticleSystem>()->isPlaying());

  s.ChangeAIType();
  ASSERT_FALSE(s.inRageMode);
  EXPECT_FALSE(s.rageParticleSystem->mainParticle->isPlaying());
  // The burst has to be finished here, or finding it playing after the second rage would not prove
  // a replay.
  run_->Advance(1.5);
  EXPECT_FALSE(burst->GetComponent<ParticleSystem>()->isPlaying()) << "the burst is over";

  RageNow(s);
  // The same pointer together with a count of one shows that the trail was reused, not destroyed
  // and built again.
  EXPECT_EQ(s.particleRage, trail);
  EXPECT_EQ(ChildrenNamed(s, "RageFireTrail"), 1);
  EXPECT_EQ(ChildrenNamed(s, "RageNuke"), 1);
  EXPECT_TRUE(s.rageParticleSystem->mainParticle->isPlaying());
  EXPECT_TRUE(burst->GetComponent<ParticleSystem>()->isPlaying()) << "the same burst plays again";
}

TEST_F(Rage, TheBoostEndsOnTheSpeedFromBeforeItEvenAfterARageInBetween) {
  Spinner& s = Opponent();
  // This behaviour rages by multiplying the current speed, so boost and rage stack: 4 × 2 ×
  // `speedMultipier` × 1.4.
  s.aiType = s.baseType = AIType::aggresive;
  s.baseSpeed = s.speed = 4.0f;
  const double from = run_->time();
  s.ChangeSpeed();
  const float boosted = 4.0f * 2.0f * s.speedMultipier;
  EXPECT_FLOAT_EQ(s.speed, boosted);
  RageNow(s);
  EXPECT_FLOAT_EQ(s.speed, boosted * 1.4f);
  run_->Advance(4.5);
  EXPECT_FLOAT_EQ(s.speed, boosted * 1.4f);
  // The comparison is exact, so it needs the game to compute the very same float. If it did not,
  // the wait would end at once and `back` would fall well short of 5.
  const double back = run_->RunUntil([&] { return s.speed != boosted * 1.4f; }, 1.0) - from;
  EXPECT_NEAR(back, 5.0, GameRun::frame / 2);
  // The boost's end puts back the stored speed and does not divide its factor out, so the rage
  // factor disappears with it.
  EXPECT_FLOAT_EQ(s.speed, 4.0f);
}

TEST_F(Rage, APickupBoostsWhicheverSpinnerTouchesItAndIsGone) {
  enum class Who { player, opponent, plainBody };
  for (Who who : {Who::player, Who::opponent, Who::plainBody}) {
    SCOPED_TRACE(static_cast<int>(who));
    const glm::vec3 spot(0.0f, 0.6f, -3.0f);
    GameObject& pickup = run_->scene().CreateObject("Pickup");
    pickup.transform().SetPosition(spot);
    pickup.AddComponent<SphereCollider>().SetIsTrigger(true);
    pickup.AddComponent<PoweUP>().powerUp = PowerUpType::size;  // any kind gives the speed boost
    // Turns false once the object is destroyed. After a spinner has taken the pickup, the
    // reference `pickup` must not be used any more, so the checks go through this.
    const ObjectRef taken(&pickup);

    Rigidbody* body = nullptr;
    Spinner* spinner = nullptr;
    if (who == Who::plainBody) {
      GameObject& ball = run_->scene().CreateObject("Ball");
      ball.AddComponent<SphereCollider>();
      body = &ball.AddComponent<Rigidbody>();
    } else {
      spinner = who == Who::player ? &Player() : &Opponent();
      body = spinner->rb;
    }
    const float before = spinner ? spinner->speed : 0.0f;
    body->SetVelocity(glm::vec3(0.0f));
    // The pickup comes to a spinner where it stands, clear of the others and the scenery, whose
    // contacts would change its behaviour and with it its speed.
    if (spinner) pickup.transform().SetPosition(spinner->transform().position());
    body->MovePosition((spinner ? spinner->transform().position() : spot) + glm::vec3(0.0f, 0.0f, 0.2f));
    // One frame for the move and the touch, a second for the removal to be complete.
    run_->Advance(2 * GameRun::frame);
    if (spinner) {
      EXPECT_FALSE(taken) << "the pickup is gone";
      EXPECT_FLOAT_EQ(spinner->speed, before * 2.0f * spinner->speedMultipier);
      run_->Advance(5.0);  // the boost is over before the next case
      body->MovePosition(glm::vec3(0.0f, 0.6f, 5.0f));
      run_->Advance(GameRun::frame);
    } else {
      EXPECT_TRUE(taken) << "only a spinner takes it";
      // The test's own body goes with the pickup; nothing may touch it afterwards.
      run_->scene().Destroy(pickup);
      run_->scene().Destroy(body->gameObject());
      run_->Advance(GameRun::frame);
    }
  }
}

TEST(MagneticField, APieceSticksOnlyToTheBallsBodyAndCirclesItADegreeAStep) {
  struct Case {
    const char* name;
    const char* tag;  // of the body that touches the piece
    bool underBall;   // the body's parent carries the ball's mover
    bool sticks;
  };
  // Sticking needs both the tag and a parent with BallMovement. The second and third cases each
  // lack one of them, so neither condition can be dropped unnoticed.
  const Case cases[] = {{"the ball's body", "Player", true, true},
                        {"a tagged body elsewhere", "Player", false, false},
                        {"an untagged body under the ball", "", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    GameRun run(folder.path());
    ASSERT_GT(run.BootToMenu(), 0.0);
    Scene& scene = run.scene();

    GameObject& holder = scene.CreateObject("BallHolder");
    if (c.underBall) holder.AddComponent<BallMovement>();
    GameObject& ball = scene.CreateObject("BallBody", &holder.transform());
    ball.tag = c.tag;
    ball.transform().SetPosition(glm::vec3(40.0f, 5.0f, 40.0f));  // far from the arena
    ball.AddComponent<SphereCollider>();
    // A kinematic body ignores gravity and pushes, so the ball stays exactly where it is put and
    // the pivot holds still during the orbit check.
    ball.AddComponent<Rigidbody>().SetIsKinematic(true);

    GameObject& piece = scene.CreateObject("Piece");
    piece.transform().SetPosition(glm::vec3(40.0f, 5.0f, 43.0f));
    BoxCollider& box = piece.AddComponent<BoxCollider>();
    box.SetSize(glm::vec3(0.3f));
    GameObject& zone = scene.CreateObject("Field", &piece.transform());
    zone.transform().SetLocalPosition(glm::vec3(0.0f));
    zone.AddComponent<SphereCollider>().SetIsTrigger(true);
    MagneticField& field = zone.AddComponent<MagneticField>();
    const glm::vec3 axis = field.randomSpin;
    EXPECT_TRUE(axis == glm::vec3(0, 1, 0) || axis == glm::vec3(1, 0, 0) || axis == glm::vec3(0, 0, 1));
    EXPECT_GE(field.randomSpeed, 1.0f);
    EXPECT_LE(field.randomSpeed, 10.0f);

    // Brings the ball from 3 m to 0.8 m from the piece, so the contact happens by movement and not
    // by being placed in touch.
    ball.GetComponent<Rigidbody>()->MovePosition(glm::vec3(40.0f, 5.0f, 42.2f));
    run.Advance(2 * GameRun::frame);
    EXPECT_EQ(field.parented, c.sticks);
    EXPECT_EQ(piece.transform().parent() == &ball.transform(), c.sticks);
    EXPECT_EQ(box.isTrigger(), c.sticks);
    if (!c.sticks) continue;

    // Since it stuck, each step has turned it a degree about the axis through the ball.
    const glm::vec3 pivot = ball.transform().position();
    const glm::vec3 offset = piece.transform().position() - pivot;
    const glm::quat rotation = piece.transform().rotation();
    run.Advance(30 * GameRun::frame);
    // Thirty steps give 30 degrees whatever `randomSpeed` was drawn. With the y axis, an offset of
    // (0, 0, 0.8) would go to about (0.4, 0, 0.69).
    const glm::quat turn = glm::angleAxis(glm::radians(30.0f), axis);
    const glm::vec3 expected = pivot + turn * offset;
    EXPECT_NEAR(glm::distance(piece.transform().position(), expected), 0.0f, 1e-3f);
    // A quaternion and its negative are the same rotation, hence the absolute value. This check
    // also covers an axis that runs along the offset, where the position hardly changes and only
    // the rotation shows the turn.
    EXPECT_NEAR(std::abs(glm::dot(piece.transform().rotation(), turn * rotation)), 1.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace whirl
