// A soft drop shadow for a label: a second, darker text drawn just before its source that takes
// the source's text (without its colour tags, so the shadow keeps its own colour) and scale after
// every frame's tweens, and hides while the source is hidden.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace whirl {

class Text;

class TextShadow : public Component {
 public:
  /// The label this one shadows; set once at build, a sibling that lives as long as this one.
  Text* source = nullptr;

  /// Copies now (LateUpdate does the same each frame).
  void Follow();
  /// `markup` without its colour tags (size tags and escapes kept).
  static std::string WithoutColours(std::string_view markup);

 protected:
  void LateUpdate() override { Follow(); }

 private:
  std::string followed_;  // the source text last copied
  bool copied_ = false;
};

}  // namespace whirl
