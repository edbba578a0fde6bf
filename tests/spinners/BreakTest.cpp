// A spinner breaking apart: its placing, the thrown pieces, the player's revive offer or death
// screen, the end of a match, the Crown come-back and the King of the Hill end rule.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "arena/Hill.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TextLabel.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "progression/ProgressManager.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"
#include "spinners/SpinnerRoot.h"
#include "tournament/TournamentManager.h"

namespace whirl {
namespace {

// Slack in seconds for times read off the run's clock: it absorbs rounding from adding up frame
// steps.
constexpr double eps = 1e-6;

// Fixture for tests that break spinners by hand and read the outcome from the registry, the
// screens and the progress record. A break takes the spinner out of the registry's list and a
// come-back appends a new one there, so the tests address spinners through `everyone_`, a snapshot
// whose indices never shift during a match.
class Break : public ::testing::Test {
 protected:
  /// Boots a fresh game in `mode` and plays a match against `opponents` until it is in play.
  /// Opponents stand still for their first 3 s, so a test has that long before anyone moves.
  void StartMatch(int opponents, GameMode mode = GameMode::BattleRoyale) {
    // Tests with a table of cases call this once per case, so the old match is taken down first:
    // the references into its scene, then the run, and only then the folder whose path the run was
    // given.
    everyone_.clear();
    run_.reset();
    folder_ = std::make_unique<TempFolder>();
    GameSceneOptions options;
    options.mode = mode;
    run_ = std::make_unique<GameRun>(folder_->path(), options);
    ASSERT_EQ(run_->error(), "");
    ASSERT_GT(run_->BootToMenu(), 0.0);
    // The opponent count has to be in place before the play button is pressed, because the press
    // starts the match.
    SettingsManager::Instance->use = true;
    SettingsManager::Instance->oponnentCount = opponents;
    run_->menu().OnPlayButtonPressed();
    ASSERT_GT(run_->RunUntil([this] { return game().gameState == GameState::inGame; }, 10.0), 0.0);
    // Taken while everyone is still registered. Later the registry's list is shorter, and its
    // indices no longer match these.
    for (const ObjectRef& entry : run_->players().players)
      everyone_.emplace_back(PlayersManager::SpinnerOf(entry));
    ASSERT_EQ(everyone_.size(), static_cast<std::size_t>(opponents + 1));
    ASSERT_EQ(&At(0).gameObject(), run_->players().currentPlayer.Get()) << "the player registers first";
    // The progress counter is a running total, so its value here is the baseline that lets
    // Recorded() count this match alone.
    attemptsBefore_ = ProgressManager::Instance->totalAttemptCount;
  }
  // Call it after StartMatch and before the break that should feel it. The first switch turns
  // revival on at all; the second matters only outside a tournament, where an offer also needs it.
  void SetRevive(bool useRevive, bool normalModeRevive) {
    SettingsManager::Instance->useRevive = useRevive;
    SettingsManager::Instance->normalModeRevive = normalModeRevive;
  }

  GameManager& game() { return run_->game(); }
  MenuManager& menu() { return run_->menu(); }
  const HudWidgets& hud() { return run_->screens().hud.widgets; }
  const ReviveScreen& revive() { return run_->screens().revive; }
  PlayersManager& registry() { return run_->players(); }
  /// The i-th spinner of the match as it started; 0 is the player.
  Spinner& At(std::size_t i) { return *everyone_.at(i); }
  // The player's spinner as registered now. After a revival or a Crown come-back this is a new
  // object, while At(0) still refers to the broken one.
  Ref<Spinner> Player() { return PlayersManager::SpinnerOf(registry().currentPlayer); }
  // Breaks a spinner at its own position without any contact. It names no pusher: a test that
  // wants one sets `killer` beforehand.
  static void Knock(Spinner& s) { s.Break(s.transform().position(), 10.0f, s); }
  /// Matches recorded since the match started.
  int Recorded() const { return ProgressManager::Instance->totalAttemptCount - attemptsBefore_; }
  // A null canvas counts as not shown. Only the object's own active flag is read, not that of its
  // parents.
  static bool Shown(const CanvasGroup* canvas) { return canvas && canvas->gameObject().activeSelf(); }

  // Members are destroyed in reverse order, so the references go first, then the run, then its
  // folder, as in StartMatch. Keep this order.
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<GameRun> run_;
  std::vector<Ref<Spinner>> everyone_;
  int attemptsBefore_ = 0;
};

// A placing is the number of spinners in play at the break, the broken one included: the first of
// ten gets 10, the next 9.
TEST_F(Break, TheFirstOfTenOutPlacesTenthAndEachBreakFreezesTheSpinnerOnce) {
  StartMatch(9);
  Spinner& broken = At(1);
  Spinner& chaser = At(2);
  // Targets are fixed by hand so that exactly one opponent chases the spinner about to break. With
  // the rest aimed at the player, any change in their targets must come from the break.
  chaser.target = &broken.gameObject();
  const ObjectRef player = registry().currentPlayer;
  for (std::size_t i = 3; i < everyone_.size(); ++i) At(i).target = player;
  Knock(broken);

  EXPECT_TRUE(broken.isBroken);
  EXPECT_EQ(broken.rank, 10);
  EXPECT_TRUE(broken.rb->isKinematic());
  EXPECT_TRUE(broken.sphere->isTrigger());
  EXPECT_FALSE(broken.trail->enabled());
  EXPECT_FALSE(broken.nameHolder->gameObject().activeSelf());
  // An effect pointer may be null, so just the effects this spinner has are checked.
  for (const GameObject* effect : {broken.particleFloor, broken.particleSpin, broken.particleMenu}) {
    if (effect) {
      EXPECT_FALSE(effect->activeSelf()) << effect->name;
    }
  }
  // The broken spinner moves from one list to the other: ten in play become nine, and the list of
  // broken ones holds one.
  ASSERT_EQ(registry().spinnerChunks.size(), 1u);
  EXPECT_EQ(registry().spinnerChunks.front().Get(), &broken.gameObject());
  EXPECT_EQ(registry().players.size(), 9u);
  EXPECT_NE(chaser.target, ObjectRef(&broken.gameObject())) << "whoever chased it picks anew";
  for (std::size_t i = 3; i < everyone_.size(); ++i)
    EXPECT_EQ(At(i).target, player) << "the others keep their targets";

  // If the second call were carried out, the spinner would be placed again among the nine left and
  // listed twice.
  Knock(broken);  // a break is final
  EXPECT_EQ(broken.rank, 10);
  EXPECT_EQ(registry().spinnerChunks.size(), 1u);

  // Four more breaks, placed 11 - i: opponent 2 gets 9 and opponent 5 gets 6. That leaves the
  // player and opponents 6 to 9, five in all, so the match goes on.
  for (std::size_t i = 2; i <= 5; ++i) {
    Knock(At(i));
    EXPECT_EQ(At(i).rank, static_cast<int>(11 - i)) << "opponent " << i;
  }
  EXPECT_EQ(registry().players.size(), 5u);
  EXPECT_EQ(game().gameState, GameState::inGame);
}

// Each state gets an opponent of its own, so the second check does not depend on how the first one
// went.
TEST_F(Break, ABreakOutsideAMatchInPlayChangesNothing) {
  StartMatch(2);
  game().gameState = GameState::inMenu;
  Knock(At(1));
  game().gameState = GameState::endGame;
  Knock(At(2));
  EXPECT_FALSE(At(1).isBroken);
  EXPECT_FALSE(At(2).isBroken);
  EXPECT_FALSE(At(1).rb->isKinematic());
  EXPECT_EQ(registry().players.size(), 3u);
  EXPECT_TRUE(registry().spinnerChunks.empty());
}

TEST_F(Break, ThePiecesFlyFromTheBreakUnderTheDebrisNodeAndAreGoneEightSecondsLater) {
  StartMatch(1);
  Spinner& broken = At(1);
  const std::vector<GameObject*> pieces = broken.spinnerRoot->parts;
  ASSERT_FALSE(pieces.empty());
  // World positions are noted before the break, because the pieces then get a new parent and must
  // not jump when they do.
  std::vector<glm::vec3> before;
  for (const GameObject* piece : pieces) before.push_back(piece->transform().position());
  // Model animations go with the break; other tweens are untouched.
  TweenSystem& tweens = *run_->scene().GetSystem<TweenSystem>();
  // The tweens write to these locals by reference. Both are given 5 s, so the one that survives
  // the break finishes within the 8 s this test plays, while the locals still exist.
  float modelValue = 0.0f, otherValue = 0.0f;
  // The break finds the model's tweens by this id, built from the object's name, so the text has
  // to match exactly.
  const std::string modelTween = broken.gameObject().name + "_ID_Tween";
  tweens.To([&] { return modelValue; }, [&](float v) { modelValue = v; }, 1.0f, 5.0).SetId(modelTween);
  tweens.To([&] { return otherValue; }, [&](float v) { otherValue = v; }, 1.0f, 5.0).SetId("other");
  const glm::vec3 at = broken.transform().position();

  broken.Break(at, 10.0f, broken);

  EXPECT_FALSE(tweens.IsTweening(modelTween));
  EXPECT_TRUE(tweens.IsTweening("other"));
  // These references turn false once their object is destroyed. The plain pointers in `pieces`
  // must not be followed after the 8 s are over.
  std::vector<ObjectRef> refs;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "piece " << i);
    GameObject& piece = *pieces[i];
    refs.emplace_back(&piece);
    EXPECT_EQ(piece.transform().parent(), game().chunks);
    EXPECT_NEAR(glm::distance(piece.transform().position(), before[i]), 0.0f, 1e-4f) << "it keeps its place";
    const Rigidbody& body = *piece.GetComponent<Rigidbody>();
    const BoxCollider& box = *piece.GetComponent<BoxCollider>();
    EXPECT_TRUE(body.enabled());
    EXPECT_FALSE(body.isKinematic());
    EXPECT_TRUE(box.enabled());
    EXPECT_FALSE(box.isTrigger());
    // Thrown away from the point of the break, hard enough to scatter, not nudged.
    const glm::vec3 v = body.velocity();
    EXPECT_GT(glm::length(v), 1.0f);
    // A positive dot product means the piece moves into the half-space facing away from the break,
    // so some sideways or upward scatter is allowed. The direction is taken to the centre of the
    // box, not to the piece's origin.
    EXPECT_GT(glm::dot(v, box.worldCenter() - at), 0.0f);
  }

  // Stopping one frame short and then stepping that one frame pins the removal to the exact frame:
  // a lifetime one frame shorter or longer fails one of the two loops.
  run_->Advance(8.0 - GameRun::frame);
  for (const ObjectRef& piece : refs) EXPECT_TRUE(piece) << "still there just before 8 s";
  run_->Advance(GameRun::frame);
  for (const ObjectRef& piece : refs) EXPECT_FALSE(piece) << "gone at 8 s";
  EXPECT_TRUE(registry().spinnerChunks.front()) << "the frozen spinner itself stays until the reset";
}

TEST_F(Break, ThePlayersDeathScreenNamesTheLastPusherOrSelfAndThePlacing) {
  struct Case {
    bool pushed;
    int opponents;
    const char* rank;
  };
  // The placing follows from the head count: nine opponents and the player make 10, two opponents
  // and the player make 3.
  const Case cases[] = {{false, 9, "10"}, {true, 2, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.pushed ? "pushed" : "untouched") << " among " << c.opponents + 1);
    StartMatch(c.opponents);
    SetRevive(false, false);
    if (c.pushed) At(0).killer = &At(2);
    // The capture has to exist before the break, which writes the line looked for below.
    LogCapture log;
    Knock(At(0));
    const std::string killer = c.pushed ? At(2)._name : "";  // none for a fall
    EXPECT_EQ(At(0).sentString, killer);
    EXPECT_TRUE(log.Contains("No Revive", "Spinner"));
    EXPECT_TRUE(Shown(hud().playerDiesInstantCanvas.Get()));
    EXPECT_FALSE(Shown(hud().inGameCanvas.Get()));
    const std::string& header = hud().playerDiesInstantHeader->text;
    if (c.pushed)
      EXPECT_EQ(header, "Knocked out by " + killer);
    else
      EXPECT_EQ(header, "You fell off the arena!");
    const std::string& rank = hud().playerDiesInstantRankText->text;
    // Compares just the end of the label, as many characters as the expected placing has, so the
    // wording in front of the number may change.
    EXPECT_EQ(rank.substr(rank.size() - std::string(c.rank).size()), c.rank) << rank;
    EXPECT_EQ(Recorded(), 1);
    // Both cases leave at least two opponents in play. With a single one left the play would end
    // at the player's break.
    EXPECT_EQ(game().gameState, GameState::inGame) << "the others play on";
  }
}

TEST_F(Break, ThePlayerIsOfferedARevivalOnlyWhenItIsSwitchedOnLeftAndAllowedForTheMatch) {
  struct Case {
    bool useRevive, canRevive, tournament, normalModeRevive;
    bool offered;
  };
  // An offer needs the switch on, a revival left, and either a tournament match or the normal-mode
  // setting. The third row fails on the last condition alone; the last two rows meet it in one way
  // each.
  const Case cases[] = {
      {false, true, true, true, false}, {true, false, true, true, false}, {true, true, false, false, false},
      {true, true, false, true, true},  {true, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "useRevive " << c.useRevive << ", left " << c.canRevive
                                    << ", tournament " << c.tournament << ", normal mode "
                                    << c.normalModeRevive);
    StartMatch(2);
    // The conditions are looked up at the break, so it is enough to set them once the match is
    // running.
    SetRevive(c.useRevive, c.normalModeRevive);
    ProgressManager::Instance->canReviveInGame = c.canRevive;
    TournamentManager::Instance->isTournamentMatch = c.tournament;
    LogCapture log;
    Knock(At(0));
    EXPECT_EQ(Shown(revive().widgets.reviveCanvas.Get()), c.offered);
    EXPECT_EQ(Shown(hud().playerDiesInstantCanvas.Get()), !c.offered);
    EXPECT_EQ(Recorded(), c.offered ? 0 : 1) << "a death is recorded at once, an offer waits";
    // The log line depends on the main switch alone. In the second and third rows the offer is
    // refused without it.
    EXPECT_EQ(log.Contains("No Revive"), !c.useRevive);
    if (c.offered) {
      EXPECT_TRUE(revive().widgets.reviveWatchLater->gameObject().activeSelf());
      EXPECT_FALSE(revive().widgets.reviveNoAds->gameObject().activeSelf());
      EXPECT_FALSE(hud().rageDisplay->activeSelf());
      EXPECT_EQ(revive().Killer(), "") << "an untouched fall";
      EXPECT_EQ(revive().Rank(), 3);
    }
  }
}

TEST_F(Break, AnUnansweredOrRefusedOfferRecordsTheLossOnceAndOpensTheDeathScreen) {
  struct Case {
    // Empty means nobody answers and the offer runs out by itself.
    std::optional<double> refuseAt;  // seconds into the offer
    double deathAt;
  };
  const Case cases[] = {{std::nullopt, 3.0}, {1.0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refuseAt ? "refused" : "unanswered");
    StartMatch(2);
    SetRevive(true, true);
    At(0).killer = &At(1);
    Knock(At(0));
    const double opened = run_->time();
    ASSERT_TRUE(Shown(revive().widgets.reviveCanvas.Get()));
    EXPECT_FLOAT_EQ(revive().widgets.reviveFiller->fillAmount, 1.0f);
    if (c.refuseAt) {
      run_->Advance(*c.refuseAt);
      menu().OnCloseReviveButtonPressed();
    }
    // RunUntil gives the time on the run's clock, so the moment the offer opened is subtracted: an
    // unanswered offer lasts 3 s.
    const double died = run_->RunUntil([this] { return Shown(hud().playerDiesInstantCanvas.Get()); }, 5.0);
    const double at = c.refuseAt ? *c.refuseAt : died - opened;
    EXPECT_NEAR(at, c.deathAt, eps);
    if (!c.refuseAt) {
      EXPECT_NEAR(revive().widgets.reviveFiller->fillAmount, 0.0f, 1e-6f) << "the bar ran down";
    }
    EXPECT_FALSE(Shown(revive().widgets.reviveCanvas.Get()));
    EXPECT_FALSE(Shown(hud().inGameCanvas.Get()));
    EXPECT_NE(hud().playerDiesInstantHeader->text.find(At(1)._name), std::string::npos);
    EXPECT_EQ(hud().playerDiesInstantRankText->text.back(), '3');
    EXPECT_EQ(Recorded(), 1);
    // The player leaves for the menu at once: nothing of the offer follows there.
    game().Continue();
    // Four seconds outlast the whole 3 s offer. A countdown still alive after the refusal at 1 s
    // would run out in this span and record the loss a second time.
    run_->Advance(4.0);
    EXPECT_FALSE(Shown(hud().playerDiesInstantCanvas.Get()));
    EXPECT_EQ(Recorded(), 1);
  }
}

TEST_F(Break, ARevivedPlayerComesBackAsItWasAndPlaysWithEveryoneButIsNotOfferedTwice) {
  StartMatch(1);
  SetRevive(true, true);
  Spinner& first = At(0);
  Spinner& opponent = At(1);
  // Values a fresh spinner would not have, so finding them on the revived one shows that they were
  // carried over. A Crown come-back, by contrast, starts at experience 0 and scale 1.
  first.experience = 2;
  first.transform().SetLocalScale(glm::vec3(1.96f));
  Knock(first);
  // With the player out, the one opponent left ends the play: it stands still under the offer.
  EXPECT_EQ(game().gameState, GameState::endGame);
  EXPECT_FALSE(opponent.canMove);
  run_->Advance(1.0);
  menu().OnReviveButtonPressed();
  const double pressed = run_->time();
  // The revival is used up by the press itself, not when play resumes half a second later.
  EXPECT_FALSE(ProgressManager::Instance->canReviveInGame);
  EXPECT_FALSE(Shown(revive().widgets.reviveCanvas.Get()));
  EXPECT_TRUE(hud().rageDisplay->activeSelf());

  // The revival makes a new spinner. `first` stays behind as the broken one, so from here on the
  // player is reached through the registry.
  const Ref<Spinner> revived = Player();
  ASSERT_TRUE(revived);
  EXPECT_NE(revived.Get(), &first);
  EXPECT_FALSE(revived->isBroken);
  EXPECT_FLOAT_EQ(revived->transform().localScale().x, 1.96f);
  EXPECT_EQ(revived->experience, 2);
  EXPECT_EQ(registry().players.size(), 2u);
  // The revived player is appended, so it is now last in the list, although the player registers
  // first at the start of a match.
  EXPECT_EQ(registry().players.back(), registry().currentPlayer);

  run_->Advance(0.5 - GameRun::frame);
  EXPECT_EQ(game().gameState, GameState::endGame) << "play resumes 0.5 s after the press";
  run_->Advance(GameRun::frame);
  EXPECT_NEAR(run_->time() - pressed, 0.5, eps);
  EXPECT_EQ(game().gameState, GameState::inGame);
  EXPECT_TRUE(opponent.canMove);
  EXPECT_GT(glm::length(revived->rb->velocity()), 1.0f) << "the start push";
  EXPECT_TRUE(revived->trail->enabled());
  EXPECT_EQ(opponent.target, registry().currentPlayer) << "the only one left to chase";
  // The press came 1 s into the 3 s offer. If the bar's tween were left running, it would reach
  // its end 2 s later, in the middle of the resumed play.
  EXPECT_FALSE(run_->scene().GetSystem<TweenSystem>()->IsTweening("revive"))
      << "the bar cannot run out any more";
  EXPECT_FALSE(Shown(hud().playerDiesInstantCanvas.Get()));
  EXPECT_EQ(Recorded(), 0);

  // The one revival is spent, so this break goes straight to the death screen and is recorded at
  // once.
  Knock(*revived);
  EXPECT_FALSE(Shown(revive().widgets.reviveCanvas.Get())) << "one revive per match";
  EXPECT_TRUE(Shown(hud().playerDiesInstantCanvas.Get()));
  EXPECT_EQ(Recorded(), 1);
}

TEST_F(Break, ThePlayerKnockingOutTheLastOpponentWinsTheMatch) {
  for (const bool useRevive : {false, true}) {
    SCOPED_TRACE(useRevive ? "revive on" : "revive off");
    StartMatch(1);
    SetRevive(useRevive, true);
    At(1).killer = &At(0);
    LogCapture log;
    Knock(At(1));
    EXPECT_EQ(At(1).rank, 2);
    // With the switch off the line is written for an opponent's break too, not just for the
    // player's.
    EXPECT_EQ(log.Contains("No Revive", "Spinner"), !useRevive);
    EXPECT_EQ(game().gameState, GameState::endGame);
    EXPECT_TRUE(Shown(hud().endGameCanvas.Get()));
    EXPECT_FALSE(Shown(hud().playerDiesInstantCanvas.Get()));
    ASSERT_EQ(registry().players.size(), 1u);
    EXPECT_EQ(registry().players.front(), registry().currentPlayer);
    EXPECT_EQ(Recorded(), 1);
    EXPECT_TRUE(ProgressManager::Instance->win);
  }
}

TEST_F(Break, TheLastOpponentStandingAfterThePlayerEndsThePlayWithEveryoneStopped) {
  StartMatch(2);
  SetRevive(false, false);
  Knock(At(0));
  // Opponents cannot move during their start delay. Without this line the later check that the
  // opponent was stopped would pass even if nothing had stopped it.
  At(2).canMove = true;  // as once its start delay is over
  EXPECT_EQ(At(0).rank, 3);
  EXPECT_EQ(game().gameState, GameState::inGame);
  Knock(At(1));
  EXPECT_EQ(At(1).rank, 2);
  EXPECT_EQ(game().gameState, GameState::endGame);
  EXPECT_FALSE(At(2).canMove);
  EXPECT_TRUE(Shown(hud().playerDiesInstantCanvas.Get())) << "the death screen stays";
  EXPECT_FALSE(Shown(hud().endGameCanvas.Get()));
  // The loss was recorded at the player's own break; the end of the play adds no second record.
  EXPECT_EQ(Recorded(), 1);
  Knock(At(2));  // the same step's second break finds the play over
  EXPECT_FALSE(At(2).isBroken);
  EXPECT_EQ(registry().players.size(), 1u);
}

TEST_F(Break, ACrownOpponentComesBackOneSecondLaterWhereItFirstStoodAsItWas) {
  StartMatch(2, GameMode::Crown);
  Spinner& broken = At(1);
  broken.experience = 4;
  broken.aiType = Spinner::AIType::defansive;  // its behaviour at the break becomes the new base
  // Moved away from its start, so that the place of the come-back tells the two positions apart.
  broken.transform().SetPosition(broken.startPosition + glm::vec3(2.0f, 0.0f, 1.0f));
  const std::string name = broken._name;
  const glm::vec4 colour = broken.playerColor;
  Knock(broken);
  EXPECT_EQ(broken.rank, 3);
  EXPECT_EQ(registry().players.size(), 2u);
  EXPECT_FALSE(Shown(run_->screens().mainMenu.widgets.preGameCanvas.Get()))
      << "no count-down for an opponent";

  // One frame short of the second nobody is back yet; the next single frame brings the spinner in.
  run_->Advance(1.0 - GameRun::frame);
  EXPECT_EQ(registry().players.size(), 2u);
  run_->Advance(GameRun::frame);
  ASSERT_EQ(registry().players.size(), 3u);
  // The come-back is a new object at the end of the list. The broken one still exists, which is
  // why its start position can be compared below.
  const Spinner& back = *PlayersManager::SpinnerOf(registry().players.back());
  EXPECT_NE(&back, &broken);
  EXPECT_EQ(back._name, name);
  EXPECT_EQ(back.controllerType, Spinner::ControllerType::AI);
  EXPECT_EQ(back.baseType, Spinner::AIType::defansive);
  EXPECT_EQ(back.experience, 0);
  EXPECT_FALSE(back.isBroken);
  EXPECT_NEAR(glm::distance(back.transform().position(), broken.startPosition), 0.0f, 1e-4f);
  EXPECT_EQ(back.startPosition, broken.startPosition);
  // The colour is compared only for a model that takes one.
  if (back.spinnerRoot->colorChange) {
    EXPECT_EQ(back.playerColor, colour);
  }
  EXPECT_FALSE(back.canMove) << "it waits out its own start delay";
}

TEST_F(Break, ACrownPlayerComesBackAfterTheCountDownFreshAndPushed) {
  StartMatch(2, GameMode::Crown);
  Spinner& first = At(0);
  first.experience = 3;
  first.transform().SetLocalScale(glm::vec3(1.4f));
  Knock(first);
  const double broke = run_->time();
  EXPECT_EQ(registry().players.size(), 2u);
  EXPECT_FALSE(Shown(hud().playerDiesInstantCanvas.Get()));
  // An empty reference also differs from `first`, so the second condition is needed to wait until
  // a new player is really registered.
  const double back = run_->RunUntil([&] { return Player().Get() != &first && Player(); }, 5.0);
  EXPECT_NEAR(back - broke, 3.2, eps) << "the respawn count-down";
  const Ref<Spinner> fresh = Player();
  EXPECT_EQ(fresh->experience, 0);
  // Experience 3 and scale 1.4 are gone: unlike a revival, this come-back keeps neither.
  EXPECT_FLOAT_EQ(fresh->transform().localScale().x, 1.0f);
  EXPECT_GT(glm::length(fresh->rb->velocity()), 1.0f) << "the start push";
  EXPECT_EQ(registry().players.size(), 3u);
  EXPECT_EQ(game().gameState, GameState::inGame);
}

TEST_F(Break, InKingOfTheHillThePlayersBreakEndsTheMatchForThePlayerOnce) {
  StartMatch(3, GameMode::KingOfTheHill);
  Hill& hill = *Hill::current;
  // The player is entered twice, around an opponent, so removing only the first match would leave
  // two entries instead of one.
  hill.onTopSpinners = {&At(0), &At(1), &At(0)};
  At(0).killer = &At(1);
  Knock(At(0));
  EXPECT_EQ(At(0).rank, 4);
  ASSERT_EQ(hill.onTopSpinners.size(), 1u) << "every entry of the broken spinner leaves the hill";
  EXPECT_EQ(hill.onTopSpinners.front().Get(), &At(1));
  // Three opponents are still in play here, which would keep a battle royale going. In this mode
  // the player's break alone ends the match.
  EXPECT_EQ(game().gameState, GameState::endGame);
  for (std::size_t i = 1; i <= 3; ++i) EXPECT_FALSE(At(i).canMove) << "opponent " << i;
  EXPECT_TRUE(Shown(hud().playerDiesInstantCanvas.Get()));
  EXPECT_NE(hud().playerDiesInstantHeader->text.find(At(1)._name), std::string::npos);
  EXPECT_EQ(hud().playerDiesInstantRankText->text.back(), '4');
  EXPECT_EQ(Recorded(), 1);
  EXPECT_FALSE(ProgressManager::Instance->win);
  // Plays past the full match length: a clock still running would reach its end here and could
  // open the end screen or record the match again.
  run_->Advance(game().gameTime + 1.0);  // the clock was stopped with the match
  EXPECT_FALSE(Shown(hud().endGameCanvas.Get()));
  EXPECT_EQ(Recorded(), 1);
}

TEST_F(Break, InKingOfTheHillTheLastSpinnerInPlayEndsTheMatch) {
  StartMatch(2, GameMode::KingOfTheHill);
  // An opponent's break does not end this mode while two spinners remain. The second break leaves
  // the player alone, and that counts as a win.
  Knock(At(1));
  EXPECT_EQ(game().gameState, GameState::inGame);
  Knock(At(2));
  EXPECT_EQ(game().gameState, GameState::endGame);
  EXPECT_TRUE(Shown(hud().endGameCanvas.Get()));
  EXPECT_EQ(Recorded(), 1);
  EXPECT_TRUE(ProgressManager::Instance->win);
}

}  // namespace
}  // namespace whirl
