// A font file read and tried before Dear ImGui sees it. ImGui asserts on an empty font and on one
// it bakes no glyph from, and its FreeType builder writes past its glyph buffer for a glyph that
// damage has made huge; a file of that kind (cut short, overwritten, not a font at all) is turned
// away here with the reason, so that the caller can take another face or stop with a message.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace whirl {

/// A font file's bytes, or why it is not usable.
struct FontFileResult {
  std::string bytes;
  /// A sentence naming the file and the cause; empty when the bytes are usable.
  std::string problem;

  bool ok() const { return problem.empty(); }
};

class FontFile {
 public:
  /// The faces the game draws with, from fonts-dejavu-core.
  static constexpr const char* dejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* dejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  /// The file's bytes when it reads and passes Check.
  static FontFileResult Load(const std::filesystem::path& path);
  /// Why these bytes would not make a font ImGui can bake; empty when they would: FreeType opens
  /// them as a face with a Unicode map, every glyph of the game's ranges it has loads and lies
  /// inside the face's bounds, and every printable ASCII character has a glyph that renders and
  /// (but the space) is not blank.
  static std::string Check(std::string_view bytes);
};

}  // namespace whirl
