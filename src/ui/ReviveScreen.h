// The revive offer after the player is knocked out of a Battle Royale: a 3 s bar to accept, after
// which (or on refusal) the match counts as lost (MatchRules decides what either answer leads to).
#pragma once

#include "platform/scene/ObjectRef.h"

#include <string>
#include <string_view>

namespace whirl {

class Button;
class CanvasGroup;
class MenuManager;
class UiImage;

/// The revive offer's widgets, set with the scene; a missing one is skipped.
struct ReviveWidgets {
  Ref<CanvasGroup> reviveCanvas;
  /// The two variants of the accept button (one shows at a time) and the refusal.
  Ref<Button> reviveWatchLater;
  Ref<Button> reviveNoAds;
  Ref<Button> reviveClose;
  /// The shrinking time bar.
  Ref<UiImage> reviveFiller;
};

class ReviveScreen {
 public:
  explicit ReviveScreen(MenuManager& menu) : menu_(menu) {}

  /// What the offer shows on the defeat screen if it is refused or runs out.
  const std::string& Killer() const { return sentStringRef_; }
  int Rank() const { return rankRef_; }

  /// The player is out of a Battle Royale: a 3 s offer to come back, else the defeat screen.
  void OpenReviveCanvas(std::string_view sentString, int rank, bool noads);
  void CloseReviveCanvas();
  /// Accepts: one revive per match; the player's spinner comes back as it was.
  void OnReviveButtonPressed();
  void OnCloseReviveButtonPressed();

  ReviveWidgets widgets;

 private:
  MenuManager& menu_;
  std::string sentStringRef_;
  int rankRef_ = 0;
};

}  // namespace whirl
