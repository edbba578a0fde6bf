// The look of King of the Hill's zone: a see-through disc inside a bright rim that breathes
// gently, both tinted by who stands in it (one spinner: its colour, the disc stronger; several:
// the contest colour, breathing fast; nobody: a faint neutral gold), and a ring that runs out over
// the rim at each award that scored. It only recolours and scales its own meshes, so the match
// plays the same with it or without it.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class Hill;
class MeshRenderer;
class Spinner;

class HillLook : public Component {
 public:
  /// Set with the scene; any may be missing.
  Ref<Hill> hill;
  MeshRenderer* fill = nullptr;
  MeshRenderer* rim = nullptr;
  MeshRenderer* pulse = nullptr;

  glm::vec4 neutral{1.0f, 0.84f, 0.25f, 1.0f};
  glm::vec4 contest{1.0f, 0.55f, 0.1f, 1.0f};
  /// The disc's opacity over the floor, with nobody in the zone and with someone.
  float emptyAlpha = 0.2f;
  float heldAlpha = 0.45f;
  /// Seconds of one breath of the rim, held or empty and contested.
  float breath = 1.6f;
  float contestBreath = 0.5f;
  /// Seconds of the ring's run after a score, and how far past the rim it runs (a share of the
  /// hill's radius).
  float pulseLength = 0.6f;
  float pulseGrowth = 0.3f;

  /// The tint the zone goes to now (its alpha the disc's opacity), by who stands in it.
  glm::vec4 Goal() const;
  /// The tint shown, which follows the goal over a few frames.
  const glm::vec4& tint() const { return tint_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  /// The first spinner standing in the zone, and whether another one does.
  const Spinner* FirstHolder(bool& more) const;
  /// How many spinners stand in the zone, each counted once: 0, 1 or 2 for several.
  int Holders() const;

  glm::vec4 tint_{1.0f};
  /// Where the rim is in its breath, 0 to 1.
  double phase_ = 0.0;
  int seenTicks_ = 0;
  /// Game seconds since the last score; past pulseLength, no ring runs.
  double sinceScore_ = 1e9;
};

}  // namespace whirl
