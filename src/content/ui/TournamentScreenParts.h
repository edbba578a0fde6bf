// The tournament screen's controls that the game wires: its buttons and the widgets the
// TournamentManager refreshes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace whirl {

class Button;
class RoundCell;
class Text;
class UiImage;

struct TournamentScreenParts {
  /// The menu's "TournamentButton" (opening the screen is wired with the menu's buttons).
  Button* enter = nullptr;
  Button* play = nullptr;
  Button* collectBonus = nullptr;
  /// Takes the second chance after a loss.
  Button* secondChance = nullptr;

  /// Index i shows the round with i rounds after it: 0 the Final (top), 4 Round 1 (bottom).
  std::array<RoundCell*, 5> roundCells{};
  /// Sprite names: the current round's mark, a won round's, then the lost round's.
  std::vector<std::string> currentIndicators;
  /// Tints of the current round's cell, of the won Final's and of the others.
  glm::vec4 currentColor{1.0f};
  glm::vec4 championColor{1.0f};
  glm::vec4 defaultColor{1.0f};
  /// Behind the screen's trophy, lit for a won Final.
  UiImage* trophyShine = nullptr;

  /// The current round's name, on the play button.
  Text* roundName = nullptr;
  /// On the menu, beside its button: the countdown and "Ends in" / "Next in".
  Text* menuCountDown = nullptr;
  Text* menuStatus = nullptr;
  /// On the screen: the countdown ("Finished" once the run is over), the status line and the
  /// reward line.
  Text* timer = nullptr;
  Text* status = nullptr;
  Text* reward = nullptr;
};

}  // namespace whirl
