// The demo scene the app runs until the game's own scenes exist: a lit floor disc, a ball that
// falls onto it from 3 m and comes to rest, a camera looking down at 45 degrees and the sun.
#pragma once

#include <glm/glm.hpp>

namespace whirl {

class Scene;
class GameObject;
class Camera;
class Light;

struct TestScene {
  static constexpr float floorRadius = 3.0f;
  static constexpr float floorThickness = 0.5f;  // its top is at y = 0
  static constexpr float ballRadius = 0.5f;
  static constexpr float dropHeight = 3.0f;  // of the ball's centre
  static constexpr glm::vec4 ballColor{0.95f, 0.42f, 0.16f, 1.0f};

  GameObject* floor = nullptr;
  GameObject* ball = nullptr;
  Camera* camera = nullptr;
  Light* light = nullptr;

  /// Adds the physics, input, tween and render systems and the objects to a fresh `scene`.
  static TestScene Build(Scene& scene);
};

}  // namespace whirl
