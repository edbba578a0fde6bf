// A piece of a spinner model: once thrown by a break it removes itself after a while.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class Parts : public Component {
 public:
  /// Seconds a thrown piece stays.
  static constexpr double lifetime = 8.0;

  /// Removes this piece `lifetime` seconds from now.
  void DestroyParts();
};

}  // namespace whirl
