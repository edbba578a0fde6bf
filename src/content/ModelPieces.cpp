#include "content/ModelPieces.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {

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

}  // namespace whirl
