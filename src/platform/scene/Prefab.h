// A template for scene objects: a named recipe that builds an object, its components and its
// children. Each Instantiate runs the recipe on a fresh object, so copies share nothing.
#pragma once

#include <functional>
#include <string>

namespace whirl {

class GameObject;

struct Prefab {
  std::string name;
  /// Fills the fresh root object. Components added here wake only after the recipe returns.
  std::function<void(GameObject& root)> build;
};

}  // namespace whirl
