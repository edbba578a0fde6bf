// What a spinner is drawn with: one merged mesh while it is whole, its pieces once it breaks,
// each in the colour the spinner last took, fading out before they go or once they fall below the
// arena; and the ring that marks the player's own.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "progression/SettingsManager.h"
#include "spinners/Parts.h"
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

/// The game at its menu; Start plays a match against three opponents until it is in play.
class BreakLook : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_GT(run.BootToMenu(), 0.0); }
  void Start() {
    SettingsManager::Instance->use = true;
    SettingsManager::Instance->oponnentCount = 3;
    ASSERT_GT(run.PlayUntilStarted(), 0.0);
  }

  TempFolder folder;
  GameRun run{folder.path()};
};

TEST_F(BreakLook, AWholeSpinnerIsOneDrawAndItsBreakHandsTheDrawingToItsPiecesInItsColour) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const glm::vec4 colour(0.1f, 0.8f, 0.3f, 1.0f);
  int recoloured = 0;
  for (const ObjectRef& entry : std::vector<ObjectRef>(run.players().players)) {
    Spinner& spinner = *PlayersManager::SpinnerOf(entry);
    SpinnerRoot& model = *spinner.spinnerRoot;
    const MeshRenderer* whole = model.gameObject().GetComponent<MeshRenderer>();
    ASSERT_TRUE(Drawn(run.scene(), whole)) << spinner._name;
    const std::vector<GameObject*> parts = model.parts;
    ASSERT_FALSE(parts.empty());
    for (const GameObject* part : parts) EXPECT_FALSE(Drawn(run.scene(), part->GetComponent<MeshRenderer>()));

    spinner.SetColor(colour);
    if (model.colorChange) {
      EXPECT_EQ(whole->material().color(), colour);
      ++recoloured;
    }
    spinner.Break(spinner.transform().position(), 10.0f, spinner);
    EXPECT_FALSE(Drawn(run.scene(), whole)) << spinner._name;
    for (const GameObject* part : parts) {
      const MeshRenderer* look = part->GetComponent<MeshRenderer>();
      EXPECT_TRUE(Drawn(run.scene(), look)) << part->name;
      const bool tinted =
          std::find(model.colorMesh.begin(), model.colorMesh.end(), look) != model.colorMesh.end();
      if (model.colorChange && tinted) {
        EXPECT_EQ(look->material().color(), colour) << part->name;
      }
    }
    if (run.game().gameState != GameState::inGame) break;  // the last break ends the match
  }
  EXPECT_GT(recoloured, 0) << "no spinner of this match takes a colour; pick another seed";
}

// Nothing shows where the pieces would come to rest under the arena: one that falls past the floor
// is gone from the picture half a second later, long before it could rest, while its body falls
// on; the others fade over their last half second.
TEST_F(BreakLook, APieceFallingBelowTheArenaFadesOutAndTheRestFadeAtTheirEnd) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Spinner& spinner = *PlayersManager::SpinnerOf(run.players().players[1]);
  const std::vector<GameObject*> parts = spinner.spinnerRoot->parts;
  ASSERT_GE(parts.size(), 2u);
  spinner.transform().SetPosition(glm::vec3(0.0f, 0.6f, 0.0f));
  spinner.Break(spinner.transform().position(), 0.05f, spinner);  // a nudge: the pieces stay on the floor
  const double thrown = run.time();
  const auto alpha = [](const GameObject* piece) {
    return piece->GetComponent<MeshRenderer>()->material().color().a;
  };
  GameObject& falling = *parts[0];
  falling.GetComponent<Rigidbody>()->MovePosition(glm::vec3(30.0f, Parts::fallenBelow - 1.0f, 30.0f));
  run.Advance(0.26);
  EXPECT_GT(alpha(&falling), 0.2f);
  EXPECT_LT(alpha(&falling), 0.8f) << "half faded";
  run.Advance(0.26);
  EXPECT_FALSE(Drawn(run.scene(), falling.GetComponent<MeshRenderer>())) << "faded out";
  const float seenLast = falling.transform().position().y;
  run.Advance(0.2);
  EXPECT_LT(falling.transform().position().y, seenLast) << "its body falls on";

  const GameObject* resting = parts[1];
  run.Advance(thrown + Parts::lifetime - Parts::fadeTime - GameRun::frame - run.time());
  ASSERT_GT(resting->transform().position().y, Parts::fallenBelow) << "it lies on the floor";
  EXPECT_FLOAT_EQ(alpha(resting), 1.0f) << "before its last half second";
  run.Advance(0.26);
  EXPECT_LT(alpha(resting), 0.6f);
  EXPECT_TRUE(Drawn(run.scene(), resting->GetComponent<MeshRenderer>()));
}

TEST_F(BreakLook, OnlyThePlayersSpinnerWearsItsRingAndOnlyWhileItPlays) {
  const auto ringShown = [&](const ObjectRef& entry) {
    const GameObject* ring = PlayersManager::SpinnerOf(entry)->playerMarker;
    return ring && ring->activeInHierarchy() && Drawn(run.scene(), ring->GetComponent<MeshRenderer>());
  };
  EXPECT_FALSE(ringShown(run.players().currentPlayer)) << "not on the menu's stage";
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::vector<ObjectRef> players = run.players().players;
  ASSERT_EQ(players.front(), run.players().currentPlayer);
  EXPECT_TRUE(ringShown(players.front()));
  for (std::size_t i = 1; i < players.size(); ++i) EXPECT_FALSE(ringShown(players[i])) << "opponent " << i;
  Spinner& player = *PlayersManager::SpinnerOf(players.front());
  player.Break(player.transform().position(), 10.0f, player);
  EXPECT_FALSE(ringShown(players.front())) << "gone with the break";
}

}  // namespace
}  // namespace whirl
