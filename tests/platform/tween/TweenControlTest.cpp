#include <vector>

#include "TweenFixture.h"

namespace whirl {
namespace {

// A float tween from 0 to 1 that counts its callbacks.
struct Probe {
  float value = 0.0f;
  int updates = 0;
  int completes = 0;

  Tween Start(TweenSystem& tweens, const char* id, double seconds = 1.0) {
    return tweens.To([this] { return value; }, [this](float v) { value = v; }, 1.0f, seconds)
        .SetId(id)
        .OnUpdate([this] { ++updates; })
        .OnComplete([this] { ++completes; });
  }
};

// Where the kill comes from decides whether the victim already ran in that frame; in no case may
// it call back afterwards, and a tween with another id goes on untouched.
TEST(Tween, KillByIdStopsEveryTweenWithThatIdAndCallsNoneOfThemBack) {
  enum class From { Outside, EarlierTweensUpdate, EarlierTweensCompletion, VictimsOwnUpdate };
  for (const From from :
       {From::Outside, From::EarlierTweensUpdate, From::EarlierTweensCompletion, From::VictimsOwnUpdate}) {
    TweenWorld w;
    Probe killer, victimA, victimB, bystander;
    int killed = -1;
    int updatesAtKill = 0;
    float valueAtKill = 0.0f;
    auto kill = [&] {
      updatesAtKill = victimA.updates;
      valueAtKill = victimA.value;
      killed = w.tweens.Kill("count_down");
    };
    Tween k = killer.Start(w.tweens, "killer");  // made first, so it runs first in each pass
    Tween a = victimA.Start(w.tweens, "count_down");
    Tween b = victimB.Start(w.tweens, "count_down");
    bystander.Start(w.tweens, "other");
    switch (from) {
      case From::Outside:
        break;
      case From::EarlierTweensUpdate:
        k.OnUpdate([&] {
          if (killer.value >= 0.5f && killed < 0) kill();
        });
        break;
      case From::EarlierTweensCompletion:  // in the frame both would end
        k.OnComplete(kill);
        break;
      case From::VictimsOwnUpdate:
        a.OnUpdate([&] {
          ++victimA.updates;
          if (victimA.value == 1.0f) kill();  // on its last update, before its completion
        });
        break;
    }
    w.Frames(30, 0.02);
    if (from == From::Outside) kill();
    w.Frames(50, 0.02);

    const auto label = ::testing::Message() << "kill from case " << static_cast<int>(from);
    EXPECT_EQ(killed, 2) << label;
    EXPECT_EQ(victimA.updates, updatesAtKill) << label;
    EXPECT_EQ(victimA.value, valueAtKill) << label;
    EXPECT_EQ(victimA.completes + victimB.completes, 0) << label;
    EXPECT_FALSE(w.tweens.IsTweening("count_down")) << label;
    EXPECT_FALSE(b.IsActive()) << label;
    EXPECT_EQ(bystander.completes, 1) << label;
    EXPECT_EQ(bystander.value, 1.0f) << label;
  }
}

TEST_F(TweenTest, KillAllFromACallbackStopsTheRestOfThePassToo) {
  Probe first, second;
  first.Start(tweens, "a").OnUpdate([&] { tweens.KillAll(); });
  second.Start(tweens, "b");
  Frames(3);
  EXPECT_EQ(second.updates, 0);
  EXPECT_EQ(first.completes + second.completes, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

// The tween dies with its object, at whatever point of the frame the object was destroyed: it
// never writes to it or calls back again.
TEST(Tween, TweenOfADestroyedObjectDiesWithoutCallingBack) {
  enum class When { BetweenFrames, InUpdateOfItsLastFrame, ByAnEarlierTween };
  for (const When when : {When::BetweenFrames, When::InUpdateOfItsLastFrame, When::ByAnEarlierTween}) {
    TweenWorld w;
    GameObject& object = w.scene.CreateObject("coin");
    Probe earlier;
    Tween first = earlier.Start(w.tweens, "earlier");
    int updates = 0, completes = 0, updatesAtDestroy = -1;
    auto destroy = [&] {
      updatesAtDestroy = updates;
      w.scene.Destroy(object);
    };
    Tween move =
        w.tweens.Move(object.transform(), {0, 0, 5}, 1.0).OnUpdate([&] { ++updates; }).OnComplete([&] {
          ++completes;
        });
    switch (when) {
      case When::BetweenFrames:
        break;
      case When::InUpdateOfItsLastFrame:
        w.Hook().onUpdate = [&] {
          if (w.Now() >= 1000000 && updatesAtDestroy < 0) destroy();
        };
        break;
      case When::ByAnEarlierTween:
        first.OnComplete(destroy);
        break;
    }
    w.Frames(25, 0.02);
    if (when == When::BetweenFrames) destroy();
    w.Frames(50, 0.02);

    const auto label = ::testing::Message() << "destroyed in case " << static_cast<int>(when);
    EXPECT_EQ(updates, updatesAtDestroy) << label;
    EXPECT_EQ(completes, 0) << label;
    EXPECT_FALSE(move.IsActive()) << label;
    EXPECT_EQ(w.tweens.activeCount(), 0u) << label;
  }
}

// A paused tween dies with its object as well, and a restart never writes to a dying object.
TEST_F(TweenTest, TargetSetOnAValueTweenGuardsItEvenWhilePaused) {
  GameObject& object = scene.CreateObject("label");
  Probe probe;
  Tween t = probe.Start(tweens, "fade").SetTarget(object);
  Frames(30);
  t.Pause();
  const float value = probe.value;
  scene.Destroy(object);
  t.Restart();
  EXPECT_EQ(probe.value, value);
  Frames(120);
  EXPECT_EQ(probe.value, value);
  EXPECT_EQ(probe.completes, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

// Pausing holds both the value and the clock; playing goes on from there.
TEST(Tween, PauseKeepsTheValueAndPlayResumesWhereItStopped) {
  for (const bool byId : {true, false}) {
    TweenWorld w;
    Probe probe;
    Micros completedAt = 0;
    Tween t = probe.Start(w.tweens, "bar").OnComplete([&] { completedAt = w.Now(); });
    w.Frames(10, 0.05);
    byId ? w.tweens.Pause("bar") : t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    w.Frames(20, 0.05);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);
    EXPECT_TRUE(w.tweens.IsTweening("bar"));
    byId ? w.tweens.Play("bar") : t.Play();
    w.Frames(20, 0.05);
    const auto label = ::testing::Message() << (byId ? "by id" : "by handle");
    EXPECT_EQ(probe.value, 1.0f) << label;
    EXPECT_EQ(completedAt, 2000000) << label;  // 1 s of play plus 1 s paused
  }
}

TEST_F(TweenTest, PausingDuringTheDelayHoldsTheDelay) {
  Probe probe;
  Tween t = probe.Start(tweens, "late").SetDelay(0.5);
  Frames(5, 0.05);
  t.Pause();
  Frames(20, 0.05);
  t.Play();
  Frames(5, 0.05);  // the delay ends here
  EXPECT_EQ(probe.updates, 1);
  EXPECT_EQ(probe.value, 0.0f);
}

// Restart writes the start value back at once, then waits out the delay again.
TEST_F(TweenTest, RestartGoesBackToTheStartValueAndTheDelay) {
  GameObject& object = scene.CreateObject("arrow");
  object.transform().SetPosition({1, 0, 0});
  Micros completedAt = 0;
  tweens.Move(object.transform(), {0, 2, 0}, 1.0).SetId("bob").SetDelay(0.5).SetRelative().OnComplete([&] {
    completedAt = Now();
  });
  Frames(20, 0.05);  // half way
  EXPECT_FLOAT_EQ(object.transform().position().y, 1.0f);
  tweens.Pause("bob");
  tweens.Restart("bob");
  EXPECT_EQ(object.transform().position(), glm::vec3(1, 0, 0));
  Frames(10, 0.05);  // still in the new delay
  EXPECT_EQ(object.transform().position(), glm::vec3(1, 0, 0));
  Frames(30, 0.05);
  EXPECT_EQ(object.transform().position(), glm::vec3(1, 2, 0));  // relative to the first start
  EXPECT_EQ(completedAt, 2500000);
}

TEST_F(TweenTest, HandleReadsEmptyOnceItsTweenIsGoneEvenWhenTheSlotIsReused) {
  Probe first, second;
  Tween old = first.Start(tweens, "a", 0.1);
  Frames(10);
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(Tween().IsActive());
  Tween fresh = second.Start(tweens, "b");
  old.Kill();
  old.Pause();
  old.SetId("b");
  EXPECT_TRUE(fresh.IsPlaying());
  EXPECT_NE(old, fresh);
  EXPECT_FALSE(tweens.IsTweening("a"));
  Frames(70);
  EXPECT_EQ(second.completes, 1);
}

// Game code run by a tween (its setter, its update callback) may kill that very tween and fill
// the freed slots with new ones without pulling its own closure from under itself. A fault here
// shows as a use after free under AddressSanitizer.
TEST(Tween, CodeRunByATweenMayKillItAndStartOthersInItsPlace) {
  struct Big {
    double pad[8] = {};  // too big for std::function's inline buffer
  };
  for (const bool inSetter : {false, true}) {
    TweenWorld w;
    Probe made[3];
    int calls = 0;
    Tween self;
    auto replaceEverything = [&](const Big& big) {
      if (calls++ > 0) return;
      self.OnUpdate([big] { (void)big; });
      w.tweens.KillAll();
      for (Probe& p : made) p.Start(w.tweens, "new", 0.1);
      for (const double d : big.pad) EXPECT_EQ(d, 0.0);  // the closure is still there
    };
    if (inSetter)
      self = w.tweens.To([] { return 0.0f; }, [&, big = Big{}](float) { replaceEverything(big); }, 1.0f, 1.0);
    else
      self = w.tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0).OnUpdate([&, big = Big{}] {
        replaceEverything(big);
      });
    w.Frames(20);
    EXPECT_EQ(calls, 1) << (inSetter ? "setter" : "update");
    for (const Probe& p : made) EXPECT_EQ(p.completes, 1) << (inSetter ? "setter" : "update");
  }
}

// The usual chain: a completion starts the next step under the same id, which stays busy
// throughout; a killed step never starts the next one.
TEST_F(TweenTest, CompletionMayStartTheNextTweenWithTheSameId) {
  float value = 0.0f;
  std::vector<Micros> ends;
  std::function<void()> step = [&] {
    ends.push_back(Now());
    EXPECT_FALSE(tweens.IsTweening("steps"));
    if (ends.size() < 3)
      tweens.To([&] { return value; }, [&](float v) { value = v; }, value + 1.0f, 1.0)
          .SetId("steps")
          .OnComplete(step);
  };
  tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0).SetId("steps").OnComplete(step);
  for (int i = 0; i < 149; ++i) {
    Frames(1, 0.02);
    ASSERT_TRUE(tweens.IsTweening("steps")) << "at " << Now();
  }
  Frames(1, 0.02);
  EXPECT_EQ(ends, (std::vector<Micros>{1000000, 2000000, 3000000}));
  EXPECT_EQ(value, 3.0f);
  EXPECT_FALSE(tweens.IsTweening("steps"));
}

}  // namespace
}  // namespace whirl
