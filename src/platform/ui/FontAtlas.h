// DejaVu Sans (regular and bold) baked by ImGui's FreeType builder on the CPU, on a ladder of
// pixel sizes (every pixel up to 19, then steps of about 8 %, 16 % above 64 pixels): a text of any size draws
// from the nearest baked size at or above it, scaled down, so it stays crisp while a pop or a pulse grows it
// without a bake at every pixel it passes. Sizes and characters are added on demand and the atlas rebuilt
// once before use; only the characters texts have used are baked (ASCII always), which keeps the atlas small.
// Sizes stay once baked (a resized window adds its sizes). The GL layer uploads `pixels()` again whenever
// `generation()` moves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/SceneSystem.h"
#include "platform/ui/FontFile.h"

struct ImFont;
struct ImFontAtlas;

namespace whirl {

class FontAtlas : public SceneSystem {
 public:
  /// Requested sizes are rounded to whole pixels and kept in this range.
  static constexpr int minPixels = 6;
  static constexpr int maxPixels = 256;

  /// Bakes from the two font files. One that is missing or damaged (see FontFile) is replaced by
  /// the other; with neither, no text is measured or drawn. Both are logged.
  explicit FontAtlas(const std::filesystem::path& regularFile = FontFile::dejaVuSans,
                     const std::filesystem::path& boldFile = FontFile::dejaVuSansBold);
  ~FontAtlas() override;

  /// Marks the baked size that serves `pixels` (and `codepoint`s, through RequestChar) as
  /// needed; cheap when already baked.
  void Request(int pixels, bool bold);
  /// Marks every baked size that serves a size from `lowPixels` to `highPixels` as needed: what a
  /// text that grows while it shows will draw from.
  void RequestRange(float lowPixels, float highPixels, bool bold);
  void RequestChar(char32_t codepoint);
  /// Rebuilds when something new was requested. Fonts from an earlier generation are invalid.
  void Build();
  /// The baked font that serves `pixels` (its FontSize is BakedPixelsFor(pixels)), after Build;
  /// nullptr when neither font file is usable.
  const ImFont* Get(int pixels, bool bold) const;
  /// The size a text of `size` screen pixels is drawn at: rounded to a whole pixel and clamped.
  static int PixelsFor(float size);
  /// The baked size that draws `pixels`: the smallest of BakedSizes at least that big.
  static int BakedPixelsFor(int pixels);
  /// The sizes a text that shrinks to fit steps down through, smallest first: every pixel up to
  /// 19, then each about 8 % above the one before, so shrunk texts of any size share few bakes.
  static std::span<const int> FitSizes();
  /// The sizes baked, smallest first: the fit sizes up to 64 pixels, then about every second one.
  static std::span<const int> BakedSizes();
  /// The sizes asked for so far, of either face (each is baked with every used character).
  std::size_t sizeCount() const { return faces_.size(); }

  /// Counts rebuilds; layouts made with an older generation must be made again.
  std::uint64_t generation() const { return generation_; }
  /// The atlas's coverage, one byte a pixel, top row first; empty before a build. (Drawn as white
  /// with the coverage for alpha, it is a quarter of the RGBA picture's memory.)
  const std::uint8_t* pixels() const { return pixels_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// The GL layer stores its texture name here, so draw lists carry it.
  void SetTextureId(void* id);
  bool fontsFound() const { return !regular_.empty(); }

 private:
  struct Face {
    int pixels;
    bool bold;
    ImFont* font;
  };
  std::unique_ptr<ImFontAtlas> atlas_;
  std::vector<Face> faces_;
  std::vector<std::uint32_t> usedChars_;  // one bit per code point of the game's ranges
  std::vector<unsigned short> ranges_;
  std::string regular_, bold_;  // the font files, read once
  bool dirty_ = true;
  std::uint64_t generation_ = 0;
  std::uint8_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace whirl
