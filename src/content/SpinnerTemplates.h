// The spinner models of the catalogue as templates: a sliding body with a sphere collider and a
// trail, the spinning model made of the pieces it breaks into, a name label and a crown mount.
#pragma once

#include <memory>
#include <string_view>

#include "store/SpinnerModel.h"

namespace whirl {

struct CrownShape;
struct Mesh;
struct SceneAsset;
class Texture;

/// The crown a King wears: one for every model, built once.
struct WornCrown {
  std::shared_ptr<const CrownShape> shape;
  std::shared_ptr<const Mesh> look;
};
WornCrown MakeWornCrown();

/// The template of model `modelId` ("Classic"), with the body values of `values`, wearing `crown`
/// as King; its effects' particles are drawn with `sprite`.
SpinnerModel MakeSpinnerModel(std::string_view modelId, const SceneAsset& values,
                              std::shared_ptr<const Texture> sprite, const WornCrown& crown);
/// The sparks at the point where a faster spinner hits a slower one, with the flash of a hard
/// knock (ContactSparks), drawn with `sprite`; the spinner that made them keeps them.
Prefab MakeContactBurstPrefab(std::shared_ptr<const Texture> sprite);

}  // namespace whirl
