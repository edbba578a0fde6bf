/*
 * Holds a waiting flag and a value for each popup; Next only looks, and Show makes the move.
 */
#include "ui/PopupQueue.h"

namespace whirl {

void PopupQueue::Ask(MenuPopup popup, int value, std::string_view icon) {
  waiting_[Index(popup)] = true;
  values_[Index(popup)] = value;
  // Asking for another popup leaves a waiting skin's icon alone.
  if (popup == MenuPopup::newSkin) icon_ = std::string(icon);
}

std::optional<MenuPopup> PopupQueue::Next() const {
  for (int i = 0; i < menuPopupCount; ++i)
    if (waiting_[static_cast<std::size_t>(i)]) return static_cast<MenuPopup>(i);
  return std::nullopt;
}

void PopupQueue::Show(MenuPopup popup) {
  // The value stays stored, so PutBack need only restore the flag.
  waiting_[Index(popup)] = false;
  showing_ = popup;
}

void PopupQueue::PutBack() {
  if (!showing_) return;
  // Asked again while it showed, it keeps the newer value.
  waiting_[Index(*showing_)] = true;
  showing_.reset();
}

}  // namespace whirl
