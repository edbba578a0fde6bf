#include "app/LayoutTour.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "app/Autopilot.h"
#include "app/LayoutCheck.h"
#include "app/TemporaryFolder.h"
#include "content/GameHarness.h"
#include "content/SceneAsset.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "localization/LocalizationManager.h"
#include "platform/device/AppPaths.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiEvents.h"
#include "store/SpinnerMarketList.h"
#include "tournament/TournamentManager.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

/// The randomness of every tour: the same screens each time.
constexpr std::uint64_t tourSeed = 1;
/// Game seconds after which a state that does not come is given up.
constexpr double patience = 30.0;
/// Game seconds a match may take to knock the player out or to end.
constexpr double matchPatience = 150.0;
/// Matches the autopilot may play to reach an end screen.
constexpr int endScreenTries = 3;

/// The popups a player answers before pressing play again, by the button that answers each.
constexpr const char* answers[] = {"LevelUpOkButton", "NotificationCloseButton", "RateUsLaterButton",
                                   "DailyBonusCollectButton", "TournamentRewardOkButton"};

std::string SkinKind(const SpinnerProduct& product) {
  switch (product.costType) {
    case CostType::free:
      return "free";
    case CostType::rewarded:
      return "rewarded";
    case CostType::coin:
      return "coin";
    case CostType::premium:
      return "premium";
    case CostType::challenge:
      break;
  }
  switch (product.challengeType) {
    case ChallengeType::kill:
      return "kills";
    case ChallengeType::win:
      return "wins";
    case ChallengeType::attempt:
      return "matches";
    case ChallengeType::rank:
      return "rank";
    case ChallengeType::none:
      break;
  }
  return "challenge";
}

class LayoutTour {
 public:
  LayoutTour(const LayoutReportOptions& options, const AppPaths& paths) : options_(options), paths_(paths) {
    report_.size = options.size;
    for (const char c : options.lang)
      report_.lang += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }

  LayoutReport Run() {
    if (!Start(std::nullopt)) return std::move(report_);
    Menus();
    for (const GameMode mode : {GameMode::BattleRoyale, GameMode::Crown, GameMode::KingOfTheHill}) {
      game_.reset();
      if (!Start(mode)) break;
      Matches(mode);
    }
    game_.reset();
    return std::move(report_);
  }

 private:
  // ---- the game ----------------------------------------------------------------------------

  /// A fresh game in `mode` (the scene's own when unset), booted to its menu; false with the
  /// report's error set when it does not start or does not speak the language asked for.
  bool Start(std::optional<GameMode> mode) {
    GameHarnessOptions start = GameHarness::Repeatable(tourSeed, mode);
    start.game.lang = report_.lang;
    start.picture = options_.size;
    start.throwawayRecord = true;
    game_.emplace(paths_, std::move(start));
    if (std::string problem = game_->Build(); !problem.empty()) {
      report_.error = problem;
      return false;
    }
    if (!mode) Visit("loading", For(0.5, "LoaderScreen"));
    if (!RunUntil([] { return GameHarness::AtMenu(); }, patience)) {
      report_.error = "the game did not reach its menu";
      return false;
    }
    const LocalizationManager* localization = LocalizationManager::Instance;
    if (localization && localization->loadedCode != report_.lang) {
      report_.error = fmt::format("no language table {} could be loaded from {}", report_.lang,
                                  (paths_.assetsDir() / "Languages").string());
      return false;
    }
    return true;
  }

  Scene& scene() { return game_->scene(); }
  UiEvents& events() { return *scene().GetSystem<UiEvents>(); }

  void Step(double seconds) {
    for (double run = 0.0; run < seconds - 1e-9; run += layoutFrame) {
      if (pilot_) pilot_->BeforeFrame(scene(), layoutFrame);
      game_->Frame(layoutFrame);
    }
  }

  template <class Done>
  bool RunUntil(Done done, double limit) {
    for (double run = 0.0; run < limit; run += layoutFrame) {
      if (done()) return true;
      Step(layoutFrame);
    }
    return done();
  }

  bool Shows(const char* name) { return events().FindByName(name) != nullptr; }

  // ---- the steps: each returns why it failed, or "" ------------------------------------------

  /// Presses the button called `name` as a tap would, then lets `seconds` of game time run.
  std::string Press(const std::string& name, double seconds) {
    if (!events().Press(name)) return fmt::format("no button {} could be pressed", name);
    Step(seconds);
    return {};
  }
  /// Lets `seconds` run, then wants `name` on screen.
  std::string For(double seconds, const char* name) {
    Step(seconds);
    return Shows(name) ? std::string() : fmt::format("{} did not show", name);
  }
  /// Runs until `name` shows (within `limit`), then `settle` more seconds.
  std::string Until(const char* name, double limit, double settle) {
    if (!RunUntil([&] { return Shows(name); }, limit))
      return fmt::format("{} did not show within {:.0f} s", name, limit);
    Step(settle);
    return {};
  }
  /// Presses `button`, lets `seconds` run, then wants `screen` on screen.
  std::string Open(const std::string& button, double seconds, const char* screen) {
    if (std::string why = Press(button, seconds); !why.empty()) return why;
    return For(0.0, screen);
  }

  /// Looks at the screens as the state `name`, or records it as unreached for `why`.
  void Visit(const std::string& name, const std::string& why) {
    if (why.empty()) {
      report_.states.push_back(LayoutCheck(events()).Look(name));
      return;
    }
    LayoutState missed{name, {}, {}};
    missed.problems.push_back({LayoutProblemKind::unreached, "", "", why});
    report_.states.push_back(std::move(missed));
  }

  /// Answers every popup up over the menu, as a player does before playing again.
  void AnswerPopups() {
    for (int round = 0; round < 8; ++round) {
      bool answered = false;
      for (const char* answer : answers)
        if (Button* button = events().FindButton(answer); button && events().Reachable(*button))
          answered = Press(answer, 1.3).empty() || answered;
      if (!answered) return;
    }
  }

  // ---- the menus -----------------------------------------------------------------------------

  void Menus() {
    Step(1.5);
    Visit("menu", "");
    MenuSkins();
    Visit("settings", Open("SettingsButton", 0.8, "SettingsScreen"));
    Press("SettingsCloseButton", 0.5);
    Visit("tuning-panel", TapCorner());
    Press("QozCloseButton", 0.3);
    Store();
    Tournament();
    Popups();
  }

  /// Five taps on the menu's bottom-left corner within two seconds open the tuning panel.
  std::string TapCorner() {
    for (int tap = 0; tap < 5; ++tap)
      if (std::string why = Press("QozToggleButton", 0.1); !why.empty()) return why;
    return For(0.3, "TuningPanel");
  }

  const SpinnerMarketList* Catalogue() const {
    return GameManager::Instance ? GameManager::Instance->spinnerMarketList : nullptr;
  }

  /// The menu's skin display, once for each way a skin unlocks: the right arrow walks every skin
  /// and round to the first again.
  void MenuSkins() {
    const SpinnerMarketList* catalogue = Catalogue();
    if (!catalogue) return;
    std::set<std::string> seen;
    for (std::size_t i = 1; i <= catalogue->products.size(); ++i) {
      if (std::string why = Press("RightArrowButton", 0.4); !why.empty()) {
        Visit("menu/skins", why);
        return;
      }
      if (i == catalogue->products.size() || !Shows("StoreInfoHolder")) continue;
      const std::string kind = SkinKind(catalogue->products[i]);
      if (seen.insert(kind).second) Visit("menu/skin-" + kind, "");
    }
  }

  void Store() {
    Visit("store", Press("StoreButton", 0.8));
    if (const SpinnerMarketList* catalogue = Catalogue()) {
      std::set<std::string> seen;
      for (const SpinnerProduct& product : catalogue->products) {
        const std::string kind = SkinKind(product);
        if (!product.isLocked || !seen.insert(kind).second) continue;
        Visit("store/skin-" + kind, Open("StoreCell_" + product.storeID, 0.4, "Store2InfoPop"));
        Press("Store2CloseButton", 0.3);
      }
    }
    Press("StoreCloseButton", 0.7);
  }

  void Tournament() {
    Visit("tournament", Open("TournamentButton", 0.5, "TournamentScreen"));
    Press("TournamentCloseButton", 0.4);
    // What the record holds after a Quarter-final lost with the second chance left, then after
    // the Final won.
    Record({.participated = 1,
            .currentPlayed = true,
            .currentHasSecondChance = true,
            .currentRound = 2,
            .currentParticipated = true});
    Visit("tournament/second-chance", Open("TournamentButton", 0.5, "TournamentScreen"));
    Press("TournamentCloseButton", 0.4);
    Record({.currentPlayed = false,
            .currentHasSecondChance = false,
            .currentRound = 0,
            .currentParticipated = true,
            .currentEnded = true});
    Visit("tournament/champion", Open("TournamentButton", 0.5, "TournamentScreen"));
    Visit("tournament/reward", Open("TournamentCollectButton", 0.6, "TournamentRewardScreen"));
    Press("TournamentRewardOkButton", 0.4);
    Press("TournamentCloseButton", 0.4);
  }

  /// Stores a change of the tournament, and the tournament takes it up, as after a match.
  static void Record(const TournamentDataChange& change) {
    if (!DataManager::Instance || !TournamentManager::Instance) return;
    DataManager::Instance->SetTournamentData(change);
    TournamentManager::Instance->Init();
  }

  /// The popups over the menu, each asked for as the game asks for it.
  void Popups() {
    MenuManager& menu = *MenuManager::Instance;
    // A start on a new day.
    if (DataManager::Instance) DataManager::Instance->newDayBegan = true;
    menu.InitMenu();
    Visit("daily-bonus", Until("DailyBonusScreen", 3.0, 0.6));
    Press("DailyBonusCollectButton", 1.0);
    // Back from a match that gained a level.
    menu.ShowLevelUpAtMenu(true);
    menu.InitMenu();
    Visit("level-up", Until("LevelUpScreen", 3.0, 1.0));
    Press("LevelUpOkButton", 1.3);
    menu.ShowLevelUpAtMenu(false);
    // A skin unlocked by the last match.
    if (const SpinnerMarketList* catalogue = Catalogue(); catalogue && !catalogue->products.empty())
      menu.OpenNotificationPanel(catalogue->products.back().icon);
    Visit("new-skin", For(0.8, "NotificationPanel"));
    Press("NotificationCloseButton", 0.5);
    menu.OpenRateUsPanel();
    Visit("rate-us", For(0.6, "RateUsScreen"));
    Press("RateUsLaterButton", 0.4);
  }

  // ---- the matches ---------------------------------------------------------------------------

  /// The player's way out of a match in `mode`: in Battle Royale the revive offer, then the
  /// defeat screen at the next fall; in Crown the respawn's count-down (the match goes on to its
  /// end); in King of the Hill the defeat screen at once.
  static std::vector<std::string> FallStates(GameMode mode) {
    switch (mode) {
      case GameMode::BattleRoyale:
        return {"revive-offer", "defeat"};
      case GameMode::Crown:
        return {"respawn"};
      case GameMode::KingOfTheHill:
        return {"defeat"};
    }
    return {};
  }

  void Matches(GameMode mode) {
    const std::string name(SceneAsset::ModeName(mode));
    Step(1.5);
    Visit(name + "/pre-game", Open("PlayButton", 1.0, "PreGameScreen"));
    Visit(name + "/play", Until("InGameScreen", patience, 1.0));
    if (GameManager::Instance) GameManager::Instance->Pause();
    Visit(name + "/pause", For(0.3, "PauseScreen"));
    Press("PauseResumeButton", 0.3);
    // Straight ahead with the finger down, over the rim, and again after a revive.
    Drive(true);
    Visit(name + "/steering", For(0.5, "Joystick"));
    const std::set<std::string> met = Fall(name);
    Drive(false);
    for (const std::string& state : FallStates(mode))
      if (!met.contains(state)) Visit(name + "/" + state, "it did not come when the player fell off");
    if (!met.contains("end")) {
      ToMenu();
      Visit(name + "/end", EndScreen());
    }
    ToMenu();
  }

  /// Drives the player over the rim until the match is over for it, looking at each screen that
  /// comes on the way; the states met.
  std::set<std::string> Fall(const std::string& mode) {
    std::set<std::string> met;
    const auto meet = [&](const char* state, double settle) {
      if (!met.insert(state).second) return false;
      Step(settle);
      Visit(mode + "/" + state, "");
      return true;
    };
    for (int turn = 0; turn < 8; ++turn) {
      if (!RunUntil(
              [&] {
                return Shows("ReviveScreen") || Shows("PreGameScreen") || Shows("DefeatScreen") ||
                       Shows("EndGameScreen");
              },
              matchPatience))
        break;
      if (Shows("DefeatScreen")) {
        meet("defeat", 1.0);
        break;
      }
      if (Shows("EndGameScreen")) {
        meet("end", 1.0);
        break;
      }
      if (Shows("ReviveScreen")) {
        meet("revive-offer", 0.5);
        Drive(false);
        Press("ReviveButton", 1.0);
        Drive(true);
      } else if (meet("respawn", 0.5)) {
        // Back in play the player stays put, and the match runs to its end.
        Drive(false);
      }
      RunUntil([&] { return !Shows("ReviveScreen") && !Shows("PreGameScreen"); }, patience);
    }
    return met;
  }

  /// Puts a finger down and pushes it up the screen (forward), or lifts it.
  void Drive(bool down) {
    Input* input = scene().GetSystem<Input>();
    if (!input) return;
    const glm::vec2 size(options_.size);
    const glm::vec2 anchor(0.5f * size.x, 0.25f * size.y);
    if (!down) {
      input->PointerUp();
      Step(layoutFrame);
      return;
    }
    input->PointerDown(anchor.x, anchor.y);
    Step(layoutFrame);
    input->PointerMove(anchor.x, anchor.y + 0.15f * size.x);
    Step(layoutFrame);
  }

  /// Continue from a defeat or end screen, and the popups answered.
  void ToMenu() {
    Press("ContinueButton", 0.0);
    RunUntil([] { return GameHarness::AtMenu(); }, patience);
    Step(1.5);
    AnswerPopups();
  }

  /// Matches on the autopilot until one ends with the player still in it.
  std::string EndScreen() {
    AutopilotOptions steering;
    if (const SceneAssetResult shipped = SceneAsset::Load(paths_.assetsDir()); shipped.ok()) {
      steering.arenaRadius = shipped.scene.radius;
      steering.hillRadius = shipped.scene.hillRadius;
    }
    for (int match = 0; match < endScreenTries; ++match) {
      if (std::string why = Press("PlayButton", 0.0); !why.empty()) return why;
      pilot_.emplace(steering);
      const bool over =
          RunUntil([&] { return Shows("EndGameScreen") || Shows("DefeatScreen") || Shows("ReviveScreen"); },
                   matchPatience);
      if (over && Shows("ReviveScreen")) Press("ReviveButton", 0.0);
      RunUntil([&] { return Shows("EndGameScreen") || Shows("DefeatScreen"); }, matchPatience);
      pilot_.reset();
      if (Shows("EndGameScreen")) {
        Step(1.0);
        return {};
      }
      ToMenu();
    }
    return fmt::format("the player was knocked out of {} matches on the autopilot", endScreenTries);
  }

  const LayoutReportOptions& options_;
  const AppPaths& paths_;
  LayoutReport report_;
  std::optional<GameHarness> game_;
  std::optional<Autopilot> pilot_;
};

}  // namespace

LayoutReport TourLayout(const LayoutReportOptions& options, const AppPaths& paths) {
  return LayoutTour(options, paths).Run();
}

int RunLayoutReport(const LayoutReportOptions& options) {
  const std::filesystem::path data = MakeTemporaryFolder("whirl-layout");
  if (data.empty()) {
    std::fputs("whirl layout-report: no temporary folder could be made for the record\n", stderr);
    return 2;
  }
  int code = 2;
  {
    const AppPaths paths = AppPaths::Resolve(data, options.assetsDir);
    if (!paths.ok()) {
      std::fprintf(stderr, "whirl layout-report: %s\n", paths.error().c_str());
    } else {
      // The boot's and the matches' lines would bury the report.
      Log::SetConsoleLevel(LogLevel::Warn);
      const LayoutReport report = TourLayout(options, paths);
      Log::SetConsoleLevel(LogLevel::Info);
      if (!report.error.empty()) {
        std::fprintf(stderr, "whirl layout-report: %s\n", report.error.c_str());
      } else {
        const std::string text = options.json ? LayoutJson(report) : LayoutText(report);
        std::fputs(text.c_str(), stdout);
        code = report.problemCount() == 0 ? 0 : 1;
      }
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return code;
}

}  // namespace whirl
