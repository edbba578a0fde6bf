#include "content/SpinVisual.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

void SpinVisual::Update() {
  const float step = degreesPerSecond * static_cast<float>(scene().time().deltaTime());
  // One axis: the same turn as Rotate((0, step, 0)), bit for bit, without two identity turns.
  Transform& t = transform();
  t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(step), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace whirl
