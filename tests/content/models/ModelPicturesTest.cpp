// Pictures of the generated models drawn by the real GL renderer, saved as PNG files in the build
// folder for a person to look at. Each test also checks that what it drew is there at all.
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../platform/render/gl/GlPicture.h"
#include "content/models/ArenaLooks.h"
#include "content/models/CrownModel.h"
#include "content/models/Environments.h"
#include "content/models/Obstacles.h"
#include "content/models/SpinnerModels.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

// The fixture owns one scene that the helpers fill: Place, Floor and Eye add objects, and Picture
// draws whatever is active at that moment. A test that takes several pictures must therefore
// switch off the objects and cameras of the earlier ones.
class ModelPictures : public GlPictureTest {
 protected:
  void SetUp() override {
    GlPictureTest::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function only, so it has to be
    // tested here before going on.
    if (IsSkipped() || HasFatalFailure()) return;
    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
    sun.AddComponent<Light>().shadows = LightShadows::Soft;
  }

  /// Objects for `pieces` under a new root at `position`, turned `yawDegrees` about Y.
  GameObject& Place(const std::vector<ModelPiece>& pieces, const glm::vec3& position,
                    float yawDegrees = 0.0f) {
    // The parts hang under one root, so the whole model moves, turns and is switched off through
    // the object returned.
    GameObject& root = scene.CreateObject("Model");
    root.transform().SetPosition(position);
    root.transform().SetEulerAngles({0.0f, yawDegrees, 0.0f});
    for (const ModelPiece& piece : pieces) {
      GameObject& part = scene.CreateObject(piece.name, &root.transform());
      part.transform().SetLocalPosition(piece.localPosition);
      part.transform().SetLocalEulerAngles(piece.localEuler);
      // Each piece gets a material of its own with the piece's colour.
      part.AddComponent<MeshRenderer>(piece.mesh, Material("lit", piece.color));
    }
    return root;
  }

  Camera& Eye(const glm::vec3& position, const glm::vec3& lookAt, int pixelWidth, int pixelHeight,
              const glm::vec4& background = {0.55f, 0.7f, 0.85f, 1.0f}, float fieldOfView = 40.0f) {
    GameObject& eye = scene.CreateObject("Camera");
    eye.transform().SetPosition(position);
    // The position must be set first, because the direction to the target depends on where the eye
    // stands.
    eye.transform().LookAt(lookAt);
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetPixelSize(pixelWidth, pixelHeight);
    camera.backgroundColor = background;
    camera.fieldOfView = fieldOfView;
    return camera;
  }

  /// Draws the scene into a picture of its own size, saves it in the build folder as `name`.png
  /// and returns the share of its pixels that differ from the background.
  float Picture(const std::string& name, const Camera& camera) {
    const int w = camera.pixelWidth(), h = camera.pixelHeight();
    std::string error;
    auto frame = RenderTarget::Create(w, h, error);
    EXPECT_TRUE(frame) << error;
    // An ASSERT cannot be used in a function that returns a value. Returning 0 also fails the
    // callers that expect some coverage.
    if (!frame) return 0.0f;
    frame->Bind();
    // The camera argument is not handed to the renderer. It supplies the size and the background
    // for the count below, so the camera meant must also be the active one in the scene.
    renderer->Render(RenderWorld::Of(scene), w, h);
    // The capture has to happen while the frame is still bound, before the window becomes the
    // target again.
    const Image picture = Screenshot::Capture(w, h);
    RenderTarget::BindWindow();
    const std::filesystem::path folder = WHIRL_PICTURE_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    EXPECT_TRUE(Screenshot::SavePng(picture, file, error)) << error;
    std::cout << "picture: " << file.string() << "\n";
    // The background goes to the same 0 to 255 scale as the pixels: 0.55 becomes 140.25 and rounds
    // to 140.
    const glm::ivec3 back(glm::round(glm::vec3(camera.backgroundColor) * 255.0f));
    long long differing = 0;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
      const glm::ivec3 c(picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]);
      // A pixel counts once when any colour channel is off by more than 3. With 140 behind it, red
      // from 137 to 143 still passes as background. Alpha is ignored.
      differing += glm::any(glm::greaterThan(glm::abs(c - back), glm::ivec3(3)));
    }
    return static_cast<float>(differing) / static_cast<float>(w * h);
  }

  /// A stand-in for the arena: a floor disc of 12 m radius, its top at y = 0, wearing floor
  /// texture `look` tinted with floor colour `tint`.
  GameObject& Floor(std::size_t look, std::size_t tint) {
    // Static, so the textures are built once and shared by every floor in the run.
    static const auto textures = BuildFloorTextures();
    GameObject& floor = scene.CreateObject("Floor");
    // The disc is 1 m thick and centred on its object, so half a metre down puts its top at y = 0.
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    // The remainder lets callers pass any index, such as twice the environment's number, and wrap
    // around the list.
    Material material("lit", FloorColors()[tint % FloorColors().size()]);
    material.mainTexture = textures[look % textures.size()];
    floor.AddComponent<MeshRenderer>(std::make_shared<Mesh>(MakeCylinder(12.0f, 1.0f, 96)), material);
    return floor;
  }

  // GoogleTest makes a new fixture for each test, so no objects carry over from one test to the
  // next.
  Scene scene;
};

// Four rows of four in the order of the ids: the bodies in the front two rows, each look behind
// its body, two rows further back.
glm::vec3 InTheRows(std::size_t i) {
  return {(static_cast<float>(i % 4) - 1.5f) * 1.6f, 0.0f, (1.5f - static_cast<float>(i / 4)) * 1.6f};
}

TEST_F(ModelPictures, TheSpinnersSideBySide) {
  for (std::size_t i = 0; i < spinnerModelIds.size(); ++i)
    Place(BuildSpinnerModel(spinnerModelIds[i]).pieces, InTheRows(i), 20.0f);
  const float covered = Picture("spinners-45", Eye({0.0f, 6.0f, -6.9f}, {0.0f, 0.0f, 0.3f}, 1200, 1000));
  EXPECT_GT(covered, 0.05f);
}

TEST_F(ModelPictures, TheSpinnersFromAbove) {
  for (std::size_t i = 0; i < spinnerModelIds.size(); ++i)
    Place(BuildSpinnerModel(spinnerModelIds[i]).pieces, InTheRows(i));
  const float covered = Picture("spinners-above", Eye({0.0f, 11.0f, -0.01f}, {0.0f, 0.0f, 0.0f}, 1000, 1000));
  EXPECT_GT(covered, 0.05f);
}

TEST_F(ModelPictures, EachSpinnerCloseUp) {
  for (std::string_view id : spinnerModelIds) {
    GameObject& model = Place(BuildSpinnerModel(id).pieces, {0.0f, 0.0f, 0.0f}, 20.0f);
    Camera& camera = Eye({0.0f, 1.9f, -1.9f}, {0.0f, 0.35f, 0.0f}, 480, 400);
    EXPECT_GT(Picture("spinner-" + std::string(id), camera), 0.1f) << id;
    // Without this, the next spinner would be drawn inside this one, and two cameras would be
    // active.
    model.SetActive(false);
    camera.gameObject().SetActive(false);
  }
}

// Each scenery around a floor with a few spinners on it, from where the game's camera looks (20 m
// away, 50° down, a phone's portrait picture), and from farther out to see all of it.
TEST_F(ModelPictures, EachEnvironmentAroundTheArena) {
  const auto environments = BuildEnvironments();
  for (std::size_t e = 0; e < environments.size(); ++e) {
    const EnvironmentShape& shape = environments[e];
    // Everything added for this scenery is remembered here, so it can be switched off before the
    // next one.
    std::vector<GameObject*> shown = {&Floor(e, e * 2), &Place(shape.pieces, {0.0f, 0.0f, 0.0f})};
    for (std::size_t i = 0; i < spinnerModelIds.size(); ++i) {
      // The index serves as an angle in radians on a circle of 6 m. The eighth, at 7 radians, has
      // passed the full turn of 6.28 and stands about 0.72 beyond the first.
      const float a = static_cast<float>(i);
      shown.push_back(&Place(BuildSpinnerModel(spinnerModelIds[i]).pieces,
                             {std::sin(a) * 6.0f, 0.0f, std::cos(a) * 6.0f}, 10.0f * a));
    }
    // √(15.3² + 12.9²) is about 20 m, and the slope of 15.3 to 12.9 is about 50° down.
    Camera& game = Eye({0.0f, 15.3f, -12.9f}, {0.0f, 0.0f, 0.0f}, 540, 960, shape.backgroundColor, 60.0f);
    EXPECT_GT(Picture("environment-" + shape.name, game), 0.5f) << shape.name;
    // Eye and target both move 8 m along z, so the distance and angle stay the same while the view
    // shifts to the arena's edge.
    Camera& edge = Eye({0.0f, 15.3f, -4.9f}, {0.0f, 0.0f, 8.0f}, 540, 960, shape.backgroundColor, 60.0f);
    shown.push_back(&game.gameObject());
    game.gameObject().SetActive(false);
    // The share is not checked for this view and the overview; they are saved to be looked at.
    Picture("environment-" + shape.name + "-edge", edge);
    edge.gameObject().SetActive(false);
    Camera& overview =
        Eye({0.0f, 38.0f, -52.0f}, {0.0f, -6.0f, 0.0f}, 1000, 600, shape.backgroundColor, 60.0f);
    Picture("environment-" + shape.name + "-overview", overview);
    overview.gameObject().SetActive(false);
    for (GameObject* object : shown) object->SetActive(false);
  }
}

TEST_F(ModelPictures, TheCrownItsMarkerAndTheObstacles) {
  Floor(1, 0);
  const CrownShape crown = BuildCrownModel();
  Place(crown.pieces, {0.0f, 0.75f, -3.0f}, 15.0f);
  GameObject& marker = scene.CreateObject("Indicator");
  // A centimetre above the floor's top at y = 0, so the two surfaces do not flicker through each
  // other.
  marker.transform().SetPosition({0.0f, 0.01f, -3.0f});
  marker.AddComponent<MeshRenderer>(BuildIndicatorMesh(), Material("unlit", {1.0f, 0.85f, 0.2f, 0.9f}))
      .castShadows = false;
  for (const ObstacleShape& obstacle : BuildObstacles()) Place(obstacle.pieces, obstacle.position, 30.0f);
  Place(BuildSpinnerModel("Crown").pieces, {2.0f, 0.0f, -3.0f});
  Camera& camera = Eye({0.0f, 13.0f, -17.0f}, {1.0f, 0.0f, 1.0f}, 1000, 800);
  EXPECT_GT(Picture("crown-and-obstacles", camera), 0.3f);
  // The wide camera goes off before the close one is drawn from the same scene.
  camera.gameObject().SetActive(false);
  EXPECT_GT(Picture("crown-close", Eye({0.0f, 2.4f, -5.4f}, {0.0f, 0.9f, -3.0f}, 480, 400)), 0.1f);
}

TEST_F(ModelPictures, TheFloorTexturesTinted) {
  const auto textures = BuildFloorTextures();
  const auto colors = FloorColors();
  for (std::size_t i = 0; i < textures.size(); ++i) {
    GameObject& tile = scene.CreateObject("Tile");
    // This centres the row for any number of tiles: four stand at x = -3.3, -1.1, 1.1 and 3.3,
    // which leaves 0.2 m between tiles 2 m wide.
    tile.transform().SetPosition(
        {(static_cast<float>(i) - 0.5f * static_cast<float>(textures.size() - 1)) * 2.2f, 0.0f, 0.0f});
    // Unlit, so the picture shows texture times tint without the sun's shading.
    Material material("unlit", colors[i % colors.size()]);
    material.mainTexture = textures[i];
    tile.AddComponent<MeshRenderer>(std::make_shared<Mesh>(MakePlane(2.0f, 2.0f)), material);
  }
  Camera& camera = Eye({0.0f, 4.2f, -0.01f}, {0.0f, 0.0f, 0.0f}, 1200, 320);
  EXPECT_GT(Picture("floor-textures", camera), 0.3f);
}

}  // namespace
}  // namespace whirl
