/*
 * Turns UTF-8 markup into plain text and runs of constant colour and size. Parse reads once from
 * left to right: a recognised tag only changes the current style, an entity becomes one character,
 * and the rest goes through DecodeUtf8 into the text. Malformed and unknown tags are not errors
 * but show as typed. Escape prepares text so that Parse gives it back literally.
 */
#include "platform/ui/MarkupText.h"

#include <array>
#include <charconv>
#include <utility>

namespace whirl {
namespace {

// One code point from UTF-8 at `i`, moving `i` past it.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  // `i` must lie inside `s`. It moves on by at least one byte whatever the input, which is what
  // lets Parse's loop end on broken text.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  int extra = lead < 0x80           ? 0
              : (lead >> 5) == 0x6  ? 1
              : (lead >> 4) == 0xE  ? 2
              : (lead >> 3) == 0x1E ? 3
                                    : -1;
  // A bad lead byte, or a sequence cut off by the end of `s`, costs one byte and gives the
  // replacement character; decoding resumes at the very next byte.
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return U'\uFFFD';
  }
  // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes. C3 A9
  // starts as 3 and becomes 3 * 64 + 0x29 = 0xE9.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) {
      ++i;
      return U'\uFFFD';
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool StartsWith(std::string_view s, std::size_t at, std::string_view prefix) {
  // substr throws when `at` is past the end of `s`; a remainder shorter than `prefix` just
  // compares unequal.
  return s.substr(at, prefix.size()) == prefix;
}

}  // namespace

std::string MarkupText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // The ampersand is escaped too, or an entity typed by a player would be decoded by Parse. A
    // closing bracket needs nothing, as it has a meaning only after an opening one.
    if (c == '<')
      out += "&lt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

bool MarkupText::ParseColor(std::string_view text, glm::vec4& out) {
  if (!text.empty() && text[0] == '#' && (text.size() == 7 || text.size() == 9)) {
    std::array<float, 4> channel{0, 0, 0, 1};
    // Each step reads one pair of digits: #FF8000 gives 1, 128/255 and 0 with alpha left at 1, and
    // the nine-character form fills alpha as well. `out` is written only once all digits are
    // valid.
    for (std::size_t k = 0; k + 1 < text.size(); k += 2) {
      const int high = Hex(text[k + 1]), low = Hex(text[k + 2]);
      if (high < 0 || low < 0) return false;
      channel[k / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
  }
  static constexpr std::pair<std::string_view, glm::vec4> named[] = {
      {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
      {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}},    {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},       {"purple", {0.5f, 0, 0.5f, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"lime", {0, 1, 0, 1}},          {"brown", {0.65f, 0.16f, 0.16f, 1}},
  };
  // Names must match exactly, in lower case; on failure `out` keeps its old value.
  for (const auto& [name, value] : named)
    if (text == name) {
      out = value;
      return true;
    }
  return false;
}

void MarkupText::Parse(std::string_view markup, const glm::vec4& color, float size, ParsedMarkup& out) {
  out.text.clear();
  out.runs.clear();
  // Fixed-depth stacks: deeper nesting than this is not in any of the game's texts, and
  // overflowing tags are simply shown.
  constexpr std::size_t maxDepth = 16;
  std::array<glm::vec4, maxDepth> colors{};
  std::array<float, maxDepth> sizes{};
  std::size_t colorDepth = 0, sizeDepth = 0;
  // Slot 0 holds the caller's style and is never popped, which leaves 15 nested levels for colour
  // and 15 for size. The two stacks are separate, so colour and size tags may close in either
  // order.
  colors[0] = color;
  sizes[0] = size;

  const auto style = [&]() { return std::pair(colors[colorDepth], sizes[sizeDepth]); };
  const auto append = [&](char32_t cp) {
    const auto [c, s] = style();
    // A run grows while the style stays equal, and `end` is exclusive: a red b between a plain a
    // and c gives the runs 0-1, 1-2 and 2-3. Tags with no text between them make no run.
    if (out.runs.empty() || out.runs.back().color != c || out.runs.back().size != s ||
        out.runs.back().end != out.text.size())
      out.runs.push_back({out.text.size(), out.text.size(), c, s});
    out.text.push_back(cp);
    out.runs.back().end = out.text.size();
  };

  std::size_t i = 0;
  while (i < markup.size()) {
    if (markup[i] == '<') {
      const std::size_t close = markup.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = markup.substr(i + 1, close - i - 1);
        bool taken = false;
        if (StartsWith(tag, 0, "color=") && colorDepth + 1 < maxDepth) {
          glm::vec4 value;
          std::string_view name = tag.substr(6);
          // The length check keeps a lone quote from counting as both the opening and the closing
          // one.
          if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
          if (ParseColor(name, value)) {
            colors[++colorDepth] = value;
            taken = true;
          }
        } else if (StartsWith(tag, 0, "size=") && sizeDepth + 1 < maxDepth) {
          const std::string_view number = tag.substr(5);
          float value = 0.0f;
          const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
          // The number must fill the rest of the tag: size=24 is taken, while size=24px and size=0
          // stay visible as text.
          if (error == std::errc() && end == number.data() + number.size() && value > 0.0f) {
            sizes[++sizeDepth] = value;
            taken = true;
          }
        } else if (tag == "/color" && colorDepth > 0) {
          --colorDepth;
          taken = true;
        } else if (tag == "/size" && sizeDepth > 0) {
          --sizeDepth;
          taken = true;
        }
        // A tag that is not taken falls through to the append at the bottom, which shows only its
        // opening bracket; what follows is then read as ordinary text.
        if (taken) {
          i = close + 1;
          continue;
        }
      }
    } else if (markup[i] == '&') {
      // Moving past the whole entity means its decoded character is never read again as the start
      // of a tag or of another entity.
      if (StartsWith(markup, i, "&lt;")) {
        append(U'<');
        i += 4;
        continue;
      }
      if (StartsWith(markup, i, "&amp;")) {
        append(U'&');
        i += 5;
        continue;
      }
    }
    append(DecodeUtf8(markup, i));
  }
}

}  // namespace whirl
