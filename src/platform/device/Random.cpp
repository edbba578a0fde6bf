#include "platform/device/Random.h"

#include <algorithm>
#include <cassert>
#include <sstream>

namespace whirl {

Random::Random(std::uint32_t seed) : seed_(seed), engine_(seed) {}

void Random::SetSeed(std::uint32_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

std::string Random::State() const {
  std::ostringstream out;
  out << engine_;
  return out.str();
}

bool Random::SetState(std::string_view state) {
  if (state.size() > maxStateLength || state.find_first_not_of("0123456789 ") != std::string_view::npos)
    return false;
  // The standard library reads any numbers into the engine; only what State() writes is safe: the
  // words of 32 bits, then the position in them.
  std::istringstream in{std::string(state)};
  std::uint64_t value = 0;
  std::size_t count = 0;
  while (in >> value) {
    const bool position = count == std::mt19937::state_size;
    if (count > std::mt19937::state_size || value > (position ? std::mt19937::state_size : 0xffffffffu))
      return false;
    ++count;
  }
  if (!in.eof() || count != std::mt19937::state_size + 1) return false;
  std::istringstream again{std::string(state)};
  std::mt19937 engine;
  again >> engine;
  if (again.fail()) return false;
  engine_ = engine;
  return true;
}

std::uint32_t Random::FreshSeed() {
  std::random_device device;
  return static_cast<std::uint32_t>(device());
}

std::uint32_t Random::Below(std::uint64_t span) {
  // Reject the top values that would make the low residues more likely than the high ones.
  constexpr std::uint64_t outcomes = std::uint64_t{1} << 32;
  const std::uint64_t limit = outcomes - outcomes % span;
  std::uint64_t draw;
  do {
    draw = static_cast<std::uint32_t>(engine_());
  } while (draw >= limit);
  return static_cast<std::uint32_t>(draw % span);
}

int Random::Range(int a, int b) {
  if (a >= b) return a;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(static_cast<std::int64_t>(a) + Below(span));
}

float Random::Value() {
  // 2^24 evenly spaced values, as many as a float holds exactly in [0, 1]; an exact division so
  // that the top one is exactly 1.
  constexpr std::uint32_t top = (1u << 24) - 1;
  const std::uint32_t bits = static_cast<std::uint32_t>(engine_()) >> 8;
  return static_cast<float>(bits) / static_cast<float>(top);
}

float Random::Range(float a, float b) {
  const float t = Value();
  // This form gives a at t = 0 and b at t = 1 exactly; rounding between may step one unit past an
  // end, which the clamp takes back.
  const float value = a * (1.0f - t) + b * t;
  return std::clamp(value, std::min(a, b), std::max(a, b));
}

int Random::Index(int n) {
  assert(n > 0 && "Random::Index needs a positive count");
  if (n <= 0) return 0;
  return static_cast<int>(Below(static_cast<std::uint64_t>(n)));
}

}  // namespace whirl
