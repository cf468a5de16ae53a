// Font loading (FreeType, found under /usr/share/fonts) and outlined text drawing.
#include "draw/Text.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "draw/Canvas.h"

namespace assetgen::draw {

namespace {
// Finds the font files, loads each on first use and draws text as filled and stroked glyph
// outlines. Face caches the loaded faces for the whole run, and UseFont applies one to a context.
// Measuring and drawing both go through UseFont, so a measured box fits the text drawn later. The
// two placing functions measure, shrink the size if the text is too wide, and hand the final
// position to DrawText.
struct FontFile {
  const char* fileName;
  const char* package;
};

// Indexed by the value of Font, so the order must follow that enum. A new font also needs a slot
// in the cache in Face.
const FontFile kFontFiles[] = {
    {"CherryBomb-Regular.otf", "fonts-cherrybomb"},
    {"Comfortaa-Bold.ttf", "fonts-comfortaa"},
};

// The first file of that name under /usr/share/fonts, in sorted path order.
std::string FindFontFile(const std::string& fileName) {
  namespace fs = std::filesystem;
  std::vector<std::string> found;
  std::error_code ec;
  // The error code keeps a missing or unreadable directory from throwing: the walk just ends, with
  // whatever was found so far.
  for (auto it = fs::recursive_directory_iterator("/usr/share/fonts", ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == fileName) found.push_back(it->path().string());
  }
  std::sort(found.begin(), found.end());
  return found.empty() ? std::string() : found.front();
}

cairo_font_face_t* LoadFace(Font font) {
  static FT_Library library = nullptr;
  if (!library && FT_Init_FreeType(&library) != 0)
    throw std::runtime_error("draw: FreeType does not start");
  const FontFile& file = kFontFiles[static_cast<int>(font)];
  const std::string path = FindFontFile(file.fileName);
  FT_Face face = nullptr;
  // An empty path means the search found nothing. It and a file FreeType cannot open end in the
  // same exception.
  if (path.empty() || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    throw std::runtime_error(std::string("draw: font ") + file.fileName +
                             " not found under /usr/share/fonts (install " + file.package +
                             ", see scripts/install-deps.sh)");
  }
  // The face stays loaded for the whole run, as does the cairo face made from it.
  return cairo_ft_font_face_create_for_ft_face(face, 0);
}

// If loading throws, the slot stays null and the next call tries again. The cache keeps its
// reference, so callers must not destroy the face they get.
cairo_font_face_t* Face(Font font) {
  static cairo_font_face_t* faces[2] = {nullptr, nullptr};
  cairo_font_face_t*& face = faces[static_cast<int>(font)];
  if (!face) face = LoadFace(font);
  return face;
}

// Appends the glyph outlines to the current path, with y as the baseline; clearing the path is up
// to the caller.
void TextPath(cairo_t* cr, Font font, double size, const std::string& text, double x,
              double y) {
  UseFont(cr, font, size);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
}
}  // namespace

void UseFont(cairo_t* cr, Font font, double size) {
  cairo_set_font_face(cr, Face(font));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  // Without hinting, glyph shapes and advances scale evenly with the size, which the
  // shrink-to-width step relies on.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

TextBox MeasureText(Font font, double size, const std::string& text) {
  // Text extents do not depend on the surface size, so one pixel is enough to get a context.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  UseFont(cr, font, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return {e.width, e.height, e.x_bearing, e.y_bearing, e.x_advance};
}

void DrawText(cairo_t* cr, Font font, double size, const std::string& text, double x,
              double baselineY, const TextStyle& style) {
  auto path = [&](cairo_t* c) { TextPath(c, font, size, text, x, baselineY); };
  // The restore at the end undoes the font, colour and line settings, but the caller's current
  // path is lost.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Strokes are centred on the letter edge, so widths are doubled below. Outline 3 and rim 2 give
  // outer 5: the rim stroke is 10 wide, the outline covers 6 of it, and a ring of 2 stays visible
  // outside.
  const double outer = style.outlineWidth + (style.rim.a > 0 ? style.rimWidth : 0);
  if (style.shadowAlpha > 0) {
    // The shadow is the outlined silhouette, so it is cast by the whole letter.
    auto silhouette = [&](cairo_t* c) {
      path(c);
      cairo_set_line_width(c, outer * 2);
      // Set again because the join chosen above applies to cr alone, not to the context passed in
      // here.
      cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(c);
    };
    SoftSilhouette(cr, silhouette, {0, 0, 0, style.shadowAlpha}, 2, style.shadowOffset,
                   style.shadowOffset);
  }
  path(cr);
  if (style.rim.a > 0) {
    SetColor(cr, style.rim);
    cairo_set_line_width(cr, outer * 2);
    cairo_stroke_preserve(cr);
  }
  if (style.outlineWidth > 0) {
    SetColor(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, style.fill);
  // The fill comes last to cover the inner half of the strokes, which would otherwise thin the
  // letters.
  cairo_fill(cr);
  cairo_restore(cr);
}

double DrawTextCentered(cairo_t* cr, Font font, double size, const std::string& text,
                        double cx, double cy, const TextStyle& style, double maxWidth) {
  TextBox box = MeasureText(font, size, text);
  if (maxWidth > 0 && box.width > maxWidth) {
    // Text 240 wide at size 48 with a limit of 200 drops to size 40. The limit covers the bare
    // glyphs, not outline or rim, and zero or less means no limit.
    size *= maxWidth / box.width;
    // The bearings shrink too, so the old box would place the text off centre.
    box = MeasureText(font, size, text);
  }
  // Centres the inked box rather than the advance. With width 100, left 4 and cx 200, x is 146 and
  // the ink spans 150 to 250.
  DrawText(cr, font, size, text, cx - box.width / 2 - box.left, cy - box.height / 2 - box.top,
           style);
  return size;
}

double DrawTextOnBaseline(cairo_t* cr, Font font, double size, const std::string& text,
                          double cx, double baselineY, const TextStyle& style,
                          double maxWidth) {
  TextBox box = MeasureText(font, size, text);
  if (maxWidth > 0 && box.width > maxWidth) {
    size *= maxWidth / box.width;
    box = MeasureText(font, size, text);
  }
  // Only x is centred; the given baseline is kept, so strings with and without descenders line up.
  DrawText(cr, font, size, text, cx - box.width / 2 - box.left, baselineY, style);
  return size;
}

}  // namespace assetgen::draw
