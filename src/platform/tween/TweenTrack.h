// What a tween moves: a value through a getter and a setter, or a transform's local rotation for
// a punch. A tween record holds one track; the tween system drives it through Begin and Write.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <variant>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace whirl {

class Transform;

/// The value types a tween can drive through a getter and a setter.
template <class V>
inline constexpr bool isTweenValue =
    std::is_same_v<V, float> || std::is_same_v<V, int> || std::is_same_v<V, glm::vec2> ||
    std::is_same_v<V, glm::vec3> || std::is_same_v<V, glm::vec4>;

/// An integer between two whole numbers shows the one nearer `anchor` (the start of the leg), so a
/// count-down from 3 shows 3 for its whole first second. Values within a hair of a whole number
/// count as that number, so that float noise in the curve cannot hold the old value past its time.
int RoundToward(double value, int anchor);

template <class V>
struct ValueTrack {
  std::function<V()> get;
  std::function<void(const V&)> set;
  V end{};   // as given: an offset from the start value when the tween is relative
  V from{};  // read when the delay ends
  V to{};

  void Begin(bool relative) {
    from = get();
    to = relative ? from + end : end;
  }

  /// Writes the value `eased` of the way from `from` to `to` (both ends exact). `backward` says
  /// the leg runs from `to` back to `from`, which is where an integer rounds toward.
  void Write(double eased, bool backward) {
    if (eased == 0.0) return set(from);
    if (eased == 1.0) return set(to);
    if constexpr (std::is_same_v<V, int>) {
      const double value = static_cast<double>(from) + (static_cast<double>(to) - from) * eased;
      set(RoundToward(value, backward ? to : from));
    } else {
      set(from + (to - from) * static_cast<float>(eased));
    }
  }
};

/// Shakes a transform's local rotation about the rotation it had when the delay ended: out toward
/// `punch` (degrees about the local axes), swinging back and forth `vibrato` times with a fading
/// swing, and exactly back at the start when it ends. `elasticity` in [0, 1] scales the swings
/// to the far side of the start (0: it never passes the start).
struct PunchTrack {
  Transform* transform = nullptr;  // guarded by the tween's target, which is its object
  glm::vec3 punch{0.0f};
  int vibrato = 10;
  float elasticity = 1.0f;
  glm::quat start{1.0f, 0.0f, 0.0f, 0.0f};

  void Begin(bool relative);
  void Write(double eased, bool backward);
};

using TweenTrack = std::variant<std::monostate, ValueTrack<float>, ValueTrack<int>, ValueTrack<glm::vec2>,
                                ValueTrack<glm::vec3>, ValueTrack<glm::vec4>, PunchTrack>;

}  // namespace whirl
