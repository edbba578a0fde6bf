// What the follow camera shows at the start of a match in each mode: the floor, its rim and the
// mode's object, each found where the camera projects it. A part counts as shown when hiding it
// changes those pixels and they are not the clear colour.
#include <cmath>
#include <string>
#include <vector>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "../platform/render/gl/GlPicture.h"
#include "arena/Arena.h"
#include "arena/Crown.h"
#include "arena/Hill.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace whirl {
namespace {

class ArenaPicture : public GlPictureTest {
 protected:
  Image Draw(GameRun& run) {
    target->Bind();
    renderer->Render(RenderWorld::Of(run.scene()), width, height);
    Image picture = Screenshot::Capture(width, height);
    RenderTarget::BindWindow();
    return picture;
  }
  /// Of the world points in the picture, how many show `part` (see the file's comment).
  struct Seen {
    int inView = 0, shown = 0;
  };
  Seen Check(GameRun& run, const Image& with, GameObject& part, const std::vector<glm::vec3>& points) {
    const Camera& camera = *RenderWorld::Of(run.scene()).mainCamera();
    const glm::vec4 clear = camera.backgroundColor * 255.0f;
    part.SetActive(false);
    const Image without = Draw(run);
    part.SetActive(true);
    Seen seen;
    for (const glm::vec3& point : points) {
      const glm::vec3 at = camera.WorldToScreenPoint(point);
      const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
      if (at.z <= 0.0f || x < 0 || y < 0 || x >= width || y >= height) continue;
      ++seen.inView;
      const Rgb a = PixelAt(with, x, y);
      const Rgb b = PixelAt(without, x, y);
      const bool isClear =
          std::abs(a.r - clear.r) < 3 && std::abs(a.g - clear.g) < 3 && std::abs(a.b - clear.b) < 3;
      if (!(a == b) && !isClear) ++seen.shown;
    }
    return seen;
  }
  static std::vector<glm::vec3> Circle(const glm::vec3& centre, float radius, float y, int count) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
      points.emplace_back(centre.x + radius * std::cos(a), y, centre.z + radius * std::sin(a));
    }
    return points;
  }
};

TEST_F(ArenaPicture, TheFloorTheRimAndTheModesObjectAreWhereTheCameraProjectsThem) {
  struct Case {
    GameMode mode;
    const char* name;
  };
  for (const Case c :
       {Case{GameMode::BattleRoyale, "arena_battle_royale"}, Case{GameMode::Crown, "arena_crown"},
        Case{GameMode::KingOfTheHill, "arena_king_of_the_hill"}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    GameSceneOptions options;
    options.mode = c.mode;
    GameRun run(folder.path(), options);
    ASSERT_EQ(run.error(), "");
    ASSERT_GT(run.BootToMenu(), 0.0);
    run.menu().OnPlayButtonPressed();
    ASSERT_GT(run.RunUntil([&] { return run.game().gameState == GameState::inGame; }, 10.0), 0.0);
    run.Advance(0.5);

    target->Bind();
    renderer->Render(RenderWorld::Of(run.scene()), width, height);
    const Image with = Capture(c.name);
    RenderTarget::BindWindow();

    Arena& arena = *Arena::current;
    const glm::vec3 centre = arena.transform().position();
    // The rim's outer edge, from its mesh, in world metres.
    const float scale = arena.transform().localScale().x;
    const float radius = arena.outMesh->mesh->bounds().max.x * scale;
    // Half-way out on the floor, clear of the mode's object and the spawn circle; the rim's middle.
    const Seen floor =
        Check(run, with, arena.mesh->gameObject(), Circle(centre, 0.5f * radius, centre.y, 24));
    EXPECT_GE(floor.inView, 4);
    EXPECT_GE(2 * floor.shown, floor.inView) << "floor: " << floor.shown << " of " << floor.inView;

    const Seen rim =
        Check(run, with, arena.outMesh->gameObject(),
              Circle(centre, radius - 0.22f * scale, arena.outMesh->transform().position().y, 48));
    EXPECT_GE(rim.inView, 4);
    EXPECT_GE(2 * rim.shown, rim.inView) << "rim: " << rim.shown << " of " << rim.inView;

    if (c.mode == GameMode::Crown) {
      ASSERT_NE(Crown::current, nullptr);
      const glm::vec3 at = Crown::current->transform().position();
      const Seen crown =
          Check(run, with, Crown::current->gameObject(), {at, at + glm::vec3(0.0f, 0.2f, 0.0f)});
      EXPECT_GE(crown.inView, 1);
      EXPECT_EQ(crown.shown, crown.inView);
    }
    if (c.mode == GameMode::KingOfTheHill) {
      ASSERT_NE(Hill::current, nullptr);
      const glm::vec3 at = Hill::current->transform().position();
      std::vector<glm::vec3> points = Circle(at, 1.5f, at.y + 0.02f, 8);
      points.push_back(at + glm::vec3(0.0f, 0.02f, 0.0f));
      const Seen hill = Check(run, with, Hill::current->gameObject(), points);
      EXPECT_GE(hill.inView, 4);
      EXPECT_GE(2 * hill.shown, hill.inView) << "hill: " << hill.shown << " of " << hill.inView;
    }
  }
}

}  // namespace
}  // namespace whirl
