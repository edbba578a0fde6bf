// The skin store: the menu's skin display, the store panel with a cell per skin, the popup of a
// locked skin with its buy buttons, the random skin and the shared selection of a skin.
#include <string>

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
#include "ui/MenuManager.h"

namespace whirl {

namespace {

// Presents the skin catalogue as a menu display, a grid of cells and a popup for a single skin,
// and applies the skin that gets picked. SetSkinsStore builds one cell per product, and a cell's
// index is its position in the catalogue, which the selection compares against. OpenStore2Panel
// remembers the cell and its id, and the buy button uses both later. Random choice and the
// notification button end in SelectStoreSkin, which updates the cells, the saved skin, the menu
// display and the spawned player together.
const glm::vec4 white{1.0f};
/// How far the store panel travels to come up over the menu, reference pixels.
constexpr float storePanelTravel = 1450.0f;

// Returns null while there is no game manager, so callers check the result before use.
SpinnerMarketList* Catalogue() {
  return GameManager::Instance ? GameManager::Instance->spinnerMarketList : nullptr;
}

/// Every live cell under `holder` (cells of a rebuild on their way out are left out).
template <class Visit>
void ForEachCell(GameObject* holder, Visit visit) {
  if (!holder) return;
  for (Transform* child : holder->transform().children()) {
    // A rebuild adds new cells to the holder that may still contain the destroyed ones. Without
    // this check a selection could act on two cells with the same index.
    if (child->gameObject().destroyPending()) continue;
    if (Cell* cell = child->gameObject().GetComponent<Cell>()) visit(*cell);
  }
}

void Fill(UiImage* image, float amount) {
  if (image) image->fillAmount = amount;
}

void SetText(Text* text, std::string_view value) {
  if (text) text->text = std::string(value);
}

}  // namespace

// Shows the unlock progress of a locked skin, or hides that box for an unlocked one, and locks the
// play button to match. An index outside the catalogue changes nothing.
void MenuManager::ShowStorePanel(int currentIndex) {
  SpinnerMarketList* catalogue = Catalogue();
  if (!catalogue || currentIndex < 0 || currentIndex >= static_cast<int>(catalogue->products.size())) return;
  float amount = 0.0f;
  std::string slider, sprite;
  bool locked = false, isRewarded = false, isCoin = false, isPremium = false;
  // Besides returning the text, the call fills the variables passed to it, so they are declared
  // with neutral values first.
  const std::string display = catalogue->products[static_cast<std::size_t>(currentIndex)].GetUIDisplay(
      amount, slider, sprite, locked, isRewarded, isCoin, isPremium);
  if (locked) {
    SetActive(storeInfoHolder, true);
    if (storeInfoHolder)
      if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) {
        Transform& holder = storeInfoHolder->transform();
        // A short pop: the scale rises to 1.2 in the first 0.1 s, and the delayed second tween
        // brings it back to 1.0 by 0.3 s. The delay equals the first duration so that the two do
        // not compete.
        tweens->Scale(holder, 1.2f, 0.1).SetEase(Ease::Linear).SetId("info_in");
        tweens->Scale(holder, 1.0f, 0.2).SetEase(Ease::OutCubic).SetDelay(0.1).SetId("info_out");
      }
    SetText(storeDisplayText, display);
    Fill(storeSlider, amount);
    SetText(storeSliderOwnNeedText, slider);
    if (storeSpinnerImage) storeSpinnerImage->sprite = sprite;
    // Restores the look and the input that RewardedButtonOffState takes away, so a press on one
    // skin does not leave the button dead for the next.
    if (rewardedImage) rewardedImage->color = white;
    if (rewardedButton) rewardedButton->interactable = true;
    SetActive(storeRewardedButton, isRewarded);
  } else {
    SetActive(storeInfoHolder, false);
  }
  SetPlayButtonInteractive(!locked);
}

// Rebuilds all cells from the catalogue. The popup is closed too, because it may refer to a cell
// that is being destroyed.
void MenuManager::SetSkinsStore() {
  if (storeCellHolder)
    for (Transform* child : storeCellHolder->transform().children()) scene().Destroy(child->gameObject());
  CloseStore2Panel();
  SpinnerMarketList* catalogue = Catalogue();
  if (!catalogue || !storeCellHolder || !cellTemplate.build) return;
  for (std::size_t i = 0; i < catalogue->products.size(); ++i) {
    GameObject& made = scene().Instantiate(cellTemplate, &storeCellHolder->transform());
    made.name = "StoreCell_" + catalogue->products[i].storeID;
    // Both values must come from the same product, since the id is used for buying and the index
    // for selecting.
    if (Cell* cell = made.GetComponent<Cell>())
      cell->Init(catalogue->products[i].storeID, static_cast<int>(i));
  }
}

void MenuManager::OpenAlternateStorePanel() {
  SetActive(store2NotifyBubble, false);
  // Remembers where the cell grid stood, so that closing the store can undo any scrolling.
  if (storeCellHolder)
    if (const RectTransform* rect = storeCellHolder->GetComponent<RectTransform>())
      cellHolderDefaultPos = rect->anchoredPosition;
  UpdateSkinSlider();
  if (!storeAlternatePanel) return;
  // Set even when there is no tween system, so OnBackPressed still treats the store as open.
  storePanelOpen = true;
  if (TweenSystem* tweens = scene().GetSystem<TweenSystem>())
    tweens->LocalMove(storeAlternatePanel->transform(), glm::vec3(0.0f, storePanelTravel, 0.0f), 0.5)
        .SetRelative()
        .SetEase(Ease::OutExpo)
        .SetId("store_panel_open");
}

// Closes the skin popup along with the store, moves the panel back by the distance it came up, and
// returns the grid to the position saved on opening.
void MenuManager::CloseAlternateStorePanel() {
  CloseStore2Panel();
  storePanelOpen = false;
  if (storeAlternatePanel)
    if (TweenSystem* tweens = scene().GetSystem<TweenSystem>())
      tweens->LocalMove(storeAlternatePanel->transform(), glm::vec3(0.0f, -storePanelTravel, 0.0f), 0.5)
          .SetRelative()
          .SetEase(Ease::OutExpo)
          .SetId("store_panel_close");
  if (storeCellHolder)
    if (RectTransform* rect = storeCellHolder->GetComponent<RectTransform>())
      rect->anchoredPosition = cellHolderDefaultPos;
}

void MenuManager::UpdateSkinSlider() {
  const SpinnerMarketList* catalogue = Catalogue();
  const DataManager* data = DataManager::Instance;
  // An empty catalogue stops here, which also keeps the division below from dividing by zero.
  if (!catalogue || !data || catalogue->products.empty()) return;
  const std::size_t unlocked = data->GetAllUnlockedSpinners().size(), products = catalogue->products.size();
  // With 3 of 12 skins unlocked the bar is filled to 0.25 and the text reads 3/12.
  Fill(store2SkinsSliderFill, static_cast<float>(unlocked) / static_cast<float>(products));
  SetText(store2SkinsSliderText, std::to_string(unlocked) + "/" + std::to_string(products));
}

void MenuManager::OpenStore2Panel(std::string_view icon, std::string_view displayString, float sliderAmount,
                                  std::string_view sliderDisplay, bool isRewarded, std::string_view skuID,
                                  Cell* cell, bool isCoin) {
  if (store2SpinnerIcon) store2SpinnerIcon->sprite = std::string(icon);
  SetText(store2SpinnerDisplayText, displayString);
  Fill(store2SpinnerSliderFiller, sliderAmount);
  SetText(store2SpinnerSliderDisplayText, sliderDisplay);
  // The rewarded button is for skins earned that way; a coin price takes precedence when both
  // flags are set.
  if (store2RewardedButton) store2RewardedButton->gameObject().SetActive(isRewarded && !isCoin);
  // Held as a Ref because the store can be rebuilt while the popup remembers the cell; the buy
  // handler then finds it empty and leaves it alone.
  store2ButtonParamCell = Ref<Cell>(cell);
  store2ButtonParamSku = std::string(skuID);
  if (store2InfoPop) {
    Transform& body = store2InfoPop->transform();
    // Starts from full size in case an earlier pop was interrupted partway.
    body.SetLocalScale(glm::vec3(1.0f));
    SetActive(store2InfoPanelHolder, true);
    if (TweenSystem* tweens = scene().GetSystem<TweenSystem>()) {
      tweens->Scale(body, 1.2f, 0.1).SetEase(Ease::Linear);
      tweens->Scale(body, 1.0f, 0.1).SetEase(Ease::OutCubic).SetDelay(0.1);
    }
  } else {
    SetActive(store2InfoPanelHolder, true);
  }
  SetActive(store2InfoDisplay, !isCoin);
  SetActive(buyButtonOnly, false);
  // A coin skin gets the buy and try buttons together. Any other skin gets the try button alone,
  // unless it is a rewarded one, which shows the rewarded button instead.
  SetActive(buyTryButtonsTogether, isCoin);
  if (isCoin) {
    SetActive(tryButtonOnly, false);
    const SpinnerMarketList* catalogue = Catalogue();
    const std::optional<int> index = catalogue ? catalogue->IndexOf(skuID) : std::nullopt;
    ChangeStore2RewardedButtons(displayString,
                                index ? catalogue->products[static_cast<std::size_t>(*index)].need : 0);
  } else {
    SetActive(tryButtonOnly, !isRewarded);
  }
  if (store2RewardedImage) store2RewardedImage->color = white;
  if (store2RewardedButton) store2RewardedButton->interactable = true;
}

void MenuManager::CloseStore2Panel() { SetActive(store2InfoPanelHolder, false); }

void MenuManager::ChangeStore2RewardedButtons(std::string_view display, int need) {
  // Having exactly the price is enough: 500 coins buy a skin that needs 500. Without a data
  // manager the balance is unknown and the buttons stay off.
  const bool affordable = DataManager::Instance && DataManager::Instance->GetCoinCount() >= need;
  for (Text* text : store2CoinText) {
    if (!text) continue;
    text->text = std::string(display);
    text->color = affordable ? white : DimmedColor(text->gameObject());
  }
  for (Button* button : store2CoinButtons)
    if (button) button->interactable = affordable;
}

// Buys the skin the popup was opened for. When the purchase fails, neither the cell nor the
// selection changes.
void MenuManager::OnBuySkinButtonPressed() {
  SpinnerMarketList* catalogue = Catalogue();
  if (!catalogue) return;
  if (!catalogue->BuyProduct(store2ButtonParamSku)) return;
  if (Cell* cell = store2ButtonParamCell.Get()) {
    // The cell is initialised again with its own id and index so that it picks up the purchase
    // before it is pressed on the player's behalf.
    cell->Init(cell->skuID, cell->index);
    cell->OnSpinnerButtonPressed();
  }
}

void MenuManager::RandomSkin() {
  const SpinnerMarketList* catalogue = Catalogue();
  const DataManager* data = DataManager::Instance;
  if (!catalogue || !data) return;
  const std::vector<std::string>& unlocked = data->GetAllUnlockedSpinners();
  if (unlocked.empty()) return;
  Random& random = Device::Of(scene()).random;
  // Picks one unlocked id and turns it into a catalogue index, or -1 when the catalogue does not
  // list that id.
  const auto draw = [&] {
    return catalogue
        ->IndexOf(unlocked[static_cast<std::size_t>(random.Index(static_cast<int>(unlocked.size())))])
        .value_or(-1);
  };
  int index = draw();
  // The unlocked list holds each id once, so with two or more the redraw ends.
  if (unlocked.size() > 1)
    while (index == storeCurrentIndex) index = draw();
  if (index < 0) {
    Log::Warn("Store", "An unlocked skin is not in the catalogue; the skin stays");
    return;
  }
  SelectStoreSkin(index);
}

// Makes the skin at this index the current one everywhere. The players are reset and the skin id
// is saved before the new player is spawned at the end.
void MenuManager::SelectStoreSkin(int index) {
  ForEachCell(storeCellHolder, [index](Cell& cell) {
    // Runs for every live cell, so the previous selection loses its mark in the same pass that
    // gives it to the new one.
    SetActive(cell.selectedIndicator, cell.index == index);
    if (cell.index != index) return;
    if (DataManager::Instance) DataManager::Instance->SetSpinnerSKUIsUsed(cell.skuID, true);
    SetActive(cell.usedDisplay, false);
  });
  if (PlayersManager::Instance) PlayersManager::Instance->Reset();
  storeCurrentIndex = index;
  if (DataManager::Instance) DataManager::Instance->SetSkinID(index);
  ShowStorePanel(index);
  ColorPaletteButonStateCheck(index);
  if (GameManager::Instance) GameManager::Instance->SpawnPlayer(false, 1.0f, 0);
}

void MenuManager::OnNotificationButtonPressed() {
  SetActive(store2NotifyBubble, false);
  const SpinnerMarketList* catalogue = Catalogue();
  const DataManager* data = DataManager::Instance;
  if (!catalogue || !data || data->GetAllUnlockedSpinners().empty()) return;
  // The last entry of the unlocked list is taken as the newest skin, the one the notification is
  // about.
  const std::optional<int> index = catalogue->IndexOf(data->GetAllUnlockedSpinners().back());
  if (!index) {
    Log::Warn("Store", "The skin unlocked last is not in the catalogue; the skin stays");
    return;
  }
  SelectStoreSkin(*index);
}

void MenuManager::OnRewardedStoreButtonPressed() { RewardedButtonOffState(); }
void MenuManager::OnStore2RewardedButtonPressed() { RewardedButtonOffState(); }

// Dims and disables both rewarded buttons whichever was pressed. They come back through
// RewardedButtonOnState, or when a locked skin or the popup is shown again.
void MenuManager::RewardedButtonOffState() {
  if (rewardedImage) rewardedImage->color = DimmedColor(rewardedImage->gameObject());
  if (store2RewardedImage) store2RewardedImage->color = DimmedColor(store2RewardedImage->gameObject());
  if (rewardedButton) rewardedButton->interactable = false;
  if (store2RewardedButton) store2RewardedButton->interactable = false;
}

void MenuManager::RewardedButtonOnState() {
  if (rewardedImage) rewardedImage->color = white;
  if (store2RewardedImage) store2RewardedImage->color = white;
  if (rewardedButton) rewardedButton->interactable = true;
  if (store2RewardedButton) store2RewardedButton->interactable = true;
}

}  // namespace whirl
