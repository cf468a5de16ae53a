// Colours, canvases, shaded shapes, wood, parchment, ropes and baked text for the B groups.
#include "pictures/B_Art.h"

#include "draw/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace assetgen::b {

// Supplies the drawing layer under the B pictures: colours, a canvas that owns its cairo surface,
// path builders, painters and text fitting. Callers build a path with one helper and hand it to a
// painter, the two meeting in the current path of the cairo context. Path builders leave that path
// in place, DropShadow keeps it, and ShadeFill drops it, so a shadow has to come before the fill.
// Boards, ropes and glyphs are passed on to the draw namespace, and Canvas::Save sends the
// finished image to the output.
const Rgb kOutline = Hex(0x3a2416);
// TextStyle in the header repeats this colour and kOutline as plain numbers (255, 246, 220 and 58,
// 36, 22) for its defaults, so a change here has to be made there too.
const Rgb kCream = Hex(0xfff6dc);
const Rgb kWoodLight = Hex(0xc98b4a);
const Rgb kWoodDark = Hex(0x8a5428);

Rgb Hex(unsigned v) {
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t) {
  // Not clamped: t = 0 gives a, t = 1 gives b, and values outside that range run past the two
  // colours.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }
void Source(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

double Rand::Next() {
  // Linear congruential step that relies on unsigned arithmetic wrapping around.
  state_ = state_ * 1664525u + 1013904223u;
  // Drops the low 8 bits, the weakest ones in such a generator, and divides the remaining 24 by
  // 2^24. The largest result is 16777215 / 16777216, so 1 is not reached.
  return (state_ >> 8) / 16777216.0;
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  // A new image surface starts fully transparent, so whatever is left unpainted stays see-through
  // in the PNG.
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(surface_);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  // The canvas owns both handles, which is why the header deletes copying: a copy would release
  // them twice.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::Save(Output& out, const std::string& pictureName) {
  out.WritePng(PicturePath(pictureName), surface_);
}

void SaveFrames(Output& out, const std::string& pictureName, int w, int h, int cols, int rows,
                int count, const std::function<void(cairo_t*, int)>& draw, bool writeMap) {
  Canvas canvas(w * cols, h * rows);
  cairo_t* cr = canvas.Cr();
  std::string map;
  for (int f = 0; f < count; ++f) {
    // Frames fill the sheet row by row: with 4 columns of 64 x 48, frame 5 is column 1, row 1, at
    // (64, 48). Keep count within cols * rows, as later frames land outside the canvas while the
    // map still lists them.
    const int x = (f % cols) * w, y = (f / cols) * h;
    cairo_save(cr);
    // The clip is set in sheet coordinates, so it has to come before the translate. The restore
    // below lifts both for the next frame.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    draw(cr, f);
    cairo_restore(cr);
    // Four ints of up to 11 characters with the word, spaces, newline and terminator need 57
    // bytes.
    char line[64] = {};
    std::snprintf(line, sizeof line, "texture %d %d %d %d\n", x, y, w, h);
    map += line;
  }
  canvas.Save(out, pictureName);
  if (writeMap) out.WriteFile(PicturePath(pictureName, ".map"), map);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the radius at half the shorter side, or the corner arcs would overlap: 40 x 10 with r =
  // 50 gives 5.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // The straight sides are not drawn explicitly: cairo_arc adds a line from the current point to
  // the start of its arc.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A unit circle is stretched into the ellipse. The path outlives the restore, so a later stroke
  // has an even line width. Neither radius may be 0, since cairo rejects such a matrix and the
  // context stays in error.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points,
              double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Starts at the top, as y grows downwards, and alternates tips and notches. Five points give
    // steps of 36 degrees: tip at -90, notch at -54, tip at -18.
    const double a = turn - M_PI / 2 + i * M_PI / points;
    const double r = (i & 1) ? rIn : rOut;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void ShadeFill(cairo_t* cr, Rgb base, double x, double y, double w, double h, double outline,
               double alpha) {
  const double r = std::max(w, h);
  // The gradient depends on the box passed in, not on the path, so a loose box shifts the light
  // but not the shape. Its inner circle sits at 30 % and 25 % of the box, which puts the bright
  // spot at the upper left.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(x + w * 0.3, y + h * 0.25, r * 0.05, x + w * 0.4, y + h * 0.4,
                                  r * 0.85);
  const Rgb hi = Lighter(base, 0.28), lo = Darker(base, 0.32);
  cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.55, base.r, base.g, base.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, alpha);
  cairo_set_source(cr, p);
  // The path is preserved so that the outline can follow the same edge; cairo_new_path at the end
  // then clears it for the next shape.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  if (outline > 0) {
    Source(cr, kOutline, 0.9 * alpha);
    cairo_set_line_width(cr, outline);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

void DropShadow(cairo_t* cr, double dx, double dy, double alpha) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_translate(cr, dx, dy);
  // The copied path is in user coordinates, so appending it under the shifted matrix moves it by
  // (dx, dy). It is appended again after the restore to give the caller its path back.
  cairo_append_path(cr, path);
  cairo_set_source_rgba(cr, 0, 0, 0, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  // Call this with no current path: cairo_arc would join an existing one to the ellipse and fill
  // both.
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  // Falls off faster than a straight ramp: with alpha 0.8, the glow is down to 0.36 at 45 % of the
  // radius.
  cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void WoodPlate(cairo_t* cr, double x, double y, double w, double h, double radius,
               unsigned seed) {
  draw::WoodPlate(cr, x, y, w, h, radius, seed, true);
  cairo_new_path(cr);
}

void Parchment(cairo_t* cr, double x, double y, double w, double h, double radius) {
  RoundRect(cr, x, y, w, h, radius);
  DropShadow(cr);
  cairo_pattern_t* p =
      cairo_pattern_create_radial(x + w / 2, y + h / 2, 0, x + w / 2, y + h / 2, std::max(w, h) * 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.99, 0.95, 0.84);
  cairo_pattern_add_color_stop_rgb(p, 0.7, 0.96, 0.89, 0.72);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.82, 0.68, 0.46);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Source(cr, kOutline, 0.85);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Rope(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  draw::Rope(cr, x0, y0, x1, y1, width);
  cairo_new_path(cr);
}

namespace {
draw::Rgba Kit(Rgb c, double a = 1) { return {c.r, c.g, c.b, a}; }
draw::Font KitFont(Font f) { return f == Font::Title ? draw::Font::Title : draw::Font::Label; }
}  // namespace

double TextWidth(const std::string& text, const TextStyle& style) {
  // Takes the advance, whereas TextInBox fits by the measured box width, so the two can differ
  // slightly.
  return draw::MeasureText(KitFont(style.font), style.size, text).advance;
}

double TextInBox(cairo_t* cr, const std::string& text, const TextStyle& style, double x,
                 double y, double w, double h, Align align) {
  const draw::Font font = KitFont(style.font);
  double size = style.size;
  draw::TextBox box = draw::MeasureText(font, size, text);
  // Shrinks by 5 % a round, as in 20, 19, 18.05, and lets the height exceed the box by 15 %. The
  // outline keeps its width. Shrinking stops once the size is 5 or less, so a very long text can
  // still overflow.
  while ((box.width + style.outlineWidth * 2 > w || box.height > h * 1.15) && size > 5) {
    size *= 0.95;
    box = draw::MeasureText(font, size, text);
  }
  draw::TextStyle kit;
  kit.fill = Kit(style.fill);
  kit.outline = Kit(style.outline, style.outlineWidth > 0 ? 0.95 : 0);
  kit.outlineWidth = style.outlineWidth;
  kit.shadowAlpha = style.shadow ? 0.35 : 0;
  // Subtracting box.left puts the visible edge of the text, not the pen, at the box side. Left and
  // right alignment also leave room for the outline; centring needs no such term, as the outline
  // is the same on both sides.
  double penX = x - box.left + style.outlineWidth;
  if (align == Align::Centre) penX = x + (w - box.width) / 2 - box.left;
  if (align == Align::Right) penX = x + w - box.width - box.left - style.outlineWidth;
  // Centres the measured height and then steps from its top to the baseline: with y = 16, h = 40,
  // a height of 14 and a top of -14, the baseline is 16 + 13 + 14 = 43.
  const double baseline = y + (h - box.height) / 2 - box.top;
  draw::DrawText(cr, font, size, text, penX, baseline, kit);
  return size;
}

}  // namespace assetgen::b
