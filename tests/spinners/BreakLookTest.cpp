// What a spinner is drawn with: one merged mesh while it is whole, its pieces once it breaks,
// each in the colour the spinner last took.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"
#include "spinners/SpinnerRoot.h"

namespace whirl {
namespace {

// A renderer counts as drawn while the scene's RenderWorld lists it. A null pointer counts as not
// drawn, so a part that lacks a renderer passes the check before the break and fails the one after
// it.
bool Drawn(Scene& scene, const MeshRenderer* renderer) {
  const auto& all = RenderWorld::Of(scene).renderers();
  return renderer && std::find(all.begin(), all.end(), renderer) != all.end();
}

TEST(BreakLook, AWholeSpinnerIsOneDrawAndItsBreakHandsTheDrawingToItsPiecesInItsColour) {
  TempFolder folder;
  GameRun run(folder.path());
  ASSERT_GT(run.BootToMenu(), 0.0);
  // The match settings go in between boot and play, because the match is set up from them when it
  // starts.
  SettingsManager::Instance->use = true;
  SettingsManager::Instance->oponnentCount = 3;
  ASSERT_GT(run.PlayUntilStarted(), 0.0);
  const glm::vec4 colour(0.1f, 0.8f, 0.3f, 1.0f);
  int recoloured = 0;
  // The loop runs over a copy because a break takes the spinner out of the registry's own list,
  // which would invalidate the iteration.
  for (const ObjectRef& entry : std::vector<ObjectRef>(run.players().players)) {
    Spinner& spinner = *PlayersManager::SpinnerOf(entry);
    SpinnerRoot& model = *spinner.spinnerRoot;
    const MeshRenderer* whole = model.gameObject().GetComponent<MeshRenderer>();
    ASSERT_TRUE(Drawn(run.scene(), whole)) << spinner._name;
    const std::vector<GameObject*> parts = model.parts;
    ASSERT_FALSE(parts.empty());
    for (const GameObject* part : parts) EXPECT_FALSE(Drawn(run.scene(), part->GetComponent<MeshRenderer>()));

    spinner.SetColor(colour);
    // Models without colorChange keep their own look, so the colour is checked just for those that
    // have it.
    if (model.colorChange) {
      EXPECT_EQ(whole->material().color(), colour);
      ++recoloured;
    }
    spinner.Break(spinner.transform().position(), 10.0f, spinner);
    EXPECT_FALSE(Drawn(run.scene(), whole)) << spinner._name;
    for (const GameObject* part : parts) {
      const MeshRenderer* look = part->GetComponent<MeshRenderer>();
      EXPECT_TRUE(Drawn(run.scene(), look)) << part->name;
      // Even on a model that takes colours, only the renderers listed in colorMesh are tinted;
      // other pieces are checked for being drawn and nothing more.
      const bool tinted =
          std::find(model.colorMesh.begin(), model.colorMesh.end(), look) != model.colorMesh.end();
      if (model.colorChange && tinted) {
        EXPECT_EQ(look->material().color(), colour) << part->name;
      }
    }
    // A break outside a match in play does nothing, so going on after the end would fail the
    // checks on the next spinner.
    if (run.game().gameState != GameState::inGame) break;  // the last break ends the match
  }
  // Without this the colour checks could all be skipped and the test would still pass.
  EXPECT_GT(recoloured, 0) << "no spinner of this match takes a colour; pick another seed";
}

}  // namespace
}  // namespace whirl
