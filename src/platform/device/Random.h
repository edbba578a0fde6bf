// The one seeded random generator of a run: the game owns it and every draw goes through it, so
// that the same seed gives the same match on every build and platform. Only arithmetic that the
// C++ standard pins down bit for bit is used (std::mt19937 and our own mappings; the standard
// distributions differ from one library to the next).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace whirl {

class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u);

  /// Starts the sequence of `seed` over.
  void SetSeed(std::uint32_t seed);
  std::uint32_t seed() const { return seed_; }
  /// The generator's whole state as text (a few KiB of numbers), so that a replay can take the
  /// sequence up where a match began.
  std::string State() const;
  /// Takes up a state that State() wrote; false (and the generator unchanged) for any other text.
  bool SetState(std::string_view state);
  /// Longest text State() writes.
  static constexpr std::size_t maxStateLength = 8192;
  /// A seed from the machine's entropy, for runs without --seed (log it so a run can be replayed).
  static std::uint32_t FreshSeed();

  /// Uniform in [a, b): b is never drawn. When a >= b, returns a and draws nothing.
  int Range(int a, int b);
  /// Uniform in [a, b], both ends included (also when a > b: the result lies between them).
  float Range(float a, float b);
  /// Uniform in [0, 1], both ends included.
  float Value();
  /// Uniform in [0, n). `n` must be positive; otherwise 0, drawing nothing.
  int Index(int n);

 private:
  /// Uniform in [0, span) with no modulo bias; span in [1, 2^32].
  std::uint32_t Below(std::uint64_t span);

  std::uint32_t seed_;
  std::mt19937 engine_;
};

}  // namespace whirl
