// The tweens the screens are authored with, which the game only plays, pauses and restarts by id:
// the rage gauge's pulse, the heart of the revive offer, and the pops of the rate-us, level-up
// and tournament reward popups. All start paused.
#pragma once

namespace whirl {

struct ScreenBuild;
class TweenSystem;

void AuthorScreenTweens(TweenSystem& tweens, const ScreenBuild& build);

}  // namespace whirl
