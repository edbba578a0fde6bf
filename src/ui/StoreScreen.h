// The skin store: the menu's skin display (the box under the stage that says how a locked skin
// unlocks), the store panel that slides up over the menu with a cell per skin, the popup of a
// locked skin with its buy buttons, the random skin and the wearing of a skin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Prefab.h"

namespace whirl {

class Button;
class Cell;
class GameObject;
class MenuManager;
class Text;
class UiImage;

/// The store's widgets, set with the scene; a missing one is skipped.
struct StoreWidgets {
  // The menu's skin display and its buttons.
  GameObject* storeInfoHolder = nullptr;
  Text* storeDisplayText = nullptr;
  UiImage* storeSlider = nullptr;
  Text* storeSliderOwnNeedText = nullptr;
  UiImage* storeSpinnerImage = nullptr;
  GameObject* storeRewardedButton = nullptr;
  Button* rewardedButton = nullptr;
  UiImage* rewardedImage = nullptr;
  /// The menu's button that opens the store.
  Button* storeButton = nullptr;

  // The store panel and its cells, made from `cellTemplate` under `storeCellHolder`.
  GameObject* storeAlternatePanel = nullptr;
  GameObject* storeCellHolder = nullptr;
  /// Builds one cell: an object with a Cell whose references are set.
  Prefab cellTemplate;
  UiImage* store2SkinsSliderFill = nullptr;
  Text* store2SkinsSliderText = nullptr;
  Button* storeClose = nullptr;
  Button* storeRandom = nullptr;

  // The popup of a locked skin.
  GameObject* store2InfoPanelHolder = nullptr;
  /// The popup's body, which pops.
  GameObject* store2InfoPop = nullptr;
  UiImage* store2SpinnerIcon = nullptr;
  Text* store2SpinnerDisplayText = nullptr;
  UiImage* store2SpinnerSliderFiller = nullptr;
  Text* store2SpinnerSliderDisplayText = nullptr;
  GameObject* store2InfoDisplay = nullptr;
  Button* store2RewardedButton = nullptr;
  UiImage* store2RewardedImage = nullptr;
  GameObject* buyButtonOnly = nullptr;
  GameObject* buyTryButtonsTogether = nullptr;
  GameObject* tryButtonOnly = nullptr;
  /// The prices on the buy buttons, and the buy buttons.
  std::vector<Text*> store2CoinText;
  std::vector<Button*> store2CoinButtons;
  /// The try buttons, alone and paired with a buy button.
  std::vector<Button*> store2Try;
  /// The popup's close cross and its backdrop, which closes it too.
  Button* store2Close = nullptr;
  Button* store2Backdrop = nullptr;
};

class StoreScreen {
 public:
  explicit StoreScreen(MenuManager& menu) : menu_(menu) {}

  /// Catalogue index of the skin shown in the menu.
  int CurrentIndex() const { return storeCurrentIndex_; }
  void SetCurrentIndex(int index) { storeCurrentIndex_ = index; }
  /// The store panel has slid up and not back.
  bool PanelOpen() const { return storePanelOpen_; }
  /// The skin and the cell the popup was opened for.
  const std::string& PopupSku() const { return store2ButtonParamSku_; }

  /// The menu's skin display for catalogue skin `currentIndex`: the information box of a locked
  /// skin, and the play button locked with it.
  void ShowStorePanel(int currentIndex);
  /// Rebuilds the store's cells from the catalogue and the record; closes the skin popup.
  void SetSkinsStore();
  void OpenAlternateStorePanel();
  /// Slides the store away and puts its list back at the top.
  void CloseAlternateStorePanel();
  /// The store's count of unlocked skins.
  void UpdateSkinSlider();
  /// The popup of a locked skin, opened by its cell.
  void OpenStore2Panel(std::string_view icon, std::string_view displayString, float sliderAmount,
                       std::string_view sliderDisplay, bool isRewarded, std::string_view skuID, Cell* cell,
                       bool isCoin);
  void CloseStore2Panel();
  /// The popup's prices and buy buttons: dimmed and disabled while the coins fall short of `need`.
  void ChangeStore2RewardedButtons(std::string_view display, int need);
  /// Buys the popup's coin skin and selects it.
  void OnBuySkinButtonPressed();
  /// Selects an unlocked skin at random, another than the current one when there is another.
  void RandomSkin();
  /// Equips catalogue skin `index`: marks its cell, then wears it (WearSkin).
  void SelectStoreSkin(int index);
  /// Wears catalogue skin `index` on the menu's stage: stores it, shows it in the skin display
  /// and respawns the menu spinner in it.
  void WearSkin(int index);
  /// The new-skin notification's tap: equips the skin unlocked last.
  void OnNotificationButtonPressed();
  void RewardedButtonOffState();
  void RewardedButtonOnState();
  /// Escape: closes the skin popup, else the store panel; false when neither was open.
  bool Back();

  StoreWidgets widgets;

 private:
  MenuManager& menu_;
  int storeCurrentIndex_ = 0;
  /// The cell list's position (its layout offset) when the store opened: closing scrolls back.
  glm::vec2 cellHolderDefaultPos_{0.0f};
  bool storePanelOpen_ = false;
  std::string store2ButtonParamSku_;
  Ref<Cell> store2ButtonParamCell_;
};

}  // namespace whirl
