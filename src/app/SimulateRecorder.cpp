#include "app/SimulateRecorder.h"

#include <algorithm>

#include "arena/Crown.h"
#include "core/GameManager.h"
#include "core/MatchRules.h"
#include "data/DataManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiEvents.h"
#include "progression/ProgressManager.h"
#include "spinners/PlayersManager.h"
#include "ui/MenuManager.h"

namespace whirl {

namespace {

/// The spinner the end screen names, by the match's rules; outside Crown, where the player comes
/// back, none when the player went out before the match ended.
const Spinner* Winner(const GameManager& game, const PlayersManager& registry) {
  const Spinner* player = PlayersManager::SpinnerOf(registry.currentPlayer);
  if ((!player || player->isBroken) && game.gameMode != GameMode::Crown) return nullptr;
  return MatchRules::PickWinner(game.gameMode);
}

}  // namespace

SimulateRecorder::Line* SimulateRecorder::LineOf(const Spinner* spinner) {
  if (!spinner) return nullptr;
  // By the body's address, checked against the line: a dead body's address may be a new one's.
  const auto found = lineOf_.find(spinner);
  if (found == lineOf_.end()) return nullptr;
  Line& line = lines_[found->second];
  return line.current.Get() == spinner ? &line : nullptr;
}

void SimulateRecorder::Begin(const Scene& scene) {
  lines_.clear();
  lineOf_.clear();
  for (auto& named : linesNamed_) named.clear();
  result_ = MatchResult{};
  result_.index = matches_;
  result_.mode = GameManager::Instance->gameMode;
  startTime_ = scene.time().time();
  coinsAtStart_ = DataManager::Instance ? DataManager::Instance->GetCoinCount() : 0;
  inMatch_ = true;
  king_ = Ref<Spinner>();
}

void SimulateRecorder::Observe(Spinner& spinner) {
  Line* line = LineOf(&spinner);
  if (!line) {
    // A spinner back after a break takes over its old line: same name, same side, old body gone.
    // An old body, still lying broken where it fell, has no line of its own any more: its break
    // was counted while it had one.
    auto& named = linesNamed_[spinner.isPlayer() ? 1 : 0];
    if (const auto same = named.find(std::string_view(spinner._name)); same != named.end()) {
      for (const std::size_t index : same->second) {
        Line& old = lines_[index];
        const Spinner* body = old.current.Get();
        if (spinner.isBroken && body) return;
        if (!body || body->isBroken) {
          line = &old;
          break;
        }
      }
    }
    if (!line) {
      named[spinner._name].push_back(lines_.size());
      lines_.emplace_back();
      line = &lines_.back();
      line->result.name = spinner._name;
      line->result.player = spinner.isPlayer();
    }
    line->current = Ref<Spinner>(&spinner);
    line->breakCounted = false;
    lineOf_[&spinner] = static_cast<std::size_t>(line - lines_.data());
  }
  line->result.aiType = spinner.aiType;
  line->result.baseType = spinner.baseType;
  line->result.rank = spinner.rank;
  line->result.experience = spinner.experience;
  line->result.hillExperience = spinner.hillExperience;
  if (spinner.isBroken && !line->breakCounted) {
    line->breakCounted = true;
    if (Line* by = LineOf(spinner.killer.Get())) ++by->result.kills;
  }
}

void SimulateRecorder::WatchTheCrown(const Scene& scene) {
  Spinner* king = Crown::current ? Crown::current->king.Get() : nullptr;
  // A King keeps the crown until it breaks, so every King seen is a new one.
  if (king && king != king_.Get())
    result_.kingChanges.push_back({scene.time().time() - startTime_, king->_name, king->isPlayer()});
  king_ = king;
}

void SimulateRecorder::Finish(const Scene& scene) {
  const GameManager& game = *GameManager::Instance;
  const PlayersManager& registry = *PlayersManager::Instance;
  inMatch_ = false;
  recorded_ = true;
  ++matches_;
  result_.gameSeconds = scene.time().time() - startTime_;
  result_.playerWon = ProgressManager::Instance && game.matchEvaluated && ProgressManager::Instance->win;
  const int playerKills = MenuManager::Instance ? MenuManager::Instance->KillCount() : 0;
  // The player's line first; the others keep the order they joined in.
  std::stable_partition(lines_.begin(), lines_.end(), [](const Line& line) { return line.result.player; });
  for (Line& line : lines_) {
    if (line.result.player) {
      line.result.kills = playerKills;  // the game's own count, as the end screen pays it
      result_.playerRank = line.result.rank;
      result_.playerKills = playerKills;
    }
    result_.spinners.push_back(line.result);
  }
  if (const Spinner* winner = Winner(game, registry))
    for (const Line& line : lines_)
      if (line.current.Get() == winner) result_.winner = line.result;
}

bool SimulateRecorder::AfterFrame(Scene& scene) {
  const GameManager* game = GameManager::Instance;
  const PlayersManager* registry = PlayersManager::Instance;
  if (!game || !registry) return false;
  if (!inMatch_) {
    if (game->gameState == GameState::inMenu) recorded_ = false;
    if (recorded_ || game->gameState != GameState::inGame) return false;
    Begin(scene);
  }
  for (const ObjectRef& entry : registry->players)
    if (Spinner* spinner = PlayersManager::SpinnerOf(entry)) Observe(*spinner);
  for (const ObjectRef& entry : registry->spinnerChunks)
    if (Spinner* spinner = PlayersManager::SpinnerOf(entry)) Observe(*spinner);
  if (Spinner* player = PlayersManager::SpinnerOf(registry->currentPlayer)) Observe(*player);
  if (result_.mode == GameMode::Crown) WatchTheCrown(scene);
  UiEvents* ui = scene.GetSystem<UiEvents>();
  if (!ui || !ui->FindButton("ContinueButton")) return false;
  Finish(scene);
  return true;
}

}  // namespace whirl
