// The mover of the drag-controlled ball prop. Only its presence is read so far: the magnetic
// field sticks pieces to a "Player" body whose parent carries it.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class BallMovement : public Component {};

}  // namespace whirl
