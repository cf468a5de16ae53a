// Bonus symbols and emblems.
#include "pictures/A_Symbols.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

#include "draw/Draw.h"

namespace assetgen {

using namespace draw;

// Turns a bonus index into its picture name and its drawings. SymbolShape paints a flat symbol in
// one colour; EngravedSymbol runs it through two off-screen canvases to add an inner shade, and
// BonusEmblem sets symbols on coloured discs or bombs. The index ties them together, so the order
// of the names must match the cases of both switches. A bad index throws here, while the drawing
// switches paint nothing for it, nor for 0.
const char* BonusName(int bonus) {
  static const char* const kNames[kBonusCount] = {
      "podves", "destr_vert", "destr_gorizont", "destr_+", "destr_x",     "tunder",  "tundercolor",
      "col",    "row",        "cluster",        "life",    "1000_scores", "ice"};
  if (bonus < 0 || bonus >= kBonusCount) throw std::out_of_range("bonus index");
  return kNames[bonus];
}

namespace {
void Arrows(cairo_t* cr, double cx, double cy, double s, bool vert, bool horiz, bool diag,
            double width) {
  const double h = s / 2;
  if (vert) DoubleArrow(cr, cx, cy - h, cx, cy + h, width);
  if (horiz) DoubleArrow(cr, cx - h, cy, cx + h, cy, width);
  if (diag) {
    // Diagonals reach 0.86 of h along each axis. With s 20 that is 8.6 each way, about 12.2 from
    // the centre against 10 for the straight arrows.
    const double d = h * 0.86;
    DoubleArrow(cr, cx - d, cy - d, cx + d, cy + d, width);
    DoubleArrow(cr, cx - d, cy + d, cx + d, cy - d, width);
  }
  // All arrows share one path and one fill, so a translucent colour is not doubled where they
  // cross, and the winding rule keeps the crossing solid where even-odd could cut a hole.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

void Dot(cairo_t* cr, double x, double y, double r) {
  // Without a new sub-path cairo_arc would join this circle to the previous point by a line. This
  // lets callers gather many dots and fill them at once.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

void Snowflake(cairo_t* cr, double cx, double cy, double s) {
  const double len = s * 0.48;
  for (int i = 0; i < 6; ++i) {
    const double a = M_PI / 3 * i;
    // Angle 0 points up and grows clockwise, since y runs down the page.
    const double ux = std::sin(a), uy = -std::cos(a);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + ux * len, cy + uy * len);
    for (double f : {0.55}) {
      // Two twigs leave each arm at 55% of its length, 45 degrees to either side. With s 20 the
      // arm is 9.6 long, and the twigs start 5.28 out.
      const double bx = cx + ux * len * f, by = cy + uy * len * f;
      for (double side : {-1.0, 1.0}) {
        const double b = a + side * M_PI / 4;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx + std::sin(b) * len * 0.38, by - std::cos(b) * len * 0.38);
      }
    }
  }
  // The line is a tenth of the size but at least 1.2 px, so below a size of 12 it stops getting
  // thinner.
  cairo_set_line_width(cr, std::max(1.2, s * 0.1));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}
}  // namespace

void SymbolShape(cairo_t* cr, int bonus, double cx, double cy, double s, const Rgba& color) {
  // Keeps colour, fill rule, line width and cap from leaking to the caller. The path is not part
  // of the saved state, so anything the caller left in it is dropped next.
  cairo_save(cr);
  cairo_new_path(cr);
  SetColor(cr, color);
  switch (bonus) {
    case 1:
      Arrows(cr, cx, cy, s, true, false, false, s * 0.2);
      Star(cr, cx, cy, s * 0.26, s * 0.08, 4);
      cairo_fill(cr);
      break;
    case 2: Arrows(cr, cx, cy, s, false, true, false, s * 0.2); break;
    case 3: Arrows(cr, cx, cy, s, true, true, false, s * 0.17); break;
    case 4: Arrows(cr, cx, cy, s, false, false, true, s * 0.17); break;
    case 5:
      Bolt(cr, cx, cy, s);
      cairo_fill(cr);
      break;
    case 6:
      Bolt(cr, cx, cy, s * 0.62);
      for (int i = 0; i < 6; ++i)
        Dot(cr, cx + std::sin(M_PI / 3 * i) * s * 0.42, cy - std::cos(M_PI / 3 * i) * s * 0.42,
            s * 0.075);
      cairo_fill(cr);
      break;
    // Same arrow as case 1 but at 0.36 of the size, not 0.2, and without the star.
    case 7: Arrows(cr, cx, cy, s, true, false, false, s * 0.36); break;
    case 8: Arrows(cr, cx, cy, s, false, true, false, s * 0.36); break;
    case 9:
      for (int i = 0; i < 9; ++i)
        Dot(cr, cx + (i % 3 - 1) * s * 0.24, cy + (i / 3 - 1) * s * 0.24, s * 0.085);
      cairo_fill(cr);
      for (int i = 0; i < 8; ++i) {
        // The extra eighth of pi turns the rays by 22.5 degrees, so they fall between the straight
        // and diagonal directions of the dot grid.
        const double a = M_PI / 4 * i + M_PI / 8;
        cairo_move_to(cr, cx + std::sin(a) * s * 0.38, cy - std::cos(a) * s * 0.38);
        cairo_line_to(cr, cx + std::sin(a) * s * 0.5, cy - std::cos(a) * s * 0.5);
      }
      cairo_set_line_width(cr, std::max(1.0, s * 0.08));
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      break;
    case 10:
      Heart(cr, cx, cy + s * 0.04, s);
      cairo_fill(cr);
      break;
    case 11:
      cairo_arc(cr, cx, cy, s * 0.44, 0, 2 * M_PI);
      cairo_set_line_width(cr, std::max(1.2, s * 0.1));
      cairo_stroke(cr);
      Star(cr, cx, cy + s * 0.02, s * 0.3, s * 0.13, 5);
      cairo_fill(cr);
      break;
    case 12: Snowflake(cr, cx, cy, s); break;
    default: break;
  }
  cairo_restore(cr);
}

void EngravedSymbol(cairo_t* cr, int bonus, double cx, double cy, double size) {
  // The shade is the symbol less itself moved 1 px up-left: its lower-right inner edge.
  cairo_surface_t* target = cairo_get_target(cr);
  // The target must be an image surface, because cairo reports a size of 0 for other kinds.
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  Canvas symbol(w, h), shade(w, h);
  cairo_matrix_t m;
  // Both drawings need the caller's transform, so that the symbol falls on the same pixels in the
  // off-screen canvas as it would in the target.
  cairo_get_matrix(cr, &m);
  cairo_set_matrix(symbol.Cr(), &m);
  SymbolShape(symbol.Cr(), bonus, cx, cy, size, {1, 1, 1, 1});
  cairo_surface_flush(symbol.Surface());
  cairo_set_source_surface(shade.Cr(), symbol.Surface(), 0, 0);
  cairo_paint(shade.Cr());
  // Erases from the copy whatever the shifted symbol covers. A pixel at (10, 10) survives only as
  // far as the symbol is empty at (11, 11).
  cairo_set_operator(shade.Cr(), CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source_surface(shade.Cr(), symbol.Surface(), -1, -1);
  cairo_paint(shade.Cr());
  cairo_surface_flush(shade.Surface());
  cairo_save(cr);
  // The canvases already hold transformed pixels, so they are laid down one to one; keeping the
  // transform would apply it twice.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, symbol.Surface(), 0, 0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.8, 0.8, 0.82);
  cairo_mask_surface(cr, shade.Surface(), 0, 0);
  cairo_restore(cr);
}

namespace {
void Disc(cairo_t* cr, double cx, double cy, double r, const Rgba& color) {
  auto disc = [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); };
  DropShadow(cr, disc, 0.3, 2, 1.5);
  cairo_new_path(cr);
  disc(cr);
  RoundFill(cr, color, cx, cy, r);
  Outline(cr, 2);
  cairo_new_path(cr);
  // An inner golden rim gives every badge the same frame.
  cairo_arc(cr, cx, cy, r - 2.6, 0, 2 * M_PI);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, WithAlpha(kGold, 0.8));
  cairo_stroke(cr);
}

void Bomb(cairo_t* cr, double cx, double cy, double s, int bonus) {
  // The body sits low and a little left to make room for the fuse. For a 44 px emblem centred on
  // 22, it has radius 14.08 around (20.24, 26.4), and the spark falls near (38.8, 7).
  const double r = s * 0.32, bx = cx - s * 0.04, by = cy + s * 0.1;
  // Fuse cap and the fuse curling up to the right, with its spark.
  cairo_new_path(cr);
  // The fuse starts 0.96 r from the centre, just inside the body, which is painted later and hides
  // that end.
  cairo_move_to(cr, bx + r * 0.6, by - r * 0.75);
  cairo_curve_to(cr, bx + r * 0.9, by - r * 1.25, bx + r * 1.15, by - r * 1.05, bx + r * 1.3,
                 by - r * 1.35);
  cairo_set_line_width(cr, 3.2);
  SetColor(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  SetColor(cr, Hex("#d9b27a"));
  cairo_stroke(cr);
  auto body = [&](cairo_t* c) { cairo_arc(c, bx, by, r, 0, 2 * M_PI); };
  DropShadow(cr, body, 0.3, 2, 1.5);
  cairo_new_path(cr);
  body(cr);
  RoundFill(cr, Hex("#d8322a"), bx, by, r);
  Outline(cr, 2);
  cairo_new_path(cr);
  // Restoring ends the rotation but keeps the path, so the cap stays tilted while its fill is
  // given in unrotated coordinates.
  cairo_save(cr);
  cairo_translate(cr, bx + r * 0.55, by - r * 0.9);
  cairo_rotate(cr, M_PI / 4);
  RoundedRect(cr, -3, -2.5, 6, 5, 1);
  cairo_restore(cr);
  SoftFill(cr, Hex("#8a8f99"), bx + r * 0.4, by - r * 1.1, 6, 6, 0.3);
  Outline(cr, 1.2);
  cairo_new_path(cr);
  Star(cr, bx + r * 1.32, by - r * 1.38, s * 0.11, s * 0.045, 6);
  SetColor(cr, Hex("#ffd84a"));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.8);
  SetColor(cr, Hex("#f06a1a"));
  cairo_stroke(cr);
  SymbolShape(cr, bonus, bx, by, r * 1.2, {1, 1, 1, 0.95});
  Highlight(cr, bx - r * 0.4, by - r * 0.45, r * 0.3, r * 0.2, 0.6);
}

void RainbowBolt(cairo_t* cr, double cx, double cy, double s) {
  Bolt(cr, cx, cy, s);
  cairo_pattern_t* p = cairo_pattern_create_linear(cx, cy - s / 2, cx, cy + s / 2);
  const char* const kBands[] = {"#ff4a4a", "#ffa23a", "#ffe84a", "#5fe35a", "#4ab8ff",
                                "#c77dff"};
  for (int i = 0; i < 6; ++i) {
    const Rgba c = Hex(kBands[i]);
    // Six bands over five gaps: stops at 0, 0.2 and so on to 1, so the first and last colours sit
    // at the two ends.
    cairo_pattern_add_color_stop_rgb(p, i / 5.0, c.r, c.g, c.b);
  }
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this releases only the one made here.
  cairo_pattern_destroy(p);
  Outline(cr, 1.4);
  cairo_new_path(cr);
}
}  // namespace

void BonusEmblem(cairo_t* cr, int bonus, double cx, double cy, double s) {
  const double r = s * 0.4;
  switch (bonus) {
    // Returns early because Bomb adds its own highlight; the disc cases break out to share the one
    // at the end.
    case 1: case 2: case 3: case 4: Bomb(cr, cx, cy, s, bonus); return;
    case 5:
      Disc(cr, cx, cy, r, Hex("#2f6fe0"));
      Bolt(cr, cx, cy, s * 0.6);
      SetColor(cr, Hex("#ffd92e"));
      cairo_fill_preserve(cr);
      Outline(cr, 1.4);
      break;
    case 6:
      Disc(cr, cx, cy, r, Hex("#7a3fc4"));
      RainbowBolt(cr, cx, cy, s * 0.6);
      break;
    case 7: case 8: case 9:
      Disc(cr, cx, cy, r, Hex("#3a3346"));
      SymbolShape(cr, bonus, cx, cy, s * 0.52, kGold);
      break;
    case 10:
      Disc(cr, cx, cy, r, Hex("#ffd6dc"));
      Heart(cr, cx, cy + 1, s * 0.5);
      SoftFill(cr, Hex("#e5392f"), cx - s * 0.25, cy - s * 0.25, s * 0.5, s * 0.5);
      Outline(cr, 1.4);
      break;
    case 11:
      Disc(cr, cx, cy, r, Hex("#f4c542"));
      Star(cr, cx, cy + 1, s * 0.24, s * 0.1, 5);
      SetColor(cr, Hex("#fff2b0"));
      cairo_fill_preserve(cr);
      Outline(cr, 1.2);
      break;
    case 12:
      Disc(cr, cx, cy, r, Hex("#7fcfee"));
      SymbolShape(cr, 12, cx, cy, s * 0.55, {1, 1, 1, 1});
      break;
    default: return;
  }
  cairo_new_path(cr);
  Highlight(cr, cx - r * 0.4, cy - r * 0.45, r * 0.35, r * 0.22, 0.55);
}

}  // namespace assetgen
