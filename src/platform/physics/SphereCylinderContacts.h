// Contacts between a sphere and a cylinder worked out exactly, in place of Bullet's general
// convex test (GJK, and EPA once they overlap): every spinner rests on the round floor every step,
// and that test was half of a match's physics. A world registers it on its dispatcher; the
// object must outlive the dispatcher's pairs.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace whirl {

class SphereCylinderContacts {
 public:
  SphereCylinderContacts();
  /// Sphere-cylinder pairs met after this call use the exact test.
  void Register(btCollisionDispatcher& dispatcher);

 private:
  struct Create : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;
  };
  Create sphereFirst_;
  Create cylinderFirst_;
};

}  // namespace whirl
