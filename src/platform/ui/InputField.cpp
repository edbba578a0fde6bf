/*
 * Edits a UTF-8 string by whole characters and mirrors it into a label and a placeholder. SetText
 * and Append share one limiter, and changes to the text are followed by Refresh, before any
 * listener hears of them.
 */
#include "platform/ui/InputField.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/MarkupText.h"
#include "platform/ui/Text.h"

namespace whirl {
namespace {

// UTF-8 bytes after a character's first have 10 as their top bits, so counting the other bytes
// counts characters.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CountCodepoints(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// Appends whole characters of `typed` to `out` while the limit allows; returns whether any went in.
bool AppendLimited(std::string& out, std::string_view typed, std::size_t limit) {
  std::size_t count = CountCodepoints(out);
  bool changed = false;
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t end = i + 1;
    while (end < typed.size() && IsContinuation(typed[end])) ++end;
    const unsigned char lead = static_cast<unsigned char>(typed[i]);
    const bool control = lead < 0x20 || lead == 0x7F;
    if (!control) {
      // Control characters are skipped before this test and use up none of the limit. With a limit
      // of 3 and "ab" held, typing "éx" adds only the é.
      if (limit != 0 && count >= limit) break;
      out.append(typed.substr(i, end - i));
      ++count;
      changed = true;
    }
    i = end;
  }
  return changed;
}

}  // namespace

void InputField::SetText(std::string_view text) {
  text_.clear();
  AppendLimited(text_, text, characterLimit);
  Refresh();
}

void InputField::Append(std::string_view typed) {
  if (!AppendLimited(text_, typed, characterLimit)) return;
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
  if (text_.empty()) return;
  // Steps back to the first byte of the last character: in "aé", 3 bytes long, `end` goes from 2
  // to 1 and "a" remains.
  std::size_t end = text_.size() - 1;
  while (end > 0 && IsContinuation(text_[end])) --end;
  text_.resize(end);
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::Focus() {
  if (interactable) focused_ = true;
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the listeners run, so a listener that disables the field or calls EndEdit again
  // does not raise the event twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Refresh() {
  if (textComponent) textComponent->text = MarkupText::Escape(text_);
  if (placeholder) placeholder->gameObject().SetActive(text_.empty());
}

}  // namespace whirl
