// Objects of the B pictures: stones in their cuts, bonus symbols and badges, coins, the
// castle, tree crowns, clouds, branches and pennants.
#include <algorithm>
#include <cmath>

#include "draw/Draw.h"
#include "pictures/B_Figures.h"

namespace assetgen::b {

// Kinds outside 0 to 8 take the nearest end of the table instead of reading past it: -1 gives the
// first colour and 12 the last.
Rgb StoneColour(int kind) {
  static const unsigned colours[9] = {0x2f6fe0, 0xe5392f, 0x3dbb45, 0xf7cf2a, 0xf68a1e,
                                      0xefeee8, 0x38c9dd, 0x9a4ee0, 0x2b2b33};
  return Hex(colours[std::clamp(kind, 0, 8)]);
}

// The same clamp as in StoneColour keeps the index in range, so a wrong kind picks an end stone in
// both.
void Stone(cairo_t* cr, double cx, double cy, double r, int kind) {
  draw::DrawStone(cr, draw::StoneAt(std::clamp(kind, 0, 8)), cx, cy, r, true, r < 16 ? 1.2 : 2);
  // Drops any path still on the context, so that a caller's next arc is not joined by a line to an
  // old point.
  cairo_new_path(cr);
}

namespace {
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double head) {
  const double a = std::atan2(y1 - y0, x1 - x0);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1 - head * 0.6 * std::cos(a), y1 - head * 0.6 * std::sin(a));
  cairo_stroke(cr);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x1 - head * std::cos(a - 0.5), y1 - head * std::sin(a - 0.5));
  cairo_line_to(cr, x1 - head * std::cos(a + 0.5), y1 - head * std::sin(a + 0.5));
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Here half is the distance from the centre to each tip. As y grows downwards, an angle of pi/4
// runs from the upper left to the lower right.
void DoubleArrow(cairo_t* cr, double cx, double cy, double half, double angle, double head) {
  const double dx = half * std::cos(angle), dy = half * std::sin(angle);
  Arrow(cr, cx, cy, cx + dx, cy + dy, head);
  Arrow(cr, cx, cy, cx - dx, cy - dy, head);
}

// Only adds the outline to the path; the caller fills or strokes it, as BonusEmblem does both. The
// bolt is s high, centred on cy, and 0.6 s wide.
void BoltPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx + 0.15 * s, cy - 0.5 * s);
  cairo_line_to(cr, cx - 0.3 * s, cy + 0.06 * s);
  cairo_line_to(cr, cx - 0.02 * s, cy + 0.06 * s);
  cairo_line_to(cr, cx - 0.15 * s, cy + 0.5 * s);
  cairo_line_to(cr, cx + 0.3 * s, cy - 0.1 * s);
  cairo_line_to(cr, cx + 0.02 * s, cy - 0.1 * s);
  cairo_close_path(cr);
}

// Two mirrored curves run from the lower tip to the notch, 0.22 s above the centre, and back. Like
// BoltPath, it leaves painting to the caller.
void HeartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + 0.42 * s);
  cairo_curve_to(cr, cx - 0.75 * s, cy - 0.05 * s, cx - 0.4 * s, cy - 0.6 * s, cx, cy - 0.22 * s);
  cairo_curve_to(cr, cx + 0.4 * s, cy - 0.6 * s, cx + 0.75 * s, cy - 0.05 * s, cx, cy + 0.42 * s);
  cairo_close_path(cr);
}

// Six arms 60 degrees apart, the first pointing up, reach s / 2. The twigs start at 0.3 s and end
// about 0.41 s along the arm, so the arm's tip stays free.
void Snowflake(cairo_t* cr, double cx, double cy, double s) {
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 - M_PI / 2, c = std::cos(a), sn = std::sin(a);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + c * s * 0.5, cy + sn * s * 0.5);
    const double bx = cx + c * s * 0.3, by = cy + sn * s * 0.3;
    for (double side : {-0.7, 0.7}) {
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + std::cos(a + side) * s * 0.15, by + std::sin(a + side) * s * 0.15);
    }
  }
  // The arms and twigs gather in one path and are stroked together, so crossings at the centre are
  // painted once even with a translucent source.
  cairo_stroke(cr);
}
}  // namespace

// The symbol fits a square of about s by s around the centre. Each case consumes its own path,
// because save and restore bring back the source and line width but not the path. An unknown bonus
// draws nothing.
void BonusSymbol(cairo_t* cr, double cx, double cy, double s, int bonus, Rgb colour) {
  cairo_save(cr);
  Source(cr, colour);
  cairo_set_line_width(cr, s * 0.12);
  const double head = s * 0.3, half = s * 0.46;
  switch (bonus) {
    case 1: DoubleArrow(cr, cx, cy, half, M_PI / 2, head); break;
    case 2: DoubleArrow(cr, cx, cy, half, 0, head); break;
    case 3:
      DoubleArrow(cr, cx, cy, half, 0, head);
      DoubleArrow(cr, cx, cy, half, M_PI / 2, head);
      break;
    case 4:
      DoubleArrow(cr, cx, cy, half, M_PI / 4, head);
      DoubleArrow(cr, cx, cy, half, -M_PI / 4, head);
      break;
    case 5: BoltPath(cr, cx, cy, s); cairo_fill(cr); break;
    case 6:
      // The bolt shrinks to 0.7 s to leave room for the dots, which reach 0.42 + 0.07 = 0.49 s
      // from the centre. BonusEmblem paints its own bolt for this value and does not come through
      // here.
      BoltPath(cr, cx, cy, s * 0.7);
      cairo_fill(cr);
      for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        cairo_arc(cr, cx + std::cos(a) * s * 0.42, cy + std::sin(a) * s * 0.42, s * 0.07, 0,
                  2 * M_PI);
        // Filling inside the loop clears the path; otherwise the next arc would be joined to the
        // previous dot by a line.
        cairo_fill(cr);
      }
      break;
    case 7:
      // The bar, 0.2 s wide against the 0.12 s shaft, thickens the middle of the arrow. Case 8 is
      // the same figure turned sideways.
      cairo_rectangle(cr, cx - s * 0.1, cy - s * 0.28, s * 0.2, s * 0.56);
      cairo_fill(cr);
      DoubleArrow(cr, cx, cy, half, M_PI / 2, head * 1.2);
      break;
    case 8:
      cairo_rectangle(cr, cx - s * 0.28, cy - s * 0.1, s * 0.56, s * 0.2);
      cairo_fill(cr);
      DoubleArrow(cr, cx, cy, half, 0, head * 1.2);
      break;
    case 9:
      // The corner dots of the grid reach 0.2 * sqrt(2) + 0.075, about 0.36 s, which equals the
      // smaller star radius. Larger or wider-spaced dots would run into the outline.
      StarPath(cr, cx, cy, s * 0.5, s * 0.36, 12);
      cairo_set_line_width(cr, s * 0.05);
      cairo_stroke(cr);
      for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
          cairo_arc(cr, cx + i * s * 0.2, cy + j * s * 0.2, s * 0.075, 0, 2 * M_PI);
          cairo_fill(cr);
        }
      break;
    case 10: HeartPath(cr, cx, cy, s); cairo_fill(cr); break;
    case 11:
      cairo_arc(cr, cx, cy, s * 0.45, 0, 2 * M_PI);
      cairo_set_line_width(cr, s * 0.08);
      cairo_stroke(cr);
      StarPath(cr, cx, cy, s * 0.3, s * 0.13, 5);
      cairo_fill(cr);
      break;
    case 12: Snowflake(cr, cx, cy, s); break;
    default: break;
  }
  cairo_restore(cr);
}

// Values 1 to 4 get a bomb and return early; all others get a disc. A value BonusSymbol does not
// know leaves a plain dark disc.
void BonusEmblem(cairo_t* cr, double cx, double cy, double r, int bonus) {
  const Rgb white{1, 1, 1};
  if (bonus >= 1 && bonus <= 4) {
    // A round red bomb with a lit fuse at the top right.
    cairo_move_to(cr, cx + r * 0.45, cy - r * 0.7);
    cairo_curve_to(cr, cx + r * 0.6, cy - r * 1.0, cx + r * 0.85, cy - r * 0.9, cx + r * 0.8,
                   cy - r * 1.05);
    Source(cr, kOutline);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    StarPath(cr, cx + r * 0.8, cy - r * 1.0, r * 0.2, r * 0.08, 6);
    Source(cr, Hex(0xffd23a));
    cairo_fill(cr);
    // The body is smaller than r and sits 0.08 r low, so it spans -0.78 r to 0.94 r and leaves
    // room above for the fuse. The symbol is shifted by the same amount to stay centred on it.
    cairo_arc(cr, cx, cy + r * 0.08, r * 0.86, 0, 2 * M_PI);
    DropShadow(cr, 2, 2, 0.3);
    ShadeFill(cr, Hex(0xe5392f), cx - r, cy - r * 0.8, 2 * r, 2 * r, 2);
    BonusSymbol(cr, cx, cy + r * 0.08, r * 1.05, bonus, white);
    Highlight(cr, cx - r * 0.35, cy - r * 0.35, r * 0.3, r * 0.18, 0.6);
    return;
  }
  // Values without a line below, such as 7 to 9, keep this pair. Value 6 changes only the disc,
  // since its bolt does not use the mark colour.
  Rgb disc = Hex(0x3a2a3e), mark = Hex(0xffc93a);
  if (bonus == 5) disc = Hex(0x2f6fe0), mark = Hex(0xf7e02a);
  if (bonus == 6) disc = Hex(0x9a4ee0);
  if (bonus == 10) disc = Hex(0xf3d6d6), mark = Hex(0xe5392f);
  if (bonus == 11) disc = Hex(0x6a4028), mark = Hex(0xf7cf2a);
  if (bonus == 12) disc = Hex(0x7fd6ef), mark = white;
  cairo_arc(cr, cx, cy, r * 0.92, 0, 2 * M_PI);
  DropShadow(cr, 2, 2, 0.3);
  ShadeFill(cr, disc, cx - r, cy - r, 2 * r, 2 * r, 2);
  if (bonus == 6) {
    // A rainbow bolt: the bolt shape filled with a colour ramp.
    cairo_save(cr);
    BoltPath(cr, cx, cy, r * 1.3);
    // The bolt reaches 0.65 r above and below the centre, slightly past the ramp; cairo extends
    // the end colours there.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx, cy - r * 0.6, cx, cy + r * 0.6);
    const unsigned colours[5] = {0xe5392f, 0xf7cf2a, 0x3dbb45, 0x38c9dd, 0xffffff};
    for (int i = 0; i < 5; ++i) {
      const Rgb c = Hex(colours[i]);
      cairo_pattern_add_color_stop_rgb(p, i / 4.0, c.r, c.g, c.b);
    }
    cairo_set_source(cr, p);
    // Keeps the path for the outline stroke below. The pattern can be released straight after, as
    // the context holds its own reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Source(cr, kOutline, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
  } else {
    BonusSymbol(cr, cx, cy, r * 1.25, bonus, mark);
  }
  Highlight(cr, cx - r * 0.35, cy - r * 0.45, r * 0.32, r * 0.18, 0.55);
}

void Coin(cairo_t* cr, double cx, double cy, double r, bool star) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  DropShadow(cr, r * 0.1, r * 0.1, 0.3);
  ShadeFill(cr, Hex(0xf2b926), cx - r, cy - r, 2 * r, 2 * r, r < 14 ? 1.2 : 2);
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
  Source(cr, Hex(0xc98a12), 0.9);
  // The floor keeps the ring visible on small coins: at r = 8 a tenth would be only 0.8.
  cairo_set_line_width(cr, std::max(1.0, r * 0.1));
  cairo_stroke(cr);
  if (star) {
    StarPath(cr, cx, cy, r * 0.48, r * 0.2, 5);
    Source(cr, Hex(0xfff0a8));
    cairo_fill_preserve(cr);
    Source(cr, Hex(0xc98a12));
    cairo_set_line_width(cr, std::max(0.8, r * 0.06));
    cairo_stroke(cr);
  }
  Highlight(cr, cx - r * 0.35, cy - r * 0.4, r * 0.35, r * 0.2, 0.8);
}

namespace {
// The point (x, y) is the wall's top left corner; the roof and flagpole rise roofH + 14 above it.
// The pole and flag have fixed sizes, whatever the tower's width.
void Tower(cairo_t* cr, double x, double y, double w, double h, double roofH) {
  cairo_rectangle(cr, x, y, w, h);
  ShadeFill(cr, Hex(0xeadcc4), x, y, w, h, 2);
  // Battlement-free tower with a window and a pointed blue roof with a flag.
  RoundRect(cr, x + w * 0.35, y + h * 0.2, w * 0.3, h * 0.22, w * 0.15);
  Source(cr, Hex(0x3b2a4a));
  cairo_fill(cr);
  // The eaves overhang the wall by 0.15 w on each side and sit one unit below its top, so no gap
  // shows between them.
  cairo_move_to(cr, x - w * 0.15, y + 1);
  cairo_line_to(cr, x + w / 2, y - roofH);
  cairo_line_to(cr, x + w * 1.15, y + 1);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0x3a6fd0), x - w * 0.15, y - roofH, w * 1.3, roofH, 2);
  cairo_move_to(cr, x + w / 2, y - roofH);
  cairo_line_to(cr, x + w / 2, y - roofH - 14);
  Source(cr, kOutline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, x + w / 2, y - roofH - 14);
  cairo_line_to(cr, x + w / 2 + 11, y - roofH - 10);
  cairo_line_to(cr, x + w / 2, y - roofH - 6);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0xe5392f), x + w / 2, y - roofH - 14, 11, 8, 1);
}
}  // namespace

// The coordinates below are in the castle's own units, with the ground at 120. The middle tower's
// flag reaches 34 - 36 - 14 = -16, so the picture extends 16 * s above y.
void Castle(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  Tower(cr, 14, 60, 26, 60, 32);
  Tower(cr, 100, 60, 26, 60, 32);
  // Keep with a gate between the towers.
  cairo_rectangle(cr, 36, 76, 68, 44);
  ShadeFill(cr, Hex(0xe3d2b6), 36, 76, 68, 44, 2);
  for (int i = 0; i < 5; ++i) {
    cairo_rectangle(cr, 38 + i * 14, 70, 8, 7);
    ShadeFill(cr, Hex(0xe3d2b6), 38 + i * 14, 70, 8, 7, 1.5);
  }
  cairo_move_to(cr, 60, 120);
  // Cairo raises the end angle until it passes the start, so this goes from pi to 2 pi, over the
  // top of the gate.
  cairo_arc(cr, 70, 104, 10, M_PI, 0);
  cairo_line_to(cr, 80, 120);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0x7a4a28), 60, 94, 20, 26, 1.5);
  // Drawn last, its foot at 34 + 42 = 76 meets the top of the keep and covers most of the middle
  // battlement.
  Tower(cr, 56, 34, 28, 42, 36);
  cairo_restore(cr);
}

void Crown(cairo_t* cr, double cx, double cy, double r, Rgb colour, unsigned seed) {
  Rand rnd(seed);
  for (int i = 0; i < 9; ++i) {
    // The seed fixes the crown's shape, so adding or reordering random draws changes existing
    // trees. The steps are about 0.70 radians and the jitter at most 0.2 each way, so neighbouring
    // clumps keep their order.
    const double a = i * 2 * M_PI / 9 + rnd.Range(-0.2, 0.2);
    const double d = r * rnd.Range(0.45, 0.6), rr = r * rnd.Range(0.42, 0.55);
    const double x = cx + d * std::cos(a), y = cy + d * std::sin(a) * 0.8;
    cairo_arc(cr, x, y, rr, 0, 2 * M_PI);
    ShadeFill(cr, Mix(colour, Darker(colour, 0.3), rnd.Next() * 0.5), x - rr, y - rr, 2 * rr,
              2 * rr, 2);
  }
  // Covers the inner parts of the clumps, whose centres lie around it, and so closes the middle of
  // the crown.
  cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
  ShadeFill(cr, Lighter(colour, 0.08), cx - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.2, 0);
  Highlight(cr, cx - r * 0.3, cy - r * 0.4, r * 0.3, r * 0.18, 0.3);
}

// All parts are measured in tenths of w. The gradient's ends, -3.2 u and 2.4 u, are the top of the
// middle circle and the bottom of the base.
void Cloud(cairo_t* cr, double cx, double cy, double w, double alpha) {
  const double u = w / 10;
  cairo_new_path(cr);
  cairo_arc(cr, cx - 2.8 * u, cy + 0.6 * u, 1.8 * u, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx - 0.6 * u, cy - 0.6 * u, 2.6 * u, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx + 2.2 * u, cy + 0.1 * u, 2.1 * u, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  RoundRect(cr, cx - 4.6 * u, cy + 0.2 * u, 9.2 * u, 2.2 * u, 1.1 * u);
  // With the even-odd rule, overlaps would become holes. Filling all parts at once also keeps
  // alpha uniform where they overlap.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx, cy - 3.2 * u, cx, cy + 2.4 * u);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.86, 0.9, 0.97, alpha);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The branch tapers from width at the first end to a point at the second, which must differ
// because len is a divisor. It bows sideways by 6 percent of its length: from (0, 0) to (100, 0)
// the control point lies at y = 6, and swapping the ends bows it the other way.
void Branch(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  const double mx = (x0 + x1) / 2 + nx * len * 0.06, my = (y0 + y1) / 2 + ny * len * 0.06;
  cairo_move_to(cr, x0 + nx * width / 2, y0 + ny * width / 2);
  cairo_curve_to(cr, mx + nx * width / 3, my + ny * width / 3, x1 + nx * 2, y1 + ny * 2, x1, y1);
  cairo_curve_to(cr, x1 - nx * 2, y1 - ny * 2, mx - nx * width / 3, my - ny * width / 3,
                 x0 - nx * width / 2, y0 - ny * width / 2);
  cairo_close_path(cr);
  // The extra unit keeps the box from having zero width when the branch is vertical.
  ShadeFill(cr, Hex(0x7a4e2c), std::min(x0, x1), std::min(y0, y1) - width, std::fabs(dx) + 1,
            std::fabs(dy) + 2 * width, 2);
}

// The foot of the pole is at (x, y). Line widths and wave are in the scaled units, so they grow
// with s; wave moves only the curves' control points, leaving the corners and the tip in place.
void Pennant(cairo_t* cr, double x, double y, double s, double wave) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, -36);
  Source(cr, kOutline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 1, -36);
  cairo_curve_to(cr, 8, -36 + wave, 16, -33 - wave, 24, -30);
  cairo_curve_to(cr, 16, -27 + wave, 8, -24 - wave, 1, -22);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0xe5392f), 0, -36, 24, 14, 1.5);
  cairo_arc(cr, 0, -37, 2, 0, 2 * M_PI);
  Source(cr, Hex(0xf7cf2a));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::b
