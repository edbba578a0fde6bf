/*
 * Replaces the global operator new and delete with versions over malloc and free that raise a
 * per-thread count, and gives Bullet a counting allocator that also raises a second count.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace {

// Per thread: a step is the game thread's work (the record's writer thread allocates as it likes).
thread_local long long allocations = 0;
thread_local long long bulletAllocations = 0;

void* Allocate(std::size_t size) {
  ++allocations;
  // A zero-byte request asks for one byte, because malloc(0) may return null and that would be
  // thrown as bad_alloc.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::size_t alignment) {
  ++allocations;
  // aligned_alloc wants a multiple of the alignment, so 40 bytes aligned to 32 become (40 + 31) /
  // 32 * 32 = 64.
  if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
  throw std::bad_alloc();
}
void* BulletAllocate(std::size_t size) {
  ++allocations;
  // Raised on top of the total, so total minus this leaves the allocations made through operator
  // new.
  ++bulletAllocations;
  return std::malloc(size);
}
void BulletFree(void* p) { std::free(p); }

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) {
  return AllocateAligned(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return AllocateAligned(size, static_cast<std::size_t>(a));
}
// free takes memory from both malloc and aligned_alloc, so each delete form can share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace whirl::bench {

long long AllocationCount() { return allocations; }
long long BulletAllocationCount() { return bulletAllocations; }

void CountBulletAllocations() { btAlignedAllocSetCustom(&BulletAllocate, &BulletFree); }

}  // namespace whirl::bench
