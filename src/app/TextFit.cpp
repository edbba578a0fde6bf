#include "app/TextFit.h"

#include "platform/ui/Text.h"

namespace whirl {

namespace {

/// Screen pixels a text may pass its rect by, for the rounding of glyphs onto whole pixels.
constexpr float slack = 1.0f;

}  // namespace

TextFit FitOf(Text& text) {
  const bool spills =
      text.overflow == TextOverflow::Overflow && text.preferredSize().y > text.screenRect().size().y + slack;
  return {text.overflowed() || spills, text.brokeWord()};
}

}  // namespace whirl
