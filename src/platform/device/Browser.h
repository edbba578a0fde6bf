// Opens a web address in the device's browser (the store page, the privacy policy). Only http and
// https addresses leave the game: a file:, javascript: or custom-scheme address, or one with
// control characters, could run or reveal something on the device, so those are refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace whirl {

class Browser {
 public:
  /// What actually opens an address; returns whether it did. Tests pass one that records.
  using Opener = std::function<bool(const std::string& url)>;

  /// Opens through SDL_OpenURL (which needs no SDL_Init).
  Browser();
  explicit Browser(Opener opener);

  /// Opens `url` when it is an http:// or https:// address of printable ASCII (no spaces, no
  /// backslash) whose host is a name or a bracketed address, with an optional numeric port and no
  /// user part; anything else is refused with one warning. Returns whether it was opened.
  bool OpenUrl(std::string_view url);
  /// Whether OpenUrl would pass `url` on.
  static bool IsOpenable(std::string_view url);

 private:
  Opener opener_;
};

}  // namespace whirl
