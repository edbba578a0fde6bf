#include "content/models/SpinnerModels.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include "MeshChecks.h"
#include "content/models/SpinnerModelBuilders.h"
#include "platform/device/AppPaths.h"
#include "platform/log/Log.h"
#include "store/SpinnerMarketList.h"

namespace whirl {
namespace {

using testing_models::ExpectSolid;

// Every placed vertex of a model, in the model's space.
std::vector<glm::vec3> PlacedPoints(const SpinnerModelShape& shape) {
  std::vector<glm::vec3> points;
  for (const ModelPiece& piece : shape.pieces) {
    const glm::mat4 m = PieceMatrix(piece);
    // The fourth component of 1 makes the matrix's translation apply as well as its rotation.
    for (const glm::vec3& p : piece.mesh->positions) points.emplace_back(m * glm::vec4(p, 1.0f));
  }
  return points;
}

// The model seen from straight above, as cells of a grid over [-0.75, 0.75]² that some triangle
// covers, the model first turned `degrees` about its axis.
constexpr int grid = 48;
constexpr float half = 0.75f;
std::vector<bool> TopView(const SpinnerModelShape& shape, float degrees) {
  std::vector<bool> cells(grid * grid, false);
  const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
  // Drops the height and turns the point about the vertical axis, giving (x, z) as a flat point.
  // At 90 degrees c is 0 and s is 1, so (1, 0, 0) lands on (0, -1).
  const auto flat = [&](const glm::vec3& p) { return glm::vec2(p.x * c + p.z * s, p.z * c - p.x * s); };
  for (const ModelPiece& piece : shape.pieces) {
    const glm::mat4 m = PieceMatrix(piece);
    const Mesh& mesh = *piece.mesh;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
      glm::vec2 q[3];
      for (int k = 0; k < 3; ++k)
        q[k] = flat(glm::vec3(m * glm::vec4(mesh.positions[mesh.indices[t + k]], 1.0f)));
      const glm::vec2 low = glm::min(q[0], glm::min(q[1], q[2])), high = glm::max(q[0], glm::max(q[1], q[2]));
      // Turns a coordinate into a cell index: -0.75 gives 0, 0 gives 24, and 0.75 gives 48, which
      // the clamp brings back to 47. The clamp only keeps the loops inside the grid; a triangle
      // reaching beyond it still marks just the cells whose centres it covers.
      const auto cell = [](float v) {
        return std::clamp(static_cast<int>((v + half) / (2 * half) * grid), 0, grid - 1);
      };
      for (int y = cell(low.y); y <= cell(high.y); ++y)
        for (int x = cell(low.x); x <= cell(high.x); ++x) {
          // The centre of the cell, with cells 1.5 / 48 = 0.03125 m wide, so the first centre is
          // at -0.734375. A sliver that passes between centres marks nothing.
          const glm::vec2 p(-half + (x + 0.5f) * 2 * half / grid, -half + (y + 0.5f) * 2 * half / grid);
          const auto side = [&](const glm::vec2& a, const glm::vec2& b) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
          };
          const float d0 = side(q[0], q[1]), d1 = side(q[1], q[2]), d2 = side(q[2], q[0]);
          // The centre is inside when it lies on the same side of all three edges. Both signs are
          // accepted because the top and the underside of a closed mesh wind opposite ways when
          // seen from above. Zero counts as inside, so no gap opens along an edge shared by two
          // triangles.
          if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) cells[y * grid + x] = true;
        }
    }
  }
  return cells;
}

// Cells covered in both views divided by cells covered in either: 600 shared out of 800 gives
// 0.75. Two empty views count as identical, which also avoids dividing by zero. Both views must
// have the same number of cells, since b is read by a's indices.
float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either == 0 ? 1.0f : static_cast<float>(both) / static_cast<float>(either);
}

TEST(SpinnerModels, EveryModelIsBuiltOfFourToTenClosedSeparatePieces) {
  for (std::string_view id : spinnerModelIds) {
    SCOPED_TRACE(std::string(id));
    const SpinnerModelShape shape = BuildSpinnerModel(id);
    EXPECT_EQ(shape.id, id);
    EXPECT_GE(shape.pieces.size(), 4u);
    EXPECT_LE(shape.pieces.size(), 10u);
    std::set<std::string> names;
    std::size_t triangles = 0;
    for (const ModelPiece& piece : shape.pieces) {
      ASSERT_TRUE(piece.mesh) << piece.name;
      ExpectSolid(*piece.mesh, piece.name);
      // Centred on itself, so a box collider from its bounds fits it and it tumbles about its middle.
      EXPECT_LT(glm::length(piece.mesh->bounds().center()), 1e-4f) << piece.name;
      EXPECT_TRUE(names.insert(piece.name).second) << "two pieces named " << piece.name;
      triangles += piece.mesh->triangleCount();
    }
    EXPECT_GE(triangles, 300u);
    EXPECT_LE(triangles, 2500u);
  }
}

TEST(SpinnerModels, EveryModelIsATopAboutOnePointTwoMetresAcrossStandingOnItsTip) {
  for (std::string_view id : spinnerModelIds) {
    SCOPED_TRACE(std::string(id));
    const SpinnerModelShape shape = BuildSpinnerModel(id);
    const std::vector<glm::vec3> points = PlacedPoints(shape);
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& p : points) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    EXPECT_NEAR(low.y, 0.0f, 1e-4f);
    // A second pass over the points: whatever lies under 2 cm must be within 6 cm of the axis, so
    // a low-hanging ring or blade fails even when the lowest point is exactly at zero.
    for (const glm::vec3& p : points) {
      if (p.y < 0.02f) {
        EXPECT_LT(glm::length(glm::vec2(p.x, p.z)), 0.06f) << "only the tip touches the floor";
      }
    }
    EXPECT_NEAR(high.y, shape.height, 1e-4f);
    EXPECT_GE(shape.height, 0.65f);
    EXPECT_LE(shape.height, 0.9f);
    for (float across : {high.x - low.x, high.z - low.z}) {
      EXPECT_GE(across, 1.05f);
      EXPECT_LE(across, 1.4f);
    }
    // The collider reaches as far out as the model, about 0.6 m.
    EXPECT_GE(shape.radius, 0.55f);
    EXPECT_LE(shape.radius, 0.7f);
    EXPECT_GE(shape.speedMultipier, 0.9f);
    EXPECT_LE(shape.speedMultipier, 1.15f);
    EXPECT_GT(shape.breakForce, 0.0f);
    EXPECT_GT(shape.breakRadius, 1.0f);
  }
}

// A recolourable model has pieces that take the colour; a fixed one has none, and keeps its own.
TEST(SpinnerModels, TintedPiecesExistExactlyWhenTheModelTakesTheSpinnersColour) {
  int fixedBodies = 0;
  for (std::string_view id : spinnerModelIds) {
    const SpinnerModelShape shape = BuildSpinnerModel(id);
    const auto tinted =
        std::count_if(shape.pieces.begin(), shape.pieces.end(), [](const ModelPiece& p) { return p.tinted; });
    EXPECT_EQ(tinted > 0, shape.colorChange) << id;
    EXPECT_EQ(shape.defaultColor.a, 1.0f) << id;
    for (const ModelPiece& piece : shape.pieces) {
      if (piece.tinted) {
        EXPECT_EQ(piece.color, shape.defaultColor) << id << " " << piece.name;
      }
    }
    fixedBodies += !shape.colorChange && shape.body == shape.id;
  }
  EXPECT_GE(fixedBodies, 2);
  EXPECT_LE(fixedBodies, 3);
  EXPECT_FALSE(BuildSpinnerModel("Crown").colorChange);
}

// Seen from above, as a player sees them, no two bodies cover nearly the same cells, however
// either is turned. A look keeps much of its body's outline, since it breaks into the body's
// boxes; the store's icons tell the looks apart (SkinIconsPictureTest).
TEST(SpinnerModels, NoTwoBodiesShareASilhouetteFromAbove) {
  std::vector<std::vector<std::vector<bool>>> turned;  // [body][turn]
  std::vector<std::string_view> ids;
  for (std::string_view id : spinnerModelIds) {
    const SpinnerModelShape shape = BuildSpinnerModel(id);
    if (shape.body != id) continue;
    ids.push_back(id);
    std::vector<std::vector<bool>> views;
    for (int degrees = 0; degrees < 360; degrees += 10)
      views.push_back(TopView(shape, static_cast<float>(degrees)));
    turned.push_back(std::move(views));
  }
  for (std::size_t a = 0; a < turned.size(); ++a)
    for (std::size_t b = a + 1; b < turned.size(); ++b) {
      float best = 0.0f;
      for (const auto& view : turned[b]) best = std::max(best, Overlap(turned[a][0], view));
      EXPECT_LT(best, 0.88f) << ids[a] << " and " << ids[b] << " look alike from above";
    }
}

// What the physics sees of a spinner comes from its body: the sphere, the speed, the break and
// the box each piece flies as, from its place. A look that moved any of them would change the
// matches of everyone who wears it.
TEST(SpinnerModels, ALookPlaysAndBreaksExactlyAsItsBody) {
  int looks = 0;
  for (std::string_view id : spinnerModelIds) {
    SCOPED_TRACE(std::string(id));
    const SpinnerModelShape look = BuildSpinnerModel(id);
    if (look.body == id) continue;
    ++looks;
    const SpinnerModelShape body = BuildSpinnerModel(look.body);
    ASSERT_EQ(body.body, body.id) << "a look is worn on a body, not on another look";
    EXPECT_EQ(look.radius, body.radius);
    EXPECT_EQ(look.height, body.height);
    EXPECT_EQ(look.speedMultipier, body.speedMultipier);
    EXPECT_EQ(look.breakForce, body.breakForce);
    EXPECT_EQ(look.breakRadius, body.breakRadius);
    EXPECT_EQ(look.colorChange, body.colorChange);
    ASSERT_EQ(look.pieces.size(), body.pieces.size());
    for (std::size_t i = 0; i < look.pieces.size(); ++i) {
      const ModelPiece &worn = look.pieces[i], &own = body.pieces[i];
      EXPECT_EQ(worn.mesh->bounds().min, own.mesh->bounds().min) << worn.name;
      EXPECT_EQ(worn.mesh->bounds().max, own.mesh->bounds().max) << worn.name;
      EXPECT_EQ(worn.localPosition, own.localPosition) << worn.name;
      EXPECT_EQ(worn.localEuler, own.localEuler) << worn.name;
    }
  }
  EXPECT_EQ(looks, 8);
}

// A look is drawn to sit where its body's pieces do; fitting it to their boxes may only nudge it,
// or the shape the player sees is not the one designed.
TEST(SpinnerModels, ALookIsDesignedOnItsBodysBoxesAndBarelyStretched) {
  const std::span<const spinner_models::ModelRecipe> recipes = spinner_models::Recipes();
  ASSERT_EQ(recipes.size(), spinnerModelIds.size());
  for (std::size_t r = 0; r < recipes.size(); ++r) {
    const spinner_models::ModelRecipe& recipe = recipes[r];
    EXPECT_EQ(recipe.id, spinnerModelIds[r]);
    if (recipe.body == recipe.id) continue;
    SCOPED_TRACE(std::string(recipe.id));
    const SpinnerModelShape designed = recipe.build();
    const SpinnerModelShape body = BuildSpinnerModel(recipe.body);
    ASSERT_EQ(designed.pieces.size(), body.pieces.size());
    for (std::size_t i = 0; i < designed.pieces.size(); ++i) {
      const ModelPiece &piece = designed.pieces[i], &place = body.pieces[i];
      const glm::vec3 stretch = place.mesh->bounds().size() / piece.mesh->bounds().size();
      for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(stretch[a], 1.0f, 0.1f) << piece.name << " along axis " << a;
      }
      EXPECT_LT(glm::length(piece.localPosition - place.localPosition), 0.03f) << piece.name;
      EXPECT_EQ(piece.localEuler, place.localEuler) << piece.name;
    }
  }
}

// The catalogue's sixteen skins each wear a model of their own, and each plays with the body it
// always has: a new look must not change how a skin moves or breaks.
TEST(SpinnerModels, EachShippedSkinWearsItsOwnModelOnTheBodyItAlwaysHad) {
  const SpinnerMarketListResult read = SpinnerMarketList::Load(AppPaths::SourceAssetsDir());
  ASSERT_TRUE(read.ok()) << read.error;
  const std::vector<std::string> bodies = {"Classic", "Blade", "Disc",  "Star",  "Gear",   "Classic",
                                           "Spike",   "Disc",  "Blade", "Crown", "Vortex", "Star",
                                           "Gear",    "Spike", "Crown", "Vortex"};
  ASSERT_EQ(read.list.products.size(), bodies.size());
  std::set<std::string> models;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const SpinnerProduct& skin = read.list.products[i];
    EXPECT_TRUE(models.insert(skin.spinnerObject).second) << skin.storeID << " shares " << skin.spinnerObject;
    EXPECT_NE(std::find(spinnerModelIds.begin(), spinnerModelIds.end(), skin.spinnerObject),
              spinnerModelIds.end())
        << skin.storeID;
    EXPECT_EQ(BuildSpinnerModel(skin.spinnerObject).body, bodies[i]) << skin.storeID;
  }
}

TEST(SpinnerModels, AnUnknownIdLogsOneLineAndGivesTheClassicTop) {
  // Has to exist before the model is built, or the logged line would be missed.
  LogCapture capture;
  const SpinnerModelShape shape = BuildSpinnerModel("Nope\n");
  EXPECT_EQ(shape.id, "Classic");
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].message.find('\n'), std::string::npos) << "outside text is made printable";
  // Stays after the line count is checked, because this id is unknown as well and falls back in
  // the same way.
  EXPECT_EQ(BuildSpinnerModel("classic").id, "Classic");  // ids are exact
}

TEST(SpinnerModels, BuildingTwiceGivesTheSameModelWithMeshesOfItsOwn) {
  for (std::string_view id : spinnerModelIds) {
    const SpinnerModelShape a = BuildSpinnerModel(id), b = BuildSpinnerModel(id);
    // Stops the test on a mismatch, since the loop below reads b's pieces by a's indices.
    ASSERT_EQ(a.pieces.size(), b.pieces.size()) << id;
    for (std::size_t i = 0; i < a.pieces.size(); ++i) {
      EXPECT_EQ(a.pieces[i].name, b.pieces[i].name);
      EXPECT_EQ(a.pieces[i].localPosition, b.pieces[i].localPosition);
      EXPECT_EQ(a.pieces[i].localEuler, b.pieces[i].localEuler);
      EXPECT_EQ(a.pieces[i].mesh->positions, b.pieces[i].mesh->positions);
      EXPECT_EQ(a.pieces[i].mesh->indices, b.pieces[i].mesh->indices);
      // The contents were just compared as equal; this compares the handles. Both models are still
      // alive here, so the second mesh cannot have reused the first one's memory.
      EXPECT_NE(a.pieces[i].mesh, b.pieces[i].mesh) << "no mesh is kept between calls";
    }
  }
}

}  // namespace
}  // namespace whirl
