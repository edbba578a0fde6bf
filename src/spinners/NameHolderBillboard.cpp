#include "spinners/NameHolderBillboard.h"

#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace whirl {

void NameHolderBillboard::OnEnable() {
  if (const Transform* parent = transform().parent()) m_RelativeRotation = parent->localRotation();
}

void NameHolderBillboard::Update() {
  // Only the picture shows the name's turn: a headless run leaves it.
  if (m_UseRelativeRotation && RenderWorld::Of(scene()).effectsShown)
    transform().SetRotation(m_RelativeRotation);
}

}  // namespace whirl
