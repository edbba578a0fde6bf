// A reward triple of the end-of-match progression: what a win, a loss and one kill are worth (in
// experience, or in difficulty points).
#pragma once

namespace whirl {

struct ProgressVariables {
  ProgressVariables() = default;
  ProgressVariables(int w, int l, int k) : win(w), lose(l), kill(k) {}

  int win = 0;
  int lose = 0;
  int kill = 0;
};

}  // namespace whirl
