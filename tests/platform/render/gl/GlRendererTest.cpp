// The 3D picture as a player sees it, drawn through the real GL layer into an off-screen target.
#include "platform/render/gl/GlRenderer.h"

#include <memory>

#include "../../files/TempFolder.h"
#include "GlPicture.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Scene.h"

namespace whirl {
namespace {

// Two quads side by side in the XZ plane facing +Y, left (x < 0) then right, one submesh each.
std::shared_ptr<Mesh> TwoQuads() {
  auto mesh = std::make_shared<Mesh>();
  for (float x0 : {-2.0f, 0.0f}) {
    const auto base = static_cast<std::uint32_t>(mesh->positions.size());
    const float x1 = x0 + 2.0f;
    for (const glm::vec3& p :
         {glm::vec3(x0, 0, -1), glm::vec3(x0, 0, 1), glm::vec3(x1, 0, 1), glm::vec3(x1, 0, -1)}) {
      mesh->positions.push_back(p);
      mesh->normals.emplace_back(0, 1, 0);
      mesh->uvs.emplace_back(0, 0);
    }
    mesh->submeshes.push_back({static_cast<std::uint32_t>(mesh->indices.size()), 6});
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return mesh;
}

class GlRendererTest : public GlPictureTest {
 protected:
  void SetUp() override {
    GlPictureTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    camera = &LookDown(scene, width, height, {0, 0, 0, 1});
  }

  Image Render(const char* name) {
    target->Bind();
    renderer->Render(RenderWorld::Of(scene), width, height);
    Image picture = Capture(name);
    RenderTarget::BindWindow();
    return picture;
  }

  /// The picture's pixel where a world point lands.
  static Rgb At(const Image& picture, const Camera& camera, const glm::vec3& world) {
    const glm::vec3 p = camera.WorldToScreenPoint(world);
    return PixelAt(picture, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  Scene scene;
  Camera* camera = nullptr;
};

TEST_F(GlRendererTest, EachSubmeshIsDrawnWithItsOwnMaterial) {
  GameObject& object = scene.CreateObject("two");
  auto& parts = object.AddComponent<MeshRenderer>(
      TwoQuads(), std::vector<Material>{Material("unlit", {1, 0, 0, 1}), Material("unlit", {0, 1, 0, 1})});
  // A third submesh has no material of its own: it takes the last, and is drawn too.
  auto three = std::make_shared<Mesh>(*parts.mesh);
  three->submeshes = {{0, 3}, {6, 6}, {3, 3}};  // left quad split across the first and last
  GameObject& other = scene.CreateObject("three");
  other.transform().SetPosition({0, 0, 3});
  other.AddComponent<MeshRenderer>(
      three, std::vector<Material>{Material("unlit", {0, 0, 1, 1}), Material("unlit", {1, 1, 0, 1})});
  const Image picture = Render("render-submeshes");

  EXPECT_EQ(At(picture, *camera, {-1, 0, 0}), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(picture, *camera, {1, 0, 0}), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(picture, *camera, {1, 0, 3}), (Rgb{255, 255, 0}));
  // The left quad of the second object: its first triangle blue, its second yellow (the last).
  EXPECT_EQ(At(picture, *camera, {-1.7f, 0, 3.5f}), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(picture, *camera, {-0.3f, 0, 2.5f}), (Rgb{255, 255, 0}));
  EXPECT_EQ(renderer->stats().drawCalls, 5);
}

// The render world's shadow distance is how far from the camera shadows reach: the floor 14 m
// below the camera is shadowed with the default 40 m and not with 10 m.
TEST_F(GlRendererTest, ShadowsReachAsFarAsTheWorldsShadowDistance) {
  scene.CreateObject("floor").AddComponent<MeshRenderer>(std::make_shared<Mesh>(MakePlane(30, 30)),
                                                         Material("lit", {1, 1, 1, 1}));
  GameObject& sun = scene.CreateObject("sun");
  sun.transform().SetEulerAngles({90, 0, 0});  // straight down
  sun.AddComponent<Light>().shadows = LightShadows::Hard;
  // Above the camera, so the picture shows only its shadow, straight below it.
  GameObject& caster = scene.CreateObject("caster");
  caster.transform().SetPosition({0, 16, 0});
  caster.AddComponent<MeshRenderer>(std::make_shared<Mesh>(MakeBox({4, 0.5f, 4})), Material("lit"));

  RenderWorld& world = RenderWorld::Of(scene);
  ASSERT_EQ(world.shadowDistance, 40.0f);
  const Image near = Render("render-shadow-40m");
  const Rgb shadowed = At(near, *camera, {0, 0, 0}), lit = At(near, *camera, {3.5f, 0, 6});
  EXPECT_LT(shadowed.g + 60, lit.g) << "the shadow below the caster";

  world.shadowDistance = 10.0f;
  const Image short_ = Render("render-shadow-10m");
  EXPECT_NEAR(At(short_, *camera, {0, 0, 0}).g, At(short_, *camera, {3.5f, 0, 6}).g, 3);
}

// A multisampled target smooths a slanted edge into shades between the two sides; a plain one
// has none.
TEST_F(GlRendererTest, AMultisampledTargetSmoothsEdges) {
  GameObject& object = scene.CreateObject("slanted");
  object.transform().SetEulerAngles({0, 30, 0});
  object.AddComponent<MeshRenderer>(TwoQuads(), std::vector<Material>{Material("unlit", {1, 1, 1, 1})});
  const auto shades = [&](RenderTarget& into) {
    into.Bind();
    renderer->Render(RenderWorld::Of(scene), width, height);
    into.Resolve();
    const Image picture = Screenshot::Capture(width, height);
    RenderTarget::BindWindow();
    int between = 0;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
      between += picture.rgba[i] > 8 && picture.rgba[i] < 247;
    return between;
  };
  std::string error;
  const auto smooth = RenderTarget::Create(width, height, error, 4);
  ASSERT_TRUE(smooth) << error;
  if (smooth->samples() == 1) GTEST_SKIP() << "this driver offers no multisampled targets";
  EXPECT_EQ(shades(*target), 0);
  EXPECT_GT(shades(*smooth), 200) << "the edges of a 4 x 2 m quad seen from 14 m";
}

TEST_F(GlRendererTest, AShaderThatCannotBeReadIsNamedWithTheReason) {
  TempFolder folder;
  std::filesystem::copy(WHIRL_SHADER_DIR, folder.path() / "shaders");
  std::filesystem::remove(folder.path() / "shaders/lit.frag");
  std::filesystem::create_symlink("/proc/self/mem", folder.path() / "shaders/lit.frag");  // every read fails
  std::string error;
  EXPECT_FALSE(GlRenderer::Create(folder.path() / "shaders", error));
  EXPECT_EQ(error, "shader 'lit' not read: cannot read " +
                       Log::Quoted((folder.path() / "shaders/lit.frag").string()) + ": Input/output error");
}

}  // namespace
}  // namespace whirl
