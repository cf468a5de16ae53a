// Path builders and shading helpers.
#include "draw/Shapes.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace assetgen::draw {

// Builds closed outlines on a cairo context and shades whichever outline is current. The shape
// functions append to the path without clearing it, so shapes can be combined and a caller who
// wants a fresh one clears the path first. The fills and Outline work on that shared path and keep
// it, so they can be layered, each over the last. Highlight ends such a chain because it replaces
// the path with its own, while Vignette ignores the path and paints the clip.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The clamp keeps opposite corner arcs from overlapping: w 10, h 6 and radius 8 give r = 3, and
  // a negative radius gives square corners.
  const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The finished path keeps its shape after the scale is restored, so a later stroke has an even
  // width instead of being stretched. Both radii must be non-zero, since cairo rejects a scale of
  // zero.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Polygon(cairo_t* cr, double cx, double cy, double r, int n, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) {
    const double a = turn + 2 * M_PI * i / n;
    // Sine for x and minus cosine for y put angle 0 straight up and turn clockwise: n = 4 with
    // turn 0 starts at (cx, cy - r) and goes on to (cx + r, cy).
    cairo_line_to(cr, cx + r * std::sin(a), cy - r * std::cos(a));
  }
  cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double r, double ri, int n) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * n; ++i) {
    const double a = M_PI * i / n;
    const double rr = (i % 2) ? ri : r;
    cairo_line_to(cr, cx + rr * std::sin(a), cy - rr * std::cos(a));
  }
  cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.95);
  cairo_curve_to(cr, cx - s * 1.25, cy + s * 0.05, cx - s * 0.95, cy - s * 1.05, cx,
                 cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.95, cy - s * 1.05, cx + s * 1.25, cy + s * 0.05, cx,
                 cy + s * 0.95);
  cairo_close_path(cr);
}

void Leaf(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double len = std::hypot(dx, dy);
  // Without a length there is no direction to divide by, so the path is left as it was.
  if (len <= 0) return;
  // This is the normal, half the width long. At width 10 the control points lie 6.5 and 5.5 to the
  // side, which bows each edge out by about 4.5 at its middle.
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + dx * 0.25 + nx * 1.3, y0 + dy * 0.25 + ny * 1.3,
                 x0 + dx * 0.7 + nx * 1.1, y0 + dy * 0.7 + ny * 1.1, x1, y1);
  cairo_curve_to(cr, x0 + dx * 0.7 - nx * 1.1, y0 + dy * 0.7 - ny * 1.1,
                 x0 + dx * 0.25 - nx * 1.3, y0 + dy * 0.25 - ny * 1.3, x0, y0);
  cairo_close_path(cr);
}

void Bolt(cairo_t* cr, double cx, double cy, double size) {
  static const double kPts[][2] = {{0.12, -0.5}, {-0.3, 0.08}, {-0.02, 0.08}, {-0.14, 0.5},
                                   {0.3, -0.1},  {0.02, -0.1}, {0.16, -0.5}};
  cairo_new_sub_path(cr);
  for (const auto& p : kPts) cairo_line_to(cr, cx + p[0] * size, cy + p[1] * size);
  cairo_close_path(cr);
}

void DoubleArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double len = std::hypot(dx, dy);
  if (len <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(dy, dx));
  // Capping the heads at a third of the length keeps a shaft between them: length 30 and width 10
  // give heads of 10, not 15.
  const double hw = width / 2, head = width * 1.25, headLen = std::min(len / 3, width * 1.5);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, headLen, -head);
  cairo_line_to(cr, headLen, -hw);
  cairo_line_to(cr, len - headLen, -hw);
  cairo_line_to(cr, len - headLen, -head);
  cairo_line_to(cr, len, 0);
  cairo_line_to(cr, len - headLen, head);
  cairo_line_to(cr, len - headLen, hw);
  cairo_line_to(cr, headLen, hw);
  cairo_line_to(cr, headLen, head);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void SoftFill(cairo_t* cr, const Rgba& base, double x, double y, double w, double h,
              double amount) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.6, y + h);
  const Rgba a = Lighter(base, amount), b = Darker(base, amount);
  cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, p);
  // Preserving the path lets Outline follow on the same shape. The context holds its own reference
  // to the pattern, so ours can be dropped right after.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void RoundFill(cairo_t* cr, const Rgba& base, double cx, double cy, double r) {
  // The small start circle is shifted up and left but stays inside the end circle. That one
  // reaches 1.15 r, so the rim of a round shape stops short of the darkest colour.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.15);
  const Rgba a = Lighter(base, 0.35), b = Darker(base, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(p, 0.5, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void VerticalFill(cairo_t* cr, const Rgba& top, const Rgba& bottom, double y0, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void Outline(cairo_t* cr, double width) {
  SetColor(cr, kOutline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The stroke is centred on the path, so a width of 2 covers 1 px inside the shape and 1 px
  // outside.
  cairo_stroke_preserve(cr);
}

void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  // The pattern takes the transform in force at this call, so it must be set after the scale for
  // the unit gradient to become an ellipse.
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void Vignette(cairo_t* cr, double w, double h, double strength) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, w / 2, h / 2);
  // In these units the edge middles lie at 1 and the corners at 1.41, so they get about 0.5 and
  // 0.96 of `strength`. The canvas is taken to start at (0, 0).
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0.55, 0, 0, 1.45);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.04, 0.02, strength);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

}  // namespace assetgen::draw
