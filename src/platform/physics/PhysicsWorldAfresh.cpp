// PhysicsWorld::StartAfresh, done as the next step begins. Bullet's broadphase carries its history
// in the shape of its trees, in which objects rest, and in the order of its object, pair and
// contact lists, and the solver visits contacts in that order: without this, the same objects in
// the same places step differently after a thousand other steps, or after another match left
// other objects behind.
#include <algorithm>
#include <cassert>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldBullet.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace whirl {

namespace {

/// An object to put back: statics first, then bodies moved by code (an arena's obstacles), then
/// those physics moves, each kind in the order of registration. An obstacle shown for the next
/// match comes back where it would in a fresh game, however long before the match it was shown.
struct Placed {
  btCollisionObject* object;
  Rigidbody* body;  // null for a static
  bool gone;        // destroyed at the end of the frame
  int kind;
};

Placed PlaceOf(btCollisionObject& object, Rigidbody* body, const GameObject& owner) {
  const int kind = !body ? 0 : object.isKinematicObject() ? 1 : 2;
  return {&object, body, owner.destroyPending(), kind};
}

}  // namespace

void PhysicsWorld::Afresh() {
  afresh_ = false;
  EnterStatics();
  btDiscreteDynamicsWorld& world = bullet_->world;
  std::vector<Placed> placed;
  for (Collider* collider : colliders_)
    if (collider->role_ == Collider::Role::Static && collider->static_->getBroadphaseHandle())
      placed.push_back(PlaceOf(*collider->static_, nullptr, collider->gameObject()));
  for (Rigidbody* body : bodies_)
    if (body->bulletBody().getBroadphaseHandle())
      placed.push_back(PlaceOf(body->bulletBody(), body, body->gameObject()));
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.kind < b.kind; });

  for (const Placed& p : placed) {
    if (p.body)
      RemoveFromBroadphase(*p.body);
    else
      world.removeCollisionObject(p.object);
  }
  assert(world.getNumCollisionObjects() == 0);
  bullet_->broadphase.resetPool(&bullet_->dispatcher);
  for (const Placed& p : placed) {
    // What this frame destroyed stays out: its leaving later must not stir the fresh broadphase.
    if (p.gone) continue;
    if (p.body) {
      AddToBroadphase(*p.body);
      continue;
    }
    const Collider& collider = *static_cast<const Collider*>(p.object->getUserPointer());
    world.addCollisionObject(p.object, static_cast<int>(1u << collider.layer_),
                             static_cast<int>(layerMasks_[collider.layer_]));
    p.object->forceActivationState(ISLAND_SLEEPING);
  }
}

}  // namespace whirl
