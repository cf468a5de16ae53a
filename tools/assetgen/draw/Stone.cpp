// Stone cuts and gem shading.
#include "draw/Stone.h"

#include <cairo.h>

#include <cmath>

#include "draw/Canvas.h"
#include "draw/Shapes.h"

namespace assetgen::draw {

namespace {
// Turns a stone colour into a cut outline and paints it as a gem in layers, from back to front.
// StonePath picks the outline, and DrawStone lays shadow, shaded body, inner rim, outline, surface
// detail and highlights over it. The body, sheen, rim and outline share one current path, so those
// steps must preserve it; the facets, cracks and highlights start paths of their own. Sizes scale
// with r, with lower limits on the finer line widths.
void Drop(cairo_t* cr, double cx, double cy, double r) {
  // Point at the top, round belly below.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.35, cy - r * 0.55, cx + r * 0.92, cy - r * 0.1, cx + r * 0.9,
                 cy + r * 0.3);
  // The belly is widest at 0.9 r, a little below the centre, and the left half mirrors the right.
  cairo_curve_to(cr, cx + r * 0.88, cy + r * 0.78, cx + r * 0.45, cy + r, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.45, cy + r, cx - r * 0.88, cy + r * 0.78, cx - r * 0.9,
                 cy + r * 0.3);
  cairo_curve_to(cr, cx - r * 0.92, cy - r * 0.1, cx - r * 0.35, cy - r * 0.55, cx, cy - r);
  cairo_close_path(cr);
}

void Rock(cairo_t* cr, double cx, double cy, double r) {
  // A lumpy outline from a fixed seed: every black stone is the same rock.
  Rng rng(77);
  const int n = 11;
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) {
    // The jitter is at most 0.2 of a step either way, so neighbouring corners stay at least 0.6 of
    // a step apart and the outline cannot cross itself. The generator is made anew on each call
    // because DrawStone builds the path separately for shadow and body, and the two must match.
    const double a = 2 * M_PI * (i + rng.Uniform(-0.2, 0.2)) / n;
    const double rr = r * rng.Uniform(0.82, 0.98);
    cairo_line_to(cr, cx + rr * std::sin(a), cy - rr * std::cos(a) * 0.95);
  }
  cairo_close_path(cr);
}

// A stone added here also needs its corner count and starting angle in Facets, which otherwise
// assumes eight corners starting straight up.
bool Faceted(Stone s) {
  return s == Stone::Orange || s == Stone::BlueLight || s == Stone::Violet || s == Stone::Green;
}

void Facets(cairo_t* cr, Stone s, double cx, double cy, double r) {
  // A smaller "table" of the same cut, joined to the corners by faint lines.
  cairo_new_path(cr);
  const double k = 0.52;
  // The table sits slightly up and left of the centre, towards the light.
  StonePath(cr, s, cx - r * 0.06, cy - r * 0.08, r * k);
  cairo_set_line_width(cr, std::max(0.8, r * 0.05));
  SetColor(cr, {1, 1, 1, 0.35});
  cairo_stroke(cr);
  const int corners = s == Stone::Orange ? 6 : (s == Stone::BlueLight ? 4 : 8);
  for (int i = 0; i < corners; ++i) {
    const double a = (s == Stone::Violet ? M_PI / 8 : 0) + (s == Stone::Green ? M_PI / 4 : 0) +
                     2 * M_PI * i / corners;
    const double ro = s == Stone::Green ? r * 0.95 : r * 0.96;
    // Each line runs from the table to just inside the edge. For the diamond at r = 20 the first
    // goes from (cx - 1.2, cy - 12) to (cx, cy - 19.2), short of the corner at cy - 20.
    cairo_move_to(cr, cx - r * 0.06 + r * k * std::sin(a), cy - r * 0.08 - r * k * std::cos(a));
    cairo_line_to(cr, cx + ro * std::sin(a), cy - ro * std::cos(a));
  }
  SetColor(cr, {1, 1, 1, 0.18});
  cairo_stroke(cr);
}

void PearlSheen(cairo_t* cr, double cx, double cy, double r) {
  // Pink on the lower right and blue on the upper left, over the pearl's white.
  struct {
    // Here cr, cg and cb are colour parts; this cr is not the drawing context.
    double x, y, cr, cg, cb;
  } const kTints[] = {{0.45, 0.45, 1.0, 0.62, 0.78}, {-0.45, -0.2, 0.55, 0.75, 1.0}};
  for (const auto& t : kTints) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx + t.x * r, cy + t.y * r, 0, cx + t.x * r, cy + t.y * r,
                                    r * 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0, t.cr, t.cg, t.cb, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, t.cr, t.cg, t.cb, 0);
    cairo_set_source(cr, p);
    // The stone's outline must still be the current path: it bounds the tint and is kept for the
    // rim.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
  }
}

void Cracks(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.5, cy - r * 0.35);
  cairo_line_to(cr, cx - r * 0.1, cy - r * 0.05);
  cairo_line_to(cr, cx + r * 0.05, cy + r * 0.45);
  // Going back to the bend of the first crack makes the next line a branch of it.
  cairo_move_to(cr, cx - r * 0.1, cy - r * 0.05);
  cairo_line_to(cr, cx + r * 0.45, cy - r * 0.2);
  cairo_move_to(cr, cx + r * 0.2, cy + r * 0.2);
  cairo_line_to(cr, cx + r * 0.55, cy + r * 0.4);
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  SetColor(cr, Hex("#9a9aa8", 0.8));
  cairo_stroke(cr);
}
}  // namespace

void StonePath(cairo_t* cr, Stone s, double cx, double cy, double r) {
  switch (s) {
    case Stone::Blue: Ellipse(cr, cx, cy, r * 0.95, r * 0.95); break;
    case Stone::Red: Ellipse(cr, cx, cy, r * 0.78, r * 0.98); break;
    // The half side is 0.82 r, so a sharp corner would lie 1.16 r from the centre; rounding by 0.4
    // r brings it back to about 0.99 r.
    case Stone::Green: RoundedRect(cr, cx - r * 0.82, cy - r * 0.82, r * 1.64, r * 1.64, r * 0.4);
      break;
    case Stone::Yellow: Drop(cr, cx, cy, r); break;
    case Stone::Orange: Polygon(cr, cx, cy, r * 0.98, 6, M_PI / 6); break;
    case Stone::White: Heart(cr, cx, cy + r * 0.08, r * 2.05); break;
    case Stone::BlueLight: Polygon(cr, cx, cy, r, 4, 0); break;
    // The turn of half a step gives a flat top. Facets repeats this angle to meet the corners, so
    // change both together.
    case Stone::Violet: Polygon(cr, cx, cy, r * 0.97, 8, M_PI / 8); break;
    case Stone::Black: Rock(cr, cx, cy, r); break;
  }
}

void DrawStone(cairo_t* cr, Stone s, double cx, double cy, double r, bool shadow,
               double outlineWidth) {
  auto path = [&](cairo_t* c) { StonePath(c, s, cx, cy, r); };
  if (shadow) DropShadow(cr, path, 0.3, r > 16 ? 2.5 : 1.5, r > 16 ? 2 : 1);
  const Rgba base = StoneColor(s);
  cairo_new_path(cr);
  path(cr);
  RoundFill(cr, base, cx, cy, r);
  if (s == Stone::White) PearlSheen(cr, cx, cy, r);
  // A rim of darker colour inside the edge gives the gem its depth.
  cairo_save(cr);
  // The clip cuts off the outer half of the stroke: at r = 20 the line is 3.6 wide and 1.8 shows.
  // Restoring lifts the clip but leaves the path, which Outline needs.
  cairo_clip_preserve(cr);
  SetColor(cr, WithAlpha(Darker(base, 0.45), 0.5));
  cairo_set_line_width(cr, std::max(1.5, r * 0.18));
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  Outline(cr, outlineWidth);
  cairo_new_path(cr);
  if (Faceted(s)) Facets(cr, s, cx, cy, r);
  if (s == Stone::Black) Cracks(cr, cx, cy, r);
  // The one soft highlight, upper left; the pearl and rock get a gentler one.
  const double a = s == Stone::Black ? 0.4 : (s == Stone::White ? 0.85 : 0.75);
  Highlight(cr, cx - r * 0.32, cy - r * 0.38, r * 0.38, r * 0.24, a);
  // A smaller, brighter core inside the glow. The cap matters for the pearl, where 0.85 + 0.2
  // would exceed full opacity.
  Highlight(cr, cx - r * 0.36, cy - r * 0.42, r * 0.12, r * 0.08, std::min(1.0, a + 0.2));
}

}  // namespace assetgen::draw
