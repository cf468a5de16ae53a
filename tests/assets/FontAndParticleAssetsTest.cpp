// Checks the generated bitmap fonts against the way the game trims and lays out glyphs, and
// the particle textures against what tinting needs (light colours, soft edges).
#include <gtest/gtest.h>

#include <algorithm>

#include "GeneratedData.h"

namespace {

using assettest::Alpha;
using platform::ImageData;

struct FontCase {
  const char* file;
  int cellW, cellH;
  int spaceWidth;
};

const FontCase kFonts[] = {{"pic/font1.png", 20, 16, 4},
                           {"pic/font2.png", 36, 32, 8},
                           {"pic/font2g.png", 36, 32, 8}};

// What trimming makes of a cell, as the picture loader does it: the row with the widest
// span from its first to its last non-transparent pixel (first such row on ties).
struct Trim {
  int left = 0, width = 0;
};

Trim TrimCell(const ImageData& im, int code, const FontCase& f) {
  const int x0 = (code % 32) * f.cellW, y0 = (code / 32) * f.cellH;
  Trim best;
  for (int y = 0; y < f.cellH; ++y) {
    int first = -1, last = -1;
    for (int x = 0; x < f.cellW; ++x)
      if (Alpha(im, x0 + x, y0 + y) != 0) {
        if (first < 0) first = x;
        last = x;
      }
    if (first >= 0 && last - first + 1 > best.width) best = {first, last - first + 1};
  }
  return best;
}

// Right edge (exclusive) and vertical span of the visible ink of a cell.
struct Ink {
  int right = 0, top = 1 << 20, bottom = -1;
};

Ink InkOf(const ImageData& im, int code, const FontCase& f) {
  const int x0 = (code % 32) * f.cellW, y0 = (code / 32) * f.cellH;
  Ink ink;
  for (int y = 0; y < f.cellH; ++y)
    for (int x = 0; x < f.cellW; ++x)
      if (Alpha(im, x0 + x, y0 + y) > 1) {
        ink.right = std::max(ink.right, x + 1);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

bool Blank(int code) {
  return code < 32 || code == 127 || code == 129 || code == 141 || code == 143 || code == 144 ||
         code == 157;
}

TEST(FontFiles, GlyphsTrimToTheirAdvanceAndKeepInkInside) {
  SKIP_WITHOUT_DATA();
  for (const FontCase& f : kFonts) {
    SCOPED_TRACE(f.file);
    const ImageData im = assettest::LoadPicture(f.file);
    ASSERT_EQ(im.width, f.cellW * 32);
    ASSERT_EQ(im.height, f.cellH * 8);
    for (int code = 0; code < 256; ++code) {
      SCOPED_TRACE(code);
      const Trim t = TrimCell(im, code, f);
      if (Blank(code)) {
        EXPECT_EQ(t.width, 0);  // fully transparent, frame 0 above all
        continue;
      }
      // The spacing row on the last pixel row runs from x 0 to the advance, and trimming
      // keeps exactly that span.
      const int y = (code / 32) * f.cellH + f.cellH - 1;
      int advance = 0;
      while (advance < f.cellW && Alpha(im, (code % 32) * f.cellW + advance, y) != 0) ++advance;
      EXPECT_GT(advance, 0);
      EXPECT_EQ(t.left, 0);
      EXPECT_EQ(t.width, advance);
      const Ink ink = InkOf(im, code, f);
      EXPECT_LE(ink.right, advance);
      if (code == 32 || code == 160) {
        EXPECT_EQ(t.width, f.spaceWidth);
        EXPECT_EQ(ink.bottom, -1);  // nothing visible
      } else {
        EXPECT_GE(ink.bottom, 0);  // every printable character is drawn
      }
    }
  }
}

// Words read as words: between the bright fills of two letters side by side stand no more
// than their two outlines and two pixels of anti-aliased edge.
TEST(FontFiles, LettersStandTheirOutlinesApartAndNoMore) {
  SKIP_WITHOUT_DATA();
  const int outlines[] = {1, 2, 2};
  for (size_t n = 0; n < 3; ++n) {
    const FontCase& f = kFonts[n];
    SCOPED_TRACE(f.file);
    const ImageData im = assettest::LoadPicture(f.file);
    for (int code = 'a'; code <= 'z'; ++code) {
      SCOPED_TRACE(static_cast<char>(code));
      const int x0 = (code % 32) * f.cellW, y0 = (code / 32) * f.cellH;
      int fillLeft = f.cellW, fillRight = -1;
      for (int y = 0; y < f.cellH; ++y)
        for (int x = 0; x < f.cellW; ++x) {
          const uint32_t p = im.argb[static_cast<size_t>(y0 + y) * static_cast<size_t>(im.width) + x0 + x];
          const int green = static_cast<int>((p >> 8) & 0xFF);
          if ((p >> 24) >= 128 && green >= 110) {
            fillLeft = std::min(fillLeft, x);
            fillRight = std::max(fillRight, x);
          }
        }
      ASSERT_GE(fillRight, 0);
      const int advance = TrimCell(im, code, f).width;
      const int gap = (advance - fillRight - 1) + fillLeft;  // to the same letter after it
      EXPECT_LE(gap, 2 * outlines[n] + 2) << "advance " << advance << ", fill " << fillLeft << "-" << fillRight;
    }
  }
}

TEST(FontFiles, SmallFontFitsTheHelpLineSpacingAndHasTheCaret) {
  SKIP_WITHOUT_DATA();
  const FontCase& f = kFonts[0];
  const ImageData im = assettest::LoadPicture(f.file);
  ASSERT_EQ(im.width, 640);
  int top = f.cellH, bottom = -1;
  for (int code = 33; code < 127; ++code) {
    const Ink ink = InkOf(im, code, f);
    top = std::min(top, ink.top);
    bottom = std::max(bottom, ink.bottom);
  }
  EXPECT_LE(bottom - top + 1, 15);  // help lines are 15 px apart
  // The caret "|": a solid bar over cell rows 1 to 15.
  const int x0 = (124 % 32) * f.cellW, y0 = (124 / 32) * f.cellH;
  int solidRows = 0;
  for (int y = 1; y <= 15; ++y) {
    int solid = 0;
    for (int x = 0; x < f.cellW; ++x) solid += Alpha(im, x0 + x, y0 + y) == 255;
    solidRows += solid >= 2;
  }
  EXPECT_EQ(solidRows, 15);
}

// Colour of the most opaque pixel of a glyph's fill (the centre of the capital I's stem).
uint32_t StemColour(const ImageData& im, const FontCase& f) {
  const int x0 = ('I' % 32) * f.cellW, y0 = ('I' / 32) * f.cellH;
  uint32_t best = 0;
  int bestLight = -1;
  for (int y = 0; y < f.cellH; ++y)
    for (int x = 0; x < f.cellW; ++x) {
      const uint32_t p = im.argb[(y0 + y) * im.width + x0 + x];
      const int light = static_cast<int>((p >> 16 & 255) + (p >> 8 & 255) + (p & 255));
      if ((p >> 24) == 255 && light > bestLight) best = p, bestLight = light;
    }
  return best;
}

TEST(FontFiles, WhiteFontsTakeTheTintAndTheGoldFontIsGold) {
  SKIP_WITHOUT_DATA();
  for (int i = 0; i < 2; ++i) {
    const uint32_t p = StemColour(assettest::LoadPicture(kFonts[i].file), kFonts[i]);
    EXPECT_GE(std::min({p >> 16 & 255, p >> 8 & 255, p & 255}), 245u) << kFonts[i].file;
  }
  const uint32_t gold = StemColour(assettest::LoadPicture(kFonts[2].file), kFonts[2]);
  const uint32_t r = gold >> 16 & 255, g = gold >> 8 & 255, b = gold & 255;
  EXPECT_GT(r, 230u);
  EXPECT_GT(g, b + 60);
  EXPECT_GE(r, g);
}

struct TextureCase {
  const char* name;
  int size;
};

const TextureCase kTextures[] = {
    {"spark", 32},  {"star", 32},   {"smoke", 64},    {"ring", 64},    {"shard", 32},
    {"flame", 32},  {"bubble", 32}, {"leaf", 32},     {"petal", 32},   {"snow", 32},
    {"bolt", 64},   {"beam", 64},   {"heart", 32},    {"coin", 32},    {"confetti", 16},
    {"feather", 32}, {"splat", 32}, {"drop", 32},     {"glow", 64},    {"wicker", 32},
};

TEST(ParticleTextures, LightShapesWithSoftEdges) {
  SKIP_WITHOUT_DATA();
  for (const TextureCase& t : kTextures) {
    SCOPED_TRACE(t.name);
    const ImageData im = assettest::LoadPicture(std::string("pic/particles/") + t.name + ".png");
    ASSERT_EQ(im.width, t.size);
    ASSERT_EQ(im.height, t.size);
    double light = 0.0, weight = 0.0;
    int maxAlpha = 0, edgeAlpha = 0;
    for (int y = 0; y < t.size; ++y)
      for (int x = 0; x < t.size; ++x) {
        const uint32_t p = im.argb[y * t.size + x];
        const int a = static_cast<int>(p >> 24);
        maxAlpha = std::max(maxAlpha, a);
        if (x == 0 || y == 0 || x == t.size - 1 || y == t.size - 1) edgeAlpha = std::max(edgeAlpha, a);
        light += a * ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) / 3.0;
        weight += a;
      }
    EXPECT_GT(maxAlpha, 96);                // something to see
    EXPECT_LT(edgeAlpha, 128);              // not cut off at the border
    EXPECT_GT(light / weight, 170.0);       // white or light grey, so the tint shows
  }
}

}  // namespace
