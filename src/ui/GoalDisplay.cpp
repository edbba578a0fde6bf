#include "ui/GoalDisplay.h"

#include <string>

#include "arena/Crown.h"
#include "localization/LocalizationManager.h"
#include "localization/NumberText.h"
#include "localization/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/MarkupText.h"
#include "platform/ui/Text.h"
#include "spinners/PlayersManager.h"
#include "spinners/Spinner.h"
#include "ui/CanvasSwitch.h"
#include "ui/HudScreen.h"

namespace whirl {

namespace {

/// `text` shows `value` in the language's way, or the table's `id` filled with it, built in
/// `scratch`: the points change every few seconds, and once both strings have grown to size that
/// allocates nothing.
void ShowNumber(Text* text, std::string& scratch, int value, std::string_view id = {}) {
  if (!text) return;
  const NumberText number = NumberText::Whole(value);
  scratch.clear();
  if (id.empty())
    scratch = number.view();
  else
    TextFormat::AppendTo(scratch, LocalizationManager::Localized(id), {number});
  if (text->text != scratch) text->text = scratch;  // an assignment keeps the text's own buffer
}

}  // namespace

void GoalDisplay::Open(GameMode mode) {
  mode_ = mode;
  SetActive(widgets_.kingDisplayerObject, mode != GameMode::BattleRoyale);
  SetActive(widgets_.playerPointsObject, mode == GameMode::KingOfTheHill);
  SetActive(widgets_.spinnersLeftObject, mode == GameMode::BattleRoyale);
  ShowNoKing();
  playerPoints_ = spinnersLeft_ = -1;
  Update();
}

void GoalDisplay::Update() {
  switch (mode_) {
    case GameMode::Crown:
      FollowCrown();
      break;
    case GameMode::KingOfTheHill:
      FollowHill();
      break;
    case GameMode::BattleRoyale:
      FollowSurvivors();
      break;
  }
}

void GoalDisplay::ShowNoKing() {
  shown_ = Ref<Spinner>();
  shownPoints_ = 0;
  SetText(widgets_.kingText, LocalizationManager::Localized("no_king_yet"));
  SetActive(widgets_.kingScoreObject, false);
}

void GoalDisplay::FollowCrown() {
  // Taking the crown names the King with a shake (HudScreen::ChangeKingName); this catches a King
  // the crown has left.
  const Crown* crown = Crown::current;
  Spinner* king = crown ? crown->king.Get() : nullptr;
  if (king == shown_.Get()) return;
  if (!king) {
    ShowNoKing();
    return;
  }
  shown_ = king;
  const std::string name = MarkupText::Escape(king->_name);
  if (widgets_.kingText && widgets_.kingText->text != name) widgets_.kingText->text = name;
}

void GoalDisplay::FollowHill() {
  const PlayersManager* registry = PlayersManager::Instance;
  if (!registry) return;
  // The most hill points in play; a tie leaves the leader shown where it is.
  Spinner* leader = nullptr;
  int best = 0;
  bool shownInPlay = false;
  for (const ObjectRef& entry : registry->players) {
    Spinner* spinner = PlayersManager::SpinnerOf(entry);
    if (!spinner) continue;
    shownInPlay = shownInPlay || spinner == shown_.Get();
    if (spinner->hillExperience > best) {
      best = spinner->hillExperience;
      leader = spinner;
    }
  }
  if (shownInPlay && shown_->hillExperience == best && best > 0) leader = shown_.Get();
  if (leader != shown_.Get() || best != shownPoints_) ShowLeader(leader, best);

  const Spinner* player = PlayersManager::SpinnerOf(registry->currentPlayer);
  const int points = player ? player->hillExperience : 0;
  if (points == playerPoints_) return;
  playerPoints_ = points;
  ShowNumber(widgets_.playerPointsText.Get(), scratch_, points, "your_points");
}

void GoalDisplay::ShowLeader(Spinner* leader, int points) {
  if (!leader) {
    ShowNoKing();
    return;
  }
  if (leader != shown_.Get()) {
    shown_ = leader;
    SetText(widgets_.kingText, MarkupText::Escape(leader->_name));
    SetActive(widgets_.kingScoreObject, true);
  }
  shownPoints_ = points;
  ShowNumber(widgets_.kingScoreText.Get(), scratch_, points);
}

void GoalDisplay::FollowSurvivors() {
  const PlayersManager* registry = PlayersManager::Instance;
  const int left = registry ? static_cast<int>(registry->players.size()) : 0;
  if (left == spinnersLeft_) return;
  spinnersLeft_ = left;
  ShowNumber(widgets_.spinnersLeftText.Get(), scratch_, left, "spinners_left");
}

}  // namespace whirl
