/*
 * Wraps Bullet's version call here, so PhysicsVersion.h needs no Bullet header.
 */
#include "platform/physics/PhysicsVersion.h"

#include <LinearMath/btScalar.h>

namespace whirl {

int BulletVersion() { return btGetVersion(); }

}  // namespace whirl
