// GPU copies of shared render data (meshes, textures), keyed by the data's address. Each entry
// keeps a weak reference, so new data that reuses a dead one's address is never taken for it;
// `Free` (a function object) releases a copy's GL objects when Collect or the destructor drops it.
// The entries live in room made with the cache, and the room of dropped ones is used again, so
// data first drawn during play (a model's pieces at its first break) costs no heap allocation.
#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <unordered_map>

namespace whirl {

template <class Source, class Copy, class Free>
class GlCache {
 public:
  /// Entries that fit in the room made with the cache; past them the cache takes more from the heap.
  static constexpr std::size_t room = 512;

  GlCache() { entries_.reserve(room); }
  ~GlCache() {
    for (auto& [source, entry] : entries_) Free{}(entry.copy);
  }
  GlCache(const GlCache&) = delete;
  GlCache& operator=(const GlCache&) = delete;

  /// The copy of `source` (not null). `upload(source, copy)` makes it or makes it again when the
  /// source is new here, is other data at a dead one's address, or its version() moved.
  template <class Upload>
  Copy& Get(const std::shared_ptr<const Source>& source, Upload&& upload) {
    auto [found, added] = entries_.try_emplace(source.get());
    Entry& entry = found->second;
    if (added || entry.owner.lock() != source || entry.version != source->version()) {
      entry.owner = source;
      entry.version = source->version();
      upload(*source, entry.copy);
    }
    return entry.copy;
  }

  /// Frees the copies of data that has been destroyed.
  void Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.owner.expired()) {
        Free{}(it->second.copy);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Source> owner;
    unsigned long long version = 0;
    Copy copy{};
  };

  // Declared in this order so that the map goes before the pool, and the pool before its room.
  std::pmr::monotonic_buffer_resource room_{room * (sizeof(Entry) + 8 * sizeof(void*))};
  std::pmr::unsynchronized_pool_resource pool_{&room_};
  std::pmr::unordered_map<const Source*, Entry> entries_{&pool_};
};

}  // namespace whirl
