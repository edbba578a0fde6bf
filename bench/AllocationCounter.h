// Counts the program's heap allocations: the benchmark programs that link AllocationCounter.cpp
// replace the global operator new (and hand Bullet the same counting allocator), so a stretch of
// work can be measured as the difference of two counts.
#pragma once

#include <cstddef>

namespace whirl::bench {

/// The calling thread's allocations since it started.
long long AllocationCount();
/// Those of them Bullet made (once CountBulletAllocations is on).
long long BulletAllocationCount();
/// Routes Bullet's own allocations through the counter (btAlignedAllocSetCustom).
void CountBulletAllocations();

}  // namespace whirl::bench
