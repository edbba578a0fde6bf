// The effect templates of the match: the "+n" popup a spinner shows when it gains experience, and
// the confetti over a winner.
#pragma once

#include <memory>

#include "platform/scene/Prefab.h"

namespace whirl {

class Texture;

/// A rising "+1" text for the in-game canvas; it removes itself.
Prefab MakePlusOnePrefab();
/// A burst of confetti drawn with `sprite`, over the end card's dim; it removes itself when it has
/// fallen.
Prefab MakeConfettiPrefab(std::shared_ptr<const Texture> sprite);

}  // namespace whirl
