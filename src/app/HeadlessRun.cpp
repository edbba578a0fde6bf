#include "app/HeadlessRun.h"

#include "app/TestScene.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace whirl {

int RunHeadless(const Options& options) {
  Scene scene;
  const TestScene demo = TestScene::Build(scene);
  constexpr double frame = 1.0 / 60.0;
  Log::Info("App", "Headless run for {}", options.runFor ? std::to_string(*options.runFor) + " s" : "ever");
  if (options.runFor) {
    scene.Advance(*options.runFor, frame);
  } else {
    for (;;) scene.Frame(frame);
  }
  const glm::vec3 p = demo.ball->transform().position();
  Log::Info("App", "Ball at ({:.4f}, {:.4f}, {:.4f}) after {:.2f} s", p.x, p.y, p.z, scene.time().time());
  return 0;
}

}  // namespace whirl
