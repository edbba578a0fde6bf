// Holds the skin catalogue for the life of the scene, so the record and the match controller can
// point into it.
#pragma once

#include "platform/scene/Component.h"
#include "store/SpinnerMarketList.h"

namespace whirl {

class SceneCatalogue : public Component {
 public:
  SpinnerMarketList list;
};

}  // namespace whirl
