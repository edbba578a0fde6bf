// A recording fake for physics tests: notes every collision and trigger callback its object gets,
// with the names of both sides, and can run a test's reaction inside the callback.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/GameObject.h"

namespace whirl {

struct PhysicsEvent {
  std::string kind;  // "collision", "enter" or "exit"
  std::string self;
  std::string other;
  friend bool operator==(const PhysicsEvent&, const PhysicsEvent&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const PhysicsEvent& e) {
  return out << e.kind << "(" << e.self << " <- " << e.other << ")";
}

class EventRecorder : public Component {
 public:
  explicit EventRecorder(std::vector<PhysicsEvent>& log) : log_(log) {}

  std::vector<Collision> collisions;
  /// Where this object was when each trigger enter arrived.
  std::vector<glm::vec3> enterPositions;
  std::function<void(const Collision&)> onCollision;
  std::function<void(Collider&)> onTriggerEnter;

 protected:
  void OnCollisionEnter(const Collision& collision) override {
    log_.push_back({"collision", gameObject().name, collision.gameObject->name});
    collisions.push_back(collision);
    if (onCollision) onCollision(collision);
  }
  void OnTriggerEnter(Collider& other) override {
    log_.push_back({"enter", gameObject().name, other.gameObject().name});
    enterPositions.push_back(transform().position());
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerExit(Collider& other) override {
    log_.push_back({"exit", gameObject().name, other.gameObject().name});
  }

 private:
  std::vector<PhysicsEvent>& log_;
};

}  // namespace whirl
