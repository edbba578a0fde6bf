// A spinner model's visual root: whether the model takes the spinner's colour, the pieces it
// breaks into and the explosion that throws them.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace whirl {

class GameObject;
class MeshRenderer;
class TrailRenderer;

class SpinnerRoot : public Component {
 public:
  /// Colours the model trail and the first two materials of the coloured mesh with `c`, when the
  /// model can be recoloured.
  void Init(const glm::vec4& c);
  /// Throws the pieces: each leaves the model for the scene's debris node, takes part in the
  /// physics again and is pushed away from (explosionPoint - 1 in y) by force x forceM, then
  /// removes itself 8 s later.
  void BreakParts(const glm::vec3& explosionPoint, float forceM);

  /// The model takes the spinner's colour.
  bool colorChange = false;
  /// Explosion force and radius of the break.
  float force = 0.0f;
  float radius = 0.0f;
  TrailRenderer* trail = nullptr;
  /// Its first two materials are coloured; more than one renderer may carry the colour.
  std::vector<MeshRenderer*> colorMesh;
  /// The pieces that fly apart on break.
  std::vector<GameObject*> parts;
};

}  // namespace whirl
