// A scene with a tween system, and a component whose Update runs a test's code, so that tweens
// can be made and changed in the middle of a frame. Table tests build one world per row.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace whirl {

struct UpdateHook : Component {
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

struct TweenWorld {
  /// Runs `count` frames of `seconds` each.
  void Frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) scene.Frame(seconds);
  }
  Micros Now() const { return scene.time().now(); }
  UpdateHook& Hook() { return scene.CreateObject("hook").AddComponent<UpdateHook>(); }

  Scene scene;
  TweenSystem& tweens = scene.AddSystem<TweenSystem>(scene);
};

class TweenTest : public ::testing::Test, public TweenWorld {};

}  // namespace whirl
