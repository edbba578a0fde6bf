/*
 * Switches one button between pressable and spent, swapping its caption's localized id to match;
 * each enabling of the object puts it back.
 */
#include "ui/KeepReplayButton.h"

#include "localization/StaticLocalizedText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace whirl {

void KeepReplayButton::Awake() {
  button_ = GetComponent<Button>();
  if (button_) button_->onClick.AddListener([this] { Show(true); });
}

void KeepReplayButton::OnEnable() { Show(false); }

void KeepReplayButton::Show(bool kept) {
  if (button_) button_->interactable = !kept;
  if (!caption) return;
  const char* id = kept ? "replay_kept" : "keep_replay";
  // Init runs only when the id really changes.
  if (caption->localized_id == id) return;
  caption->localized_id = id;
  caption->Init();
}

}  // namespace whirl
