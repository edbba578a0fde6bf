/*
 * Turns lists of model pieces into renderers in a scene. The pieces either become child objects
 * that can move separately, or are merged into one mesh drawn by a renderer on an object that
 * already exists. AddPiecesAsOne combines both ways: it splits the list by opacity and passes each
 * half to one of the other two functions.
 */
#include "content/ModelPieces.h"

#include <utility>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

namespace {
// An alpha a hair under 1, such as 0.9995, still counts as opaque; 0.99 does not.
bool IsOpaque(const ModelPiece& piece) { return piece.color.a >= 0.999f; }
}  // namespace

// `objects` follows the order of `pieces`, but `tinted` skips the untinted ones, so the two lists
// can't be matched by index.
PlacedPieces AddPieces(Scene& scene, Transform& parent, const std::vector<ModelPiece>& pieces) {
  PlacedPieces placed;
  for (const ModelPiece& piece : pieces) {
    GameObject& object = scene.CreateObject(piece.name, &parent);
    object.transform().SetLocalPosition(piece.localPosition);
    object.transform().SetLocalEulerAngles(piece.localEuler);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>(piece.mesh, Material("lit", piece.color));
    placed.objects.push_back(&object);
    if (piece.tinted) placed.tinted.push_back(&renderer);
  }
  return placed;
}

MeshRenderer& AddMergedLook(GameObject& owner, std::shared_ptr<const Mesh> merged,
                            const std::vector<ModelPiece>& pieces) {
  return owner.AddComponent<MeshRenderer>(std::move(merged), Material("lit", TintColor(pieces)));
}

void AddPiecesAsOne(Scene& scene, GameObject& owner, const std::vector<ModelPiece>& pieces) {
  std::vector<ModelPiece> opaque, seeThrough;
  for (const ModelPiece& piece : pieces) (IsOpaque(piece) ? opaque : seeThrough).push_back(piece);
  // `opaque` rather than `pieces` goes on to AddMergedLook, so a see-through piece has no say in
  // the merged colour. With no opaque piece, `owner` gets no renderer at all.
  if (!opaque.empty())
    AddMergedLook(owner, std::make_shared<const Mesh>(MergePieces(owner.name, opaque)), opaque);
  // The returned PlacedPieces is dropped, so a caller that must recolour tinted see-through pieces
  // later needs AddPieces instead.
  if (!seeThrough.empty()) AddPieces(scene, owner.transform(), seeThrough);
}

}  // namespace whirl
