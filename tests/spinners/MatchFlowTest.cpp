// A whole Battle Royale, headless: the player's finger steers toward the nearest opponent while
// nine opponents stand still, and the match runs through contacts and breaks to its end.
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

/// Where the finger goes to drive toward `target`: the direction turned into the camera's
/// screen axes, a fifth of the screen from the centre.
glm::vec2 FingerToward(const Camera& camera, const glm::vec3& from, const glm::vec3& target) {
  glm::vec3 right = camera.transform().right(), ahead = camera.transform().forward();
  right.y = ahead.y = 0.0f;
  glm::vec3 way = target - from;
  way.y = 0.0f;
  const glm::vec2 onScreen(glm::dot(way, glm::normalize(right)), glm::dot(way, glm::normalize(ahead)));
  const glm::vec2 centre(camera.pixelWidth() * 0.5f, camera.pixelHeight() * 0.5f);
  const float length = glm::length(onScreen);
  return length > 0.0f ? centre + onScreen / length * (0.2f * static_cast<float>(camera.pixelWidth()))
                       : centre;
}

TEST(MatchFlow, ABattleRoyaleSteeredByAFingerRunsToItsEndAndRanksEveryoneOut) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  SettingsManager::Instance->use = true;
  SettingsManager::Instance->oponnentCount = 9;
  ASSERT_GT(run.PlayUntilStarted(), 0.0);
  std::vector<Ref<Spinner>> everyone;
  for (const ObjectRef& entry : run.players().players)
    everyone.emplace_back(PlayersManager::SpinnerOf(entry));
  ASSERT_EQ(everyone.size(), 10u);

  Input& input = *run.scene().GetSystem<Input>();
  const Camera& camera = *RenderWorld::Of(run.scene()).mainCamera();
  bool down = false;
  const auto over = [&] {
    return run.game().gameState == GameState::endGame ||
           run.screens().hud.widgets.playerDiesInstantCanvas->gameObject().activeSelf();
  };
  const double limit = run.time() + 240.0;
  while (!over() && run.time() < limit) {
    const Spinner* player = PlayersManager::SpinnerOf(run.players().currentPlayer);
    const Spinner* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const ObjectRef& entry : run.players().players) {
      const Spinner* other = PlayersManager::SpinnerOf(entry);
      if (!other || other == player) continue;
      const float d = glm::distance(other->transform().position(), player->transform().position());
      if (d < best) best = d, nearest = other;
    }
    if (nearest && !player->isBroken) {
      const glm::vec2 at =
          FingerToward(camera, player->transform().position(), nearest->transform().position());
      if (!down) {
        const glm::vec2 centre(camera.pixelWidth() * 0.5f, camera.pixelHeight() * 0.5f);
        input.PointerDown(centre.x, centre.y);
        down = true;
      } else {
        input.PointerMove(at.x, at.y);
      }
    }
    // Let go now and then, as a player does, so the joystick starts afresh where the finger lands.
    if (down && static_cast<int>(run.time() * 50.0) % 150 == 149) {
      input.PointerUp();
      down = false;
    }
    run.Advance(GameRun::frame);
    // The revive offer, if it opens, is left to run out.
  }
  ASSERT_TRUE(over()) << "the match did not end within 240 s";
  int ranked = 0;
  for (const Ref<Spinner>& spinner : everyone) {
    ASSERT_TRUE(spinner) << "a spinner of the match is gone before the match reset";
    if (spinner->isBroken) {
      EXPECT_GE(spinner->rank, 2);
      EXPECT_LE(spinner->rank, 10);
      ++ranked;
    }
  }
  EXPECT_GE(ranked, 1);
  EXPECT_TRUE(run.game().matchEvaluated);
}

}  // namespace
}  // namespace whirl
