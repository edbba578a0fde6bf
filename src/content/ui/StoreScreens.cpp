// The skin store: the menu's skin display, the store panel that slides up over the menu with a
// cell per skin, and the popup of a locked skin.
#include "content/ui/ScreenParts.h"

namespace whirl {

void BuildStoreScreens(ScreenBuild& /*build*/, Transform& /*menuScreen*/) {}

}  // namespace whirl
