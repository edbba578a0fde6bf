/*
 * Copies a format from left to right in one pass, replacing numbered placeholders. Inserted
 * arguments are not scanned again, so an argument containing "{0}" appears literally.
 */
#include "localization/TextFormat.h"

namespace whirl {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Placeholders beyond this many digits cannot name an argument anyway.
constexpr std::size_t maxDigits = 4;

}  // namespace

std::string TextFormat::Apply(std::string_view format, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(format.size());
  AppendTo(out, format, args);
  return out;
}

void TextFormat::AppendTo(std::string& out, std::string_view format,
                          std::initializer_list<std::string_view> args) {
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i] == '{') {
      std::size_t end = i + 1;
      std::size_t index = 0;
      // Reads at most four digits, which keeps index at 9999 or below. In "{12345}" it stops at
      // the 5, which is no closing brace, so the text stays as written.
      while (end < format.size() && IsDigit(format[end]) && end - i <= maxDigits)
        index = index * 10 + static_cast<std::size_t>(format[end++] - '0');
      if (end > i + 1 && end < format.size() && format[end] == '}' && index < args.size()) {
        out += args.begin()[index];
        i = end + 1;
        continue;
      }
    }
    // Only the brace itself is copied on a mismatch, so "{{0}" still has its inner placeholder
    // filled.
    out += format[i++];
  }
}

}  // namespace whirl
