// Clips everything below its object to its rect, for drawing and for the pointer alike (a scroll
// view's viewport).
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class Mask final : public Component {};

}  // namespace whirl
