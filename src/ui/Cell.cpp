/*
 * Shows one skin of the store and reacts to a tap on it. Init reads the skin's state from the
 * catalogue and the saved record into the cell's fields, sets the badges from them and wires the
 * button. A tap then works from those stored fields: a locked skin passes them to the popup, an
 * unlocked one is recorded as used, worn and marked as selected. The fields are a snapshot, so
 * Init has to run again before a cell reflects new progress.
 */
#include "ui/Cell.h"

#include "common/GameSounds.h"
#include "common/TweenIds.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "localization/NumberText.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "spinners/PlayersManager.h"
#include "store/SpinnerMarketList.h"
#include "ui/CanvasSwitch.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

// Length of the rays' turn, whose end also hides them; it has to outlast the 0.35 s swell, or the
// rays would vanish while still growing.
constexpr double celebrationSeconds = 1.2;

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
  // Without a matching catalogue entry the cell keeps its new id, index and selection mark, while
  // its badges, icon and click listener stay as they were.
  if (!catalogue || index < 0 || index >= static_cast<int>(catalogue->products.size())) return;
  SpinnerProduct& product = catalogue->products[static_cast<std::size_t>(index)];
  std::string sprite;
  infoString =
      product.GetUIDisplay(sliderAmount, sliderTextUI, sprite, openPanel, isRewarded, isCoin, isPremium);
  if (icon) icon->sprite = sprite;
  if (blocker) blocker->sprite = sprite;

  // From here on openPanel, just filled in by GetUIDisplay, doubles as the locked state: a tap
  // opens the popup exactly when the skin is locked.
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
  if (isCoin && costText) costText->text = NumberText::Whole(product.need).str();
  // The dark part is what is still missing (a need of 0 reads full, see GetUIDisplay).
  if (blocker) blocker->fillAmount = 1.0f - sliderAmount;

  if (ownButton) {
    // Init can run again on the same cell; a listener left from the last run would handle each tap
    // twice.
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

// Has to follow Init, which hides the rays. They swell from 0.4 to 1.25 while turning 120 degrees,
// and the end of the turn puts the scale back to 1 and hides them.
void Cell::Celebrate() {
  GameObject* rays = lightRay.Get();
  TweenSystem* tweens = scene().GetSystem<TweenSystem>();
  if (!rays || !tweens) return;
  tweens->Kill(tween_id::cellCelebration);
  rays->SetActive(true);
  rays->transform().SetLocalScale(glm::vec3(0.4f));
  rays->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  tweens->Scale(rays->transform(), 1.25f, 0.35).SetEase(Ease::OutBack).SetId(tween_id::cellCelebration);
  const ObjectRef held(rays);
  tweens
      ->To([held] { return held ? held->transform().localEulerAngles().z : 0.0f; },
           [held](float z) {
             if (held) held->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, z));
           },
           -120.0f, celebrationSeconds)
      .SetId(tween_id::cellCelebration)
      .OnComplete([held] {
        if (!held) return;
        held->transform().SetLocalScale(glm::vec3(1.0f));
        held->SetActive(false);
      });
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
  // The position to wear is looked up afresh by store id instead of taken from index; an id that
  // the catalogue lacks changes nothing.
  const std::optional<int> found = catalogue ? catalogue->IndexOf(skuID) : std::nullopt;
  if (!found || !data) return;
  data->SetSpinnerSKUIsUsed(skuID, true);
  SetActive(usedDisplay, false);
  // As the menu's arrows do: the stage, the colour button and the skin's box and Play follow.
  menu->Screens().store.WearSkin(*found);
  if (GameObject* holder = menu->Screens().store.widgets.storeCellHolder.Get())
    for (Transform* child : holder->transform().children())
      if (Cell* cell = child->gameObject().GetComponent<Cell>()) SetActive(cell->selectedIndicator, false);
  // Comes after the sweep over the holder's cells, which clears this cell's mark too when it sits
  // among them.
  SetActive(selectedIndicator, true);
  menu->CloseStore2Panel();
}

}  // namespace whirl
