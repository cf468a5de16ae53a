// Anti-aliased glyph coverage from a font file through FreeType, addressed by
// Windows-1252 byte, with a fallback face for any character the main face lacks.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace assetgen::fonts {

// Unicode code point of a Windows-1252 byte; 0 for the five undefined codes.
unsigned CodePointOf1252(int byte);

// The first of the candidate files that exists; throws std::runtime_error naming them all.
std::string FindFontFile(const std::vector<std::string>& candidates);

struct GlyphBitmap {
  int width = 0;
  int rows = 0;
  int left = 0;     // from the pen position to the bitmap's left edge
  int top = 0;      // from the baseline up to the bitmap's top edge
  int advance = 0;  // whole pixels
  std::vector<float> coverage;  // rows x width, 0..1
  float At(int x, int y) const {
    return (x < 0 || y < 0 || x >= width || y >= rows) ? 0.0f : coverage[y * width + x];
  }
};

class GlyphSource {
 public:
  // Sizes the main face so that a capital H is capHeight pixels tall.
  GlyphSource(const std::string& file, const std::string& fallbackFile, double capHeight);
  ~GlyphSource();
  GlyphSource(const GlyphSource&) = delete;
  GlyphSource& operator=(const GlyphSource&) = delete;

  GlyphBitmap Render(unsigned codePoint) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace assetgen::fonts
