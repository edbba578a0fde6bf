// The match's cameras with the shipped scene values, as a player sees them: the count-down's shot
// of the whole arena coming down into play without a cut, the play view that keeps the player low
// in the picture with the arena around it, and a come-back or a revival that glides over to the
// spawn point.
#include "content/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "arena/Arena.h"
#include "core/CountDownShot.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/CameraPose.h"
#include "platform/render/FollowCamera.h"
#include "platform/scene/GameObject.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

struct Size {
  const char* name;
  int width, height;
};
const Size portrait{"540x960", 540, 960};
const Size landscape{"1920x1080", 1920, 1080};

/// Every camera drawing now gets the picture's size, as the window does when it opens.
void Fit(GameRun& run, const Size& size) {
  for (Camera* camera : RenderWorld::Of(run.scene()).cameras()) camera->SetPixelSize(size.width, size.height);
}

bool InPicture(const glm::vec3& viewport, float margin = 0.0f) {
  return viewport.z > 0.0f && viewport.x >= margin && viewport.x <= 1.0f - margin && viewport.y >= margin &&
         viewport.y <= 1.0f - margin;
}

/// Of the picture's middle column, bottom to top, the share whose rays meet the floor.
float FloorShare(const Camera& camera) {
  const float radius = Arena::current->radius * Arena::current->transform().localScale().x;
  int onFloor = 0;
  constexpr int rows = 40;
  for (int i = 0; i < rows; ++i) {
    const Ray ray = camera.ViewportPointToRay({0.5f, (static_cast<float>(i) + 0.5f) / rows, 0.0f});
    if (ray.direction.y >= 0.0f) continue;
    const glm::vec3 hit = ray.GetPoint(-ray.origin.y / ray.direction.y);
    if (glm::length(glm::vec2(hit.x, hit.z)) <= radius) ++onFloor;
  }
  return static_cast<float>(onFloor) / rows;
}

/// Degrees between two rotations, either sign of their quaternions.
float Turned(const glm::quat& a, const glm::quat& b) {
  const float degrees = glm::degrees(glm::angle(glm::inverse(a) * b));
  return std::min(degrees, 360.0f - degrees);
}

/// The biggest step of the game view from one frame to the next: a cut is one step as long as the
/// whole move.
struct Steps {
  float metres = 0.0f, degrees = 0.0f;
  void Take(const CameraPose& from, const CameraPose& to) {
    metres = std::max(metres, glm::distance(from.position, to.position));
    degrees = std::max(degrees, Turned(from.rotation, to.rotation));
  }
};

constexpr float smoothMetres = 2.5f;  // a frame's worth of the fastest move; a cut is ten times that
constexpr float smoothDegrees = 5.0f;

void PrintTo(const Size& size, std::ostream* os) { *os << size.name; }

class CameraRigSizes : public ::testing::TestWithParam<Size> {};

TEST_P(CameraRigSizes, TheCountDownShowsTheWholeArenaAndComesDownIntoPlayWithoutACut) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  Fit(run, GetParam());
  const Camera& play = *run.game().vCam->GetComponent<Camera>();
  const RenderWorld& world = RenderWorld::Of(run.scene());
  CameraPose last = CameraPose::Of(*world.mainCamera());
  run.menu().OnPlayButtonPressed();
  const double pressed = run.time();
  Steps steps;
  bool midway = false;
  double started = -1.0;
  while (run.time() < pressed + 6.0) {
    run.Advance(GameRun::frame);
    const Camera& eye = *world.mainCamera();
    const CameraPose now = CameraPose::Of(eye);
    steps.Take(last, now);
    last = now;
    if (!midway && run.time() >= pressed + 1.8) {
      midway = true;
      EXPECT_NE(&eye, &play) << "the count-down has a view of its own";
      // The rim all round, and every spinner on the floor, in the picture.
      glm::vec2 low(1.0f), high(0.0f);
      for (int i = 0; i < 16; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 16.0f;
        const glm::vec3 at = eye.WorldToViewportPoint({12.0f * std::cos(a), 0.0f, 12.0f * std::sin(a)});
        EXPECT_TRUE(InPicture(at)) << "rim point " << i << " at " << at.x << ", " << at.y;
        low = glm::min(low, glm::vec2(at));
        high = glm::max(high, glm::vec2(at));
      }
      EXPECT_GT(std::max(high.x - low.x, high.y - low.y), 0.7f)
          << "the arena fills most of the picture one way";
      ASSERT_GE(run.players().players.size(), 10u);
      for (const ObjectRef& entry : run.players().players)
        EXPECT_TRUE(InPicture(eye.WorldToViewportPoint(entry->transform().position())));
    }
    if (started < 0.0 && run.game().gameState == GameState::inGame) {
      started = run.time();
      EXPECT_EQ(&eye, &play) << "play is seen through the follow camera from its first frame";
      EXPECT_FALSE(run.game().countDownShot->gameObject().activeSelf());
    }
  }
  EXPECT_TRUE(midway);
  EXPECT_NEAR(started - pressed, 3.6, 1e-6) << "the count-down keeps its length";
  EXPECT_LT(steps.metres, smoothMetres);
  EXPECT_LT(steps.degrees, smoothDegrees);
}

TEST_P(CameraRigSizes, ThePlayViewKeepsThePlayerLowAndTheArenaAroundItWhereverItStands) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  Fit(run, GetParam());
  FollowCamera& rig = *run.game().vCam;
  const Camera& eye = *rig.GetComponent<Camera>();
  const float spawnDistance = 9.0f;
  GameObject& stand = run.scene().CreateObject("Stand-in");
  rig.SetFollow(&stand);
  struct Case {
    const char* name;
    glm::vec3 at;
    float growth;  // times the distance of a fresh spinner
  };
  const float grown = std::pow(1.1f, 4.0f);
  for (const Case& c : std::vector<Case>{{"at the start", {0, 0.5f, -spawnDistance}, 1.0f},
                                         {"in the middle", {0, 0.5f, 0}, 1.0f},
                                         {"at the far edge", {0, 0.5f, spawnDistance}, 1.0f},
                                         {"at the left edge", {-spawnDistance, 0.5f, 0}, 1.0f},
                                         {"at the right edge", {spawnDistance, 0.5f, 0}, 1.0f},
                                         {"grown, at the start", {0, 0.5f, -spawnDistance}, grown},
                                         {"grown, at the far edge", {0, 0.5f, spawnDistance}, grown},
                                         {"grown, at the right edge", {spawnDistance, 0.5f, 0}, grown}}) {
    SCOPED_TRACE(c.name);
    stand.transform().SetPosition(c.at);
    rig.distance = run.game().defaultDistance * c.growth;
    run.Advance(2.0);
    const glm::vec3 seen = eye.WorldToViewportPoint(c.at);
    EXPECT_TRUE(InPicture(seen, 0.12f)) << seen.x << ", " << seen.y;
    EXPECT_LT(seen.y, 0.7f) << "clear of the HUD's top";
    const float floor = FloorShare(eye);
    EXPECT_GE(floor, 0.55f) << "never half a picture of what lies beyond the arena";
    if (c.growth == 1.0f && c.at.z < 0.0f) {
      EXPECT_GE(seen.y, 0.18f);
      EXPECT_LE(seen.y, 0.35f) << "low in the middle, the arena ahead";
      EXPECT_NEAR(seen.x, 0.5f, 0.01f);
      EXPECT_GE(floor, 0.8f) << "the arena fills the view at the start";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, CameraRigSizes, ::testing::Values(portrait, landscape),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(CameraRig, AComeBackOrARevivalGlidesTheViewOverToTheSpawnPoint) {
  struct Case {
    const char* name;
    GameMode mode;
    int opponents;  // who stand still for their first 3 s, so that only the test breaks the player
    bool revive;
  };
  for (const Case& c : {Case{"a Crown come-back", GameMode::Crown, 0, false},
                        Case{"a revival", GameMode::BattleRoyale, 1, true}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    GameSceneOptions options;
    options.mode = c.mode;
    GameRun run(folder.path(), options);
    ASSERT_GT(run.BootToMenu(), 0.0);
    SettingsManager::Instance->use = true;
    SettingsManager::Instance->oponnentCount = c.opponents;
    SettingsManager::Instance->useRevive = SettingsManager::Instance->normalModeRevive = c.revive;
    ASSERT_GT(run.PlayUntilStarted(), 0.0);
    Spinner& player = *PlayersManager::SpinnerOf(run.players().currentPlayer);
    // Held at the far edge until the view has settled there: the way back is across the arena.
    player.rb->SetIsKinematic(true);
    player.transform().SetPosition({0.0f, 0.5f, 9.0f});
    run.Advance(2.0);
    const Camera& eye = *run.game().vCam->GetComponent<Camera>();
    const FollowCamera& rig = *run.game().vCam;
    CameraPose last = CameraPose::Of(eye);
    player.Break(player.transform().position(), 10.0f, player);
    const double broke = run.time();
    Steps steps;
    bool overSpawn = false;
    while (run.time() < broke + 4.0) {
      if (c.revive && std::abs(run.time() - (broke + 1.0)) < 1e-6) run.menu().OnReviveButtonPressed();
      run.Advance(GameRun::frame);
      const CameraPose now = CameraPose::Of(eye);
      steps.Take(last, now);
      last = now;
      if (!overSpawn && run.time() >= broke + 3.0) {
        overSpawn = true;  // a come-back is back at 3.2 s, a revived spinner pushed off at 1.5 s
        EXPECT_LT(glm::distance(now.position, rig.DesiredPosition()), 0.5f) << "settled";
        const glm::vec3 spawn = eye.WorldToViewportPoint(Arena::current->spawnPositions.front()->position());
        EXPECT_TRUE(InPicture(spawn));
        EXPECT_LT(spawn.y, 0.35f) << "the spawn point low in the picture";
      }
    }
    ASSERT_NE(PlayersManager::SpinnerOf(run.players().currentPlayer), &player) << "back in play";
    EXPECT_GT(steps.metres, 0.5f) << "it did move";
    EXPECT_LT(steps.metres, smoothMetres);
    EXPECT_LT(steps.degrees, 0.01f) << "the view never turns";
  }
}

}  // namespace
}  // namespace whirl
