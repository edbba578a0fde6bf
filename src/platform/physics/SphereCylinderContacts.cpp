/*
 * Replaces Bullet's contact test for sphere-cylinder pairs with a closed-form one. The dispatcher
 * asks a registered create function for an algorithm, which holds the pair's contact manifold
 * until it is destroyed. Each run moves the sphere's centre into the cylinder's frame, finds the
 * nearest surface point there and reports at most one contact. A flag set on the create function
 * and copied into the algorithm says which side of the pair is the cylinder.
 */
#include "platform/physics/SphereCylinderContacts.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace whirl {
namespace {

// The nearest point of a solid cylinder (`up` its axis, `radius` and `halfHeight` its size, in its
// own frame) to `p`, with the outward normal there; the distance is negative when `p` is inside.
struct Nearest {
  btVector3 point, normal;
  btScalar distance;
};

// Clamps an outside point to the solid, and sends an inside one out through the nearest face. With
// radius 5, half height 1 and up = 1, p = (3, 1.4, 0) gives point (3, 1, 0), normal +Y and
// distance 0.4; p = (3, 0.8, 0) lies 0.2 under the top and gives -0.2.
Nearest NearestOnCylinder(const btVector3& p, int up, btScalar radius, btScalar halfHeight) {
  const int a = (up + 1) % 3, b = (up + 2) % 3;
  const btScalar r2 = p[a] * p[a] + p[b] * p[b];
  const btScalar r = std::sqrt(r2);
  const bool withinRadius = r <= radius;
  const bool withinHeight = std::abs(p[up]) <= halfHeight;
  Nearest n{p, btVector3(0, 0, 0), 0};
  if (!(withinRadius && withinHeight)) {
    if (!withinRadius) {
      n.point[a] = p[a] * (radius / r);
      n.point[b] = p[b] * (radius / r);
    }
    n.point[up] = std::clamp(p[up], -halfHeight, halfHeight);
    const btVector3 out = p - n.point;
    n.distance = out.length();
    // A point on the surface, give or take rounding, leaves no length to divide by, so it takes
    // its normal from the inside case.
    if (n.distance > SIMD_EPSILON) {
      n.normal = out / n.distance;
      return n;
    }
  }
  // Inside (or on the surface): out through the nearest of the side, the top and the bottom.
  const btScalar toSide = radius - r, toTop = halfHeight - p[up], toBottom = halfHeight + p[up];
  n.point = p;
  // On the axis there is no radial direction, so a centre there leaves through a cap even when the
  // side is nearer.
  if (toSide <= toTop && toSide <= toBottom && r > SIMD_EPSILON) {
    n.normal[a] = p[a] / r;
    n.normal[b] = p[b] / r;
    n.point[a] = n.normal[a] * radius;
    n.point[b] = n.normal[b] * radius;
    n.distance = -toSide;
  } else if (toTop <= toBottom) {
    n.normal[up] = 1;
    n.point[up] = halfHeight;
    n.distance = -toTop;
  } else {
    n.normal[up] = -1;
    n.point[up] = -halfHeight;
    n.distance = -toBottom;
  }
  return n;
}

class SphereCylinderAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  SphereCylinderAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                          const btCollisionObjectWrapper* b, bool cylinderFirst)
      : btActivatingCollisionAlgorithm(info, a, b), cylinderFirst_(cylinderFirst) {
    const btCollisionObject* sphere = (cylinderFirst ? b : a)->getCollisionObject();
    const btCollisionObject* cylinder = (cylinderFirst ? a : b)->getCollisionObject();
    // A pair that must not collide gets no manifold, which is why the other methods test for null.
    if (m_dispatcher->needsCollision(sphere, cylinder))
      manifold_ = m_dispatcher->getNewManifold(sphere, cylinder);
  }
  ~SphereCylinderAlgorithm() override {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo&, btManifoldResult* result) override {
    if (!manifold_) return;
    const btCollisionObjectWrapper* sphereSide = cylinderFirst_ ? b : a;
    const btCollisionObjectWrapper* cylinderSide = cylinderFirst_ ? a : b;
    const auto& sphere = static_cast<const btSphereShape&>(*sphereSide->getCollisionShape());
    const auto& cylinder = static_cast<const btCylinderShape&>(*cylinderSide->getCollisionShape());
    // addContactPoint writes into this manifold, so it has to be set first.
    result->setPersistentManifold(manifold_);
    const btTransform& pose = cylinderSide->getWorldTransform();
    const int up = cylinder.getUpAxis();
    const Nearest n = NearestOnCylinder(pose.invXform(sphereSide->getWorldTransform().getOrigin()), up,
                                        cylinder.getRadius(), cylinder.getHalfExtentsWithMargin()[up]);
    // Negative on overlap: distance 0.4 and sphere radius 0.5 give -0.1. Small gaps up to the
    // breaking threshold are still reported, with a positive depth.
    const btScalar depth = n.distance - sphere.getRadius();
    // Normal and point on the cylinder, which is the manifold's second body whichever way the
    // pair came in.
    if (depth <= manifold_->getContactBreakingThreshold())
      result->addContactPoint(pose.getBasis() * n.normal, pose * n.point, depth);
    // Points from earlier runs stay in the manifold; refreshing moves them with the bodies and
    // drops those that have come apart.
    if (manifold_->getNumContacts()) result->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    // A fraction of the step: 1 means this pair never cuts a motion short.
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
  bool cylinderFirst_;
};

}  // namespace

SphereCylinderContacts::SphereCylinderContacts() { cylinderFirst_.m_swapped = true; }

void SphereCylinderContacts::Register(btCollisionDispatcher& dispatcher) {
  // The lookup depends on the order of the two types, so both are entered. The dispatcher keeps
  // these addresses, so this object must not move.
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, &sphereFirst_);
  dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &cylinderFirst_);
}

btCollisionAlgorithm* SphereCylinderContacts::Create::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereCylinderAlgorithm));
  // The memory belongs to the dispatcher: the algorithm is destroyed in place and its memory
  // handed back there, never deleted.
  return new (memory) SphereCylinderAlgorithm(info, a, b, m_swapped);
}

}  // namespace whirl
