// Wooden plates, grooves, ropes and hooks.
#include "draw/Wood.h"

#include <cairo.h>

#include <cmath>

#include "draw/Canvas.h"
#include "draw/Shapes.h"

namespace assetgen::draw {

// The caller must have the shape as its current path; an empty path would clip everything away.
// The same seed and size give the same grain, as long as the random draws keep their order.
void WoodGrain(cairo_t* cr, double x, double y, double w, double h, uint32_t seed,
               bool vertical) {
  Rng rng(seed);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // The path is copied because drawing the lines destroys it, and cairo_save does not cover the
  // path.
  cairo_path_t* keep = cairo_copy_path(cr);
  cairo_new_path(cr);
  const double along = vertical ? h : w, across = vertical ? w : h;
  // An across of 70 gives 12 lines. Each base is jittered inside its own strip of about 5.8 px, so
  // bases never swap places.
  const int lines = static_cast<int>(across / 7) + 2;
  for (int i = 0; i < lines; ++i) {
    const double base = across * (i + rng.Uniform(0.1, 0.9)) / lines;
    const double amp = rng.Uniform(0.8, 2.6), freq = rng.Uniform(0.004, 0.012);
    const double ph = rng.Uniform(0, 6.28);
    // Runs 4 px past both ends so that the line caps fall outside the board. On the emptied path
    // the first cairo_line_to acts as a move.
    for (double t = -4; t <= along + 4; t += 4) {
      const double o = base + amp * std::sin(t * freq * 6.28 + ph);
      if (vertical)
        cairo_line_to(cr, x + o, y + t);
      else
        cairo_line_to(cr, x + t, y + o);
    }
    SetColor(cr, WithAlpha(kWoodGrain, rng.Uniform(0.25, 0.5)));
    cairo_set_line_width(cr, rng.Uniform(0.7, 1.6));
    cairo_stroke(cr);
  }
  // A knot or two makes the board read as wood rather than stripes.
  const int knots = along > 120 ? 2 : (along > 50 ? 1 : 0);
  for (int k = 0; k < knots; ++k) {
    const double kx = rng.Uniform(0.15, 0.85) * along, ky = rng.Uniform(0.25, 0.75) * across;
    // Position along and across the grain is mapped back to x and y here, with the two swapped for
    // vertical boards.
    const double px = vertical ? x + ky : x + kx, py = vertical ? y + kx : y + ky;
    Ellipse(cr, px, py, vertical ? 2.2 : 4.5, vertical ? 4.5 : 2.2);
    SetColor(cr, WithAlpha(kWoodGrain, 0.55));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The clip goes first, then the caller's path is put back in place of whatever the drawing left.
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, keep);
  cairo_path_destroy(keep);
}

void WoodPlate(cairo_t* cr, double x, double y, double w, double h, double radius,
               uint32_t seed, bool shadow) {
  // One lambda serves shadow, fill and outline, so the three always share the same edge.
  auto shape = [&](cairo_t* c) { RoundedRect(c, x, y, w, h, radius); };
  if (shadow) DropShadow(cr, shape, 0.3, 3, 2.5);
  cairo_new_path(cr);
  shape(cr);
  VerticalFill(cr, kWoodLight, kWoodDark, y, y + h);
  WoodGrain(cr, x, y, w, h, seed);
  // Bevel: a light band along the top and a darker lip along the bottom, inside the rim.
  cairo_save(cr);
  // This uses up the plate's path; it is built again below for the outline.
  cairo_clip(cr);
  cairo_new_path(cr);
  // Centred 2.5 px inside the edge, the 3 px stroke covers the band from 1 to 4 px within it.
  RoundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, radius - 2);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.93, 0.78, 0.75);
  // The light fades out over 10 px and the dark lip starts 8 px above the bottom: at h = 40 the
  // stops are 0.25 and 0.8. Clamping both at 0.5 keeps the stops in order on low plates.
  cairo_pattern_add_color_stop_rgba(p, std::min(0.5, 10 / h), 1, 0.93, 0.78, 0.0);
  cairo_pattern_add_color_stop_rgba(p, std::max(0.5, 1 - 8 / h), 0.3, 0.15, 0.05, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0.15, 0.05, 0.6);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // Drawn after the restore, so the clip no longer cuts off the outline's outer half.
  cairo_new_path(cr);
  shape(cr);
  Outline(cr, 2);
  cairo_new_path(cr);
}

void Groove(cairo_t* cr, double x, double y, double w, double h) {
  const double r = h / 2;
  // Lower lip: a lighter rim just below the trough.
  cairo_new_path(cr);
  // The lip sits 1 px low and the trough over it is 1 px shorter, which leaves a 2 px light strip
  // below: with y = 0 and h = 10, the lip reaches 11 and the trough 9.
  RoundedRect(cr, x, y + 1, w, h, r);
  SetColor(cr, Hex("#f2c98e", 0.7));
  cairo_fill(cr);
  RoundedRect(cr, x, y, w, h - 1, r);
  VerticalFill(cr, Hex("#2a170a"), Hex("#5a3518"), y, y + h);
  cairo_save(cr);
  cairo_clip(cr);
  // Inner shadow along the top edge: the rim stroked again, a little lower, inside the clip.
  RoundedRect(cr, x, y + 2, w, h, r);
  // Lowered by 2 px, the 4 px stroke darkens y to y + 4 at the top, while its lower edge falls
  // wholly outside the clip.
  cairo_set_line_width(cr, 4);
  SetColor(cr, Hex("#000000", 0.4));
  cairo_stroke(cr);
  cairo_restore(cr);
  RoundedRect(cr, x, y, w, h - 1, r);
  Outline(cr, 1.5);
  cairo_new_path(cr);
}

void Rope(cairo_t* cr, double x0, double y0, double x1, double y1, double thickness,
          double phase) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  // Coinciding ends give no direction to draw along, so nothing is drawn.
  if (len <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x0, y0);
  // From here x runs along the rope and y across it, so the vertical gradient shades the rope's
  // round side at whatever angle it hangs.
  cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
  const double t = thickness / 2;
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, -t, len, thickness);
  VerticalFill(cr, Lighter(kRope, 0.25), Darker(kRope, 0.35), -t, t);
  cairo_clip(cr);
  // Diagonal strand lines give the twist; spaced by the thickness so thin ropes stay tidy.
  const double step = std::max(2.5, thickness * 0.9);
  cairo_set_line_width(cr, std::max(0.8, thickness * 0.18));
  SetColor(cr, WithAlpha(Darker(kRope, 0.55), 0.75));
  // Starts well before 0 because strands slant forward by 0.8 of the thickness. std::fmod keeps
  // the sign of phase, and the extra step covers both signs without a gap at the start.
  for (double s = -thickness - step + std::fmod(phase, step); s < len + thickness; s += step) {
    cairo_move_to(cr, s, -t);
    cairo_line_to(cr, s + thickness * 0.8, t);
  }
  cairo_stroke(cr);
  // The edge lines lie on the border of the clip, which would hide their outer half.
  cairo_reset_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -t);
  cairo_line_to(cr, len, -t);
  cairo_move_to(cr, 0, t);
  cairo_line_to(cr, len, t);
  SetColor(cr, WithAlpha(kOutline, 0.7));
  cairo_set_line_width(cr, thickness < 6 ? 0.8 : 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void RopeCurve(cairo_t* cr, double x0, double y0, double cx0, double cy0, double cx1,
               double cy1, double x1, double y1, double thickness) {
  // Short straight pieces along the curve; each carries on the strand phase of the last.
  const int pieces = 48;
  double px = x0, py = y0, phase = 0;
  for (int i = 1; i <= pieces; ++i) {
    const double t = static_cast<double>(i) / pieces, u = 1 - t;
    // The cubic Bézier formula; at t = 1 just the end point's term is left, so the last piece ends
    // on (x1, y1).
    const double x = u * u * u * x0 + 3 * u * u * t * cx0 + 3 * u * t * t * cx1 + t * t * t * x1;
    const double y = u * u * u * y0 + 3 * u * u * t * cy0 + 3 * u * t * t * cy1 + t * t * t * y1;
    // Overlap the pieces a little so no seam shows.
    const double len = std::hypot(x - px, y - py);
    const double ex = len > 0 ? (x - px) / len * 0.6 : 0, ey = len > 0 ? (y - py) / len * 0.6 : 0;
    // The phase is negated because each piece counts from its own start. With a step of 9 and 12
    // px already drawn, the shift is -3, so strands fall at 6, 15 and so on, which is 18 and 27
    // along the whole rope.
    Rope(cr, px, py, x + ex, y + ey, thickness, -phase);
    // Adds the length without the 0.6 px overlap, since the next piece starts at the true curve
    // point.
    phase += len;
    px = x;
    py = y;
  }
}

void RingHook(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // The dark stroke is 1.6 px wider than the steel drawn over it, leaving 0.8 px on either side.
  // The radius is the middle of the band: r = 10 reaches about 13.6 px out.
  cairo_set_line_width(cr, std::max(1.5, r * 0.55) + 1.6);
  SetColor(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, std::max(1.5, r * 0.55));
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.96, 0.98);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.62, 0.66, 0.72);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.38, 0.4, 0.46);
  cairo_set_source(cr, p);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
}

}  // namespace assetgen::draw
