#include "ui/Cell.h"

#include "common/GameSounds.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "spinners/PlayersManager.h"
#include "store/SpinnerMarketList.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

SpinnerMarketList* Catalogue() {
  return GameManager::Instance ? GameManager::Instance->spinnerMarketList : nullptr;
}

}  // namespace

void Cell::Init(std::string_view _sku, int _index) {
  skuID = std::string(_sku);
  index = _index;
  MenuManager* menu = MenuManager::Instance;
  SetActive(selectedIndicator, menu && index == menu->Screens().store.CurrentIndex());

  SpinnerMarketList* catalogue = Catalogue();
  if (!catalogue || index < 0 || index >= static_cast<int>(catalogue->products.size())) return;
  SpinnerProduct& product = catalogue->products[static_cast<std::size_t>(index)];
  std::string sprite;
  infoString =
      product.GetUIDisplay(sliderAmount, sliderTextUI, sprite, openPanel, isRewarded, isCoin, isPremium);
  if (icon) icon->sprite = sprite;
  if (blocker) blocker->sprite = sprite;

  const bool locked = openPanel;
  SetActive(infoBubble, locked && !isCoin && !isPremium);
  SetActive(costDisplay, locked && isCoin);
  SetActive(premiumDisplay, isPremium);
  SetActive(lightRay, false);
  DataManager* data = DataManager::Instance;
  if (skuID == SpinnerMarketList::defaultStoreID) {
    // The starting skin is worn from the first start: it is never "new".
    if (data) data->SetSpinnerSKUIsUsed(skuID, true);
    SetActive(usedDisplay, false);
  } else {
    SetActive(usedDisplay, !locked && data && !data->GetSpinnerSKUIsUsed(skuID));
  }
  if (blocker) blocker->gameObject().SetActive(locked && !isPremium);
  if (isCoin && costText) costText->text = std::to_string(product.need);
  // The dark part is what is still missing (a need of 0 reads full, see GetUIDisplay).
  if (blocker) blocker->fillAmount = 1.0f - sliderAmount;

  if (ownButton) {
    ownButton->onClick.RemoveAllListeners();
    Ref<Cell> self(this);
    ownButton->onClick.AddListener([self] {
      Cell* cell = self.Get();
      if (!cell) return;
      GameSounds::Hear(Sound::buttonClick);
      cell->OnSpinnerButtonPressed();
      if (MenuManager::Instance && cell->ownButton)
        MenuManager::Instance->OnClickButtonAnimation(
            *cell->ownButton, cell->ownButton->gameObject().transform().localScale().x);
    });
  }
}

void Cell::OnSpinnerButtonPressed() {
  MenuManager* menu = MenuManager::Instance;
  if (!menu) return;
  if (openPanel) {
    menu->OpenStore2Panel(icon ? std::string_view(icon->sprite) : std::string_view(), infoString,
                          sliderAmount, sliderTextUI, isRewarded, skuID, this, isCoin);
    return;
  }
  SpinnerMarketList* catalogue = Catalogue();
  DataManager* data = DataManager::Instance;
  const std::optional<int> found = catalogue ? catalogue->IndexOf(skuID) : std::nullopt;
  if (!found || !data) return;
  data->SetSpinnerSKUIsUsed(skuID, true);
  SetActive(usedDisplay, false);
  if (PlayersManager::Instance) PlayersManager::Instance->Reset();
  menu->Screens().store.SetCurrentIndex(*found);
  data->SetSkinID(*found);
  menu->ColorPaletteButonStateCheck(*found);
  if (GameManager::Instance) GameManager::Instance->SpawnPlayer(false, 1.0f, 0);
  if (GameObject* holder = menu->Screens().store.widgets.storeCellHolder.Get())
    for (Transform* child : holder->transform().children())
      if (Cell* cell = child->gameObject().GetComponent<Cell>()) SetActive(cell->selectedIndicator, false);
  SetActive(selectedIndicator, true);
  menu->CloseStore2Panel();
}

}  // namespace whirl
