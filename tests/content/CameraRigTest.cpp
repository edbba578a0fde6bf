// The match's cameras with the shipped scene values, as a player sees them: the play view keeps the
// player low in the picture with the arena around it.
#include "content/CameraRig.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "arena/Arena.h"
#include "platform/render/FollowCamera.h"
#include "platform/scene/GameObject.h"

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

void PrintTo(const Size& size, std::ostream* os) { *os << size.name; }

class CameraRigSizes : public ::testing::TestWithParam<Size> {};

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

}  // namespace
}  // namespace whirl
