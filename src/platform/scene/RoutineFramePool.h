// Recycles the memory of routine frames, so that routines started per bump or per contact cost no
// heap allocation once the game has warmed up. Frames up to `largestPooled` bytes come from free
// lists of fixed-size blocks, one per 64-byte size class; larger frames go to the heap as they are.
#pragma once

#include <cstddef>

namespace whirl {

class RoutineFramePool {
 public:
  /// Frames up to this size are pooled.
  static constexpr std::size_t largestPooled = 1024;

  /// Memory for a frame of `size` bytes, aligned for any type (as operator new gives). Safe from
  /// any thread; throws std::bad_alloc when the heap is exhausted.
  static void* Allocate(std::size_t size);
  /// Takes back a frame from Allocate with the same `size`, keeping its block for reuse.
  static void Free(void* frame, std::size_t size) noexcept;
  /// Hands every kept block back to the heap; frames in use stay valid and return to the pool
  /// when freed. Tests call it for a clean start; the blocks are also returned at exit.
  static void Trim() noexcept;

  /// Blocks kept for reuse now.
  static std::size_t cachedBlocks();
  /// Blocks the pool has taken from the heap since the program started (never reset, so that a
  /// test reads the difference across what it does).
  static std::size_t heapBlocks();
};

}  // namespace whirl
