#include "platform/ui/FontFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>

#include <fmt/format.h>

#include "platform/files/TextFile.h"
#include "platform/log/Log.h"
#include "platform/ui/GlyphRanges.h"

namespace whirl {

namespace {

/// A face's bounds past a few ems are no font's: only damage makes them, and ImGui's glyph
/// buffers are not made for them.
constexpr long maxEms = 4;
/// The size the ASCII glyphs are rendered at, as the UI's text is.
constexpr FT_UInt checkPixels = 18;

struct LibraryDone {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDone {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};

bool Inside(const FT_BBox& inner, const FT_BBox& outer) {
  return inner.xMin >= outer.xMin && inner.yMin >= outer.yMin && inner.xMax <= outer.xMax &&
         inner.yMax <= outer.yMax;
}

std::string CodePoint(FT_ULong c) { return fmt::format("U+{:04X}", c); }

/// Every glyph of the game's ranges that the face maps, in font units: it must load and stay
/// inside the face's bounds.
std::string CheckOutlines(FT_Face face) {
  const FT_BBox bounds = face->bbox;
  const long em = face->units_per_EM;
  if (bounds.xMax <= bounds.xMin || bounds.yMax <= bounds.yMin || bounds.xMax - bounds.xMin > maxEms * em ||
      bounds.yMax - bounds.yMin > maxEms * em)
    return "the face's bounds are not a font's";
  for (int i = 0; gameGlyphRanges[i] != 0; i += 2) {
    for (FT_ULong c = gameGlyphRanges[i]; c <= gameGlyphRanges[i + 1]; ++c) {
      const FT_UInt glyph = FT_Get_Char_Index(face, c);
      if (glyph == 0) continue;  // not in this face; ImGui leaves it out
      if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return "the glyph of " + CodePoint(c) + " does not load";
      FT_BBox box;
      FT_Outline_Get_CBox(&face->glyph->outline, &box);
      if (face->glyph->outline.n_points > 0 && !Inside(box, bounds))
        return "the glyph of " + CodePoint(c) + " lies outside the face's bounds";
    }
  }
  return {};
}

/// The printable ASCII characters as ImGui's builder makes them (light hinting): with none of
/// them the builder has no glyph at all, and asserts; with blank ones no text would show.
std::string CheckAscii(FT_Face face) {
  if (FT_Set_Pixel_Sizes(face, 0, checkPixels) != 0) return "it cannot be sized";
  for (FT_ULong c = 0x20; c < 0x7F; ++c) {
    const FT_UInt glyph = FT_Get_Char_Index(face, c);
    if (glyph == 0) return "it has no glyph for " + CodePoint(c);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0)
      return "the glyph of " + CodePoint(c) + " does not render";
    if (c != ' ' && face->glyph->bitmap.rows == 0) return "the glyph of " + CodePoint(c) + " is blank";
  }
  return {};
}

}  // namespace

std::string FontFile::Check(std::string_view bytes) {
  if (bytes.empty()) return "the file is empty";
  FT_Library rawLibrary = nullptr;
  if (FT_Init_FreeType(&rawLibrary) != 0) return "FreeType did not start";
  const std::unique_ptr<FT_LibraryRec_, LibraryDone> library(rawLibrary);
  FT_Face rawFace = nullptr;
  if (FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte*>(bytes.data()),
                         static_cast<FT_Long>(bytes.size()), 0, &rawFace) != 0)
    return "it is not a font FreeType can open";
  const std::unique_ptr<FT_FaceRec_, FaceDone> face(rawFace);
  if (FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE) != 0) return "it has no Unicode character map";
  if (!FT_IS_SCALABLE(face.get())) return "it is not a scalable font";
  if (std::string problem = CheckOutlines(face.get()); !problem.empty()) return problem;
  return CheckAscii(face.get());
}

FontFileResult FontFile::Load(const std::filesystem::path& path) {
  FontFileResult result;
  TextFileResult read = TextFile::Read(path);
  if (!read.ok()) {
    result.problem = std::move(read.message);
    return result;
  }
  if (std::string problem = Check(read.text); !problem.empty()) {
    result.problem = "font " + Log::Quoted(path.string()) + " not usable: " + problem;
    return result;
  }
  result.bytes = std::move(read.text);
  return result;
}

}  // namespace whirl
