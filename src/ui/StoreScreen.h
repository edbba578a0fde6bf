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
  ObjectRef storeInfoHolder;
  Ref<Text> storeDisplayText;
  /// Before the price of a coin skin.
  ObjectRef storeDisplayCoin;
  Ref<UiImage> storeSlider;
  Ref<Text> storeSliderOwnNeedText;
  Ref<UiImage> storeSpinnerImage;
  ObjectRef storeRewardedButton;
  Ref<Button> rewardedButton;
  Ref<UiImage> rewardedImage;
  /// The menu's button that opens the store.
  Ref<Button> storeButton;

  // The store panel and its cells, made from `cellTemplate` under `storeCellHolder`.
  ObjectRef storeAlternatePanel;
  ObjectRef storeCellHolder;
  /// Builds one cell: an object with a Cell whose references are set.
  Prefab cellTemplate;
  Ref<UiImage> store2SkinsSliderFill;
  Ref<Text> store2SkinsSliderText;
  Ref<Button> storeClose;
  Ref<Button> storeRandom;

  // The popup of a locked skin.
  ObjectRef store2InfoPanelHolder;
  /// The popup's body, which pops.
  ObjectRef store2InfoPop;
  Ref<UiImage> store2SpinnerIcon;
  Ref<Text> store2SpinnerDisplayText;
  Ref<UiImage> store2SpinnerSliderFiller;
  Ref<Text> store2SpinnerSliderDisplayText;
  ObjectRef store2InfoDisplay;
  Ref<Button> store2RewardedButton;
  Ref<UiImage> store2RewardedImage;
  ObjectRef buyButtonOnly;
  ObjectRef buyTryButtonsTogether;
  ObjectRef tryButtonOnly;
  /// The prices on the buy buttons, and the buy buttons.
  std::vector<Ref<Text>> store2CoinText;
  std::vector<Ref<Button>> store2CoinButtons;
  /// The try buttons, alone and paired with a buy button.
  std::vector<Ref<Button>> store2Try;
  /// The popup's close cross and its backdrop, which closes it too.
  Ref<Button> store2Close;
  Ref<Button> store2Backdrop;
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
  /// Try: the popup's skin goes on for the next match only (the record keeps its skin) and the
  /// store closes onto the menu, ready to play.
  void TryPopupSkin();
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
