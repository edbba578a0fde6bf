#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace whirl {
}  // namespace whirl
