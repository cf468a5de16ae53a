// The three bitmap fonts: 256 Windows-1252 glyphs in a 32 x 8 grid of cells, white (or gold)
// anti-aliased letters with a dark-brown outline. The game trims every cell to its widest
// pixel row, so each glyph carries a row of alpha-1 pixels as wide as its advance.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Generators.h"
#include "fonts/GlyphSource.h"

namespace assetgen::fonts {

namespace {

constexpr int kColumns = 32;
constexpr int kRows = 8;

struct Rgb {
  double r, g, b;
};

struct FontStyle {
  const char* name;
  std::vector<std::string> files;
  int cellW, cellH;
  int baseline;      // cell y of the baseline
  double capHeight;  // pixels
  int outline;       // outline radius in pixels
  int inkTop;        // first cell row that ink (outline included) may use
  bool shadow;
  bool gold;
  int spaceWidth;
};

const std::vector<std::string> kDejaVuBold = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
const std::vector<std::string> kComfortaaBold = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/comfortaa/Comfortaa[wght].ttf"};

constexpr Rgb kOutline = {0x2b / 255.0, 0x1a / 255.0, 0x10 / 255.0};
constexpr Rgb kWhite = {1.0, 1.0, 1.0};
constexpr Rgb kGoldTop = {0xff / 255.0, 0xf3 / 255.0, 0xa0 / 255.0};
constexpr Rgb kGoldBase = {0xf0 / 255.0, 0xa0 / 255.0, 0x20 / 255.0};

bool IsBlank(int code) {
  return code < 32 || code == 127 || code == 129 || code == 141 || code == 143 || code == 144 ||
         code == 157;
}

// Straight-alpha RGBA of one cell while it is composed.
struct Cell {
  int w, h;
  std::vector<double> r, g, b, a;
  Cell(int width, int height)
      : w(width), h(height), r(w * h, 0.0), g(w * h, 0.0), b(w * h, 0.0), a(w * h, 0.0) {}
  // Porter-Duff "over" of a colour with the given alpha.
  void Over(int x, int y, const Rgb& c, double alpha) {
    if (alpha <= 0.0 || x < 0 || y < 0 || x >= w || y >= h) return;
    const int i = y * w + x;
    const double outA = alpha + a[i] * (1.0 - alpha);
    const double keep = a[i] * (1.0 - alpha);
    r[i] = (c.r * alpha + r[i] * keep) / outA;
    g[i] = (c.g * alpha + g[i] * keep) / outA;
    b[i] = (c.b * alpha + b[i] * keep) / outA;
    a[i] = outA;
  }
};

// Coverage grown by the outline radius, with a soft (anti-aliased) rim.
std::vector<double> Dilate(const std::vector<double>& cov, int w, int h, int radius) {
  std::vector<double> out(cov.size(), 0.0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double best = 0.0;
      for (int dy = -radius - 1; dy <= radius + 1; ++dy)
        for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
          const double weight = std::clamp(radius + 1.0 - std::hypot(dx, dy), 0.0, 1.0);
          best = std::max(best, weight * cov[sy * w + sx]);
        }
      out[y * w + x] = best;
    }
  return out;
}

Rgb FillColour(const FontStyle& s, int y) {
  if (!s.gold) return kWhite;
  const double top = s.baseline - s.capHeight;
  const double t = std::clamp((y - top) / s.capHeight, 0.0, 1.0);
  return {kGoldTop.r + (kGoldBase.r - kGoldTop.r) * t, kGoldTop.g + (kGoldBase.g - kGoldTop.g) * t,
          kGoldTop.b + (kGoldBase.b - kGoldTop.b) * t};
}

// Lays the glyph's coverage into the cell, its ink's left edge (outline included) at x 0.
// Returns the advance: the visible ink with its outline, so that two letters' fills stand two
// outlines apart. The font's own advance already holds side bearings that the outline takes
// up; going by it (or by the faint anti-aliased fringe) spreads the letters apart.
// Ink above the allowed top is moved down when the glyph is a mark that sits wholly above
// the baseline (accents, quotes), else cut off (accented capitals keep their baseline).
int PlaceGlyph(const FontStyle& s, const GlyphBitmap& g, std::vector<double>& cov) {
  const int penX = s.outline - g.left;
  const int top = s.baseline - g.top - s.outline;
  const bool mark = s.baseline - g.top + g.rows <= s.baseline;
  const int shift = (top < s.inkTop && mark) ? s.inkTop - top : 0;
  int inkRight = 0;
  for (int y = 0; y < g.rows; ++y)
    for (int x = 0; x < g.width; ++x) {
      const float c = g.At(x, y);
      const int cx = penX + g.left + x, cy = s.baseline - g.top + y + shift;
      if (c <= 0.0f || cx < 0 || cy < s.inkTop + s.outline || cx >= s.cellW || cy >= s.cellH)
        continue;
      cov[cy * s.cellW + cx] = c;
      if (c >= 0.25f) inkRight = std::max(inkRight, cx + 1);
    }
  // A glyph without ink (a control-like mark) keeps the font's own advance.
  const int advance = inkRight > 0 ? inkRight + s.outline : g.advance;
  return std::clamp(advance, 1, s.cellW);
}

Cell ComposeGlyph(const FontStyle& s, const GlyphSource& source, int code) {
  Cell cell(s.cellW, s.cellH);
  int advance = 0;
  if (code == 32 || code == 160) {
    advance = s.spaceWidth;
  } else if (code == '|' && std::string(s.name) == "font1") {
    // The edit box's caret: a solid bar, 2 px wide, with a pixel of room either side.
    for (int y = 1; y <= 15; ++y)
      for (int x = 1; x <= 2; ++x) cell.Over(x, y, kWhite, 1.0);
    advance = 4;
  } else {
    std::vector<double> cov(s.cellW * s.cellH, 0.0);
    advance = PlaceGlyph(s, source.Render(CodePointOf1252(code)), cov);
    const std::vector<double> rim = Dilate(cov, s.cellW, s.cellH, s.outline);
    for (int y = 0; y < s.cellH; ++y)
      for (int x = 0; x < advance; ++x) {
        const int i = y * s.cellW + x;
        if (s.shadow && x > 0 && y > 0) cell.Over(x, y, {0, 0, 0}, 0.35 * rim[i - s.cellW - 1]);
        cell.Over(x, y, kOutline, 0.92 * rim[i]);
        cell.Over(x, y, FillColour(s, y), cov[i]);
      }
  }
  // The invisible spacing row on the cell's last pixel row.
  for (int x = 0; x < advance; ++x) {
    const int i = (s.cellH - 1) * s.cellW + x;
    if (cell.a[i] < 1.0 / 255.0) cell.r[i] = cell.g[i] = cell.b[i] = 1.0, cell.a[i] = 1.0 / 255.0;
  }
  return cell;
}

void StoreCell(const Cell& cell, unsigned char* data, int stride, int originX, int originY) {
  for (int y = 0; y < cell.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + (originY + y) * stride) + originX;
    for (int x = 0; x < cell.w; ++x) {
      const int i = y * cell.w + x;
      const uint32_t a = static_cast<uint32_t>(std::lround(std::clamp(cell.a[i], 0.0, 1.0) * 255.0));
      if (a == 0) continue;
      // cairo keeps premultiplied colour.
      auto channel = [a](double v) {
        return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a));
      };
      row[x] = (a << 24) | (channel(cell.r[i]) << 16) | (channel(cell.g[i]) << 8) | channel(cell.b[i]);
    }
  }
}

void WriteFont(Output& out, const FontStyle& s) {
  const GlyphSource source(FindFontFile(s.files), FindFontFile(kDejaVuBold), s.capHeight);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.cellW * kColumns, s.cellH * kRows);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::fill(data, data + stride * s.cellH * kRows, 0);
  for (int code = 0; code < 256; ++code) {
    if (IsBlank(code)) continue;
    StoreCell(ComposeGlyph(s, source, code), data, stride, (code % kColumns) * s.cellW,
              (code / kColumns) * s.cellH);
  }
  cairo_surface_mark_dirty(surface);
  out.WritePng(std::string("pic/") + s.name + ".png", surface);
  cairo_surface_destroy(surface);
}

void WriteFonts(Output& out) {
  const FontStyle styles[3] = {
      // The small font keeps its top row clear: help lines are only 15 px apart.
      {"font1", kDejaVuBold, 20, 16, 12, 9.0, 1, 1, false, false, 4},
      {"font2", kComfortaaBold, 36, 32, 24, 17.5, 2, 0, true, false, 8},
      {"font2g", kComfortaaBold, 36, 32, 24, 17.5, 2, 0, false, true, 8},
  };
  for (const FontStyle& s : styles) WriteFont(out, s);
}

}  // namespace

}  // namespace assetgen::fonts

ASSETGEN_REGISTER("fonts", assetgen::fonts::WriteFonts);
