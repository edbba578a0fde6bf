/*
 * Reapplies to the label, each update, a rotation copied from its parent on enabling.
 */
#include "spinners/NameHolderBillboard.h"

#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace whirl {

void NameHolderBillboard::OnEnable() {
  if (const Transform* parent = transform().parent()) m_RelativeRotation = parent->localRotation();
  // Read once per enabling; later changes to the flag go unnoticed until then.
  shown_ = RenderWorld::Of(scene()).effectsShown;
}

void NameHolderBillboard::Update() {
  if (m_UseRelativeRotation && shown_) transform().SetRotation(m_RelativeRotation);
}

}  // namespace whirl
