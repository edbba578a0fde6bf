// A scene with the UI systems, the tweens and a MenuManager, and the screens built into it (each
// screen's widgets at hand), plus the few moves the tests make: show one screen as the game opens
// it, step frames, tap a point.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "content/ui/Screens.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiSystems.h"
#include "ui/MenuManager.h"

namespace whirl {

struct ScreensFixture {
  Scene scene;
  Input& input = scene.AddSystem<Input>();
  UiEvents& events = AddUiSystems(scene);
  TweenSystem& tweens = scene.AddSystem<TweenSystem>(scene);
  MenuManager& menu = scene.CreateObject("Managers").AddComponent<MenuManager>();
  BuiltScreens out = BuildScreens(scene, menu);
  HudWidgets& hud = menu.Screens().hud.widgets;
  MenuWidgets& mainMenu = menu.Screens().mainMenu.widgets;
  PopupWidgets& popups = menu.Screens().popups.widgets;
  ReviveWidgets& revive = menu.Screens().revive.widgets;
  TournamentWidgets& tournament = menu.Screens().tournament.widgets;
  StoreWidgets& store = menu.Screens().store.widgets;
  SettingsWidgets& settings = menu.Screens().settings.widgets;
  TuningWidgets& tuning = menu.Screens().tuning.widgets;

  explicit ScreensFixture(glm::vec2 screen = {1080.0f, 1920.0f}) { events.SetScreenSize(screen); }

  /// Opens `screen` as the game does (active, then opaque) and takes the loader away.
  void Open(CanvasGroup* screen) {
    screen->gameObject().SetActive(true);
    screen->alpha = 1.0f;
    mainMenu.loaderCanvas->alpha = 0.0f;
    mainMenu.loader->SetActive(false);
  }
  void Frame() { scene.Frame(1.0 / 60.0); }
  /// The first object called `name` at or below `from`, shown or not.
  static GameObject* FindIn(GameObject& from, std::string_view name) {
    if (from.name == name) return &from;
    for (Transform* child : from.transform().children())
      if (GameObject* found = FindIn(child->gameObject(), name)) return found;
    return nullptr;
  }
  void Tap(glm::vec2 at) {
    input.PointerDown(at.x, at.y);
    Frame();
    input.PointerUp(at.x, at.y);
    Frame();
  }
};

}  // namespace whirl
