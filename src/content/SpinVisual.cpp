#include "content/SpinVisual.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

void SpinVisual::Update() {
  const float step = degreesPerSecond * static_cast<float>(scene().time().deltaTime());
  transform().Rotate(glm::vec3(0.0f, step, 0.0f));
}

}  // namespace whirl
