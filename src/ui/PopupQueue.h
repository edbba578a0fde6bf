// The popups that take turns over the menu: which of them wait, what each is to show, and which
// one shows. One shows at a time; the next is the first waiting in the order of MenuPopup,
// whatever order they were asked in. One asked for again while it waits keeps its place and
// takes the newer value.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace whirl {

/// In the order they take their turns: the bonus the player has just asked for first, the
/// match's news next, the questions last.
enum class MenuPopup { tournamentReward, levelUp, newSkin, dailyBonus, rateUs };
inline constexpr int menuPopupCount = static_cast<int>(MenuPopup::rateUs) + 1;

class PopupQueue {
 public:
  /// `popup` waits, to show `value` (the level, the coins) or `icon` (the new skin's).
  void Ask(MenuPopup popup, int value = 0, std::string_view icon = {});
  bool Waiting(MenuPopup popup) const { return waiting_[Index(popup)]; }
  /// The first that waits, if any.
  std::optional<MenuPopup> Next() const;
  /// `popup` stops waiting and shows.
  void Show(MenuPopup popup);
  std::optional<MenuPopup> Showing() const { return showing_; }
  /// The one showing is answered or gone, and never goes back to wait (it may still be on its way
  /// out).
  void Closed() { showing_.reset(); }
  /// The one showing goes back to wait, in its place, with what it showed.
  void PutBack();
  /// `popup` no longer waits.
  void Drop(MenuPopup popup) { waiting_[Index(popup)] = false; }
  int Value(MenuPopup popup) const { return values_[Index(popup)]; }
  const std::string& Icon() const { return icon_; }

 private:
  static std::size_t Index(MenuPopup popup) { return static_cast<std::size_t>(popup); }

  std::array<bool, menuPopupCount> waiting_{};
  std::array<int, menuPopupCount> values_{};
  std::string icon_;
  std::optional<MenuPopup> showing_;
};

}  // namespace whirl
