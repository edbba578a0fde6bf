// A spinner model as the catalogue equips it: the template that builds the spinner, and what the
// menu must know of it without building one (whether the skin can be recoloured).
#pragma once

#include "platform/scene/Prefab.h"

namespace whirl {

struct SpinnerModel {
  Prefab prefab;
  /// The model's visual root takes the spinner's colour.
  bool colorChange = false;
};

}  // namespace whirl
