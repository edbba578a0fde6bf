/*
 * Switches its own object off as soon as it starts.
 */
#include "core/deactivate.h"

#include "platform/scene/GameObject.h"

namespace whirl {

void deactivate::Start() { gameObject().SetActive(false); }

}  // namespace whirl
