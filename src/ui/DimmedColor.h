// The dimmed look of a control that cannot be used now (a locked switch, a price out of reach).
#pragma once

#include <glm/glm.hpp>

namespace whirl {

class GameObject;

/// The colour of the image two levels above `control` (its button's face), so that the control
/// fades into it; white when there is none.
glm::vec4 DimmedColor(const GameObject& control);

}  // namespace whirl
