// Puts the pieces of a generated model under a parent, one object with a renderer each.
#pragma once

#include <vector>

#include "content/models/ModelPiece.h"

namespace whirl {

class GameObject;
class MeshRenderer;
class Scene;
class Transform;

struct PlacedPieces {
  std::vector<GameObject*> objects;
  /// The renderers of the pieces that take the player's colour.
  std::vector<MeshRenderer*> tinted;
};

PlacedPieces AddPieces(Scene& scene, Transform& parent, const std::vector<ModelPiece>& pieces);

}  // namespace whirl
