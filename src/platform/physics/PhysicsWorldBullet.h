// Inside PhysicsWorld: the Bullet objects of one world and the scratch space its step and
// queries reuse, so that a step in steady state allocates nothing. Not for game code.
#pragma once

#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCylinderContacts.h"

namespace whirl {

// Pairs meet when their layers do and at least one side can move: resting kinematic bodies
// never pay for contacts with the floor under them.
struct LayerFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    return !(objectA->isStaticOrKinematicObject() && objectB->isStaticOrKinematicObject());
  }
};

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration;
  SphereCylinderContacts sphereCylinder;  // outlives the dispatcher's pairs
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  LayerFilter filter;

  btAlignedObjectArray<const btDbvtNode*> stack;  // broadphase walks
  std::vector<Collider::Overlap> inside;          // a zone's overlaps found this step
};

// A new touching pair found in the step, copied out of Bullet's manifold before dispatch.
struct PhysicsWorld::ContactEvent {
  Collider* a;
  std::uint32_t idA;
  Collider* b;
  std::uint32_t idB;
  glm::vec3 relativeVelocity;  // a's velocity minus b's
  int count;
  ContactPoint points[Collision::maxContacts];  // normals point from b toward a
};

struct PhysicsWorld::TriggerEvent {
  Collider* zone;
  std::uint32_t zoneId;
  Collider* other;
  std::uint32_t otherId;
  bool enter;
};

// Which of the broadphase's two trees to walk. Bodies that never sleep get their bounds refreshed
// every step and stay in the moving tree; objects left alone for a few steps (statics, bodies
// asleep) move to the resting tree.
enum class ProxyTrees { Moving, All };

// Calls `visit(object)` for each collision object whose broadphase box meets [min, max].
template <class Visit>
void ForEachProxyIn(btDbvtBroadphase& broadphase, btAlignedObjectArray<const btDbvtNode*>& stack,
                    ProxyTrees trees, const btVector3& min, const btVector3& max, Visit&& visit) {
  struct Collect : btDbvt::ICollide {
    Visit& visit;
    explicit Collect(Visit& v) : visit(v) {}
    void Process(const btDbvtNode* leaf) override {
      const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
      visit(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
  } collect(visit);
  const btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
  broadphase.m_sets[0].collideTVNoStackAlloc(broadphase.m_sets[0].m_root, volume, stack, collect);
  if (trees == ProxyTrees::All)
    broadphase.m_sets[1].collideTVNoStackAlloc(broadphase.m_sets[1].m_root, volume, stack, collect);
}

}  // namespace whirl
