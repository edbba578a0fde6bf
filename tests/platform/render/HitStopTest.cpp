// The hit-stop: the hit's own frame is shown, the picture is held for the hold's wall time after
// it, then shown again; holds do not follow each other closer than their rest; motion effects off,
// none.
#include "platform/render/HitStop.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

constexpr double frame = 0.02;

/// Which of the next `frames` frames hold the picture, as 0 and 1.
std::string Held(Scene& scene, int frames) {
  std::string held;
  for (int i = 0; i < frames; ++i) {
    scene.Frame(frame);
    held += HitStop::Of(scene).holding() ? '1' : '0';
  }
  return held;
}

TEST(HitStop, HoldsThePictureForItsWallTimeAfterTheHitsOwnFrame) {
  Scene scene;
  HitStop& stop = HitStop::Of(scene);
  scene.Frame(frame);
  stop.Hold(0.05);  // as a knock found by this frame's physics does
  EXPECT_FALSE(stop.holding()) << "the hit is shown";
  EXPECT_EQ(Held(scene, 5), "11000") << "0.05 s: the two frames after it";

  scene.time().SetTimeScale(0.0);
  stop.Hold(0.05);
  EXPECT_EQ(Held(scene, 5), "00000") << "resting until 0.4 s after the last one ended";
  scene.Advance(0.3, frame);
  stop.Hold(0.05);
  EXPECT_EQ(Held(scene, 4), "1100") << "a paused game holds on the wall's time";
}

TEST(HitStop, AHoldUnderWayIsNotLengthenedAndNoneIsTakenWithMotionEffectsOff) {
  Scene scene;
  HitStop& stop = HitStop::Of(scene);
  scene.Frame(frame);
  stop.Hold(0.05);
  scene.Frame(frame);
  stop.Hold(1.0);
  EXPECT_EQ(Held(scene, 3), "100");

  Scene reduced;
  RenderWorld::Of(reduced).motionEffects = false;
  reduced.Frame(frame);
  HitStop::Of(reduced).Hold(0.1);
  EXPECT_EQ(Held(reduced, 6), "000000");
}

}  // namespace
}  // namespace whirl
