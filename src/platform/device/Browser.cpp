#include "platform/device/Browser.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "platform/log/Log.h"

namespace whirl {

namespace {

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
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
  const std::size_t hostEnd = url.find_first_of("/?#", rest);
  const std::size_t hostLength = (hostEnd == std::string_view::npos ? url.size() : hostEnd) - rest;
  return clean && hostLength > 0;
}

bool Browser::OpenUrl(std::string_view url) {
  if (!IsOpenable(url)) {
    Log::Warn("Device", "Refused to open \"{}\": only http and https addresses are opened", Log::Printable(url, 200));
    return false;
  }
  return opener_(std::string(url));
}

}  // namespace whirl
