// The skins' store icons without GL: placeholders from the build on, the stage a model is drawn
// on, and the drawn pictures replacing the placeholders where the screens already show them.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "content/SceneCatalogue.h"
#include "content/SkinIconTint.h"
#include "content/SkinIcons.h"
#include "content/models/SpinnerModels.h"
#include "data/DataManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiImage.h"

namespace whirl {
namespace {

// Checks skin icons in three stages: the sprites registered when the game is built, the scene a
// model is posed in, and RenderSkinIcons swapping the sprites for drawn ones. The drawing step is
// passed in as a function taking a stage and a picture name, so the tests hand in fakes that
// return a tiny texture or nothing. Catalogue finds the product list in the booted scene; a
// product's icon names a sprite and its spinnerObject names the model behind it. The list belongs
// to the scene, so the GameRun must outlive the reference.
const SpinnerMarketList& Catalogue(Scene& scene) { return scene.FindObjectOfType<SceneCatalogue>()->list; }

// A drawing told from its stage: one of the three a colour-taking model is painted from (its
// recoloured pieces black, litGrey or white), or one in the model's own colours.
enum class Drawing { own, dark, lit, white };
Drawing Kind(Scene& stage) {
  for (const MeshRenderer* renderer : RenderWorld::Of(stage).renderers()) {
    const glm::vec4 colour = renderer->material().color();
    if (colour == glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)) return Drawing::dark;
    if (colour == glm::vec4(glm::vec3(SkinIconTint::litGrey), 1.0f)) return Drawing::lit;
    if (colour == glm::vec4(1.0f)) return Drawing::white;
  }
  return Drawing::own;
}

// Stands in for GL: a 4x4 picture in black, litGrey or white, which paint as the player's colour
// itself, or in a mark for the model's own colours.
const glm::u8vec4 ownMark(7, 77, 177, 255);
std::shared_ptr<Texture> FakeDrawing(Scene& stage) {
  const std::uint8_t grey = static_cast<std::uint8_t>(SkinIconTint::litGrey * 255.0f + 0.5f);
  switch (Kind(stage)) {
    case Drawing::dark:
      return std::make_shared<Texture>(4, 4, glm::u8vec4(0, 0, 0, 255));
    case Drawing::lit:
      return std::make_shared<Texture>(4, 4, glm::u8vec4(grey, grey, grey, 255));
    case Drawing::white:
      return std::make_shared<Texture>(4, 4, glm::u8vec4(255));
    case Drawing::own:
      break;
  }
  return std::make_shared<Texture>(4, 4, ownMark);
}

// The largest difference between a pixel's colour and `colour` in any channel, in 0 to 255.
int Off(const glm::u8vec4& pixel, const glm::vec4& colour) {
  const glm::ivec3 d = glm::abs(glm::ivec3(pixel) - glm::ivec3(glm::round(glm::vec3(colour) * 255.0f)));
  return std::max({d.x, d.y, d.z});
}

TEST(SkinIcons, EveryProductsIconIsASpriteFromTheBuildOn) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_EQ(run.error(), "");
  const SpriteLibrary& library = *run.scene().GetSystem<SpriteLibrary>();
  const std::vector<SpinnerProduct>& products = Catalogue(run.scene()).products;
  ASSERT_FALSE(products.empty());
  for (const SpinnerProduct& product : products) {
    // This and the comparison with the placeholder ask different things: the name must be
    // registered, and its texture must not be the fallback one.
    EXPECT_TRUE(library.Has(product.icon)) << product.icon;
    const Sprite& sprite = library.Get(product.icon);
    ASSERT_NE(sprite.texture, nullptr) << product.icon;
    EXPECT_NE(sprite.texture, library.placeholder().texture)
        << product.icon << " shows the unknown-sprite checker";
    // A tidy picture: see-through corners around something solid.
    const Texture& picture = *sprite.texture;
    EXPECT_EQ(picture.GetPixel(0, 0).a, 0) << product.icon;
    EXPECT_EQ(picture.GetPixel(picture.width() / 2, picture.height() / 2).a, 255) << product.icon;
  }
}

TEST(SkinIcons, TheStageHoldsOnlyTheModelInItsOwnColoursFramedWhole) {
  for (std::string_view id : spinnerModelIds) {
    SCOPED_TRACE(std::string(id));
    // Serves as the expectation: the stage is given the id, not this shape, so its pieces are
    // compared with a model built separately.
    const SpinnerModelShape shape = BuildSpinnerModel(id);
    const std::unique_ptr<Scene> stage = BuildSkinIconStage(id, 256);
    const RenderWorld& world = RenderWorld::Of(*stage);
    ASSERT_EQ(world.cameras().size(), 1u);
    ASSERT_EQ(world.lights().size(), 1u);
    ASSERT_EQ(world.renderers().size(), shape.pieces.size());
    const Camera& camera = *world.mainCamera();
    EXPECT_EQ(camera.backgroundColor.a, 0.0f) << "the icon's background must be see-through";
    EXPECT_EQ(camera.pixelWidth(), 256);
    EXPECT_EQ(camera.pixelHeight(), 256);
    EXPECT_GT(camera.transform().position().y, shape.height) << "seen from above";

    // The bounds start inside out, low above high, so the first vertex sets both.
    glm::vec2 low(1e9f), high(-1e9f);
    for (std::size_t i = 0; i < shape.pieces.size(); ++i) {
      // Pairing by index relies on the renderers being listed in the order of the shape's pieces.
      const MeshRenderer& renderer = *world.renderers()[i];
      // A tinted piece takes the default colour when the model allows a colour change; otherwise
      // the piece's own colour stands.
      const bool recoloured = shape.colorChange && shape.pieces[i].tinted;
      EXPECT_EQ(renderer.material().color(), recoloured ? shape.defaultColor : shape.pieces[i].color)
          << shape.pieces[i].name;
      const glm::mat4& m = renderer.transform().localToWorld();
      for (const glm::vec3& p : renderer.mesh->positions) {
        const glm::vec3 v = camera.WorldToViewportPoint(glm::vec3(m * glm::vec4(p, 1.0f)));
        // The third component is the depth in front of the camera. It is checked before x and y
        // are used, as a point behind the camera could still project to a plausible place.
        ASSERT_GT(v.z, camera.nearClipPlane);
        ASSERT_LT(v.z, camera.farClipPlane);
        low = glm::min(low, glm::vec2(v));
        high = glm::max(high, glm::vec2(v));
      }
    }
    // Inside the picture with a small margin, and filling it along its longer side.
    EXPECT_GE(std::min(low.x, low.y), 0.01f);
    EXPECT_LE(std::max(high.x, high.y), 0.99f);
    // With the margins at 0.01 and 0.99 the longer side can reach 0.98 at most, so a passing model
    // spans between 0.85 and 0.98 of the picture.
    EXPECT_GT(std::max(high.x - low.x, high.y - low.y), 0.85f);
    EXPECT_NEAR((low.x + high.x) * 0.5f, 0.5f, 0.05f) << "centred across";
  }
}

TEST(SkinIcons, DrawnPicturesReplaceThePlaceholdersWhereTheyAreAlreadyShown) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_EQ(run.error(), "");
  Scene& scene = run.scene();
  std::vector<SpinnerProduct>& products = scene.FindObjectOfType<SceneCatalogue>()->list.products;
  // Each shipped skin has a model of its own; two that share one share its drawing.
  products[1].spinnerObject = products[0].spinnerObject;
  // A widget that has shown the placeholder before the pictures come.
  UiImage& shown = scene.CreateObject("Icon").AddComponent<UiImage>();
  shown.sprite = products.front().icon;
  const std::shared_ptr<const Texture> before = shown.ResolveSprite()->texture;

  std::map<std::string, std::map<Drawing, int>> draws;  // by picture name
  const int added = RenderSkinIcons(scene, [&](Scene& stage, const std::string& name) {
    EXPECT_NE(RenderWorld::Of(stage).mainCamera(), nullptr);
    ++draws[name][Kind(stage)];
    return FakeDrawing(stage);
  });

  EXPECT_EQ(added, static_cast<int>(products.size()));
  const SpriteLibrary& library = *scene.GetSystem<SpriteLibrary>();
  std::map<std::string, const Texture*> byModel;
  for (const SpinnerProduct& product : products) {
    SCOPED_TRACE(product.icon);
    const Texture* texture = library.Get(product.icon).texture.get();
    EXPECT_EQ(texture->width(), 4);
    // Skins of one model share one picture; each model is drawn once in its own colours, or once
    // of each drawing its colour is painted from.
    const auto [it, first] = byModel.emplace(product.spinnerObject, texture);
    EXPECT_EQ(it->second, texture);
    const std::string name = "skin_" + product.spinnerObject;
    if (BuildSpinnerModel(product.spinnerObject).colorChange) {
      EXPECT_EQ(draws[name + "_dark"], (std::map<Drawing, int>{{Drawing::dark, 1}}));
      EXPECT_EQ(draws[name + "_lit"], (std::map<Drawing, int>{{Drawing::lit, 1}}));
      EXPECT_EQ(draws[name + "_white"], (std::map<Drawing, int>{{Drawing::white, 1}}));
    } else {
      EXPECT_EQ(draws[name], (std::map<Drawing, int>{{Drawing::own, 1}}));
    }
  }
  EXPECT_EQ(byModel.size(), products.size() - 1);
  EXPECT_NE(shown.ResolveSprite()->texture, before);
  EXPECT_EQ(shown.ResolveSprite()->texture.get(), library.Get(products.front().icon).texture.get());
}

// The store shows a skin as the player will get it: a skin that takes the player's colour is shown
// in the colour the spawned spinner wears (the palette's at the record's index, its first for an
// index outside it), from the first frame on and after every change.
TEST(SkinIcons, SkinsThatTakeThePlayersColourAreShownInItAsItChanges) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_EQ(run.error(), "");
  Scene& scene = run.scene();
  // As a window does: drawn once the game is built, before the record has loaded.
  ASSERT_GT(RenderSkinIcons(scene, [](Scene& stage, const std::string&) { return FakeDrawing(stage); }), 0);
  ASSERT_GT(run.BootToMenu(), 0.0);
  const SpriteLibrary& library = *scene.GetSystem<SpriteLibrary>();
  const std::vector<StageColors>& palette = run.game().palet.stageColorsList;
  ASSERT_GE(palette.size(), 3u);
  DataManager& record = *DataManager::Instance;
  const auto expectShown = [&](const glm::vec4& colour) {
    int recoloured = 0;
    for (const SpinnerProduct& product : Catalogue(scene).products) {
      const glm::u8vec4 shown = library.Get(product.icon).texture->GetPixel(1, 2);
      const bool takesColour = BuildSpinnerModel(product.spinnerObject).colorChange;
      recoloured += takesColour;
      EXPECT_LE(Off(shown, takesColour ? colour : glm::vec4(ownMark) / 255.0f), 1) << product.icon;
    }
    EXPECT_GE(recoloured, 8);
  };
  expectShown(palette[static_cast<std::size_t>(record.GetColorIndex())].playerColor);

  const Texture& icon = *library.Get(Catalogue(scene).products.front().icon).texture;
  const auto version = icon.version();
  const int next = (record.GetColorIndex() + 2) % static_cast<int>(palette.size());
  record.SetColorIndex(next);
  run.Advance(GameRun::frame);
  expectShown(palette[static_cast<std::size_t>(next)].playerColor);
  EXPECT_GT(icon.version(), version) << "repainted in place, where the screens already show it";

  record.SetColorIndex(static_cast<int>(palette.size()) + 4);
  run.Advance(GameRun::frame);
  expectShown(palette.front().playerColor);
}

TEST(SkinIcons, AFailedDrawingLeavesThePlaceholder) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_EQ(run.error(), "");
  const SpriteLibrary& library = *run.scene().GetSystem<SpriteLibrary>();
  const std::string icon = Catalogue(run.scene()).products.front().icon;
  const std::shared_ptr<const Texture> placeholder = library.Get(icon).texture;
  // The fake hands back a null texture, as a failed drawing would. That must count as nothing
  // added and leave the registered sprite alone.
  EXPECT_EQ(
      RenderSkinIcons(run.scene(), [](Scene&, const std::string&) { return std::shared_ptr<Texture>(); }), 0);
  EXPECT_EQ(library.Get(icon).texture, placeholder);
}

// A window spreads the drawing over its frames: each call draws one model (once, or thrice for
// one that takes the player's colour), and the calls together give every icon its picture.
TEST(SkinIcons, APainterDrawsOneModelACall) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_EQ(run.error(), "");
  Scene& scene = run.scene();
  const std::vector<SpinnerProduct>& products = Catalogue(scene).products;
  std::set<std::string> models;
  for (const SpinnerProduct& product : products) models.insert(product.spinnerObject);
  int drawings = 0;
  SkinIconPainter painter(scene, [&](Scene& stage, const std::string&) {
    ++drawings;
    return FakeDrawing(stage);
  });
  int calls = 0;
  for (; painter.DrawNext(); drawings = 0) {
    EXPECT_TRUE(drawings == 1 || drawings == 3) << drawings;
    ++calls;
  }
  EXPECT_EQ(drawings, 0);
  EXPECT_EQ(calls, static_cast<int>(models.size()));
  EXPECT_EQ(painter.added(), static_cast<int>(products.size()));
  EXPECT_FALSE(painter.DrawNext());
}

}  // namespace
}  // namespace whirl
