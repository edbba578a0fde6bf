/*
 * Checks that a font file is judged before its bytes reach ImGui. Check returns an empty string
 * for a usable face and the reason otherwise; Load reads a file, runs it past the same judgement
 * and hands back either the bytes or a problem text. Damaged fonts are made here from the real
 * faces, by cutting, overwriting tables or changing random bytes, and what passes is baked by
 * ImGui itself. The last tests follow a refused face into FontAtlas, which falls back on its other
 * face or, with neither, draws nothing.
 */
#include "platform/ui/FontFile.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_freetype.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "../files/TempFolder.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/GlyphRanges.h"

namespace whirl {
namespace {

// A failed read is reported but does not stop the test, so the caller goes on with whatever text
// the result holds.
std::string Face(const char* file) {
  const TextFileResult read = TextFile::Read(file);
  EXPECT_TRUE(read.ok()) << read.message << " (the tests need fonts-dejavu-core)";
  return read.text;
}

/// Where a table of the font lies: its offset and length, from the table directory (12 bytes,
/// then 16 a table: tag, checksum, offset, length, big-endian).
std::pair<std::size_t, std::size_t> Table(const std::string& font, const char* tag) {
  // Plain char may be signed; without the cast a byte such as 0x80 would widen to a negative
  // number and spoil the shifts below.
  const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(font[i]); };
  const auto u32 = [&](std::size_t i) {
    return std::size_t{at(i)} << 24 | std::size_t{at(i + 1)} << 16 | std::size_t{at(i + 2)} << 8 | at(i + 3);
  };
  const std::size_t tables = std::size_t{at(4)} << 8 | at(5);
  // Record i starts at 12 + 16 * i. For i = 2 that is byte 44, with the table's offset at 52 and
  // its length at 56.
  for (std::size_t i = 0; i < tables; ++i)
    if (font.compare(12 + 16 * i, 4, tag) == 0) return {u32(12 + 16 * i + 8), u32(12 + 16 * i + 12)};
  // ADD_FAILURE marks the test failed without leaving it, so a value must still be returned.
  ADD_FAILURE() << "no " << tag << " table";
  return {0, 0};
}

// The same seed gives the same bytes on each run, so a failure can be repeated.
std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

/// The sizes the UI bakes at, small and large, with every character the game draws.
void ExpectImGuiBakes(std::string& font, const std::string& what) {
  for (const float pixels : {18.0f, 128.0f}) {
    ImFontAtlas atlas;
    // Bakes through FreeType instead of ImGui's default rasteriser, with FreeType being what the
    // check's messages speak of too.
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    ImFontConfig config;
    // The bytes belong to the caller's string. Left at its default, the flag would have each atlas
    // free them on destruction, and the loop makes two atlases from one string.
    config.FontDataOwnedByAtlas = false;
    const ImFont* baked = atlas.AddFontFromMemoryTTF(font.data(), static_cast<int>(font.size()), pixels,
                                                     &config, gameGlyphRanges);
    unsigned char* pixelData = nullptr;
    int width = 0, height = 0;
    // Asking for the pixels is what builds the atlas; until then the font is not loaded and the
    // expectation below would fail.
    atlas.GetTexDataAsRGBA32(&pixelData, &width, &height);
    EXPECT_TRUE(pixelData && baked->IsLoaded()) << what << " at " << pixels << " px";
  }
}

TEST(FontFile, TheGamesFacesPass) {
  for (const char* file : {FontFile::dejaVuSans, FontFile::dejaVuSansBold}) {
    const FontFileResult font = FontFile::Load(file);
    EXPECT_TRUE(font.ok()) << font.problem;
    // Loading must hand the file on byte for byte.
    EXPECT_EQ(font.bytes, Face(file));
  }
}

TEST(FontFile, ADamagedFaceIsRefusedWithTheReason) {
  const std::string font = Face(FontFile::dejaVuSans);
  std::string tinyBounds = font;
  // The four bounds are 16-bit numbers starting 36 bytes into the head table, so 8 bytes are
  // replaced. The explicit length of 8 is needed because the literal begins with a zero byte,
  // where a C string would end.
  const std::size_t head = Table(font, "head").first;
  tinyBounds.replace(head + 36, 8,
                     std::string("\0\0\0\0\0\x64\0\x64", 8));  // xMin yMin xMax yMax: 0 0 100 100
  std::string blank = font;
  const auto [glyf, glyfLength] = Table(font, "glyf");
  // Overwriting with the same number of bytes keeps the other tables at their offsets. The face
  // still opens, and the fault shows up only when its glyphs are looked at.
  blank.replace(glyf, glyfLength, std::string(glyfLength, '\0'));

  // The name doubles as the file name in the temp folder, and the problem is searched for as part
  // of the message.
  const struct {
    const char* name;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"Empty", "", "the file is empty"},
      {"FirstHundredBytes", font.substr(0, 100), "not a font FreeType can open"},
      {"HalfTheFile", font.substr(0, font.size() / 2), "not a font FreeType can open"},
      {"RandomBytes", RandomBytes(5000, 1), "not a font FreeType can open"},
      {"RandomBytesBehindAFontsHeader", font.substr(0, 12) + RandomBytes(5000, 2),
       "not a font FreeType can open"},
      {"GlyphsOutsideTheFacesBounds", tinyBounds, "lies outside the face's bounds"},
      {"BlankGlyphs", blank, "is blank"},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    EXPECT_NE(FontFile::Check(c.bytes).find(c.problem), std::string::npos)
        << c.name << ": " << FontFile::Check(c.bytes);
    folder.WriteFile(c.name, c.bytes);
    const FontFileResult loaded = FontFile::Load(folder.path() / c.name);
    EXPECT_FALSE(loaded.ok()) << c.name;
    EXPECT_TRUE(loaded.bytes.empty()) << c.name;
    // rfind with position 0 matches at the start alone, so this asks whether the problem begins
    // with the quoted path.
    EXPECT_EQ(
        loaded.problem.rfind("font " + Log::Quoted((folder.path() / c.name).string()) + " not usable: ", 0),
        0u)
        << loaded.problem;
  }
  EXPECT_NE(FontFile::Load(folder.path() / "absent.ttf").problem.find("file not found"), std::string::npos);
}

// Bytes changed at random across the real face: whatever the check lets through, ImGui bakes. A
// font ImGui would assert on, or write past its buffers for, ends this test binary instead.
TEST(FontFile, WhatTheCheckLetsThroughImGuiBakes) {
  const std::string font = Face(FontFile::dejaVuSans);
  std::mt19937 random(7);
  int passed = 0, refused = 0;
  for (int round = 0; round < 60; ++round) {
    std::string damaged = font;
    // An upper bound on the damage: a place can be hit twice, or be given the value it already
    // had.
    const int changes = std::array{1, 10, 100, 1000}[random() % 4];
    for (int i = 0; i < changes; ++i) damaged[random() % damaged.size()] = static_cast<char>(random());
    // An empty answer means the bytes pass. Refused rounds are counted and skipped, since ImGui
    // must not be given them.
    if (!FontFile::Check(damaged).empty()) {
      ++refused;
      continue;
    }
    ++passed;
    ExpectImGuiBakes(damaged, "round " + std::to_string(round));
  }
  EXPECT_GT(passed, 0);  // both sides of the check were met
  EXPECT_GT(refused, 0);
}

TEST(FontAtlas, ADamagedFaceIsReplacedByTheOther) {
  TempFolder folder;
  folder.WriteFile("broken.ttf", Face(FontFile::dejaVuSans).substr(0, 20000));
  const std::filesystem::path broken = folder.path() / "broken.ttf";
  const std::string problem =
      "font " + Log::Quoted(broken.string()) + " not usable: it is not a font FreeType can open";
  for (const bool boldBroken : {false, true}) {
    // The capture has to exist before the atlas, whose constructor loads the faces and logs the
    // fallback.
    LogCapture log;
    FontAtlas atlas(boldBroken ? FontFile::dejaVuSans : broken,
                    boldBroken ? broken : FontFile::dejaVuSansBold);
    EXPECT_TRUE(log.Contains(
        problem + (boldBroken ? "; the regular face stands in" : "; the bold face stands in"), "UI"));
    EXPECT_TRUE(atlas.fontsFound());
    atlas.Request(18, false);
    atlas.Request(18, true);
    atlas.Build();
    EXPECT_NE(atlas.pixels(), nullptr);
    // Both weights must yield a font whichever file was broken, so callers need not know about the
    // fallback.
    EXPECT_NE(atlas.Get(18, false), nullptr);
    EXPECT_NE(atlas.Get(18, true), nullptr);
  }
}

TEST(FontAtlas, WithNeitherFaceUsableNothingIsBakedAndNothingFails) {
  TempFolder folder;
  // Two different faults, so the single log line can be seen to give each file its own reason.
  folder.WriteFile("empty.ttf", "");
  folder.WriteFile("random.ttf", RandomBytes(5000, 3));
  LogCapture log;
  FontAtlas atlas(folder.path() / "empty.ttf", folder.path() / "random.ttf");
  EXPECT_TRUE(log.Contains(
      "No font, so no text is drawn: font " + Log::Quoted((folder.path() / "empty.ttf").string()) +
          " not usable: the file is empty; font " + Log::Quoted((folder.path() / "random.ttf").string()) +
          " not usable: it is not a font FreeType can open",
      "UI"));
  EXPECT_FALSE(atlas.fontsFound());
  atlas.Request(18, false);
  // Requesting and building without a face is allowed; afterwards the font and the pixels are
  // null, which callers have to expect.
  atlas.Build();
  EXPECT_EQ(atlas.Get(18, false), nullptr);
  EXPECT_EQ(atlas.pixels(), nullptr);
}

}  // namespace
}  // namespace whirl
