// The loading screen: a full-screen glow with the game's title over rings that suggest a whirl,
// and the loading line. It lies above every other screen while the game boots.
#include <memory>
#include <utility>

#include "content/ui/ScreenParts.h"
#include "content/ui/ScreenStyle.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/ScreenSet.h"

namespace whirl {

namespace style = screen_style;

void BuildLoader(ScreenBuild& build) {
  UiBuilder& ui = build.ui;
  MenuWidgets& menu = build.screens.mainMenu.widgets;
  // Its rings reach past a landscape window's height at full size.
  CanvasGroup& screen = ui.Screen("LoaderScreen", build.root, 0.8f);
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
    const float reach = 980.0f - 230.0f * static_cast<float>(i);
    UiImage& ring = ui.Image("Ring", t, Place::Centre({0.0f, 160.0f}, {reach, reach}), "circle",
                             glm::vec4(1.0f, 1.0f, 1.0f, 0.07f + 0.03f * static_cast<float>(i)));
    ring.raycastTarget = false;
  }
  Text& title = ui.ShadowedLabel("Title", t, Place::Centre({0.0f, 180.0f}, {1000.0f, 440.0f}), "WHIRL\nARENA",
                                 190.0f, style::white);
  title.wrap = false;
  // Gold by its colour, not by markup: the table's text replaces the whole of the label's.
  ui.Localize(ui.Label("Tagline", t, Place::Centre({0.0f, -120.0f}, {900.0f, 80.0f}), "Spin. Push. Win.",
                       52.0f, glm::vec4(1.0f, 0.84f, 0.25f, 1.0f)),
              "tagline");
  Text& loading = ui.Label("LoadingText", t, Place::At({0.5f, 0.0f}, {0.0f, 220.0f}, {800.0f, 80.0f}),
                           "Loading...", 48.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f), false);
  ui.Localize(loading, "loading");
}

}  // namespace whirl
