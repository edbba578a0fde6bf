// The game mode of every match of a run, and the match state.
#pragma once

namespace whirl {

enum class GameMode { KingOfTheHill = 0, Crown = 1, BattleRoyale = 2 };

enum class GameState { inMenu = 0, inPreGame = 1, inGame = 2, endGame = 3 };

}  // namespace whirl
