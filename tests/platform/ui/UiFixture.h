// A scene with Input and the UI systems and one canvas, plus helpers to place widgets and to
// drive the pointer as a player would.
#pragma once

#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiSystems.h"

namespace whirl {

struct UiFixture {
  Scene scene;
  Input& input = scene.AddSystem<Input>();
  UiEvents& events = AddUiSystems(scene);
  GameObject& root = scene.CreateObject("Canvas");
  Canvas& canvas = root.AddComponent<Canvas>();

  explicit UiFixture(glm::vec2 screen = {1080.0f, 1920.0f}) { events.SetScreenSize(screen); }

  /// A widget with a rect centred at `position` (reference pixels from the parent's centre).
  RectTransform& Widget(const std::string& name, glm::vec2 position, glm::vec2 size,
                        GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, &(parent ? *parent : root).transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
  }

  void Frame() { scene.Frame(1.0 / 60.0); }
  void Down(glm::vec2 at) {
    input.PointerDown(at.x, at.y);
    Frame();
  }
  void Move(glm::vec2 at) {
    input.PointerMove(at.x, at.y);
    Frame();
  }
  void Up(glm::vec2 at) {
    input.PointerUp(at.x, at.y);
    Frame();
  }
  void Tap(glm::vec2 at) {
    Down(at);
    Up(at);
  }
};

}  // namespace whirl
