// The synthesizer's own seeded source of noise (xorshift32): the same seed gives the same noise
// on every build, and drawing from it never moves the game's random sequence.
#pragma once

#include <cstdint>

namespace whirl {

class NoiseGenerator {
 public:
  /// Seed 0 would stay 0 for ever; it is taken as 1.
  explicit NoiseGenerator(std::uint32_t seed) : state_(seed == 0 ? 1u : seed) {}

  /// Uniform in [-1, 1).
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly.
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

}  // namespace whirl
