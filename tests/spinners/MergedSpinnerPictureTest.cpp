// An intact spinner is drawn as one merged mesh and breaks into its separately drawn pieces: both
// must look the same, before and after the spinner's colour reaches its tinted pieces.
#include <string>

#include "../platform/render/gl/GlPicture.h"
#include "content/ModelPieces.h"
#include "content/models/SpinnerModels.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

namespace whirl {
namespace {

class MergedSpinnerPicture : public GlPictureTest {
 protected:
  Image Draw(Scene& scene, const std::string& name) {
    target->Bind();
    renderer->Render(RenderWorld::Of(scene), width, height);
    Image picture = Capture(name.c_str());
    RenderTarget::BindWindow();
    return picture;
  }
};

struct Difference {
  int changed = 0;  // pixels that differ by more than the tolerance in some channel
  int largest = 0;
};

Difference Compare(const Image& a, const Image& b, int tolerance) {
  Difference d;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const Rgb p = PixelAt(a, x, y), q = PixelAt(b, x, y);
      const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      d.largest = std::max(d.largest, most);
      if (most > tolerance) ++d.changed;
    }
  return d;
}

TEST_F(MergedSpinnerPicture, TheMergedModelLooksLikeItsPiecesInItsOwnAndInThePlayersColour) {
  // Rounding may move an edge by a pixel where the two draw the same triangle through different
  // matrices; a wrong colour or a missing piece changes thousands.
  constexpr int tolerance = 6, strayPixels = 60;
  const glm::vec4 playerColour(0.9f, 0.1f, 0.2f, 1.0f);
  for (std::string_view id : spinnerModelIds) {
    SCOPED_TRACE(std::string(id));
    const SpinnerModelShape shape = BuildSpinnerModel(id);
    Scene scene;
    GameObject& eye = scene.CreateObject("camera");
    eye.transform().SetPosition({0.0f, 1.3f, -1.9f});
    eye.transform().LookAt(glm::vec3(0.0f, 0.3f, 0.0f));
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetPixelSize(width, height);
    camera.backgroundColor = {0.2f, 0.25f, 0.3f, 1.0f};
    GameObject& sun = scene.CreateObject("sun");
    sun.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun.AddComponent<Light>();

    GameObject& piecesRoot = scene.CreateObject("pieces");
    piecesRoot.transform().SetEulerAngles({0.0f, 20.0f, 0.0f});
    const PlacedPieces pieces = AddPieces(scene, piecesRoot.transform(), shape.pieces);
    GameObject& mergedRoot = scene.CreateObject("merged");
    mergedRoot.transform().SetEulerAngles({0.0f, 20.0f, 0.0f});
    MeshRenderer& merged = AddMergedLook(
        mergedRoot, std::make_shared<const Mesh>(MergePieces("merged", shape.pieces)), shape.pieces);

    const auto drawBoth = [&](const std::string& tag) {
      mergedRoot.SetActive(false);
      piecesRoot.SetActive(true);
      Image fromPieces = Draw(scene, std::string(id) + "_pieces" + tag);
      piecesRoot.SetActive(false);
      mergedRoot.SetActive(true);
      Image fromMerged = Draw(scene, std::string(id) + "_merged" + tag);
      return std::pair{std::move(fromPieces), std::move(fromMerged)};
    };
    const auto [ownPieces, ownMerged] = drawBoth("");
    const Difference own = Compare(ownPieces, ownMerged, tolerance);
    EXPECT_LE(own.changed, strayPixels) << "largest difference " << own.largest;

    // As the spinner's colour change does it: the tinted pieces' materials and the merged one.
    for (MeshRenderer* piece : pieces.tinted) piece->material().SetColor(playerColour);
    merged.material().SetColor(playerColour);
    const auto [colouredPieces, colouredMerged] = drawBoth("_coloured");
    const Difference coloured = Compare(colouredPieces, colouredMerged, tolerance);
    EXPECT_LE(coloured.changed, strayPixels) << "largest difference " << coloured.largest;
    if (!pieces.tinted.empty()) {
      EXPECT_GT(Compare(ownMerged, colouredMerged, tolerance).changed, 2000) << "the colour reached no piece";
    }
  }
}

}  // namespace
}  // namespace whirl
