// The warning on Battle Royale's edge: it pulses from the shrink's notice until the floor has
// shrunk, faster while it shrinks, and shows at no other time.
#include <gtest/gtest.h>

#include "../arena/ArenaRun.h"
#include "arena/Arena.h"
#include "content/EdgeWarningLook.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace whirl {
namespace {

class EdgeWarning : public ArenaRun {
 protected:
  void StartWithShrink(bool shrink) {
    Boot(GameMode::BattleRoyale);
    SettingsManager::Instance->shrinkArena = shrink;
    Start(2);
    started = run().time();
    Park();
    warning = Arena::current ? Arena::current->edgeWarning.Get() : nullptr;
    ASSERT_NE(warning, nullptr);
    look = warning->GetComponent<EdgeWarningLook>();
    ASSERT_TRUE(look && look->band);
  }
  bool Shown() const { return warning->activeInHierarchy(); }
  /// The band's brightest moments over `seconds`.
  int Pulses(double seconds) {
    int peaks = 0;
    float before = -1.0f, last = -1.0f;
    for (double t = 0.0; t < seconds; t += GameRun::frame) {
      run().Advance(GameRun::frame);
      const float alpha = look->band->material().color().a;
      if (last >= before && last > alpha) ++peaks;  // a peak may take two equal frames
      before = last;
      last = alpha;
    }
    return peaks;
  }

  double started = 0.0;  // game time the match came into play
  GameObject* warning = nullptr;
  EdgeWarningLook* look = nullptr;
};

TEST_F(EdgeWarning, PulsesFromTheShrinksNoticeUntilTheFloorHasShrunkFasterWhileItShrinks) {
  StartWithShrink(true);
  EXPECT_TRUE(Shown()) << "with the notice, 10 s before the floor moves";
  EXPECT_FALSE(look->Shrinking());
  EXPECT_EQ(Pulses(4.5), 5) << "one pulse each 0.9 s";
  run().Advance(6.0);
  EXPECT_TRUE(look->Shrinking());
  EXPECT_EQ(Pulses(4.5), 9) << "one pulse each 0.5 s";
  run().Advance(started + 50.0 - GameRun::frame - run().time());
  EXPECT_TRUE(Shown()) << "just before the floor stops, 10 + 40 s in";
  run().Advance(2 * GameRun::frame);
  EXPECT_FALSE(Shown()) << "the edge stands still again";
}

TEST_F(EdgeWarning, ShowsNoMoreOnceTheMatchEndsAndNeverWithoutTheShrink) {
  StartWithShrink(true);
  run().Advance(20.0);
  ASSERT_TRUE(Shown());
  run().game().EndMatch();
  EXPECT_FALSE(Shown());
  run().Advance(1.0);
  run().game().Continue();
  EXPECT_FALSE(Shown());

  StartWithShrink(false);
  EXPECT_FALSE(Shown());
  run().Advance(30.0);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace whirl
