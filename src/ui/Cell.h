// One skin of the store: its icon with the locked part blacked out, badges for how it unlocks
// and whether it was ever worn, and what a tap on it does (equip it, or open its popup).
#pragma once

#include "platform/scene/ObjectRef.h"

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
  /// A skin just unlocked here: its light rays turn and swell behind it for a moment.
  void Celebrate();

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
  ObjectRef selectedIndicator;
  Ref<Button> ownButton;
  Ref<UiImage> icon;
  /// The icon again over it, dark; its fill is the part of the progress still missing.
  Ref<UiImage> blocker;
  ObjectRef infoBubble;
  ObjectRef costDisplay;
  /// "New": unlocked but never worn.
  ObjectRef usedDisplay;
  ObjectRef premiumDisplay;
  ObjectRef lightRay;
  Ref<Text> costText;
};

}  // namespace whirl
