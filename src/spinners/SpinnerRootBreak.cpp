// The pieces of a broken spinner's model thrown by the break's explosion.
#include <string>

#include "common/MatchState.h"
#include "common/TweenIds.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "spinners/Parts.h"
#include "spinners/SpinnerRoot.h"

namespace whirl {

void SpinnerRoot::BreakParts(const glm::vec3& explosionPoint, float forceM) {
  if (trail) trail->SetEnabled(true);
  // Animations that came with the model move its pieces; they must not drag them back mid-flight.
  if (const Transform* owner = transform().parent())
    if (TweenSystem* tweens = scene().GetSystem<TweenSystem>())
      tweens->Kill(owner->gameObject().name + tween_id::modelSuffix);

  Transform* debris = MatchState::current ? MatchState::current->Debris() : nullptr;
  const glm::vec3 centre(explosionPoint.x, explosionPoint.y - 1.0f, explosionPoint.z);
  // The intact model is drawn as one mesh on this object; from now on each piece draws itself.
  if (MeshRenderer* whole = gameObject().GetComponent<MeshRenderer>()) whole->SetEnabled(false);
  for (GameObject* piece : parts) {
    if (MeshRenderer* look = piece ? piece->GetComponent<MeshRenderer>() : nullptr) look->SetEnabled(true);
    BoxCollider* box = piece ? piece->GetComponent<BoxCollider>() : nullptr;
    Rigidbody* body = piece ? piece->GetComponent<Rigidbody>() : nullptr;
    if (!box || !body) continue;  // it cannot fly: it stays on the frozen model
    piece->transform().SetParent(debris, true);
    // The model keeps the pieces' physics switched off until now; they fly on their own from here.
    box->SetIsTrigger(false);
    box->SetEnabled(true);
    body->SetIsKinematic(false);
    body->SetEnabled(true);
    body->AddExplosionForce(force * forceM, centre, radius, -1.0f, ForceMode::Impulse);
    if (Parts* part = piece->GetComponent<Parts>()) part->DestroyParts();
  }
  // The pieces no longer belong to the model, and they are gone 8 s from now.
  parts.clear();
}

}  // namespace whirl
