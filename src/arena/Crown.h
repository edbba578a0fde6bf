// The pickup of Crown mode: the first spinner to touch it becomes the King and wears it, hunted by
// every computer spinner, until it breaks; then the crown falls and waits for the next touch.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class GameObject;
class Spinner;

class Crown : public Component {
 public:
  /// The crown that became active last; null when none is.
  static inline Crown* current = nullptr;

  /// The HUD shows the King's name.
  void ChangeKingName();
  /// `broken` has just broken: when it is the King, the crown drops where it stood on the floor,
  /// or, when it fell off, comes back to the arena's centre `returnDelay` seconds later; either
  /// way the next spinner to touch it is King, and every computer spinner in play goes for it.
  void FallFrom(Spinner& broken);

  /// True while a spinner wears the crown.
  bool hasOwner = false;
  Ref<Spinner> king;
  /// The crown model (set with the template).
  GameObject* crown = nullptr;
  /// The marker shown while the crown waits on the floor (set with the template).
  GameObject* indicator = nullptr;
  /// Seconds a crown that fell off with its King stays out of play (set with the template).
  double returnDelay = 1.0;

 protected:
  void OnEnable() override { current = this; }
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  /// The crown lies at `at` (world), shown and waiting, or hidden and out of reach.
  void Lie(const glm::vec3& at, bool shown);
  /// Shows the hidden crown where it lies once `seconds` have passed.
  Routine ReturnAfter(double seconds);
};

}  // namespace whirl
