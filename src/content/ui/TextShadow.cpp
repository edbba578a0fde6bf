#include "content/ui/TextShadow.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace whirl {

std::string TextShadow::WithoutColours(std::string_view markup) {
  std::string out;
  out.reserve(markup.size());
  while (!markup.empty()) {
    if (markup.starts_with("<color=") || markup.starts_with("</color>")) {
      // An unclosed tag shows as written, so it stays.
      if (const std::size_t end = markup.find('>'); end != std::string_view::npos) {
        markup.remove_prefix(end + 1);
        continue;
      }
    }
    out.push_back(markup.front());
    markup.remove_prefix(1);
  }
  return out;
}

void TextShadow::Follow() {
  Text* shadow = GetComponent<Text>();
  if (!shadow || !source) return;
  // Copied only on change, which keeps a steady frame free of allocations.
  if (!copied_ || followed_ != source->text) {
    followed_ = source->text;
    shadow->text = WithoutColours(followed_);
    copied_ = true;
  }
  shadow->fontSize = source->fontSize;
  shadow->growsTo = source->growsTo;
  transform().SetLocalScale(source->transform().localScale());
  shadow->SetEnabled(source->isActiveAndEnabled());
}

}  // namespace whirl
