// The effect templates of rage mode: the burst when a spinner's rage starts and the fire trail it
// carries while raging. Both carry a RageParticle, as the spinner expects.
#pragma once

#include <memory>

#include "platform/scene/Prefab.h"

namespace whirl {

class Texture;

/// A ring of flames drawn with `sprite`; the spinner keeps it and plays it again at each rage.
Prefab MakeRageNukePrefab(std::shared_ptr<const Texture> sprite);
/// Flames left behind a moving spinner, looping until the spinner stops them; made once per
/// spinner and kept.
Prefab MakeRageFireTrailPrefab(std::shared_ptr<const Texture> sprite);

}  // namespace whirl
