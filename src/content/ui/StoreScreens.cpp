// The skin store: the menu's skin display (the box under the stage that says how a locked skin
// unlocks), the store panel that slides up over the menu with a cell per skin, and the popup of a
// locked skin with its buy, try and reward buttons.
#include <string>
#include <utility>
#include <vector>

#include "content/ui/ScreenParts.h"
#include "content/ui/ScreenStyle.h"
#include "localization/StaticLocalizedText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/Cell.h"
#include "ui/ScreenSet.h"

namespace whirl {
namespace {

namespace style = screen_style;

// Anchor points as fractions of the parent, with y up. Place::At takes the same point as the
// element's own pivot, so offsets from the top or the right edge are negative to go inwards.
const glm::vec2 top{0.5f, 1.0f}, bottom{0.5f, 0.0f}, topLeft{0.0f, 1.0f}, topRight{1.0f, 1.0f};
const glm::vec4 silhouette{0.05f, 0.06f, 0.16f, 0.82f};
const glm::vec4 selectedGold{1.0f, 0.84f, 0.2f, 1.0f};

/// A progress bar: a dark pill with a filled image in it and a caption over both; returns the fill.
UiImage& Bar(UiBuilder& ui, Transform& parent, std::string name, const Place& place, Ref<Text>& caption,
             float textSize) {
  // The back is the parent of the fill and the caption, so moving or hiding it takes the whole bar
  // along. The caption is built after the fill to lie over it, and comes back through `caption`
  // while the fill is the return value.
  UiImage& back = ui.Image(std::move(name), parent, place, "button", style::pill);
  back.raycastTarget = false;
  Transform& t = back.gameObject().transform();
  UiImage& fill = ui.Image("Fill", t, Place::Fill(7.0f), "white", style::rankFill);
  // A horizontal fill shows only part of the image's width, so progress is set on the returned
  // image without resizing it.
  fill.fillMethod = FillMethod::Horizontal;
  fill.raycastTarget = false;
  caption = &ui.ShadowedLabel("Text", t, Place::Fill(), "0/0", textSize);
  caption->wrap = false;
  return fill;
}

/// A round close button in the top-right corner of `parent`.
Button* CloseButton(UiBuilder& ui, Transform& parent, std::string name, glm::vec2 at) {
  return &ui.CrossButton(std::move(name), parent, Place::At(topRight, at, {120.0f, 120.0f}), style::pink);
}

// Builds the box and leaves pointers to its parts in the store's widgets. No press is wired here,
// and the texts hold placeholders until the store's code sets them.
void BuildSkinDisplay(ScreenBuild& build, Transform& screen) {
  UiBuilder& ui = build.ui;
  StoreWidgets& store = build.screens.store.widgets;
  // Under the stage and above the play button; its pivot in its middle so that it pops in place.
  UiImage& box =
      ui.Image("StoreInfoHolder", screen, Place::At(bottom, {0.0f, 455.0f}, {860.0f, 210.0f}).CentredPivot(),
               "panel", style::cardLight);
  Transform& t = box.gameObject().transform();
  store.storeInfoHolder = &box.gameObject();
  UiImage& frame = ui.Image("IconFrame", t, Place::At({0.0f, 0.5f}, {18.0f, 0.0f}, {174.0f, 174.0f}),
                            "circle", style::cardFill);
  frame.raycastTarget = false;
  store.storeSpinnerImage =
      &ui.Icon("StoreSpinnerImage", frame.gameObject().transform(), Place::Fill(10.0f), "");
  // The insets run left, bottom, right, top. On the left 214 clears the icon frame, which ends at
  // 18 + 174 = 192; on the right 196 clears the reward button, which takes 18 + 160 = 178.
  // Changing either size means changing these insets and the slider's.
  store.storeDisplayText =
      &ui.Label("StoreDisplayText", t, Place::Fill({214.0f, 86.0f, 196.0f, 12.0f}), " ", 38.0f, style::ink);
  store.storeDisplayText->overflow = TextOverflow::Truncate;  // two lines at most: they shrink to fit
  // In the box's height of 210 the bar gets 210 - 26 - 132 = 52 and ends 78 above the bottom, 8
  // below the text, which starts at 86.
  store.storeSlider = &Bar(ui, t, "StoreSlider", Place::Fill({214.0f, 26.0f, 196.0f, 132.0f}),
                           store.storeSliderOwnNeedText, 34.0f);
  // A coin skin's price reads as coins: the coin before it.
  UiImage& coin =
      ui.Icon("StoreDisplayCoin", t, Place::At({0.0f, 1.0f}, {214.0f, -40.0f}, {56.0f, 56.0f}), "coin");
  // The coin starts at the text's own left edge, 214, so it stays off until a price is to be
  // shown.
  store.storeDisplayCoin = &coin.gameObject();
  coin.gameObject().SetActive(false);

  // An outer object holds the place and the button fills it. Both are kept: the object to show or
  // hide the whole, the button for its presses.
  GameObject& reward =
      ui.Object("StoreRewardedButton", t, Place::At({1.0f, 0.5f}, {-18.0f, 0.0f}, {160.0f, 160.0f}));
  store.storeRewardedButton = &reward;
  ButtonParts button = ui.MakeButton("RewardedButton", reward.transform(), Place::Fill(), style::purple);
  store.rewardedButton = button.button;
  // The inset of 30 on each side leaves the icon 100 of the button's 160. It hangs from the
  // button's content, so it follows whatever the button does to its face.
  GameObject& holder = ui.Object("IconHolder", *button.content, Place::Fill(30.0f));
  store.rewardedImage = &ui.Icon("RewardedImage", holder.transform(), Place::Fill(), "star");
  box.gameObject().SetActive(false);
}

/// The template of one store cell: a light card that is the cell's button, the skin's icon with
/// its dark blocker over it, and the badges.
Prefab CellTemplate() {
  // The lambda captures nothing and takes all it needs from `root`, so the prefab can be kept in
  // the widgets and used long after this function and its builder are gone.
  return {
      "StoreCell", [](GameObject& root) {
        std::vector<Ref<StaticLocalizedText>> noTexts;  // the cell's texts are all set by the cell
        std::vector<Ref<Button>> noPresses;             // the cell plays its own press animation
        // The lists are declared before the builder so that they outlive it. They end with the
        // lambda, so nothing a cell adds to them reaches the menu's press-animation list or the
        // localized texts.
        UiBuilder ui(root.scene(), noTexts, noPresses);
        // The root is handed in, not made by the builder, so its components are added by hand. The
        // size has to match the grid's cellSize in BuildStorePanel.
        UiBuilder::Apply(root.AddComponent<RectTransform>(), Place::Centre({0.0f, 0.0f}, {300.0f, 330.0f}));
        UiImage& card = root.AddComponent<UiImage>();
        card.sprite = "panel";
        card.color = style::cardLight;
        Button& button = root.AddComponent<Button>();
        Cell& cell = root.AddComponent<Cell>();
        cell.ownButton = &button;
        Transform& t = root.transform();

        // The gold reaches 8 beyond the card, and Inner, built after it, covers everything further
        // in than 6, so a ring 14 wide remains. Without Inner the gold would fill the whole card.
        // Between neighbouring cells, 36 apart, two rings still leave 20 free.
        UiImage& selected = ui.Image("SelectedIndicator", t, Place::Fill(-8.0f), "panel", selectedGold);
        selected.raycastTarget = false;
        cell.selectedIndicator = &selected.gameObject();
        UiImage& inner = ui.Image("Inner", t, Place::Fill(6.0f), "panel", style::cardLight);
        // The decorations take no pointer hits, which leaves the card's own image as the target
        // for the cell's button.
        inner.raycastTarget = false;
        UiImage& rays = ui.Image("LightRay", t, Place::Centre({0.0f, 20.0f}, {300.0f, 300.0f}), "star",
                                 glm::vec4(1.0f, 0.9f, 0.4f, 0.5f));
        rays.raycastTarget = false;
        cell.lightRay = &rays.gameObject();
        // The icon and its blocker share one place so that the dark shape lies exactly over the
        // skin.
        const Place iconPlace = Place::Centre({0.0f, 22.0f}, {240.0f, 240.0f});
        cell.icon = &ui.Icon("Icon", t, iconPlace, "");
        UiImage& blocker = ui.Icon("Blocker", t, iconPlace, "");
        blocker.color = silhouette;
        blocker.fillMethod = FillMethod::Vertical;
        blocker.fillFromEnd = true;  // the missing part darkens from the top down
        cell.blocker = &blocker;

        // The lock bubble and the premium badge sit in the same corner at the same offset. The
        // badge is built later and is larger, 78 against 70, so it covers the bubble when both are
        // on. The used mark has the left corner to itself.
        UiImage& info = ui.Image("InfoBubble", t, Place::At(topRight, {-14.0f, -14.0f}, {70.0f, 70.0f}),
                                 "circle", style::blue);
        info.raycastTarget = false;
        ui.Icon("Lock", info.gameObject().transform(), Place::Fill(12.0f), "lock");
        cell.infoBubble = &info.gameObject();
        cell.costText = &ui.Pill("CostDisplay", t, Place::At(bottom, {14.0f, 16.0f}, {200.0f, 62.0f}), "coin",
                                 "0", 38.0f);
        // Pill returns its text, and the pill itself is reached as that text's parent. This holds
        // only while Pill puts the text directly under its own object.
        cell.costDisplay = &cell.costText->transform().parent()->gameObject();
        UiImage& used =
            ui.Image("UsedDisplay", t, Place::At(topLeft, {14.0f, -14.0f}, {70.0f, 70.0f}), "badge");
        used.raycastTarget = false;
        ui.Label("Mark", used.gameObject().transform(), Place::Fill(), "!", 44.0f);
        cell.usedDisplay = &used.gameObject();
        UiImage& premium =
            ui.Image("PremiumDisplay", t, Place::At(topRight, {-14.0f, -14.0f}, {78.0f, 78.0f}), "circle",
                     style::purple);
        premium.raycastTarget = false;
        ui.Icon("Crown", premium.gameObject().transform(), Place::Fill(12.0f), "crown");
        // The template leaves every overlay active, so each cell has to have its indicator, rays
        // and badges set to match its skin.
        cell.premiumDisplay = &premium.gameObject();
      }};
}

// Builds the panel with its header, its overall progress bar and an empty scrolling grid. The
// cells are not made here.
void BuildStorePanel(ScreenBuild& build, Transform& screen) {
  UiBuilder& ui = build.ui;
  StoreWidgets& store = build.screens.store.widgets;
  Place place;
  // Stretches the panel along the bottom edge of its frame. A width of 0 adds nothing to the
  // stretched width, and the pivot on the bottom edge makes the height of 1420 reach upwards.
  place.anchorMin = {0.0f, 0.0f};
  place.anchorMax = {1.0f, 0.0f};
  place.pivot = {0.5f, 0.0f};
  place.size = {0.0f, 1420.0f};
  // A landscape window is not as tall as the panel: it slides up in a frame scaled to fit.
  GameObject& frame = ui.Object("StoreFrame", screen, Place::Fill().Wide(Place::Fill().Scaled(0.7f)));
  GameObject& inner = ui.Card("StoreAlternatePanel", frame.transform(), place);
  // Card returns the inner fill, while the object that slides is its parent, so that border and
  // fill move together. Contents go into the inner one.
  GameObject& panel = inner.transform().parent()->gameObject();
  // Waits below the screen's bottom edge; opening slides it up by its travel.
  panel.transform().SetLocalPosition(glm::vec3(0.0f, -1450.0f, 0.0f));
  // The shift of 1450 is the panel's height of 1420 and 30 to spare. A taller panel needs a larger
  // shift, and the opening travel has to grow with it.
  store.storeAlternatePanel = &panel;
  Transform& t = inner.transform();

  ui.Localize(ui.ShadowedLabel("Title", t, Place::At(top, {0.0f, -36.0f}, {600.0f, 110.0f}), "Skins", 76.0f,
                               style::gold),
              "skins");
  store.storeClose = CloseButton(ui, t, "StoreCloseButton", {-30.0f, -30.0f});
  ButtonParts random =
      ui.CaptionButton("RandomSkinButton", t, Place::At(topLeft, {30.0f, -40.0f}, {250.0f, 110.0f}),
                       style::orange, "Random", "random", 46.0f);
  store.storeRandom = random.button;
  store.store2SkinsSliderFill = &Bar(ui, t, "SkinsSlider", Place::At(top, {0.0f, -170.0f}, {600.0f, 64.0f}),
                                     store.store2SkinsSliderText, 40.0f);

  // Fully transparent, yet unlike the decorations it stays a raycast target, so a drag that starts
  // between cells has something to land on. The top inset of 260 clears the progress bar, which
  // ends at 170 + 64 = 234.
  UiImage& view = ui.Image("StoreViewport", t, Place::Fill({20.0f, 20.0f, 20.0f, 260.0f}), "white",
                           glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  view.gameObject().AddComponent<Mask>();
  // The list hangs from the viewport's top edge with its pivot there, so any height it gets
  // extends downwards and the first row stays at the top.
  Place list;
  list.anchorMin = {0.0f, 1.0f};
  list.anchorMax = {1.0f, 1.0f};
  list.pivot = {0.5f, 1.0f};
  list.size = {0.0f, 0.0f};
  GameObject& holder = ui.Object("StoreCellHolder", view.gameObject().transform(), list);
  GridLayout& grid = holder.AddComponent<GridLayout>();
  // Three columns need 3 * 300 + 2 * 36 + 2 * 24 = 1020 across. Three rows take 3 * 330 + 2 * 36 +
  // 2 * 24 = 1110, which fits the viewport's 1400 - 20 - 260 = 1120; a fourth makes 1476 and has
  // to scroll.
  grid.cellSize = {300.0f, 330.0f};
  grid.spacing = {36.0f, 36.0f};
  grid.padding = 24.0f;
  grid.columns = 3;
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.content = holder.GetComponent<RectTransform>();
  scroll.viewport = view.gameObject().GetComponent<RectTransform>();
  store.storeCellHolder = &holder;
  store.cellTemplate = CellTemplate();
}

/// A buy button: the coin and the price on its face; it and its price join the popup's buy buttons
/// and coin texts.
void BuyButton(ScreenBuild& build, Transform& parent, std::string name, const Place& place) {
  UiBuilder& ui = build.ui;
  ButtonParts buy = ui.MakeButton(std::move(name), parent, place, style::green);
  ui.Icon("Coin", *buy.content, Place::At({0.0f, 0.5f}, {26.0f, 0.0f}, {90.0f, 90.0f}), "coin");
  // The left inset of 120 clears the coin, which ends at 26 + 90 = 116.
  Text& price = ui.Label("Price", *buy.content, Place::Fill({120.0f, 0.0f, 20.0f, 0.0f}), "0", 56.0f);
  price.wrap = false;
  StoreWidgets& store = build.screens.store.widgets;
  // The price and its button are added together, so the same index in both lists means the same
  // buy button. Keep the two pushes paired.
  store.store2CoinText.push_back(&price);
  store.store2CoinButtons.push_back(buy.button);
}

// Unlike BuyButton this only returns the button; the caller adds it to store2Try.
Button* TryButton(ScreenBuild& build, Transform& parent, std::string name, const Place& place) {
  return build.ui.CaptionButton(std::move(name), parent, place, style::blue, "Try", "try", 56.0f).button;
}

// Builds the popup under one holder, the backdrop before the card, so that the card lies above it
// and taps on the card do not count as taps beside it.
void BuildSkinPopup(ScreenBuild& build, Transform& screen) {
  UiBuilder& ui = build.ui;
  StoreWidgets& store = build.screens.store.widgets;
  GameObject& holder =
      ui.Object("Store2InfoPanelHolder", screen, Place::Fill().Wide(Place::Fill().Scaled(0.9f)));
  store.store2InfoPanelHolder = &holder;
  Transform& h = holder.transform();
  // Tapping beside the card closes it, as the cross does.
  UiImage& backdrop = ui.Backdrop(h);
  store.store2Backdrop = &backdrop.gameObject().AddComponent<Button>();
  // All three tints are white, so the backdrop keeps its colour when the pointer hovers over it or
  // presses it.
  store.store2Backdrop->normalTint = store.store2Backdrop->hoverTint = store.store2Backdrop->pressedTint =
      glm::vec4(1.0f);

  GameObject& inner = ui.Card("Store2InfoPop", h, Place::Centre({0.0f, 60.0f}, {840.0f, 960.0f}));
  // The outer card, border included, is the part kept for the pop; the contents go into its inner
  // fill.
  store.store2InfoPop = &inner.transform().parent()->gameObject();
  Transform& t = inner.transform();
  store.store2Close = CloseButton(ui, t, "Store2CloseButton", {-24.0f, -24.0f});
  ui.Localize(ui.ShadowedLabel("Title", t, Place::At(top, {0.0f, -40.0f}, {560.0f, 100.0f}), "Locked", 66.0f,
                               style::gold),
              "locked");
  UiImage& frame = ui.Image("IconFrame", t, Place::At(top, {0.0f, -160.0f}, {340.0f, 340.0f}), "circle",
                            style::Shade(style::cardFill, 1.5f));
  frame.raycastTarget = false;
  store.store2SpinnerIcon =
      &ui.Icon("Store2SpinnerIcon", frame.gameObject().transform(), Place::Fill(16.0f), "");

  // Starts 30 below the icon frame, which ends at 160 + 340 = 500. Inside, the text's bottom inset
  // of 80 clears the bar's height of 64 by 16.
  GameObject& info = ui.Object("Store2InfoDisplay", t, Place::At(top, {0.0f, -530.0f}, {740.0f, 200.0f}));
  store.store2InfoDisplay = &info;
  store.store2SpinnerDisplayText = &ui.ShadowedLabel("Store2SpinnerDisplayText", info.transform(),
                                                     Place::Fill({0.0f, 80.0f, 0.0f, 0.0f}), " ", 46.0f);
  store.store2SpinnerSliderFiller =
      &Bar(ui, info.transform(), "Store2SpinnerSlider", Place::At(bottom, {0.0f, 0.0f}, {600.0f, 64.0f}),
           store.store2SpinnerSliderDisplayText, 40.0f);

  // One slot shared by the reward button, the lone buy button and the lone try button; the pair
  // stands at the same height. They overlap, and none is switched off here, so the code that opens
  // the popup must leave just one of the four showing.
  const Place wide = Place::At(bottom, {0.0f, 60.0f}, {520.0f, 160.0f});
  ButtonParts reward = ui.MakeButton("Store2RewardedButton", t, wide, style::purple);
  store.store2RewardedButton = reward.button;
  GameObject& icon =
      ui.Object("IconHolder", *reward.content, Place::At({0.0f, 0.5f}, {30.0f, 0.0f}, {100.0f, 100.0f}));
  store.store2RewardedImage = &ui.Icon("Store2RewardedImage", icon.transform(), Place::Fill(), "star");
  ui.Localize(
      ui.ShadowedLabel("Caption", *reward.content, Place::Fill({130.0f, 0.0f, 20.0f, 0.0f}), "Reward", 56.0f),
      "reward");

  // The lone buttons sit in holders of their own, so an arrangement is switched by its holder
  // without touching the buttons.
  GameObject& buyOnly = ui.Object("BuyButtonOnly", t, wide);
  store.buyButtonOnly = &buyOnly;
  BuyButton(build, buyOnly.transform(), "BuyButton", Place::Fill());
  // The pair is 760 wide: 400 for buying and 330 for trying leave a gap of 30.
  GameObject& together =
      ui.Object("BuyTryButtonsTogether", t, Place::At(bottom, {0.0f, 60.0f}, {760.0f, 160.0f}));
  store.buyTryButtonsTogether = &together;
  BuyButton(build, together.transform(), "BuyButton",
            Place::At({0.0f, 0.5f}, {0.0f, 0.0f}, {400.0f, 160.0f}));
  // The try button of the pair is added first and the lone one second, while the buy buttons go in
  // the other way round. An index in store2Try therefore does not name the same arrangement as
  // that index in store2CoinButtons.
  store.store2Try.push_back(TryButton(build, together.transform(), "TryButton",
                                      Place::At({1.0f, 0.5f}, {0.0f, 0.0f}, {330.0f, 160.0f})));
  GameObject& tryOnly = ui.Object("TryButtonOnly", t, wide);
  store.tryButtonOnly = &tryOnly;
  store.store2Try.push_back(TryButton(build, tryOnly.transform(), "TryButton", Place::Fill()));
  holder.SetActive(false);
}

}  // namespace

// All three parts go under the menu's screen, and their order sets what covers what: the panel
// over the skin display, and the popup over both, since it is built last.
void BuildStoreScreens(ScreenBuild& build, Transform& menuScreen) {
  BuildSkinDisplay(build, menuScreen);
  BuildStorePanel(build, menuScreen);
  BuildSkinPopup(build, menuScreen);
}

}  // namespace whirl
