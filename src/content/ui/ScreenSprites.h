// The screens' own pictures beyond the engine's stock sprites, painted in code: "palette" (the
// colour switch), "trophy", "trophy_shine", "clock", "round_current", "round_won" and "round_lost"
// (the tournament), "heart" (the revive offer), "gear" (the settings) and "spinner" (the spinners
// left in a match).
#pragma once

namespace whirl {

class SpriteLibrary;

/// Adds the pictures to `library` (replacing any of the same names).
void AddScreenSprites(SpriteLibrary& library);

}  // namespace whirl
