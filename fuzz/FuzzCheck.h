// What a fuzz target does when a property of a loader does not hold: stop at once, so that the
// fuzzer keeps the input and the replay fails on it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define WHIRL_FUZZ_CHECK(condition)                                                      \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
