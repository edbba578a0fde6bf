/*
 * Takes a model piece from idle to thrown to faded. Awake sets up its collisions and disables the
 * component; DestroyParts books the removal, stamps the time and enables it again, so that Update
 * can fade the material by whichever ends first, the lifetime or the time allowed after a fall.
 */
#include "spinners/Parts.h"

#include <algorithm>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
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
  SetEnabled(false);
}

void Parts::DestroyParts() {
  scene().Destroy(gameObject(), lifetime);
  thrownAt_ = scene().time().now();
  SetEnabled(true);
}

void Parts::Update() {
  MeshRenderer* look = gameObject().GetComponent<MeshRenderer>();
  if (!look || !look->enabled() || look->materials.empty()) return;
  const double age = ToSeconds(scene().time().now() - thrownAt_);
  if (fellAt_ < 0.0 && transform().position().y < fallenBelow) fellAt_ = age;
  double left = lifetime - age;
  // A piece that falls at 3 s has min(5, 0.5) s left; at 3.25 s it has 0.25, so half its alpha.
  if (fellAt_ >= 0.0) left = std::min(left, fadeTime - (age - fellAt_));
  if (left >= fadeTime) return;
  if (left <= 0.0) {
    look->SetEnabled(false);
    SetEnabled(false);
    return;
  }
  glm::vec4 colour = look->material().color();
  // Taken once, since the colour read in later updates already carries the fade.
  if (opaqueAlpha_ < 0.0f) opaqueAlpha_ = colour.a;
  colour.a = opaqueAlpha_ * static_cast<float>(left / fadeTime);
  look->material().SetColor(colour);
}

}  // namespace whirl
