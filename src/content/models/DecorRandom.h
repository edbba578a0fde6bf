// A small generator with a fixed seed for scattering decorations: the same seed gives the same
// scenery on every machine and every run. It is not the game's generator, which draws the
// match's randomness; scenery must not use up the game's draws.
#pragma once

#include <cstdint>

namespace whirl {

class DecorRandom {
 public:
  explicit DecorRandom(std::uint64_t seed) : state_(seed) {}

  /// Uniform in [0, 1).
  float Next() {
    // splitmix64: fixed arithmetic, so no library's distribution can change the sequence.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
  }
  /// Uniform in [low, high).
  float Range(float low, float high) { return low + (high - low) * Next(); }

 private:
  std::uint64_t state_;
};

}  // namespace whirl
