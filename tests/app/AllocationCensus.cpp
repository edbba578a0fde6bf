/*
 * Counts the memory blocks that the program and Bullet allocate while an AllocationCensus object
 * lives. Each allocation gets a Header in front that records its size and the number of the census
 * it was made under, or 0 for none. Freeing reads that header and takes the block off the tally
 * only if its census is still the running one. The global operators new and delete feed the heap
 * tally, and Bullet's allocation hook feeds its own.
 */
#include "AllocationCensus.h"

#include <atomic>
#include <cassert>
#include <cstdlib>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace whirl::testing {
namespace {

/// Sits in front of every block. 16 bytes keep malloc's alignment for what follows.
struct alignas(16) Header {
  // Number of the census that counted this block; 0 means it was not counted and its release
  // changes no tally.
  std::uint64_t census;
  // Bytes the caller asked for, without the header or padding, so that a release subtracts exactly
  // what was added.
  std::uint64_t size;
};
static_assert(sizeof(Header) == 16);

// `made` only grows during a census, while `blocks` and `bytes` fall again on release: three
// blocks made and two freed leave `made` at 3 and `blocks` at 1.
struct Tally {
  std::atomic<std::int64_t> made{0};
  std::atomic<std::int64_t> blocks{0};
  std::atomic<std::int64_t> bytes{0};
};

// Zero when no census runs. Constant-initialised, so usable by allocations during static start-up.
constinit std::atomic<std::uint64_t> current{0};
constinit std::atomic<bool> paused{false};
// Grows by one per census and is never reused, so a block left over from census 3 cannot be
// mistaken for one of census 4.
constinit std::uint64_t lastCensus = 0;
constinit Tally heap;
constinit Tally bullet;

// Writes the header at `raw` and returns the address just past it, which is what the caller sees
// as its block.
void* Tag(void* raw, std::size_t size, Tally& tally) {
  Header* header = static_cast<Header*>(raw);
  header->census = paused.load(std::memory_order_relaxed) ? 0 : current.load(std::memory_order_relaxed);
  header->size = size;
  if (header->census != 0) {
    tally.made.fetch_add(1, std::memory_order_relaxed);
    tally.blocks.fetch_add(1, std::memory_order_relaxed);
    tally.bytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
  }
  return header + 1;
}

/// The header of a block; its count is taken back when the block belongs to the running census.
Header* Untag(void* block, Tally& tally) {
  Header* header = static_cast<Header*>(block) - 1;
  // A pause is not checked here: a counted block that is freed during one still comes off the
  // tally.
  if (header->census != 0 && header->census == current.load(std::memory_order_relaxed)) {
    tally.blocks.fetch_sub(1, std::memory_order_relaxed);
    tally.bytes.fetch_sub(static_cast<std::int64_t>(header->size), std::memory_order_relaxed);
  }
  return header;
}

void* Allocate(std::size_t size) {
  void* raw = std::malloc(sizeof(Header) + size);
  if (!raw) throw std::bad_alloc();
  return Tag(raw, size, heap);
}

void Free(void* block) {
  if (block) std::free(Untag(block, heap));
}

/// Over-aligned blocks keep `alignment` bytes in front, the header at their end.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  const auto align = static_cast<std::size_t>(alignment);
  // Rounds up to a multiple of the alignment, as aligned_alloc asks. For alignment 64 and size 100
  // it is 227 / 64 * 64 = 192: 64 bytes in front and 128 for the block.
  const std::size_t total = (align + size + align - 1) / align * align;
  auto* raw = static_cast<unsigned char*>(std::aligned_alloc(align, total));
  if (!raw) throw std::bad_alloc();
  // Puts the header in the last 16 bytes of the front part, at raw + 48 for alignment 64, so the
  // block itself starts at raw + 64 and is aligned.
  return Tag(raw + align - sizeof(Header), size, heap);
}

void FreeAligned(void* block, std::align_val_t alignment) {
  if (!block) return;
  auto* header = reinterpret_cast<unsigned char*>(Untag(block, heap));
  // Works back to the pointer aligned_alloc gave: from raw + 48, add 16 and take off 64. The
  // alignment has to be the one the block was allocated with, or free gets a wrong address.
  std::free(header + sizeof(Header) - static_cast<std::size_t>(alignment));
}

// Calls malloc directly, not operator new, so a Bullet block is not counted in the heap tally too.
// Failure is reported as null here, where Allocate throws.
void* BulletAllocate(std::size_t size) {
  void* raw = std::malloc(sizeof(Header) + size);
  return raw ? Tag(raw, size, bullet) : nullptr;
}

void BulletFree(void* block) {
  if (block) std::free(Untag(block, bullet));
}

/// Bullet's hook goes in before main, so that every block Bullet frees carries a header.
[[maybe_unused]] const bool bulletHooked = [] {
  btAlignedAllocSetCustom(&BulletAllocate, &BulletFree);
  return true;
}();

void Reset(Tally& tally) {
  tally.made.store(0, std::memory_order_relaxed);
  tally.blocks.store(0, std::memory_order_relaxed);
  tally.bytes.store(0, std::memory_order_relaxed);
}

}  // namespace

AllocationCensus::AllocationCensus() {
  assert(bulletHooked && current.load() == 0 && "one census at a time");
  // The tallies are cleared before the new number is stored, so nothing counted under it is wiped.
  Reset(heap);
  Reset(bullet);
  current.store(++lastCensus, std::memory_order_relaxed);
}

// With no census running, later releases match nothing, and the tallies keep their last values
// until the next census clears them.
AllocationCensus::~AllocationCensus() { current.store(0, std::memory_order_relaxed); }

// Blocks made during a pause are tagged 0, so they stay out of the tallies even when freed after
// it ends.
AllocationCensus::Pause::Pause() {
  assert(!paused.load() && "one pause at a time");
  paused.store(true, std::memory_order_relaxed);
}

AllocationCensus::Pause::~Pause() { paused.store(false, std::memory_order_relaxed); }

std::int64_t AllocationCensus::heapBlocksMade() const { return heap.made.load(std::memory_order_relaxed); }
std::int64_t AllocationCensus::heapBlocks() const { return heap.blocks.load(std::memory_order_relaxed); }
std::int64_t AllocationCensus::heapBytes() const { return heap.bytes.load(std::memory_order_relaxed); }
std::int64_t AllocationCensus::bulletBlocks() const { return bullet.blocks.load(std::memory_order_relaxed); }

}  // namespace whirl::testing

// Every form of the replaceable operators, so that no block of this binary skips the header (a
// sanitizer's runtime supplies the forms a program leaves out, without one).
using whirl::testing::Allocate;
using whirl::testing::AllocateAligned;
using whirl::testing::Free;
using whirl::testing::FreeAligned;

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // This form reports failure as null, so the exception from Allocate must not leave the noexcept
  // function.
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  try {
    return AllocateAligned(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
  return operator new(size, alignment, tag);
}

void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }
// The size passed in is not needed, as the header already holds it.
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, std::align_val_t alignment) noexcept { FreeAligned(block, alignment); }
void operator delete[](void* block, std::align_val_t alignment) noexcept { FreeAligned(block, alignment); }
void operator delete(void* block, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  FreeAligned(block, alignment);
}
void operator delete[](void* block, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  FreeAligned(block, alignment);
}
// The alignment still matters here: these blocks have to go to FreeAligned, because their header
// does not sit at the start of the allocation.
void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept {
  FreeAligned(block, alignment);
}
void operator delete[](void* block, std::size_t, std::align_val_t alignment) noexcept {
  FreeAligned(block, alignment);
}
