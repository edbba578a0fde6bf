// The scoring zone of King of the Hill: every 3 s each spinner inside it gains a point of
// experience.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/time/Time.h"

namespace whirl {

class Spinner;
class Transform;

class Hill : public Component {
 public:
  /// The hill that became active last; null when none is.
  static inline Hill* current = nullptr;

  /// One point for every entry of onTopSpinners, in order.
  void UpdateSpinnersExp();

  /// The summit: what clumsy computer spinners steer toward (set with the scene).
  Ref<Transform> top;
  /// Spinners inside the zone in order of entry; one that entered twice without leaving is here
  /// twice. Destroyed ones go at the next award or entry.
  std::vector<Ref<Spinner>> onTopSpinners;
  /// Seconds between awards.
  double awardInterval = 3.0;

  /// Awards that gave at least one spinner a point since the hill was made: what its look pulses
  /// at.
  int ScoringTicks() const { return scoringTicks_; }
  /// Game time (Time::now) at which the next award falls due: the awards keep their beat from
  /// the hill's start, not from a match's, so a replay takes it up with AwardIn.
  Micros nextAwardAt() const { return nextAwardAt_; }
  /// The next award `span` from now, and every awardInterval after it.
  void AwardIn(Micros span);

 protected:
  void OnEnable() override { current = this; }
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  Routine AwardEvery(double first);
  void DropDestroyed();

  int scoringTicks_ = 0;
  Micros nextAwardAt_ = 0;
  RoutineId awards_{};
};

}  // namespace whirl
