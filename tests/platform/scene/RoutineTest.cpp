/*
 * Checks when a coroutine started on a component resumes, and what ends it early. Each test builds
 * its own scene, starts routines through a host component and advances time frame by frame. The
 * routines report through references to locals of the test, which reads them between calls to
 * Advance. A wait ends on a frame, so the frame length given to Advance decides which times are
 * recorded.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace whirl {
namespace {

struct Host : Component {};

// Each routine records the game time at which each of its steps ran.
Routine WaitThenRecord(Scene& scene, double seconds, std::vector<double>& resumedAt) {
  co_await Wait(seconds);
  resumedAt.push_back(scene.time().time());
}

TEST(Routine, WaitResumesOnTheFirstFrameAtOrAfterItsTime) {
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  std::vector<double> resumedAt;
  host.StartRoutine(WaitThenRecord(scene, 0.25, resumedAt));
  // These two frames end at 0.1 s and 0.2 s, both short of the 0.25 s wait.
  scene.Advance(0.2, 0.1);
  EXPECT_TRUE(resumedAt.empty());
  scene.Advance(0.1, 0.1);  // frame ending at 0.3 s is the first at or after 0.25 s
  ASSERT_EQ(resumedAt.size(), 1u);
  EXPECT_DOUBLE_EQ(resumedAt[0], 0.3);
}

TEST(Routine, WaitEndsExactlyOnAFrameBoundary) {
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  std::vector<double> resumedAt;
  host.StartRoutine(WaitThenRecord(scene, 0.25, resumedAt));
  // Five frames of 0.05 s add up to 0.25 s. The wait must end on the fifth, and rounding in the
  // sum must not push it to a sixth.
  scene.Advance(0.25, 0.05);
  ASSERT_EQ(resumedAt.size(), 1u);
  EXPECT_DOUBLE_EQ(resumedAt[0], 0.25);
}

// Never returns by itself, so its frame is still suspended when the scene is torn down.
Routine CountFrames(int& frames) {
  for (;;) {
    ++frames;
    co_await NextFrame();
  }
}

TEST(Routine, NextFrameResumesOncePerFrameAndRunsAtOnceWhenStarted) {
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  int frames = 0;
  host.StartRoutine(CountFrames(frames));
  EXPECT_EQ(frames, 1);  // ran up to its first wait inside StartRoutine
  scene.Advance(0.1, 0.02);
  // One run inside StartRoutine plus one for each of the five frames.
  EXPECT_EQ(frames, 6);
}

TEST(Routine, RoutineOfADestroyedOrDeactivatedObjectNeverResumes) {
  for (const bool destroy : {true, false}) {
    Scene scene;
    GameObject& object = scene.CreateObject("host");
    Host& host = object.AddComponent<Host>();
    std::vector<double> resumedAt;
    host.StartRoutine(WaitThenRecord(scene, 0.1, resumedAt));
    if (destroy)
      scene.Destroy(object);
    else
      object.SetActive(false);
    scene.Advance(0.5);
    if (!destroy) {
      object.SetActive(true);  // reactivating does not bring it back
      scene.Advance(0.5);
    }
    EXPECT_TRUE(resumedAt.empty()) << (destroy ? "destroyed" : "deactivated");
    // The routine must be gone from the scheduler, not merely parked with nothing to wake it.
    EXPECT_EQ(scene.routines().liveCount(), 0u);
  }
}

TEST(Routine, RoutinesWithTheSameWaitResumeInStartOrder) {
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  std::vector<int> order;
  // The lambda captures nothing and takes all it needs as parameters. A coroutine copies its
  // parameters into its frame, but captures stay in the lambda object, which may be gone by the
  // time the routine resumes.
  auto tagged = [](int tag, std::vector<int>& out) -> Routine {
    co_await Wait(0.5);
    out.push_back(tag);
  };
  for (int tag = 0; tag < 5; ++tag) host.StartRoutine(tagged(tag, order));
  scene.Advance(1.0);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(Routine, StoppedRoutineNeverResumesAndOthersGoOn) {
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  std::vector<double> a;
  std::vector<double> b;
  const RoutineId first = host.StartRoutine(WaitThenRecord(scene, 0.1, a));
  host.StartRoutine(WaitThenRecord(scene, 0.1, b));
  // Both routines share a host and a wait time, so only the id tells them apart.
  host.StopRoutine(first);
  scene.Advance(0.5);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.size(), 1u);
}

TEST(Routine, ARoutineMayDeactivateItsOwnObject) {
  Scene scene;
  GameObject& object = scene.CreateObject("host");
  Host& host = object.AddComponent<Host>();
  bool after = false;
  auto selfStop = [](GameObject& self, bool& ranAfter) -> Routine {
    co_await Wait(0.1);
    // This ends the object's routines while one of them is executing, so its frame has to stay
    // valid until the body reaches the next wait. Nothing after that wait may run.
    self.SetActive(false);
    co_await Wait(0.1);
    ranAfter = true;
  };
  host.StartRoutine(selfStop(object, after));
  scene.Advance(1.0);
  EXPECT_FALSE(object.activeSelf());
  EXPECT_FALSE(after);
  EXPECT_EQ(scene.routines().liveCount(), 0u);
}

TEST(Routine, WaitCountsGameTimeNotWallTime) {
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  std::vector<double> resumedAt;
  host.StartRoutine(WaitThenRecord(scene, 1.0, resumedAt));
  scene.time().SetTimeScale(0.5);
  // At half speed 1.9 s of frames make 0.95 s of game time, just short of the wait. The last 0.1 s
  // adds the missing 0.05 s.
  scene.Advance(1.9, 0.1);
  EXPECT_TRUE(resumedAt.empty());
  scene.Advance(0.1, 0.1);
  EXPECT_EQ(resumedAt.size(), 1u);
}

}  // namespace
}  // namespace whirl
