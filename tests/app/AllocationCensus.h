// Counts what was allocated while a census ran and is still held: C++ heap blocks (the test
// binary's replaced operator new tags every block with the census it was made under) and Bullet's
// blocks (its allocator hook does the same). Zero after a run means nothing it made outlived it.
#pragma once

#include <cstdint>

namespace whirl::testing {

class AllocationCensus {
 public:
  /// Starts counting; one census at a time. Blocks made before it are never counted, even when
  /// freed during it.
  AllocationCensus();
  ~AllocationCensus();
  AllocationCensus(const AllocationCensus&) = delete;
  AllocationCensus& operator=(const AllocationCensus&) = delete;

  /// While one lives, new blocks are not counted (a test's own bookkeeping between the run's
  /// frames); blocks of the census freed meanwhile are still taken back.
  class Pause {
   public:
    Pause();
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;
  };

  /// Blocks from operator new made during this census, deleted since or not: a stretch that
  /// makes none never touched the heap.
  std::int64_t heapBlocksMade() const;
  /// Blocks from operator new made during this census and not yet deleted, and their bytes.
  std::int64_t heapBlocks() const;
  std::int64_t heapBytes() const;
  /// Blocks from Bullet's allocator (bodies, shapes, the world's parts) made during this census
  /// and not yet freed.
  std::int64_t bulletBlocks() const;
};

}  // namespace whirl::testing
