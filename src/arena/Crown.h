// The pickup of Crown mode: the first spinner to touch it becomes the King, wears it for the rest
// of the match and is hunted by every computer spinner.
#pragma once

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

  /// False until a spinner takes the crown; never cleared afterwards.
  bool hasOwner = false;
  Ref<Spinner> king;
  /// The crown model (set with the template).
  GameObject* crown = nullptr;
  /// The marker shown while the crown waits on the floor (set with the template).
  GameObject* indicator = nullptr;

 protected:
  void OnEnable() override { current = this; }
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace whirl
