// Fits a camera's lens to the shape of its picture: a phone held upright and a wide desktop window
// see the same arena, so the wide picture gets a wider vertical field to show it wide. Sits on the
// camera's object and sets its field of view every frame, before anything later in the frame reads
// it.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class LensFit : public Component {
 public:
  /// Vertical degrees for a picture 9:16 or taller.
  float tall = 45.0f;
  /// Vertical degrees for a picture 16:9 or wider; in between, by the width-to-height ratio.
  float wide = 45.0f;

  /// The field of view for a picture of `aspect` (width over height).
  float For(float aspect) const;

 protected:
  void LateUpdate() override;
};

}  // namespace whirl
