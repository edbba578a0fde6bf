// The loading screen: the game's logo (a spinning top over its name) on a full-screen glow with
// rings that suggest a whirl, and the loading line over a bar that follows the boot. It lies above
// every other screen while the game boots.
#include <memory>
#include <utility>

#include "content/ui/ScreenParts.h"
#include "content/ui/ScreenStyle.h"
#include "content/ui/SpinningTop.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/ScreenSet.h"

namespace whirl {

namespace style = screen_style;

namespace {

/// The scale at which the logo, laid out from the middle, keeps clear of the loading line and bar at
/// the bottom in a landscape window.
constexpr float landscapeScale = 0.66f;
constexpr glm::vec2 emblemAt{0.0f, 330.0f};
constexpr float barWidth = 680.0f, barHeight = 44.0f;

void BuildBar(UiBuilder& ui, MenuWidgets& menu, Transform& screen) {
  UiImage& track =
      ui.Image("LoadingBar", screen, Place::At({0.5f, 0.0f}, {0.0f, 180.0f}, {barWidth, barHeight}), "button",
               style::pill);
  track.raycastTarget = false;
  GameObject& groove = ui.Object("Groove", track.gameObject().transform(), Place::Fill(7.0f));
  // Stretched from the groove's left edge to its right anchor, which the boot moves on.
  Place filled;
  filled.anchorMin = {0.0f, 0.0f};
  filled.anchorMax = {0.0f, 1.0f};
  filled.pivot = {0.0f, 0.5f};
  filled.size = {0.0f, 0.0f};
  UiImage& fill = ui.Image("LoadingFill", groove.transform(), filled, "button", style::gold);
  fill.raycastTarget = false;
  menu.loaderFill = fill.GetComponent<RectTransform>();
}

}  // namespace

void BuildLoader(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  MenuWidgets& menu = build.screens.mainMenu.widgets;
  CanvasGroup& screen = ui.Screen("LoaderScreen", build.root, landscapeScale);
  menu.loaderCanvas = &screen;
  menu.loader = &screen.gameObject();
  Transform& t = screen.gameObject().transform();

  UiImage& backdrop = ui.Image("Backdrop", t, Place::Fill(), "", style::white);
  auto glow = std::make_shared<Texture>(Texture::Radial(256, {110, 170, 255, 255}, {40, 30, 120, 255}));
  glow->name = "loader_glow";
  glow->wrap = TextureWrap::Clamp;
  glow->filter = TextureFilter::Bilinear;
  backdrop.texture = std::move(glow);

  for (int i = 0; i < 3; ++i) {
    const float reach = 900.0f - 190.0f * static_cast<float>(i);
    UiImage& ring = ui.Image("Ring", t, Place::Centre(emblemAt, {reach, reach}), "circle",
                             glm::vec4(1.0f, 1.0f, 1.0f, 0.07f + 0.03f * static_cast<float>(i)));
    ring.raycastTarget = false;
  }
  if (SpriteLibrary* sprites = ui.scene().GetSystem<SpriteLibrary>()) SpinningTop::AddSprites(*sprites);
  UiImage& emblem =
      ui.Image("Emblem", t, Place::Centre(emblemAt, {540.0f, 540.0f}), SpinningTop::FrameName(0));
  emblem.raycastTarget = false;
  emblem.gameObject().AddComponent<SpinningTop>();

  // The name, set large: the first word white, the second in gold under it.
  Text& title = ui.ShadowedLabel("Title", t, Place::Centre({0.0f, -50.0f}, {1040.0f, 270.0f}), "WHIRL",
                                 240.0f, style::white);
  title.wrap = false;
  Text& arena = ui.ShadowedLabel("TitleArena", t, Place::Centre({0.0f, -240.0f}, {1040.0f, 160.0f}), "ARENA",
                                 136.0f, style::gold);
  arena.wrap = false;
  ui.Localize(ui.Label("Tagline", t, Place::Centre({0.0f, -370.0f}, {900.0f, 80.0f}), "Spin. Push. Win.",
                       52.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.9f)),
              "tagline");

  Text& loading = ui.Label("LoadingText", t, Place::At({0.5f, 0.0f}, {0.0f, 260.0f}, {800.0f, 80.0f}),
                           "Loading...", 48.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f), false);
  ui.Localize(loading, "loading");
  BuildBar(ui, menu, t);
}

}  // namespace whirl
