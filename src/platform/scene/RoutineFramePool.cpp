#include "platform/scene/RoutineFramePool.h"

#include <array>
#include <atomic>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define WHIRL_POOL_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WHIRL_POOL_POISONS 1
#endif
#endif
#ifdef WHIRL_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace whirl {

namespace {

constexpr std::size_t granule = 64;
constexpr std::size_t classCount = RoutineFramePool::largestPooled / granule;

struct FreeBlock {
  FreeBlock* next;
};
// The part of a kept block that holds its link, rounded up to the sanitizer's granularity.
constexpr std::size_t linkRoom = 16;

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / granule; }
std::size_t BlockSize(std::size_t sizeClass) { return (sizeClass + 1) * granule; }

// Under the address sanitizer a kept block is poisoned past its link, so that a routine touching
// a finished frame is still caught although the memory never went back to the heap.
void Poison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t sizeClass) {
#ifdef WHIRL_POOL_POISONS
  ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + linkRoom, BlockSize(sizeClass) - linkRoom);
#endif
}
void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] std::size_t sizeClass) {
#ifdef WHIRL_POOL_POISONS
  ASAN_UNPOISON_MEMORY_REGION(block, BlockSize(sizeClass));
#endif
}

// Set once the pool is gone at exit: frames freed by later static destructors go to the heap.
constinit std::atomic<bool> poolGone{false};

class Pool {
 public:
  Pool() = default;
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  ~Pool() {
    Trim();
    poolGone.store(true);
  }

  void* Take(std::size_t sizeClass) {
    {
      const std::lock_guard lock(mutex_);
      if (FreeBlock* block = heads_[sizeClass]) {
        heads_[sizeClass] = block->next;
        --cached_;
        Unpoison(block, sizeClass);
        return block;
      }
      ++fromHeap_;
    }
    return ::operator new(BlockSize(sizeClass));
  }

  void Give(void* frame, std::size_t sizeClass) noexcept {
    const std::lock_guard lock(mutex_);
    heads_[sizeClass] = new (frame) FreeBlock{heads_[sizeClass]};
    ++cached_;
    Poison(frame, sizeClass);
  }

  void Trim() noexcept {
    std::array<FreeBlock*, classCount> taken{};
    {
      const std::lock_guard lock(mutex_);
      taken.swap(heads_);
      cached_ = 0;
    }
    for (std::size_t sizeClass = 0; sizeClass < classCount; ++sizeClass)
      for (FreeBlock* block = taken[sizeClass]; block;) {
        FreeBlock* next = block->next;
        Unpoison(block, sizeClass);
        ::operator delete(block);
        block = next;
      }
  }

  std::size_t cached() {
    const std::lock_guard lock(mutex_);
    return cached_;
  }
  std::size_t fromHeap() {
    const std::lock_guard lock(mutex_);
    return fromHeap_;
  }

 private:
  std::mutex mutex_;
  std::array<FreeBlock*, classCount> heads_{};
  std::size_t cached_ = 0;
  std::size_t fromHeap_ = 0;
};

Pool& Instance() {
  static Pool pool;
  return pool;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
  if (size > largestPooled || poolGone.load()) return ::operator new(size);
  return Instance().Take(ClassOf(size));
}

void RoutineFramePool::Free(void* frame, std::size_t size) noexcept {
  if (!frame) return;
  if (size > largestPooled || poolGone.load()) return ::operator delete(frame);
  Instance().Give(frame, ClassOf(size));
}

void RoutineFramePool::Trim() noexcept {
  if (!poolGone.load()) Instance().Trim();
}

std::size_t RoutineFramePool::cachedBlocks() { return poolGone.load() ? 0 : Instance().cached(); }

std::size_t RoutineFramePool::heapBlocks() { return poolGone.load() ? 0 : Instance().fromHeap(); }

}  // namespace whirl
