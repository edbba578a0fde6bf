/*
 * Decides whether a web address may leave the game and passes an accepted one to a replaceable
 * opener, by default SDL's. An address goes through three gates in turn: its scheme, its
 * characters, then its host and port. The first gate that fails ends the check, and the opener is
 * not called for a refused address.
 */
#include "platform/device/Browser.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "platform/log/Log.h"

namespace whirl {

namespace {

// The length test comes first because std::equal reads as many characters from text as prefix has.
// The casts keep std::tolower defined for bytes above 0x7f, which can arrive here before the ASCII
// check.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool SdlOpen(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Warn("Device", "Could not open the browser: {}", SDL_GetError());
  return false;
}

bool IsDigits(std::string_view text) {
  // std::all_of holds for an empty range, so without the first test "host:" would pass as having a
  // port.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// "host", "host:port" or "[v6 address]:port"; no user part, which could pass off one host as
/// another ("https://store.example@elsewhere.example").
bool IsHostAndPort(std::string_view authority) {
  std::string_view host = authority;
  std::string_view port;
  bool hasPort = false;
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    host = authority.substr(1, close - 1);
    if (!std::all_of(host.begin(), host.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        }))
      return false;
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return false;
      hasPort = true;
      port = after.substr(1);
    }
  } else {
    // Cutting at the first colon also catches a user part: in "user:pw@host" the port becomes
    // "pw@host", which is not digits, and in "user@host" the "@" fails the name test.
    if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
      hasPort = true;
    }
    const bool named = std::all_of(host.begin(), host.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
    });
    if (host.empty() || !named || host.front() == '.' || host.front() == '-') return false;
  }
  return !hasPort || (IsDigits(port) && port.size() <= 5);
}

}  // namespace

Browser::Browser() : opener_(SdlOpen) {}

Browser::Browser(Opener opener) : opener_(std::move(opener)) {}

bool Browser::IsOpenable(std::string_view url) {
  std::size_t rest;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  // Printable ASCII only: a real address percent-encodes everything else, and a control or
  // direction-changing character could make the address read as another. A backslash is taken
  // for a slash by browsers, which would move the host.
  const bool clean = std::all_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7f && c != '\\';
  });
  if (!clean) return false;
  const std::size_t hostEnd = std::min(url.find_first_of("/?#", rest), url.size());
  return IsHostAndPort(url.substr(rest, hostEnd - rest));
}

bool Browser::OpenUrl(std::string_view url) {
  if (!IsOpenable(url)) {
    Log::Warn("Device", "Refused to open \"{}\": only http and https addresses are opened",
              Log::Printable(url, 200));
    return false;
  }
  return opener_(std::string(url));
}

}  // namespace whirl
