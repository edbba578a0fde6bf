/*
 * Checks when a cache keyed by shared data makes, reuses and frees its copies, with plain counters
 * in place of GL calls. Uploader links a copy to a Counts and adds an upload; FreeCopy adds a free
 * through that same link, so the Counts must outlive the cache.
 */
#include "platform/render/gl/GlCache.h"

#include <memory>

#include <gtest/gtest.h>

namespace whirl {
namespace {

struct Data {
  unsigned long long version() const { return edits; }
  unsigned long long edits = 0;
};

// Stands in for GL objects: counts what was made and what was freed.
struct Counts {
  int uploads = 0;
  int frees = 0;
};
struct Copy {
  Counts* counts = nullptr;
};
struct FreeCopy {
  void operator()(Copy& copy) const { ++copy.counts->frees; }
};
using Cache = GlCache<Data, Copy, FreeCopy>;

struct Uploader {
  Counts& counts;
  void operator()(const Data&, Copy& copy) const {
    copy.counts = &counts;
    ++counts.uploads;
  }
};

TEST(GlCache, UploadsOnceThenAgainOnlyWhenTheDataChanges) {
  Counts counts;
  Cache cache;
  const auto data = std::make_shared<Data>();
  cache.Get(data, Uploader{counts});
  cache.Get(data, Uploader{counts});
  EXPECT_EQ(counts.uploads, 1);
  data->edits = 1;
  cache.Get(data, Uploader{counts});
  EXPECT_EQ(counts.uploads, 2);
  EXPECT_EQ(cache.size(), 1u);
}

TEST(GlCache, NewDataAtADeadOnesAddressIsUploadedAfresh) {
  Counts counts;
  Cache cache;
  Data slot;  // both owners point here, as when freed memory is reused
  // The aliasing constructor shares ownership of a throwaway int but points at slot. Resetting
  // first therefore ends its ownership while address and version stay the same, leaving the
  // expired owner as the only sign of new data.
  auto first = std::shared_ptr<const Data>(std::make_shared<int>(), &slot);
  cache.Get(first, Uploader{counts});
  first.reset();
  const auto second = std::shared_ptr<const Data>(std::make_shared<int>(), &slot);
  cache.Get(second, Uploader{counts});
  EXPECT_EQ(counts.uploads, 2);
  EXPECT_EQ(cache.size(), 1u);
}

TEST(GlCache, CollectFreesTheCopiesOfDeadDataAndTheCacheFreesTheRestWhenItGoes) {
  Counts counts;
  const auto kept = std::make_shared<Data>();
  {
    // The inner block destroys the cache before the last check: one free from Collect plus one for
    // kept makes 2.
    Cache cache;
    auto dropped = std::make_shared<Data>();
    cache.Get(kept, Uploader{counts});
    cache.Get(dropped, Uploader{counts});
    dropped.reset();
    cache.Collect();
    EXPECT_EQ(counts.frees, 1);
    EXPECT_EQ(cache.size(), 1u);
  }
  EXPECT_EQ(counts.frees, 2);
}

}  // namespace
}  // namespace whirl
