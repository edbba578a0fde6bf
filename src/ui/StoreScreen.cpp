/*
 * Runs the skin store of the menu: the display of how a locked skin unlocks, the sliding panel of
 * cells, the popup of a locked skin and the ways to equip or try one. The catalogue is looked up
 * through GameManager and the record of coins and unlocked skins through DataManager, and the
 * handlers return early or skip a step when one is absent. Equipping runs SelectStoreSkin, then
 * WearSkin, then ShowStorePanel, handing down the catalogue index. OpenStore2Panel keeps the
 * popup's id and cell, which the buy and try handlers read later, so it has to run before them.
 */
#include "ui/StoreScreen.h"

#include <string>

#include "common/TweenIds.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "spinners/PlayersManager.h"
#include "store/SpinnerMarketList.h"
#include "ui/CanvasSwitch.h"
#include "ui/Cell.h"
#include "ui/DimmedColor.h"
#include "ui/MenuManager.h"
#include "ui/RewardedOffers.h"

namespace whirl {

namespace {

// One value fills all four components, so this is opaque white: it draws an image undimmed.
const glm::vec4 white{1.0f};
/// How far the store panel travels to come up over the menu, reference pixels.
constexpr float storePanelTravel = 1450.0f;

// Null while there is no GameManager, so callers test the result before they use it.
SpinnerMarketList* Catalogue() {
  return GameManager::Instance ? GameManager::Instance->spinnerMarketList : nullptr;
}

/// Every live cell under `holder` (cells of a rebuild on their way out are left out).
template <class Visit>
void ForEachCell(GameObject* holder, Visit visit) {
  if (!holder) return;
  for (Transform* child : holder->transform().children()) {
    if (child->gameObject().destroyPending()) continue;
    if (Cell* cell = child->gameObject().GetComponent<Cell>()) visit(*cell);
  }
}

void Fill(UiImage* image, float amount) {
  if (image) image->fillAmount = amount;
}

}  // namespace

void StoreScreen::ShowStorePanel(int currentIndex) {
  SpinnerMarketList* catalogue = Catalogue();
  // An index outside the catalogue leaves the display and the play button as they were: with 8
  // products, 0 to 7 pass and -1 or 8 return here.
  if (!catalogue || currentIndex < 0 || currentIndex >= static_cast<int>(catalogue->products.size())) return;
  float amount = 0.0f;
  std::string slider, sprite;
  bool locked = false, isRewarded = false, isCoin = false, isPremium = false;
  // The text comes back as the result and the rest through the arguments; `locked` decides below
  // whether the box shows at all.
  const std::string display = catalogue->products[static_cast<std::size_t>(currentIndex)].GetUIDisplay(
      amount, slider, sprite, locked, isRewarded, isCoin, isPremium);
  StoreWidgets& w = widgets;
  if (locked) {
    SetActive(w.storeInfoHolder, true);
    if (w.storeInfoHolder)
      if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>()) {
        // Two tweens make one pulse: the box grows to 1.2 over 0.1, and the second, delayed by the
        // same 0.1, brings it back to 1.0 by 0.3. Change the first duration and the delay
        // together, or the two overlap or leave a gap.
        Transform& holder = w.storeInfoHolder->transform();
        tweens->Scale(holder, 1.2f, 0.1).SetEase(Ease::Linear).SetId(tween_id::infoIn);
        tweens->Scale(holder, 1.0f, 0.2).SetEase(Ease::OutCubic).SetDelay(0.1).SetId(tween_id::infoOut);
      }
    SetText(w.storeDisplayText.Get(), display);
    SetActive(w.storeDisplayCoin, isCoin);
    // A price is left-aligned and moved 70 along to leave room for the coin before it; other texts
    // are centred at 0. Both cases are written out because the same Text serves one skin after
    // another.
    if (Text* text = w.storeDisplayText.Get()) {
      text->horizontal = isCoin ? HorizontalAlign::Left : HorizontalAlign::Center;
      text->transform().SetLocalPosition(glm::vec3(isCoin ? 70.0f : 0.0f, 0.0f, 0.0f));
    }
    Fill(w.storeSlider.Get(), amount);
    SetText(w.storeSliderOwnNeedText.Get(), slider);
    if (w.storeSpinnerImage) w.storeSpinnerImage->sprite = sprite;
    // Undoes RewardedButtonOffState, so a button dimmed earlier is usable again for the skin now
    // shown.
    if (w.rewardedImage) w.rewardedImage->color = white;
    if (w.rewardedButton) w.rewardedButton->interactable = true;
    SetActive(w.storeRewardedButton, isRewarded && rewardedOffers);
  } else {
    SetActive(w.storeInfoHolder, false);
  }
  menu_.SetPlayButtonInteractive(!locked);
}

void StoreScreen::SetSkinsStore() {
  GameObject* holder = widgets.storeCellHolder.Get();
  Scene& scene = menu_.scene();
  if (holder)
    for (Transform* child : holder->transform().children()) scene.Destroy(child->gameObject());
  // Comes before the check below, so the popup closes even when no new cells can be made.
  // ForEachCell passes over the old cells still waiting to be destroyed.
  CloseStore2Panel();
  SpinnerMarketList* catalogue = Catalogue();
  if (!catalogue || !holder || !widgets.cellTemplate.build) return;
  for (std::size_t i = 0; i < catalogue->products.size(); ++i) {
    GameObject& made = scene.Instantiate(widgets.cellTemplate, &holder->transform());
    made.name = "StoreCell_" + catalogue->products[i].storeID;
    if (Cell* cell = made.GetComponent<Cell>())
      cell->Init(catalogue->products[i].storeID, static_cast<int>(i));
  }
}

void StoreScreen::OpenAlternateStorePanel() {
  menu_.Screens().popups.HideStoreBubble();
  // Remembers where the list stands before the player can scroll it; CloseAlternateStorePanel
  // writes this position back.
  if (widgets.storeCellHolder)
    if (const RectTransform* rect = widgets.storeCellHolder->GetComponent<RectTransform>())
      cellHolderDefaultPos_ = rect->anchoredPosition;
  UpdateSkinSlider();
  // Without a panel the open flag stays false, so Back finds nothing to close.
  if (!widgets.storeAlternatePanel) return;
  storePanelOpen_ = true;
  FocusOn(widgets.storeClose);
  // The move is relative to where the panel stands: opening adds storePanelTravel and closing
  // takes the same distance off, so both have to use the same constant.
  if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>())
    tweens->LocalMove(widgets.storeAlternatePanel->transform(), glm::vec3(0.0f, storePanelTravel, 0.0f), 0.5)
        .SetRelative()
        .SetEase(Ease::OutExpo)
        .SetId(tween_id::storePanelOpen);
}

void StoreScreen::CloseAlternateStorePanel() {
  CloseStore2Panel();
  // The flag is read before it is cleared on the next line; the focus moves to the menu only if
  // the panel was really open.
  if (storePanelOpen_) FocusOn(widgets.storeButton);  // back on the tile that opened it
  storePanelOpen_ = false;
  if (widgets.storeAlternatePanel)
    if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>())
      tweens
          ->LocalMove(widgets.storeAlternatePanel->transform(), glm::vec3(0.0f, -storePanelTravel, 0.0f), 0.5)
          .SetRelative()
          .SetEase(Ease::OutExpo)
          .SetId(tween_id::storePanelClose);
  if (widgets.storeCellHolder)
    if (RectTransform* rect = widgets.storeCellHolder->GetComponent<RectTransform>())
      rect->anchoredPosition = cellHolderDefaultPos_;
}

void StoreScreen::UpdateSkinSlider() {
  const SpinnerMarketList* catalogue = Catalogue();
  const DataManager* data = DataManager::Instance;
  // An empty catalogue returns here, which also keeps the division below from dividing by zero.
  // With 12 of 40 skins unlocked the bar fills to 0.3 and the text reads "12/40".
  if (!catalogue || !data || catalogue->products.empty()) return;
  const std::size_t unlocked = data->GetAllUnlockedSpinners().size(), products = catalogue->products.size();
  Fill(widgets.store2SkinsSliderFill.Get(), static_cast<float>(unlocked) / static_cast<float>(products));
  SetText(widgets.store2SkinsSliderText.Get(), std::to_string(unlocked) + "/" + std::to_string(products));
}

void StoreScreen::OpenStore2Panel(std::string_view icon, std::string_view displayString, float sliderAmount,
                                  std::string_view sliderDisplay, bool isRewarded, std::string_view skuID,
                                  Cell* cell, bool isCoin) {
  StoreWidgets& w = widgets;
  if (w.store2SpinnerIcon) w.store2SpinnerIcon->sprite = std::string(icon);
  SetText(w.store2SpinnerDisplayText, std::string(displayString));
  Fill(w.store2SpinnerSliderFiller.Get(), sliderAmount);
  SetText(w.store2SpinnerSliderDisplayText, std::string(sliderDisplay));
  // A coin skin never shows the rewarded button, even when it is marked as rewarded.
  if (w.store2RewardedButton)
    w.store2RewardedButton->gameObject().SetActive(isRewarded && !isCoin && rewardedOffers);
  // The buy and try handlers take no arguments and read these two instead. The id is copied
  // because the view may not outlive this call; the cell is checked again before use, as a rebuild
  // of the store may have removed it.
  store2ButtonParamCell_ = Ref<Cell>(cell);
  store2ButtonParamSku_ = std::string(skuID);
  if (w.store2InfoPop) {
    Transform& body = w.store2InfoPop->transform();
    // Starts from normal size, so a popup reopened in the middle of its pop does not begin
    // enlarged. The pop then peaks at 1.2 after 0.1 and is back at 1.0 after 0.2.
    body.SetLocalScale(glm::vec3(1.0f));
    SetActive(w.store2InfoPanelHolder, true);
    if (TweenSystem* tweens = menu_.scene().GetSystem<TweenSystem>()) {
      tweens->Scale(body, 1.2f, 0.1).SetEase(Ease::Linear);
      tweens->Scale(body, 1.0f, 0.1).SetEase(Ease::OutCubic).SetDelay(0.1);
    }
  } else {
    SetActive(w.store2InfoPanelHolder, true);
  }
  // The button groups exclude each other: a coin skin gets buy and try together, another skin gets
  // try alone, and a rewarded skin without a coin price gets neither.
  SetActive(w.store2InfoDisplay, !isCoin);
  SetActive(w.buyButtonOnly, false);
  SetActive(w.buyTryButtonsTogether, isCoin);
  if (isCoin) {
    SetActive(w.tryButtonOnly, false);
    // `displayString` is only the text on the buttons; the number compared with the player's coins
    // is the product's `need`, looked up by id.
    const SpinnerMarketList* catalogue = Catalogue();
    const std::optional<int> index = catalogue ? catalogue->IndexOf(skuID) : std::nullopt;
    ChangeStore2RewardedButtons(displayString,
                                index ? catalogue->products[static_cast<std::size_t>(*index)].need : 0);
  } else {
    SetActive(w.tryButtonOnly, !isRewarded);
  }
  if (w.store2RewardedImage) w.store2RewardedImage->color = white;
  if (w.store2RewardedButton) w.store2RewardedButton->interactable = true;
  FocusOn(w.store2Close);
}

void StoreScreen::CloseStore2Panel() {
  // Taken before the popup is hidden. SetSkinsStore and CloseAlternateStorePanel call this whether
  // or not the popup is up, and a closed one must not pull the focus to the store's cross.
  const bool wasOpen = IsOpen(widgets.store2InfoPanelHolder);
  SetActive(widgets.store2InfoPanelHolder, false);
  if (wasOpen) FocusOn(widgets.storeClose);
}

void StoreScreen::ChangeStore2RewardedButtons(std::string_view display, int need) {
  // Having exactly the price is enough: for a need of 500, 500 coins enable the buttons and 499 do
  // not. Without a DataManager nothing is affordable.
  const bool affordable = DataManager::Instance && DataManager::Instance->GetCoinCount() >= need;
  for (const Ref<Text>& text : widgets.store2CoinText) {
    if (!text) continue;
    text->text = std::string(display);
    // Short of coins the price stays readable: faded white on the greyed button, not its colour.
    text->color = affordable ? white : glm::vec4(1.0f, 1.0f, 1.0f, 0.6f);
  }
  for (const Ref<Button>& button : widgets.store2CoinButtons)
    if (button) button->interactable = affordable;
}

void StoreScreen::OnBuySkinButtonPressed() {
  SpinnerMarketList* catalogue = Catalogue();
  if (!catalogue) return;
  // When the purchase does not go through, the popup stays open and the skin is not changed.
  if (!catalogue->BuyProduct(store2ButtonParamSku_)) return;
  // The cell is set up again with its own id and index after the purchase, and only then pressed
  // as if by the player. If the cell is gone, the purchase stands but nothing is selected.
  if (Cell* cell = store2ButtonParamCell_.Get()) {
    cell->Init(cell->skuID, cell->index);
    cell->OnSpinnerButtonPressed();
    cell->Celebrate();
  }
}

void StoreScreen::RandomSkin() {
  const SpinnerMarketList* catalogue = Catalogue();
  const DataManager* data = DataManager::Instance;
  if (!catalogue || !data) return;
  const std::vector<std::string>& unlocked = data->GetAllUnlockedSpinners();
  if (unlocked.empty()) return;
  Random& random = Device::Of(menu_.scene()).random;
  // Draws one unlocked id and turns it into its catalogue index, or -1 when the catalogue does not
  // list it.
  const auto draw = [&] {
    return catalogue
        ->IndexOf(unlocked[static_cast<std::size_t>(random.Index(static_cast<int>(unlocked.size())))])
        .value_or(-1);
  };
  int index = draw();
  // The unlocked list holds each id once, so with two or more the redraw ends.
  if (unlocked.size() > 1)
    while (index == storeCurrentIndex_) index = draw();
  // A -1 differs from a valid current index, so it leaves the loop above and is caught here before
  // it can reach the record.
  if (index < 0) {
    Log::Warn("Store", "An unlocked skin is not in the catalogue; the skin stays");
    return;
  }
  SelectStoreSkin(index);
}

void StoreScreen::SelectStoreSkin(int index) {
  // Visits the whole list, not just the chosen cell, because the indicator of the skin worn before
  // has to go off. Only the matching cell marks its id as used in the record.
  ForEachCell(widgets.storeCellHolder.Get(), [index](Cell& cell) {
    SetActive(cell.selectedIndicator, cell.index == index);
    if (cell.index != index) return;
    if (DataManager::Instance) DataManager::Instance->SetSpinnerSKUIsUsed(cell.skuID, true);
    SetActive(cell.usedDisplay, false);
  });
  WearSkin(index);
}

void StoreScreen::WearSkin(int index) {
  // A skin on trial ends as soon as one is equipped for real.
  if (GameManager::Instance) GameManager::Instance->trialSkin.reset();
  if (PlayersManager::Instance) PlayersManager::Instance->Reset();
  storeCurrentIndex_ = index;
  // The record and the display are brought up to date first; the respawn comes last.
  if (DataManager::Instance) DataManager::Instance->SetSkinID(index);
  ShowStorePanel(index);
  menu_.ColorPaletteButonStateCheck(index);
  if (GameManager::Instance) GameManager::Instance->SpawnPlayer(false, 1.0f, 0);
}

void StoreScreen::TryPopupSkin() {
  const SpinnerMarketList* catalogue = Catalogue();
  GameManager* game = GameManager::Instance;
  const std::optional<int> index = catalogue ? catalogue->IndexOf(store2ButtonParamSku_) : std::nullopt;
  // Nothing is closed or changed until the popup's id is found in the catalogue.
  if (!index || !game) return;
  CloseStore2Panel();
  CloseAlternateStorePanel();
  if (PlayersManager::Instance) PlayersManager::Instance->Reset();
  // Only the trial is set: neither SetSkinID nor storeCurrentIndex_ is touched, so the equipped
  // skin stays known for later.
  game->trialSkin = *index;
  SetActive(widgets.storeInfoHolder, false);
  // ShowStorePanel would lock the play button for a skin that is still locked, so this path hides
  // the box and enables the button itself.
  menu_.SetPlayButtonInteractive(true);
  menu_.ColorPaletteButonStateCheck(*index);
  game->SpawnPlayer(false, 1.0f, 0);
  // Comes after the store is closed, since closing puts the focus on the store button.
  FocusOn(menu_.Screens().mainMenu.widgets.playButton);
}

void StoreScreen::OnNotificationButtonPressed() {
  // The notification and the bubble go away on the tap even when no skin can be equipped below.
  menu_.Screens().popups.DismissNotification();
  menu_.Screens().popups.HideStoreBubble();
  const SpinnerMarketList* catalogue = Catalogue();
  const DataManager* data = DataManager::Instance;
  if (!catalogue || !data || data->GetAllUnlockedSpinners().empty()) return;
  // Relies on the unlocked list being in order of unlocking, newest at the end.
  const std::optional<int> index = catalogue->IndexOf(data->GetAllUnlockedSpinners().back());
  if (!index) {
    Log::Warn("Store", "The skin unlocked last is not in the catalogue; the skin stays");
    return;
  }
  SelectStoreSkin(*index);
}

// Switches the rewarded buttons of the menu and of the popup together, image and button alike.
// Opening either display for a locked skin sets its own pair back on.
void StoreScreen::RewardedButtonOffState() {
  StoreWidgets& w = widgets;
  if (w.rewardedImage) w.rewardedImage->color = DimmedColor(w.rewardedImage->gameObject());
  if (w.store2RewardedImage) w.store2RewardedImage->color = DimmedColor(w.store2RewardedImage->gameObject());
  if (w.rewardedButton) w.rewardedButton->interactable = false;
  if (w.store2RewardedButton) w.store2RewardedButton->interactable = false;
}

void StoreScreen::RewardedButtonOnState() {
  StoreWidgets& w = widgets;
  if (w.rewardedImage) w.rewardedImage->color = white;
  if (w.store2RewardedImage) w.store2RewardedImage->color = white;
  if (w.rewardedButton) w.rewardedButton->interactable = true;
  if (w.store2RewardedButton) w.store2RewardedButton->interactable = true;
}

bool StoreScreen::Back() {
  // Closes one layer per call, the top one first: with popup and store both open, the first call
  // closes the popup, the second the store, and the third returns false.
  if (IsOpen(widgets.store2InfoPanelHolder)) {
    CloseStore2Panel();
  } else if (storePanelOpen_) {
    CloseAlternateStorePanel();
  } else {
    return false;
  }
  return true;
}

}  // namespace whirl
