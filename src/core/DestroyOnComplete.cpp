/*
 * Hands the component's own object to its scene for destruction.
 */
#include "core/DestroyOnComplete.h"

#include "platform/scene/Scene.h"

namespace whirl {

void DestroyOnComplete::OnComplete() { scene().Destroy(gameObject()); }

}  // namespace whirl
