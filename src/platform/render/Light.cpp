/*
 * Takes a light's direction from its transform and keeps the scene's RenderWorld told when it is
 * enabled or disabled.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderWorld.h"
#include "platform/scene/Transform.h"

namespace whirl {

glm::vec3 Light::direction() const { return glm::normalize(transform().forward()); }

void Light::OnEnable() { RenderWorld::Of(scene()).Add(*this); }
void Light::OnDisable() { RenderWorld::Of(scene()).Remove(*this); }

}  // namespace whirl
