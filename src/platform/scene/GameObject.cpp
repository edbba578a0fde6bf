/*
 * Passes activation changes and new components on to the scene, and hands physics events to the
 * components that are live at that moment.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

namespace whirl {

GameObject::GameObject(Scene& scene, ObjectId id, std::string objectName)
    : name(std::move(objectName)), scene_(scene), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_.UpdateActivation(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  // Set before the scene is told, since it may wake the component at once and Awake can use its
  // owner.
  added.owner_ = this;
  components_.push_back(std::move(component));
  scene_.OnComponentAdded(added);
  return added;
}

void GameObject::SendCollisionEnter(const Collision& collision) {
  // Goes by index and reads the size each time, since a callback may add components and move the
  // vector's storage.
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->live_) components_[i]->OnCollisionEnter(collision);
}

void GameObject::SendTriggerEnter(Collider& other) {
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->live_) components_[i]->OnTriggerEnter(other);
}

void GameObject::SendTriggerExit(Collider& other) {
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->live_) components_[i]->OnTriggerExit(other);
}

void GameObject::OnParentChanged() { scene_.UpdateActivation(*this); }

}  // namespace whirl
