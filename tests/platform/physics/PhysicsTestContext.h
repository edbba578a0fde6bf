// A small world for physics tests: a scene with a PhysicsWorld and helpers that build the
// usual objects (a floor, spheres, boxes, zones) and run whole fixed steps.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace whirl {

class PhysicsTestContext {
 public:
  PhysicsTestContext() : world(scene.AddSystem<PhysicsWorld>()) {}

  /// A static floor disc whose top face is at y = 0.
  GameObject& CreateFloor(float radius = 20.0f, const std::string& name = "floor") {
    GameObject& floor = scene.CreateObject(name);
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    auto& collider = floor.AddComponent<CylinderCollider>();
    collider.SetRadius(radius);
    collider.SetHeight(1.0f);
    return floor;
  }

  /// A dynamic sphere body.
  GameObject& CreateSphere(const glm::vec3& position, float radius = 0.5f, float mass = 1.0f,
                           const std::string& name = "sphere") {
    GameObject& sphere = scene.CreateObject(name);
    sphere.transform().SetPosition(position);
    sphere.AddComponent<SphereCollider>().SetRadius(radius);
    sphere.AddComponent<Rigidbody>().SetMass(mass);
    return sphere;
  }

  /// A box; static unless `body` is given a mode.
  GameObject& CreateBox(const glm::vec3& position, const glm::vec3& size, const std::string& name = "box") {
    GameObject& box = scene.CreateObject(name);
    box.transform().SetPosition(position);
    box.AddComponent<BoxCollider>().SetSize(size);
    return box;
  }

  /// A trigger zone shaped like `T`, at `position`.
  template <class T>
  T& CreateZone(const glm::vec3& position, const std::string& name = "zone") {
    GameObject& zone = scene.CreateObject(name);
    zone.transform().SetPosition(position);
    auto& collider = zone.AddComponent<T>();
    collider.SetIsTrigger(true);
    return collider;
  }

  /// Runs whole fixed steps covering `seconds` of game time.
  void Simulate(double seconds) { scene.Advance(seconds, Time::fixedDeltaTime()); }
  /// Runs exactly one fixed step.
  void Step() { scene.Frame(Time::fixedDeltaTime()); }

  Scene scene;
  PhysicsWorld& world;
};

}  // namespace whirl
