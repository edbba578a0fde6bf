#include "spinners/Parts.h"

#include "platform/scene/Scene.h"

namespace whirl {

void Parts::DestroyParts() { scene().Destroy(gameObject(), lifetime); }

}  // namespace whirl
