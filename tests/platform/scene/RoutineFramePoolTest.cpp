/*
 * Checks that memory for coroutine frames is recycled by size class, and that recycling never
 * disturbs a routine that is still running. The first four tests work the pool indirectly: they
 * start routines on a scene's component, advance time until the routines end, and read the pool's
 * counters. The last one calls Allocate and Free directly. The counters belong to the pool and not
 * to a scene, so a test calls Trim first to drop blocks that earlier ones left behind.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/scene/RoutineFramePool.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

struct Host : Component {};

// The frame keeps a reference to the counter, not a copy, so the counter must exist until the
// routine has run its last line.
Routine WaitThenCount(double seconds, int& finished) {
  co_await Wait(seconds);
  ++finished;
}

// Holds more than the largest pooled frame across a wait, and checks that it survived.
Routine BigFrame(bool& intact) {
  // This array alone is twice the pooled limit, and because it is read after the wait it has to
  // live in the frame.
  std::array<std::uint8_t, 2 * RoutineFramePool::largestPooled> bytes{};
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
  co_await NextFrame();
  // Wraps from 255 to 0 just as the std::iota fill does, so the comparison holds over the whole
  // array.
  std::uint8_t expected = 0;
  intact = true;
  for (const std::uint8_t b : bytes) intact = intact && b == expected++;
}

// Keeps a running total in its frame across waits, so a block handed out twice would show.
Routine Accumulate(int steps, int& total) {
  int sum = 0;
  for (int i = 1; i <= steps; ++i) {
    sum += i;
    co_await NextFrame();
  }
  total = sum;
}

TEST(RoutineFramePool, FinishedRoutinesLendTheirFramesToTheNextOnes) {
  RoutineFramePool::Trim();
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  int finished = 0;
  host.StartRoutine(WaitThenCount(0.05, finished));
  host.StartRoutine(WaitThenCount(0.05, finished));
  scene.Advance(0.1, 0.02);
  // Two routines ran side by side, so two blocks are now cached. Each later round needs exactly
  // two again, so this figure must not move.
  const std::size_t heapAfterWarmUp = RoutineFramePool::heapBlocks();
  EXPECT_EQ(RoutineFramePool::cachedBlocks(), 2u);
  for (int round = 0; round < 50; ++round) {
    host.StartRoutine(WaitThenCount(0.05, finished));
    host.StartRoutine(WaitThenCount(0.05, finished));
    scene.Advance(0.1, 0.02);
  }
  // 2 from the warm-up plus 50 rounds of 2.
  EXPECT_EQ(finished, 102);
  EXPECT_EQ(RoutineFramePool::heapBlocks(), heapAfterWarmUp);
  EXPECT_EQ(RoutineFramePool::cachedBlocks(), 2u);
}

TEST(RoutineFramePool, RoutinesRunningTogetherNeverShareABlock) {
  RoutineFramePool::Trim();
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  // A first wave leaves blocks behind; the second wave runs on them, all at once.
  std::array<int, 8> totals{};
  for (int& total : totals) host.StartRoutine(Accumulate(3, total));
  scene.Advance(0.2, 0.02);
  // Routine i waits i + 2 times, so the eight end on different frames with different sums, from 3
  // (1 + 2) to 45 (1 to 9). Two routines sharing a block would spoil each other's sum.
  for (std::size_t i = 0; i < totals.size(); ++i)
    host.StartRoutine(Accumulate(static_cast<int>(i) + 2, totals[i]));
  scene.Advance(0.4, 0.02);
  for (std::size_t i = 0; i < totals.size(); ++i) {
    const int steps = static_cast<int>(i) + 2;
    EXPECT_EQ(totals[i], steps * (steps + 1) / 2) << "routine " << i;
  }
}

TEST(RoutineFramePool, TrimKeepsFramesInUseValid) {
  RoutineFramePool::Trim();
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  int shortTotal = 0, longTotal = 0;
  host.StartRoutine(Accumulate(1, shortTotal));
  // Needs ten resumes but gets only five in the first 0.1 s, so it is suspended in the middle of
  // its sum when Trim runs.
  host.StartRoutine(Accumulate(10, longTotal));
  scene.Advance(0.1, 0.02);  // the short one has finished and given its block back
  EXPECT_EQ(RoutineFramePool::cachedBlocks(), 1u);
  RoutineFramePool::Trim();
  EXPECT_EQ(RoutineFramePool::cachedBlocks(), 0u);
  scene.Advance(0.3, 0.02);
  EXPECT_EQ(longTotal, 55);
  EXPECT_EQ(RoutineFramePool::cachedBlocks(), 1u);  // the long one's block came back to the pool
}

TEST(RoutineFramePool, FramesLargerThanTheLargestClassGoStraightToTheHeap) {
  RoutineFramePool::Trim();
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  bool intact = false;
  const std::size_t heapBefore = RoutineFramePool::heapBlocks();
  host.StartRoutine(BigFrame(intact));
  scene.Advance(0.04, 0.02);
  EXPECT_TRUE(intact);
  EXPECT_EQ(RoutineFramePool::heapBlocks(), heapBefore);
  EXPECT_EQ(RoutineFramePool::cachedBlocks(), 0u);
}

TEST(RoutineFramePool, EachSizeGetsAnAlignedBlockBackFromItsOwnClass) {
  struct Case {
    std::size_t size;
    bool pooled;
  };
  // The sizes lie on both sides of a class edge (64 and 65) and of the pooled limit (1024 and
  // 1025).
  const Case cases[] = {{1, true},    {63, true},   {64, true},    {65, true},
                        {1000, true}, {1024, true}, {1025, false}, {4096, false}};
  for (const Case& c : cases) {
    RoutineFramePool::Trim();
    void* first = RoutineFramePool::Allocate(c.size);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % alignof(std::max_align_t), 0u) << c.size;
    std::memset(first, 0xab, c.size);  // the whole size is usable
    RoutineFramePool::Free(first, c.size);
    EXPECT_EQ(RoutineFramePool::cachedBlocks(), c.pooled ? 1u : 0u) << c.size;
    if (!c.pooled) continue;
    // A size of another class must not take this block.
    void* other = RoutineFramePool::Allocate(c.size + RoutineFramePool::largestPooled / 16);
    // The request is one class step larger: for size 1 it is 65, and for 1024 it is 1088, which is
    // already past the pooled limit.
    EXPECT_NE(other, first) << c.size;
    // The first block is still cached, so asking for its own size must return that very block.
    void* again = RoutineFramePool::Allocate(c.size);
    EXPECT_EQ(again, first) << c.size;
    RoutineFramePool::Free(again, c.size);
    RoutineFramePool::Free(other, c.size + RoutineFramePool::largestPooled / 16);
  }
  RoutineFramePool::Trim();
}

}  // namespace
}  // namespace whirl
