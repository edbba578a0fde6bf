/*
 * Writes the rotation recorded on enabling back to the label each frame, replacing the turn
 * inherited from its parent.
 */
#include "spinners/NameHolderBillboard.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace whirl {

void NameHolderBillboard::OnEnable() {
  if (const Transform* parent = transform().parent()) m_RelativeRotation = parent->localRotation();
}

void NameHolderBillboard::Update() {
  if (m_UseRelativeRotation) transform().SetRotation(m_RelativeRotation);
}

}  // namespace whirl
