#include "data/DisplayName.h"

#include <cstdint>
#include <optional>

namespace whirl {

namespace {

/// The next code point of strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF),
/// advancing `at`; nothing for a broken sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  // Continuation bytes after the lead, the lead's payload bits, and the smallest code point that
  // needs this many bytes (anything smaller is an overlong form).
  struct Form {
    int extra;
    std::uint8_t payloadMask;
    char32_t smallest;
  };
  Form form;
  if ((lead & 0xE0) == 0xC0)
    form = {1, 0x1F, 0x80};
  else if ((lead & 0xF0) == 0xE0)
    form = {2, 0x0F, 0x800};
  else if ((lead & 0xF8) == 0xF0)
    form = {3, 0x07, 0x10000};
  else
    return std::nullopt;
  if (text.size() - at <= static_cast<std::size_t>(form.extra)) return std::nullopt;
  char32_t point = lead & form.payloadMask;
  for (int i = 1; i <= form.extra; ++i) {
    const std::uint8_t next = byte(at + static_cast<std::size_t>(i));
    if ((next & 0xC0) != 0x80) return std::nullopt;
    point = (point << 6) | (next & 0x3F);
  }
  if (point < form.smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
  at += 1 + static_cast<std::size_t>(form.extra);
  return point;
}

bool IsRefused(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;       // control characters
  if (c == 0x2028 || c == 0x2029) return true;                 // line and paragraph separators
  if (c == 0x061C || c == 0x200E || c == 0x200F) return true;  // bidirectional marks
  if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return true;  // embeddings, isolates
  if (c >= 0x200B && c <= 0x200D) return true;                   // zero-width space and joiners
  if ((c >= 0x2060 && c <= 0x2064) || c == 0xFEFF) return true;  // word joiner, invisible operators
  if (c == 0x00AD || c == 0x034F || c == 0x180E) return true;    // soft hyphen and other invisibles
  return false;
}

}  // namespace

bool DisplayName::IsAcceptable(std::string_view name) {
  int length = 0;
  bool visible = false;
  for (std::size_t at = 0; at < name.size();) {
    const std::optional<char32_t> c = NextCodePoint(name, at);
    if (!c || IsRefused(*c) || ++length > maxLength) return false;
    visible = visible || *c != U' ';
  }
  return visible;
}

}  // namespace whirl
