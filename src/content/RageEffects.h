// The effect templates of rage mode: the burst when a spinner's rage starts and the fire trail it
// carries while raging. Both carry a RageParticle, as the spinner expects.
#pragma once

#include "platform/scene/Prefab.h"

namespace whirl {

/// A one-off ring of flames; it removes itself once they have burnt out.
Prefab MakeRageNukePrefab();
/// Flames left behind a moving spinner, looping until the spinner stops them; made once per
/// spinner and kept.
Prefab MakeRageFireTrailPrefab();

}  // namespace whirl
