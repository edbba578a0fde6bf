// A match from the menu's play button to the return to the menu: spawning, the count-down, the
// Battle Royale shrink, the clocks of Crown and King of the Hill, and Continue.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "GameRun.h"
#include "arena/Arena.h"
#include "arena/Crown.h"
#include "data/DataManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "progression/ProgressManager.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

// Tolerance for game times, far below the 0.02 s of a frame, so an event that comes one frame
// early or late fails.
constexpr double eps = 1e-6;

// Each test gets its own data folder and starts no game until it calls Boot(); run() may be used
// only after that.
class Match : public ::testing::Test {
 protected:
  // The options, such as the game mode, go in before the game is built. Settings are changed
  // between Boot() and Play(), once their manager exists.
  void Boot(GameSceneOptions options = {}) {
    run_ = std::make_unique<GameRun>(folder_.path(), options);
    ASSERT_EQ(run_->error(), "");
    ASSERT_GT(run_->BootToMenu(), 0.0);
  }
  GameRun& run() { return *run_; }
  /// Presses play and returns the time the pre-match screen opened.
  double Play() {
    // No frame runs between the press and the reading of the clock, so times measured from the
    // result start at the press itself.
    run().menu().OnPlayButtonPressed();
    return run().time();
  }
  /// Frames until the match is in play; the time it started.
  double PlayAndStart() {
    Play();
    // Negative when the match has not started within 10 s, which is why callers assert that the
    // result is above zero.
    return run().RunUntil([this] { return run().game().gameState == GameState::inGame; }, 10.0);
  }

  // Declared before the run, so it is destroyed after it: the game is torn down while its folder
  // still exists.
  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
};

TEST_F(Match, NineOpponentsStandOnTheCircleAtTheAnglesOfTheirRadianSteps) {
  Boot();
  SettingsManager::Instance->use = true;
  SettingsManager::Instance->oponnentCount = 9;
  Play();
  const std::vector<ObjectRef>& players = run().players().players;
  ASSERT_EQ(players.size(), 10u);
  // The spawn point's offset is local to the arena, so the arena's scale turns it into a world
  // distance; its sign does not matter for a radius.
  const float radius = Arena::current->transform().localScale().z *
                       std::fabs(Arena::current->spawnPositions.front()->localPosition().z);
  // Steps of 71 from 191, taken as radians by cos and sin. 191 radians is 30 full turns and about
  // 143.5 degrees, and each step adds 11 turns and about 108 degrees, so neighbours in the list
  // are not neighbours on the circle.
  const float angles[] = {191, 262, 333, 404, 475, 546, 617, 688, 759};
  for (int i = 0; i < 9; ++i) {
    // Entry 0 is the player, so opponent i is entry i + 1.
    const Spinner* spinner = PlayersManager::SpinnerOf(players[static_cast<std::size_t>(i + 1)]);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->controllerType, Spinner::ControllerType::AI);
    const glm::vec3 expected(std::cos(angles[i]) * radius, 0.5f, std::sin(angles[i]) * radius);
    const glm::vec3 at = spinner->startPosition;
    EXPECT_NEAR(at.x, expected.x, 1e-4) << "opponent " << i;
    EXPECT_NEAR(at.y, 0.5f, 1e-6) << "opponent " << i;
    EXPECT_NEAR(at.z, expected.z, 1e-4) << "opponent " << i;
  }
  // The joined line runs through the roster and ends on the full lobby.
  run().Advance(0.25 * 10 + 0.05);
  // Ten steps of 0.25 s, with 0.05 s to spare, must be enough for all ten names; the count
  // includes the player.
  EXPECT_EQ(run().menu().JoinedDisplayCount(), 10);
}

TEST_F(Match, ThePlayerStartsAtTheSpawnPointFacingTheCentre) {
  Boot();
  const Spinner* player = PlayersManager::SpinnerOf(run().players().currentPlayer);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->controllerType, Spinner::ControllerType::player);
  const glm::vec3 spawn = Arena::current->spawnPositions.front()->position();
  EXPECT_NEAR(glm::distance(player->startPosition, spawn), 0.0f, 1e-5);
  glm::vec3 toCentre = Arena::current->transform().position() - spawn;
  // Only the heading counts, so a height difference between the spawn point and the centre is
  // dropped.
  toCentre.y = 0.0f;
  const glm::vec3 facing = player->transform().forward();
  // A dot product of 0.999 allows the heading to be about 2.6 degrees off.
  EXPECT_GT(glm::dot(glm::normalize(toCentre), facing), 0.999f);
}

TEST_F(Match, TheCountDownShowsThreeTwoOneAndTheMatchStartsOnTheFrameItReachesZero) {
  Boot();
  const double opened = Play();
  EXPECT_EQ(run().game().gameState, GameState::inPreGame);
  std::vector<std::pair<double, int>> changes;
  // Read before any frame runs, so the opening 3 is not recorded as a change.
  int last = run().menu().CountDown();
  double startedAt = -1.0;
  while (run().time() < opened + 5.0 && startedAt < 0.0) {
    run().Advance(GameRun::frame);
    if (run().menu().CountDown() != last) {
      last = run().menu().CountDown();
      changes.emplace_back(run().time() - opened, last);
      if (last == 0) {
        EXPECT_EQ(run().game().gameState, GameState::inGame) << "the match starts on the same frame";
      }
    }
    // Checked after the count-down, so that the frame showing zero is recorded before the loop
    // ends on the start of play.
    if (run().game().gameState == GameState::inGame) startedAt = run().time() - opened;
  }
  ASSERT_EQ(changes.size(), 3u);  // 3 shows from the start; then 2, 1, 0
  // The 3 stays for 1.6 s, then 2 and 1 for a second each: frames 80, 130 and 180 after the press.
  EXPECT_NEAR(changes[0].first, 1.6, eps);
  EXPECT_EQ(changes[0].second, 2);
  EXPECT_NEAR(changes[1].first, 2.6, eps);
  EXPECT_EQ(changes[1].second, 1);
  EXPECT_NEAR(changes[2].first, 3.6, eps);
  EXPECT_EQ(changes[2].second, 0);
  EXPECT_NEAR(startedAt, 3.6, eps);
}

TEST_F(Match, GoShowsOverTheStartOfPlayForAMomentAndFadesWhilePlayGoesOn) {
  Boot();
  ASSERT_GT(PlayAndStart(), 0.0);
  const CanvasGroup& go = *run().screens().hud.widgets.goDisplay;
  EXPECT_TRUE(go.gameObject().activeInHierarchy()) << "on the frame play begins";
  EXPECT_EQ(go.alpha, 1.0f);
  EXPECT_EQ(run().screens().hud.widgets.goText->text, "Go!");
  EXPECT_FALSE(run().screens().mainMenu.widgets.preGameCanvas->gameObject().activeSelf());
  // At 0.4 s the fade must be partway; by 0.64 s, after the next advance, the display must be
  // switched off.
  run().Advance(0.4);
  EXPECT_GT(go.alpha, 0.0f);
  EXPECT_LT(go.alpha, 1.0f);
  run().Advance(0.24);
  EXPECT_FALSE(go.gameObject().activeSelf());
  EXPECT_EQ(run().game().gameState, GameState::inGame);
}

TEST_F(Match, BattleRoyaleShrinksTheArenaToAThirdOfItsSizeFiftySecondsInAndContinueRestoresIt) {
  Boot();
  ASSERT_TRUE(SettingsManager::Instance->shrinkArena);
  const float before = Arena::current->transform().localScale().x;
  const double start = PlayAndStart();
  ASSERT_GT(start, 0.0);
  // The timer shows the seconds left before the shrink begins, so it starts at 10 and is 0 once
  // the arena is shrinking.
  EXPECT_EQ(run().menu().ArenaShrinkingTimer(), 10);
  run().Advance(10.0);
  EXPECT_FLOAT_EQ(Arena::current->transform().localScale().x, before) << "the shrink waits 10 s";
  run().Advance(40.0);
  EXPECT_NEAR(Arena::current->transform().localScale().x, before * 0.35f, 1e-4);
  EXPECT_EQ(run().menu().ArenaShrinkingTimer(), 0);
  run().Advance(5.0);
  EXPECT_NEAR(Arena::current->transform().localScale().x, before * 0.35f, 1e-4) << "it stops at 0.35";
  // A reference to the arena's own material, so the checks after Continue() read the reset values
  // through it.
  const Material& floor = Arena::current->mesh->materials[0];
  EXPECT_GT(floor.mainTextureOffset.x, 0.0f) << "the floor texture keeps moving until 70 s";

  run().game().Continue();
  // No frame runs after Continue(), so scale, texture and state must be restored within the call.
  EXPECT_EQ(Arena::current->transform().localScale(), Arena::current->defaultScale);
  EXPECT_EQ(floor.mainTextureScale, glm::vec2(1.0f));
  EXPECT_EQ(floor.mainTextureOffset, glm::vec2(0.0f));
  EXPECT_EQ(run().game().gameState, GameState::inMenu);
  run().Advance(GameRun::frame);  // the old spinners go at the end of the frame
  ASSERT_EQ(run().players().players.size(), 1u);
  EXPECT_EQ(run().players().players.front(), run().players().currentPlayer);
}

TEST_F(Match, WithoutTheShrinkSettingTheArenaKeepsItsSize) {
  Boot();
  // Has to be set before play starts; 55 s then goes past the 50 s at which a shrinking arena has
  // reached its final size.
  SettingsManager::Instance->shrinkArena = false;
  ASSERT_GT(PlayAndStart(), 0.0);
  EXPECT_EQ(run().menu().ArenaShrinkingTimer(), 0);
  run().Advance(55.0);
  EXPECT_EQ(Arena::current->transform().localScale(), Arena::current->defaultScale);
}

TEST_F(Match, ACrownMatchEndsWhenItsClockRunsOut) {
  GameSceneOptions crown;
  crown.mode = GameMode::Crown;
  Boot(crown);
  const double start = PlayAndStart();
  ASSERT_GT(start, 0.0);
  const int length = run().game().gameTime;
  run().Advance(length - 0.5);
  EXPECT_EQ(run().game().gameState, GameState::inGame);
  const double ended = run().RunUntil([this] { return run().game().gameState == GameState::endGame; }, 2.0);
  // A match that never ends gives -1 from RunUntil, which fails here as well.
  EXPECT_NEAR(ended - start, length, eps);
  EXPECT_TRUE(run().screens().hud.widgets.endGameCanvas->gameObject().activeSelf());
  EXPECT_TRUE(run().game().matchEvaluated);
}

TEST_F(Match, AKingOfTheHillMatchEndsOnItsClockWithTheMostExperiencedSpinnerAsWinner) {
  GameSceneOptions hill;
  hill.mode = GameMode::KingOfTheHill;
  Boot(hill);
  const double start = PlayAndStart();
  ASSERT_GT(start, 0.0);
  // Nobody moves, so nobody is knocked out: the clock alone ends the match. Two opponents
  // share the lead; the earlier registered one wins the tie.
  const std::vector<ObjectRef>& players = run().players().players;
  ASSERT_GE(players.size(), 3u);
  // Kinematic bodies are not pushed by forces or collisions, which keeps every spinner in place.
  for (const ObjectRef& entry : players) PlayersManager::SpinnerOf(entry)->rb->SetIsKinematic(true);
  PlayersManager::SpinnerOf(players[1])->experience = 50;
  PlayersManager::SpinnerOf(players[2])->experience = 50;
  const double ended = run().RunUntil([this] { return run().game().gameState == GameState::endGame; },
                                      run().game().gameTime + 1.0);
  EXPECT_NEAR(ended - start, run().game().gameTime, eps);
  const std::string& header = run().screens().hud.widgets.endGameHeader->text;
  EXPECT_NE(header.find(PlayersManager::SpinnerOf(players[1])->_name), std::string::npos) << header;
}

TEST_F(Match, ACrownNobodyTookNamesTheFirstSpinnerAndTheWinningPlayerGetsOneCrownAndConfetti) {
  GameSceneOptions crown;
  crown.mode = GameMode::Crown;
  Boot(crown);
  ASSERT_NE(Crown::current, nullptr);
  EXPECT_NEAR(
      glm::distance(Crown::current->transform().position(), Arena::current->crownPosition->position()), 0.0f,
      1e-5);
  Crown::current->gameObject().SetActive(false);  // out of everyone's reach
  // Holds on to this crown separately, because Crown::current must refer to another one after
  // Continue().
  const Ref<Crown> unclaimed(Crown::current);
  ASSERT_GT(PlayAndStart(), 0.0);
  // Read before the match ends, since the award is expected during EndMatch() itself. The menu's
  // count and the stored gold must agree afterwards.
  const int crownsBefore = run().menu().CrownCount();
  run().game().EndMatch();
  const double ended = run().time();
  EXPECT_EQ(run().menu().CrownCount(), crownsBefore + 1) << "the player, first in play, is the winner";
  EXPECT_EQ(DataManager::Instance->GetGold(), crownsBefore + 1);
  EXPECT_EQ(run().screens().hud.widgets.endGameIcon->sprite, "crown");
  // A reference to the live list, so its size can be compared after each frame without fetching it
  // again.
  const auto& bursts = RenderWorld::Of(run().scene()).particleSystems();
  std::vector<double> burstTimes;
  std::size_t seen = bursts.size();
  while (run().time() < ended + 1.0) {
    run().Advance(GameRun::frame);
    if (bursts.size() != seen) burstTimes.push_back(run().time() - ended);
    seen = bursts.size();
  }
  ASSERT_EQ(burstTimes.size(), 3u);
  // Each wait ends on the first frame at or after it, so the bursts lag their times by less than a
  // frame per wait so far.
  const double nominal[] = {0.05, 0.40, 0.65};
  // The windows are 0.05 to 0.07, 0.40 to 0.44 and 0.65 to 0.71 s. With 0.02 s frames the first
  // wait ends at 0.06, the next, 0.35 s long, at 0.42, and the last, 0.25 s long, at 0.68. The
  // 1e-9 absorbs rounding in the summed time.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(burstTimes[static_cast<std::size_t>(i)], nominal[i] - 1e-9) << "burst " << i;
    EXPECT_LT(burstTimes[static_cast<std::size_t>(i)], nominal[i] + (i + 1) * GameRun::frame)
        << "burst " << i;
  }

  // The unclaimed crown goes with the match; one new crown waits at the crown's place.
  run().game().Continue();
  run().Advance(GameRun::frame);
  EXPECT_FALSE(unclaimed);
  ASSERT_NE(Crown::current, nullptr);
  EXPECT_FALSE(Crown::current->hasOwner);
}

TEST_F(Match, AMatchIsEvaluatedOnceWhoeverEndsIt) {
  Boot();
  ASSERT_GT(PlayAndStart(), 0.0);
  // Taken once play has begun, so only what the three calls below add is counted: the first
  // evaluates the match, and the second EndMatch() and the direct EvaluateMatch() must add
  // nothing.
  const int attempts = ProgressManager::Instance->totalAttemptCount;
  run().game().EndMatch();
  run().game().EndMatch();
  run().game().EvaluateMatch(false);
  EXPECT_EQ(ProgressManager::Instance->totalAttemptCount, attempts + 1);
}

}  // namespace
}  // namespace whirl
