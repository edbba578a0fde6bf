// One skin of the store: its icon with the locked part blacked out, badges for how it unlocks
// and whether it was ever worn, and what a tap on it does (equip it, or open its popup).
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace whirl {

class Button;
class GameObject;
class Text;
class UiImage;

class Cell : public Component {
 public:
  /// Shows catalogue skin `_index` (store id `_sku`) as the record has it now.
  void Init(std::string_view _sku, int _index);
  /// An unlocked skin is equipped; a locked one opens the skin popup.
  void OnSpinnerButtonPressed();

  int index = 0;
  std::string skuID;
  std::string infoString;
  float sliderAmount = 0.0f;
  std::string sliderTextUI;
  bool openPanel = false;
  bool isRewarded = false;
  bool isCoin = false;
  bool isPremium = false;

  // Scene references, set by the cell template; each is skipped when null.
  GameObject* selectedIndicator = nullptr;
  Button* ownButton = nullptr;
  UiImage* icon = nullptr;
  /// The icon again over it, dark; its fill is the part of the progress still missing.
  UiImage* blocker = nullptr;
  GameObject* infoBubble = nullptr;
  GameObject* costDisplay = nullptr;
  /// "New": unlocked but never worn.
  GameObject* usedDisplay = nullptr;
  GameObject* premiumDisplay = nullptr;
  GameObject* lightRay = nullptr;
  Text* costText = nullptr;
};

}  // namespace whirl
