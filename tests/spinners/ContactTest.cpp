// Spinners meeting spinners, the ground and the edge: pushes, locks, kills and growth.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "Collide.h"
#include "arena/Arena.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/HitStop.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/SettingsManager.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"
#include "ui/MenuManager.h"

namespace whirl {
namespace {

class Contact : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<GameRun>(folder_.path());
    ASSERT_GT(run_->BootToMenu(), 0.0);
    SettingsManager::Instance->use = true;
    SettingsManager::Instance->oponnentCount = 3;
    ASSERT_GT(run_->PlayUntilStarted(), 0.0);
    run_->Advance(3.5);  // every start push and start delay is over
    const std::vector<ObjectRef>& players = run_->players().players;
    ASSERT_EQ(players.size(), 4u);
    // Everyone still and apart: the player at the back, the opponents on a line in front.
    for (std::size_t i = 0; i < players.size(); ++i) {
      Spinner* spinner = PlayersManager::SpinnerOf(players[i]);
      ASSERT_FALSE(spinner->isBroken);
      spinner->rb->SetVelocity(glm::vec3(0.0f));
      spinner->rb->MovePosition(i == 0 ? glm::vec3(0.0f, 0.6f, -8.0f)
                                       : glm::vec3(-6.0f + 4.0f * static_cast<float>(i), 0.6f, 6.0f));
    }
    run_->Advance(GameRun::frame);
    HoldStill();
  }
  /// The opponents stop steering until their next contact's lock ends, so what a test sees is
  /// the contact's alone.
  void HoldStill() {
    for (const ObjectRef& entry : run_->players().players) PlayersManager::SpinnerOf(entry)->canMove = false;
  }
  Spinner& Opponent(std::size_t i) { return *PlayersManager::SpinnerOf(run_->players().players[i]); }
  bool Collide(Spinner& a, Spinner& b, float speed = 6.0f) { return whirl::Collide(*run_, a, b, speed); }

  /// Game seconds until `s` may steer again.
  double LockLeft(Spinner& s) {
    const double from = run_->time();
    return run_->RunUntil([&] { return s.canMove; }, 3.0) - from;
  }

  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
};

TEST_F(Contact, ThePushAndTheLockFollowTheTwoSpinnersExperience) {
  struct Case {
    int mine, theirs;  // experience before the contact (0 counts as 1)
    float push;        // this spinner's knock-back amount
    double lock;       // how long this spinner cannot steer: their experience / 20 + 0.3 s
  };
  const Case cases[] = {{0, 0, 8.0f, 0.35}, {10, 0, 8.5f, 0.35}, {1, 10, 7.5f, 0.8}, {2, 2, 8.0f, 0.4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mine << " against " << c.theirs);
    Spinner& s = Opponent(1);
    Spinner& e = Opponent(2);
    s.experience = c.mine;
    e.experience = c.theirs;
    s.enemy = e.enemy = Ref<Spinner>();
    run_->Advance(1.0);  // earlier locks are over
    HoldStill();
    ASSERT_TRUE(Collide(s, e)) << "they never touched";
    EXPECT_EQ(e.killer.Get(), &s) << "the last pusher";
    // Taken apart and held, so that no second touch starts a new lock.
    s.rb->MovePosition(glm::vec3(-4.0f, 0.6f, 0.0f));
    e.rb->MovePosition(glm::vec3(4.0f, 0.6f, 0.0f));
    s.rb->SetVelocity(glm::vec3(0.0f));
    e.rb->SetVelocity(glm::vec3(0.0f));
    EXPECT_EQ(s.experience, std::max(c.mine, 1));
    EXPECT_EQ(e.experience, std::max(c.theirs, 1));
    EXPECT_FLOAT_EQ(s.forceAmount, c.push);
    EXPECT_FALSE(s.canMove);
    EXPECT_NEAR(LockLeft(s), c.lock, GameRun::frame + 1e-9);
  }
}

TEST_F(Contact, GrowthMultipliesByOnePointFourAndStopsAtItsCap) {
  Spinner& s = Opponent(1);
  s.transform().SetLocalScale(glm::vec3(1.0f));
  const int before = s.experience;
  const float expected[] = {1.4f, 1.96f, 2.744f, 3.8416f, 3.8416f, 3.8416f};
  for (float scale : expected) {
    s.UpdateExp(1);
    EXPECT_NEAR(s.transform().localScale().x, scale, 1e-4);
  }
  EXPECT_EQ(s.experience, before + 6);
}

// The player's "+1" shows on the screen of play, and not under a hidden one, where it would wait
// for the next match.
TEST_F(Contact, ThePlayersPlusOneShowsOnlyOnTheScreenOfPlay) {
  Spinner* player = PlayersManager::SpinnerOf(run_->players().currentPlayer);
  ASSERT_NE(player, nullptr);
  GameObject& screen = MenuManager::Instance->Screens().hud.widgets.inGameCanvas->gameObject();
  const auto popups = [&screen] {
    int count = 0;
    for (const Transform* child : screen.transform().children())
      count += child->gameObject().name == "PlusOne" && !child->gameObject().destroyPending();
    return count;
  };
  ASSERT_TRUE(screen.activeInHierarchy());
  player->UpdateExp(1);
  EXPECT_EQ(popups(), 1);
  screen.SetActive(false);
  player->UpdateExp(1);
  EXPECT_EQ(popups(), 1);
  screen.SetActive(true);
}

TEST_F(Contact, AFallCreditsTheLastPusherAndAnUntouchedFallNobody) {
  Spinner& pusher = Opponent(1);
  Spinner& pushed = Opponent(2);
  Spinner& alone = Opponent(3);
  pushed.killer = &pusher;
  const int pusherBefore = pusher.experience;
  const int aloneBefore = alone.experience;
  // Beyond the floor, above the ground, far apart so that they do not meet on the way down.
  pushed.rb->MovePosition(glm::vec3(-10.0f, -4.0f, 30.0f));
  alone.rb->MovePosition(glm::vec3(10.0f, -4.0f, 30.0f));
  for (Spinner* falling : {&pushed, &alone}) falling->rb->SetVelocity(glm::vec3(0.0f, -10.0f, 0.0f));
  run_->RunUntil([&] { return pushed.isBroken && alone.isBroken; }, 5.0);
  EXPECT_TRUE(pushed.isBroken);
  EXPECT_TRUE(alone.isBroken);
  EXPECT_EQ(pusher.experience, pusherBefore + 1);
  EXPECT_EQ(alone.experience, aloneBefore) << "nobody is credited for an untouched fall";
}

TEST_F(Contact, LeavingTheEdgeBreaksOnceAndCreditsOnce) {
  Spinner& pusher = Opponent(1);
  Spinner& pushed = Opponent(2);
  pushed.killer = &pusher;
  const int before = pusher.experience;
  pushed.rb->SetVelocity(glm::vec3(0.0f, 0.0f, 0.0f));
  pushed.rb->MovePosition(glm::vec3(0.0f, 0.6f, Arena::current->transform().localScale().z * 13.5f));
  run_->RunUntil([&] { return pushed.isBroken; }, 2.0);
  ASSERT_TRUE(pushed.isBroken);
  EXPECT_EQ(pusher.experience, before + 1);
  // Its remains cross the edge again (the arena shrinks under them, say): nothing more.
  pushed.rb->MovePosition(glm::vec3(0.0f, 0.6f, 0.0f));
  run_->Advance(0.1);
  pushed.rb->MovePosition(glm::vec3(0.0f, 0.6f, 30.0f));
  run_->Advance(0.1);
  EXPECT_EQ(pusher.experience, before + 1);
}

// The faster side's burst shows how hard the knock was: a soft one (12 m/s between them) a few
// small sparks, a hard one (22 m/s) many big ones and a flash.
TEST_F(Contact, AHardKnockThrowsMoreSparksThanASoftOneAndFlashes) {
  struct Knock {
    float speed;
    bool flashes;
  };
  int softCount = 0;
  for (const Knock knock : {Knock{6.0f, false}, Knock{11.0f, true}}) {
    SCOPED_TRACE(knock.speed);
    Spinner& s = Opponent(1);
    Spinner& e = Opponent(2);
    run_->Advance(1.0);  // earlier locks and bursts are over
    HoldStill();
    s.tempBurst = e.tempBurst = ObjectRef();
    ASSERT_TRUE(Collide(s, e, knock.speed)) << "they never touched";
    GameObject* burst = s.tempBurst.Get() ? s.tempBurst.Get() : e.tempBurst.Get();
    ASSERT_NE(burst, nullptr) << "the faster side shows sparks";
    const ParticleSystem* sparks = burst->GetComponent<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->aliveCount(), sparks->burstCount) << "they fly";
    const Transform* flash =
        burst->transform().children().empty() ? nullptr : burst->transform().children()[0];
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->gameObject().activeInHierarchy(), knock.flashes);
    if (knock.flashes)
      EXPECT_GT(sparks->aliveCount(), softCount + 5);
    else
      softCount = sparks->aliveCount();
    s.rb->MovePosition(glm::vec3(-4.0f, 0.6f, 0.0f));
    e.rb->MovePosition(glm::vec3(4.0f, 0.6f, 0.0f));
    s.rb->SetVelocity(glm::vec3(0.0f));
    e.rb->SetVelocity(glm::vec3(0.0f));
  }
}

// A hard knock the player is in shakes the view and holds the picture; a soft one, or a hard one
// between two opponents, does neither.
TEST_F(Contact, OnlyAHardKnockThePlayerIsInShakesTheViewAndHoldsThePicture) {
  struct Knock {
    const char* name;
    std::size_t a, b;  // 0 is the player
    float speed;
    bool felt;
  };
  const Knock knocks[] = {{"soft, the player's", 0, 1, 5.0f, false},
                          {"hard, between opponents", 1, 2, 11.0f, false},
                          {"hard, the player's", 0, 1, 11.0f, true}};
  const Camera* camera = RenderWorld::Of(run_->scene()).mainCamera();
  ASSERT_NE(camera, nullptr);
  const CameraShake* shake = camera->GetComponent<CameraShake>();
  ASSERT_NE(shake, nullptr) << "the game's camera carries the shake";
  const HitStop& stop = HitStop::Of(run_->scene());
  for (const Knock& knock : knocks) {
    SCOPED_TRACE(knock.name);
    run_->Advance(1.0);  // earlier shakes and holds are over
    HoldStill();
    ASSERT_EQ(shake->amount(), 0.0f);
    Spinner& a = Opponent(knock.a);
    Spinner& b = Opponent(knock.b);
    ASSERT_TRUE(Collide(a, b, knock.speed)) << "they never touched";
    EXPECT_EQ(shake->amount() > 0.0f, knock.felt);
    run_->Advance(GameRun::frame);
    EXPECT_EQ(stop.holding(), knock.felt);
    for (Spinner* s : {&a, &b}) {
      s->rb->SetVelocity(glm::vec3(0.0f));
      s->rb->MovePosition(glm::vec3(s == &a ? -4.0f : 4.0f, 0.6f, 0.0f));
    }
  }
}

}  // namespace
}  // namespace whirl
