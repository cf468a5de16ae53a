// FreeType glyph rendering for the bitmap fonts.
#include "fonts/GlyphSource.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>
#include <sys/stat.h>

namespace assetgen::fonts {

// Only 128 to 159 need the table, as the other bytes equal their code points: 128 becomes 0x20AC,
// while 233 stays 233. There is no range check, so callers pass 0 to 255.
unsigned CodePointOf1252(int byte) {
  static const unsigned kHigh[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  if (byte >= 128 && byte < 160) return kHigh[byte - 128];
  return static_cast<unsigned>(byte);
}

// Order is preference. This tests existence alone; a file that FreeType cannot read fails later,
// in OpenFace.
std::string FindFontFile(const std::vector<std::string>& candidates) {
  std::string tried;
  for (const std::string& c : candidates) {
    struct stat st;
    if (::stat(c.c_str(), &st) == 0) return c;
    tried += " " + c;
  }
  throw std::runtime_error("assetgen: font file not found (install the Debian font packages "
                           "with scripts/install-deps.sh):" + tried);
}

struct GlyphSource::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Face fallback = nullptr;
};

namespace {
FT_Face OpenFace(FT_Library lib, const std::string& file) {
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.c_str(), 0, &face) != 0)
    throw std::runtime_error("assetgen: cannot open font " + file);
  return face;
}

void SetSize(FT_Face face, double pixels) {
  // FreeType takes sizes in 1/64 units, so 17.5 becomes 1120. At 72 dpi a point is one pixel, and
  // a width of 0 means the same as the height.
  FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(pixels * 64.0)), 72, 72);
}
}  // namespace

GlyphSource::GlyphSource(const std::string& file, const std::string& fallbackFile,
                         double capHeight)
    : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0)
    throw std::runtime_error("assetgen: FreeType did not start");
  impl_->face = OpenFace(impl_->library, file);
  impl_->fallback = OpenFace(impl_->library, fallbackFile);
  // Measure the capital H's outline at a large size and scale to the wanted cap height.
  SetSize(impl_->face, 100.0);
  // Unhinted, so the measured height is that of the true outline and scales evenly.
  FT_Load_Char(impl_->face, 'H', FT_LOAD_NO_HINTING);
  const double capAt100 = impl_->face->glyph->metrics.height / 64.0;
  // If H measures 73 px at size 100, a cap height of 17.5 needs about 23.97 px. The factor 1.4
  // serves when H yields no height.
  const double pixels = capAt100 > 0.0 ? capHeight * 100.0 / capAt100 : capHeight * 1.4;
  SetSize(impl_->face, pixels);
  // The fallback takes the main face's pixel size and is not measured itself, so its capitals may
  // differ in height.
  SetSize(impl_->fallback, pixels);
}

GlyphSource::~GlyphSource() {
  // Faces go before the library, because FT_Done_FreeType also destroys the faces still open and
  // would leave these pointers dangling.
  if (impl_->fallback) FT_Done_Face(impl_->fallback);
  if (impl_->face) FT_Done_Face(impl_->face);
  if (impl_->library) FT_Done_FreeType(impl_->library);
}

GlyphBitmap GlyphSource::Render(unsigned codePoint) const {
  FT_Face face = impl_->face;
  // Index 0 means the face has no glyph for this character. If the fallback lacks it too, its own
  // missing-glyph shape is drawn.
  if (FT_Get_Char_Index(face, codePoint) == 0) face = impl_->fallback;
  GlyphBitmap g;
  // A failed load returns an empty bitmap with advance 0 instead of throwing.
  if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return g;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  g.width = static_cast<int>(bm.width);
  g.rows = static_cast<int>(bm.rows);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.advance = static_cast<int>(std::lround(slot->advance.x / 64.0));
  // Coverage is copied out because the next load into the same face overwrites its glyph slot.
  g.coverage.assign(static_cast<size_t>(g.width) * g.rows, 0.0f);
  // Source rows are pitch bytes apart, which may exceed the width; the copy is packed tightly, as
  // GlyphBitmap::At expects.
  for (int y = 0; y < g.rows; ++y)
    for (int x = 0; x < g.width; ++x)
      g.coverage[y * g.width + x] = bm.buffer[y * bm.pitch + x] / 255.0f;
  return g;
}

}  // namespace assetgen::fonts
