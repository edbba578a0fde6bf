// The census the soak ends on: it counts exactly what was made during it and is still held, in
// the C++ heap and in Bullet, and nothing made before it or while it was paused.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include "AllocationCensus.h"

namespace whirl::testing {
namespace {

struct alignas(64) Wide {
  unsigned char bytes[64];
};

struct Reading {
  std::int64_t heapBlocksMade, heapBlocks, heapBytes, bulletBlocks;
};

/// Read into plain numbers first: a failing check allocates its message.
Reading Read(const AllocationCensus& census) {
  return {census.heapBlocksMade(), census.heapBlocks(), census.heapBytes(), census.bulletBlocks()};
}

TEST(AllocationCensus, CountsWhatItsRunMadeAndStillHolds) {
  auto madeBefore = std::make_unique<int>(1);
  auto shapeBefore = std::make_unique<btSphereShape>(1.0f);
  const AllocationCensus census;
  madeBefore.reset();
  shapeBefore.reset();
  const Reading empty = Read(census);

  auto numbers = std::make_unique<std::vector<int>>(100);
  auto wide = std::make_unique<Wide>();
  auto box = std::make_unique<btBoxShape>(btVector3(1.0f, 1.0f, 1.0f));
  std::unique_ptr<int> paused;
  {
    const AllocationCensus::Pause pause;
    paused = std::make_unique<int>(2);
  }
  const Reading held = Read(census);

  paused.reset();
  numbers.reset();
  const bool aligned = reinterpret_cast<std::uintptr_t>(wide.get()) % alignof(Wide) == 0;
  wide.reset();
  box.reset();
  const Reading freed = Read(census);

  // What went before the census is neither counted nor taken off when it goes.
  EXPECT_EQ(empty.heapBlocksMade, 0);
  EXPECT_EQ(empty.heapBlocks, 0);
  EXPECT_EQ(empty.bulletBlocks, 0);
  // The vector, its numbers and the over-aligned block; the box shape in Bullet; not the paused one.
  EXPECT_EQ(held.heapBlocks, 3);
  EXPECT_EQ(held.heapBytes,
            static_cast<std::int64_t>(sizeof(std::vector<int>) + 100 * sizeof(int) + sizeof(Wide)));
  EXPECT_EQ(held.bulletBlocks, 1);
  EXPECT_TRUE(aligned);
  EXPECT_EQ(freed.heapBlocksMade, 3) << "made during the census, though freed since";
  EXPECT_EQ(freed.heapBlocks, 0);
  EXPECT_EQ(freed.heapBytes, 0);
  EXPECT_EQ(freed.bulletBlocks, 0);
}

}  // namespace
}  // namespace whirl::testing
