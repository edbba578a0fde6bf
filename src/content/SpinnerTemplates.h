// The spinner models of the catalogue as templates: a sliding body with a sphere collider and a
// trail, the spinning model made of the pieces it breaks into, a name label and a crown mount.
#pragma once

#include <string_view>

#include "store/SpinnerModel.h"

namespace whirl {

struct SceneAsset;

/// The template of model `modelId` ("Classic"), with the body values of `values`.
SpinnerModel MakeSpinnerModel(std::string_view modelId, const SceneAsset& values);
/// The sparks at the point where a faster spinner hits a slower one; they remove themselves.
Prefab MakeContactBurstPrefab();

}  // namespace whirl
