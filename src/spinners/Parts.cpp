#include "spinners/Parts.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

void Parts::Awake() {
  // Pieces of one model start inside one another: left to meet, the solver would spend the
  // flight pushing them apart, most of what a break costs the physics.
  if (PhysicsWorld* world = scene().GetSystem<PhysicsWorld>(); world && world->LayersCollide(layer, layer))
    world->SetLayerCollision(layer, layer, false);
  if (BoxCollider* box = gameObject().GetComponent<BoxCollider>()) box->SetLayer(layer);
  if (Rigidbody* body = gameObject().GetComponent<Rigidbody>()) body->SetSleepsAtRest(true);
}

void Parts::DestroyParts() { scene().Destroy(gameObject(), lifetime); }

}  // namespace whirl
