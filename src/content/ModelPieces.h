// Puts the pieces of a generated model under a parent: one object with a renderer each, or all of
// them drawn as one renderer when they never move apart.
#pragma once

#include <memory>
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

/// A renderer on `owner` that draws `merged` (MergePieces of `pieces`, shared between copies) in
/// one call, its material's colour the one the tinted pieces wear.
MeshRenderer& AddMergedLook(GameObject& owner, std::shared_ptr<const Mesh> merged,
                            const std::vector<ModelPiece>& pieces);

/// Scenery that never comes apart: the opaque pieces merged into one renderer on `owner`, the
/// see-through ones (which must be drawn after everything else) as objects of their own.
void AddPiecesAsOne(Scene& scene, GameObject& owner, const std::vector<ModelPiece>& pieces);

}  // namespace whirl
