// A ribbon behind a moving object (a spinner's streak): points sampled from the object's world
// position as it moves, each living `time` seconds of game time, drawn as a camera-facing strip
// that narrows from `startWidth` to `endWidth` and fades toward its old end. The points sit in a
// fixed ring, so a trail never allocates; past `maxPoints` the oldest go first.
#pragma once

#include <array>
#include <cstddef>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/time/Time.h"

namespace whirl {

class RenderWorld;

class TrailRenderer : public Component {
 public:
  /// The ring's size: 0.5 s of points at 120 frames a second with room to spare.
  static constexpr int maxPoints = 128;

  struct Point {
    glm::vec3 position{0.0f};
    /// Game time it was recorded at.
    Micros bornAt = 0;
  };

  /// Seconds of game time a point lives; 0 or less keeps none.
  float time = 0.5f;
  /// Width in metres at the newest point and at a point about to expire.
  float startWidth = 0.6f;
  float endWidth = 0.0f;
  /// How far (metres) the object must move from the newest point before another is recorded.
  float minVertexDistance = 0.1f;
  /// Its colour ("_Color", alpha included) and main texture tint the ribbon; the shader is the GL
  /// layer's effect shader whatever this names.
  Material material{"unlit"};
  /// While false, no points are recorded and the ribbon shrinks away as its points age.
  bool emitting = true;

  /// Drops every point; the ribbon starts again from where the object is next sampled.
  void Clear() { count_ = 0; }

  int pointCount() const { return count_; }
  /// Point `i`, 0 the oldest (i below pointCount()).
  const Point& point(int i) const;
  /// Seconds since point `i` was recorded, in game time.
  float AgeOf(int i) const;
  /// Width in metres of a point that is `age` seconds old.
  float WidthAt(float age) const;

 protected:
  /// Starts from nothing, so that a trail shown again does not bridge the gap it was hidden over.
  void OnEnable() override;
  /// Drops expired points, then records the object's world position if it moved far enough.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RenderWorld* world_ = nullptr;  // set when enabled
  std::array<Point, maxPoints> ring_{};
  int first_ = 0;  // the oldest point's slot
  int count_ = 0;
};

}  // namespace whirl
