/*
 * Collects the sizes, weights and characters that texts ask for, then bakes them together. Request
 * and RequestChar only record a need and set `dirty_`; Build clears it, moves the generation on
 * and bakes every recorded face again. Get looks up the result, so the order of use is request,
 * Build, Get.
 */
#include "platform/ui/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <imgui.h>
#include <imgui_freetype.h>

#include "platform/log/Log.h"
#include "platform/ui/GlyphRanges.h"

namespace whirl {
namespace {

std::vector<char> ReadFile(const char* path) {
  // Opening at the end makes tellg the file's size. A failed open or read gives an empty vector,
  // which the constructor takes as a missing font.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<char> bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
  return bytes;
}

constexpr std::size_t bitCount = 0x10000;

}  // namespace

FontAtlas::FontAtlas() : atlas_(std::make_unique<ImFontAtlas>()), usedChars_(bitCount / 32, 0u) {
  regular_ = ReadFile(regularFile);
  bold_ = ReadFile(boldFile);
  if (regular_.empty()) Log::Error("UI", "Font not found: {}", regularFile);
  // Without the bold file, bold faces are baked from the regular bytes, so only `regular_` decides
  // whether there is a font at all.
  if (bold_.empty()) bold_ = regular_;
  for (char32_t c = 0x20; c < 0x7F; ++c) RequestChar(c);
}

FontAtlas::~FontAtlas() = default;

int FontAtlas::PixelsFor(float size) {
  return std::clamp(static_cast<int>(std::lround(size)), minPixels, maxPixels);
}

void FontAtlas::Request(int pixels, bool bold) {
  pixels = std::clamp(pixels, minPixels, maxPixels);
  for (const Face& face : faces_)
    if (face.pixels == pixels && face.bold == bold) return;
  faces_.push_back({pixels, bold, nullptr});
  dirty_ = true;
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
  // With no size requested yet, `dirty_` stays set, so characters recorded so far are baked once a
  // face exists.
  if (!dirty_ || regular_.empty() || faces_.empty()) return;
  dirty_ = false;
  ++generation_;
  // Ranges from the used bits: consecutive code points merge into one pair.
  ranges_.clear();
  for (std::size_t c = 0; c < bitCount; ++c) {
    if (!(usedChars_[c / 32] & (1u << (c % 32)))) continue;
    // Used characters A, B, C and E become the pairs 65-67 and 69-69.
    if (!ranges_.empty() && ranges_.back() + 1u == c)
      ranges_.back() = static_cast<unsigned short>(c);
    else {
      ranges_.push_back(static_cast<unsigned short>(c));
      ranges_.push_back(static_cast<unsigned short>(c));
    }
  }
  // ImGui reads pairs up to this 0 and keeps only a pointer to them, so `ranges_` must stay
  // unchanged until the atlas is built below.
  ranges_.push_back(0);

  // Carried across Clear, so the name stored by SetTextureId outlives a rebuild.
  void* oldTexture = atlas_->TexID;
  atlas_->Clear();
  atlas_->TexID = oldTexture;
  atlas_->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas_->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  atlas_->Flags |= ImFontAtlasFlags_NoMouseCursors;
  // Regular faces first, then by size, so the bake order does not depend on the order of the
  // requests.
  std::sort(faces_.begin(), faces_.end(),
            [](const Face& a, const Face& b) { return a.bold != b.bold ? b.bold : a.pixels < b.pixels; });
  for (Face& face : faces_) {
    std::vector<char>& data = face.bold ? bold_ : regular_;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the bytes stay ours, read once
    config.OversampleH = config.OversampleV = 1;
    config.PixelSnapH = true;
    face.font = atlas_->AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()),
                                             static_cast<float>(face.pixels), &config, ranges_.data());
  }
  unsigned char* pixels = nullptr;
  // ImGui does the baking inside this call. The pixels belong to the atlas and last until the next
  // Clear.
  atlas_->GetTexDataAsRGBA32(&pixels, &width_, &height_);
  pixels_ = pixels;
}

const ImFont* FontAtlas::Get(int pixels, bool bold) const {
  pixels = std::clamp(pixels, minPixels, maxPixels);
  // A size requested since the last Build is found here with a null font.
  for (const Face& face : faces_)
    if (face.pixels == pixels && face.bold == bold) return face.font;
  return nullptr;
}

void FontAtlas::SetTextureId(void* id) { atlas_->TexID = id; }

}  // namespace whirl
