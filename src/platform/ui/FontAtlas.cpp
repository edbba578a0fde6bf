#include "platform/ui/FontAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <imgui.h>
#include <imgui_freetype.h>

#include "platform/log/Log.h"
#include "platform/ui/GlyphRanges.h"

namespace whirl {
namespace {

constexpr std::size_t bitCount = 0x10000;

// Each fit size is the one before times 1.08, rounded, and at least a pixel more; the last is the
// largest size.
constexpr int NextFitSize(int pixels) {
  return std::min(FontAtlas::maxPixels, std::max(pixels + 1, (pixels * 27 + 12) / 25));
}

constexpr std::size_t CountFitSizes() {
  std::size_t count = 1;
  for (int pixels = FontAtlas::minPixels; pixels < FontAtlas::maxPixels; pixels = NextFitSize(pixels))
    ++count;
  return count;
}

constexpr auto fitSizes = [] {
  std::array<int, CountFitSizes()> sizes{};
  int pixels = FontAtlas::minPixels;
  for (int& size : sizes) {
    size = pixels;
    pixels = NextFitSize(pixels);
  }
  return sizes;
}();

// Baked: every fit size up to 64 pixels, then about every second one (steps of about 16 %),
// which halves the big bakes, the bulk of the atlas; a big text scaled down by a few more per
// cent still looks as sharp. The largest size is always baked.
constexpr int finePixels = 64;
constexpr bool Baked(int pixels, int previousBaked) {
  return pixels <= finePixels || pixels == FontAtlas::maxPixels || pixels * 100 >= previousBaked * 115;
}

constexpr std::size_t CountBakedSizes() {
  std::size_t count = 0;
  int previous = 0;
  for (const int pixels : fitSizes)
    if (Baked(pixels, previous)) {
      ++count;
      previous = pixels;
    }
  return count;
}

constexpr auto bakedSizes = [] {
  std::array<int, CountBakedSizes()> sizes{};
  std::size_t next = 0;
  int previous = 0;
  for (const int pixels : fitSizes)
    if (Baked(pixels, previous)) sizes[next++] = previous = pixels;
  return sizes;
}();

}  // namespace

FontAtlas::FontAtlas(const std::filesystem::path& regularFile, const std::filesystem::path& boldFile)
    : atlas_(std::make_unique<ImFontAtlas>()), usedChars_(bitCount / 32, 0u) {
  FontFileResult regular = FontFile::Load(regularFile);
  FontFileResult bold = FontFile::Load(boldFile);
  if (!regular.ok() && !bold.ok()) {
    Log::Error("UI", "No font, so no text is drawn: {}; {}", regular.problem, bold.problem);
  } else if (!regular.ok()) {
    Log::Warn("UI", "{}; the bold face stands in", regular.problem);
    regular.bytes = bold.bytes;
  } else if (!bold.ok()) {
    Log::Warn("UI", "{}; the regular face stands in", bold.problem);
    bold.bytes = regular.bytes;
  }
  regular_ = std::move(regular.bytes);
  bold_ = std::move(bold.bytes);
  for (char32_t c = 0x20; c < 0x7F; ++c) RequestChar(c);
}

FontAtlas::~FontAtlas() = default;

int FontAtlas::PixelsFor(float size) {
  return std::clamp(static_cast<int>(std::lround(size)), minPixels, maxPixels);
}

std::span<const int> FontAtlas::FitSizes() { return fitSizes; }

std::span<const int> FontAtlas::BakedSizes() { return bakedSizes; }

int FontAtlas::BakedPixelsFor(int pixels) {
  const auto baked = std::lower_bound(bakedSizes.begin(), bakedSizes.end(), pixels);
  return baked == bakedSizes.end() ? maxPixels : std::max(*baked, minPixels);
}

void FontAtlas::Request(int pixels, bool bold) {
  pixels = BakedPixelsFor(pixels);
  for (const Face& face : faces_)
    if (face.pixels == pixels && face.bold == bold) return;
  faces_.push_back({pixels, bold, nullptr});
  dirty_ = true;
}

void FontAtlas::RequestRange(float lowPixels, float highPixels, bool bold) {
  const int top = BakedPixelsFor(PixelsFor(highPixels));
  for (int pixels = BakedPixelsFor(PixelsFor(lowPixels));; pixels = BakedPixelsFor(pixels + 1)) {
    Request(pixels, bold);
    if (pixels >= top) return;
  }
}

void FontAtlas::RequestChar(char32_t codepoint) {
  // The bound keeps the index inside `usedChars_`, which has one bit for each of 0x10000 code
  // points: 'A' (65) is bit 1 of word 2.
  if (codepoint >= bitCount || !InGameGlyphRanges(codepoint)) return;
  std::uint32_t& word = usedChars_[codepoint / 32];
  const std::uint32_t bit = 1u << (codepoint % 32);
  if (word & bit) return;
  word |= bit;
  dirty_ = true;
}

void FontAtlas::Build() {
  if (!dirty_ || regular_.empty() || faces_.empty()) return;
  dirty_ = false;
  ++generation_;
  // Ranges from the used bits: consecutive code points merge into one pair.
  ranges_.clear();
  for (std::size_t c = 0; c < bitCount; ++c) {
    if (!(usedChars_[c / 32] & (1u << (c % 32)))) continue;
    if (!ranges_.empty() && ranges_.back() + 1u == c)
      ranges_.back() = static_cast<unsigned short>(c);
    else {
      ranges_.push_back(static_cast<unsigned short>(c));
      ranges_.push_back(static_cast<unsigned short>(c));
    }
  }
  ranges_.push_back(0);

  void* oldTexture = atlas_->TexID;
  atlas_->Clear();
  atlas_->TexID = oldTexture;
  atlas_->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas_->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  atlas_->Flags |= ImFontAtlasFlags_NoMouseCursors;
  std::sort(faces_.begin(), faces_.end(),
            [](const Face& a, const Face& b) { return a.bold != b.bold ? b.bold : a.pixels < b.pixels; });
  for (Face& face : faces_) {
    std::string& data = face.bold ? bold_ : regular_;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the bytes stay ours, read once
    config.OversampleH = config.OversampleV = 1;
    config.PixelSnapH = true;
    face.font = atlas_->AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()),
                                             static_cast<float>(face.pixels), &config, ranges_.data());
  }
  unsigned char* pixels = nullptr;
  atlas_->GetTexDataAsAlpha8(&pixels, &width_, &height_);
  pixels_ = pixels;
#ifdef __GLIBC__
  // The builder's glyph buffers (four bytes a pixel, tens of megabytes for the big sizes) come
  // back to the heap, which glibc keeps unless asked: about 26 MB of the process after a bake.
  malloc_trim(0);
#endif
}

const ImFont* FontAtlas::Get(int pixels, bool bold) const {
  pixels = BakedPixelsFor(pixels);
  for (const Face& face : faces_)
    if (face.pixels == pixels && face.bold == bold) return face.font;
  return nullptr;
}

void FontAtlas::SetTextureId(void* id) { atlas_->TexID = id; }

}  // namespace whirl
