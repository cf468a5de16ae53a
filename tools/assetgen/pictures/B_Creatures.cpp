// Creatures of the B pictures: the genie, the spider, the holy cow and its angel wings.
#include <cmath>

#include "pictures/B_Figures.h"

namespace assetgen::b {

// Draws four reusable figures into a caller's cairo context, each in its own local coordinates
// around an origin moved to the given point. Every function saves the context first and restores
// it last, so the caller's transform and colours survive. Parts are painted back to front, and
// many joints are hidden simply by drawing the next part over them, so the order of blocks
// matters. The functions share no state; animation comes entirely from the arguments.
void Genie(cairo_t* cr, double cx, double cy, double s, bool wink) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  const Rgb skin = Hex(0x5aa8f0);
  // The smoky tail curling up into the body.
  cairo_move_to(cr, -6, 46);
  cairo_curve_to(cr, -30, 40, 10, 24, -14, 14);
  cairo_curve_to(cr, 10, 6, 28, 24, 20, 40);
  cairo_curve_to(cr, 16, 48, 6, 50, -6, 46);
  cairo_close_path(cr);
  ShadeFill(cr, Lighter(skin, 0.3), -30, 6, 58, 44, 1.5, 0.9);
  // Body with folded arms and a golden sash.
  cairo_move_to(cr, -26, 20);
  cairo_curve_to(cr, -28, 0, -18, -8, 0, -8);
  cairo_curve_to(cr, 18, -8, 28, 0, 26, 20);
  cairo_curve_to(cr, 12, 28, -12, 28, -26, 20);
  cairo_close_path(cr);
  ShadeFill(cr, skin, -28, -8, 56, 36);
  RoundRect(cr, -22, 6, 44, 9, 4);
  ShadeFill(cr, Hex(0xa05ad8), -22, 6, 44, 9, 1.5);
  cairo_save(cr);
  // Lowers the whole head by 8. The head circle ends at y = -11 and the body starts at -8, so
  // without the shift there would be a gap of 3; with it they overlap by 5.
  cairo_translate(cr, 0, 8);
  // Head, pointed ears, turban with a jewel.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, side * 15, -30);
    cairo_line_to(cr, side * 26, -36);
    cairo_line_to(cr, side * 17, -22);
    cairo_close_path(cr);
    // Both ears are shaded over one box spanning the pair, not a box each.
    ShadeFill(cr, skin, -26, -36, 52, 14, 1.5);
  }
  cairo_arc(cr, 0, -28, 17, 0, 2 * M_PI);
  ShadeFill(cr, skin, -17, -45, 34, 34);
  EllipsePath(cr, 0, -44, 17, 9);
  ShadeFill(cr, Hex(0xf4f0ff), -17, -53, 34, 18);
  cairo_move_to(cr, -2, -52);
  cairo_curve_to(cr, 4, -64, 12, -60, 8, -66);
  Source(cr, kOutline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  StarPath(cr, 0, -44, 5, 2.5, 4);
  ShadeFill(cr, Hex(0xe5392f), -5, -49, 10, 10, 1);
  // Face: eyes, a winking arc, moustache curls and a big smile.
  const Rgb dark = Hex(0x1e2a4a);
  EllipsePath(cr, -6, -30, 2.6, 3.4);
  // This colour carries over to the other eye, whether open or winking.
  Source(cr, dark);
  cairo_fill(cr);
  if (wink) {
    // Angles from 1.1 to 1.9 pi cover the upper half of the circle, as y points down, giving an
    // arched closed eye. Smiles use angles between 0 and pi instead.
    cairo_arc(cr, 6, -28, 3.5, M_PI * 1.1, M_PI * 1.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    StarPath(cr, 22, -42, 7, 2, 4);
    Source(cr, {1, 1, 0.8});
    cairo_fill(cr);
    StarPath(cr, 28, -30, 4, 1.2, 4);
    cairo_fill(cr);
  } else {
    EllipsePath(cr, 6, -30, 2.6, 3.4);
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, -24, 8, M_PI * 0.2, M_PI * 0.8);
  // Set again because the wink's sparkles leave a pale colour behind.
  Source(cr, dark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 0, -21);
    cairo_curve_to(cr, side * 6, -18, side * 11, -19, side * 13, -24);
    cairo_curve_to(cr, side * 10, -20, side * 5, -22, 0, -21);
    Source(cr, Hex(0x20203a));
    cairo_fill(cr);
  }
  Highlight(cr, -7, -38, 5, 3, 0.5);
  cairo_restore(cr);
  cairo_restore(cr);
}

void Spider(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  // Translating before scaling keeps cx and cy in the caller's units; the other order would
  // multiply them by s.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  const Rgb purple = Hex(0x7a3fb8);
  cairo_move_to(cr, 0, -40);
  cairo_line_to(cr, 0, -18);
  Source(cr, {0.92, 0.92, 0.95});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Eight legs, curled at the tips.
  for (int side : {-1, 1})
    for (int i = 0; i < 4; ++i) {
      // Roots lie at y = -6, 1, 8 and 15, all inside the body ellipse, which is painted later and
      // covers them.
      const double y = -6 + i * 7;
      cairo_move_to(cr, side * 12, y);
      cairo_curve_to(cr, side * 26, y - 10, side * 34, y - 2, side * 34, y + 8);
      cairo_arc_negative(cr, side * 31, y + 8, 3, 0, M_PI);
      Source(cr, kOutline);
      cairo_set_line_width(cr, 4.5);
      // Keeps the path so the narrower purple stroke can run over it, leaving a dark border of
      // (4.5 - 2.6) / 2 = 0.95 on each side.
      cairo_stroke_preserve(cr);
      Source(cr, Darker(purple, 0.15));
      cairo_set_line_width(cr, 2.6);
      cairo_stroke(cr);
    }
  EllipsePath(cr, 0, 4, 20, 18);
  DropShadow(cr);
  ShadeFill(cr, purple, -20, -14, 40, 36);
  Highlight(cr, -7, -6, 7, 4, 0.5);
  for (int side : {-1, 1}) {
    EllipsePath(cr, side * 7, 0, 6, 7);
    Source(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    Source(cr, kOutline, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Pupils sit 1.2 outward from each eye's centre, so they mirror each other.
    cairo_arc(cr, side * 7 + side * 1.2, 1.5, 3, 0, 2 * M_PI);
    Source(cr, Hex(0x1c120a));
    cairo_fill(cr);
    cairo_arc(cr, side * 7, 0, 1.1, 0, 2 * M_PI);
    Source(cr, {1, 1, 1});
    cairo_fill(cr);
  }
  cairo_arc(cr, 0, 10, 5, M_PI * 0.15, M_PI * 0.85);
  Source(cr, Hex(0x2a1040));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Body spans x from -36 to 30 and the head is centred at 38, so the figure reaches further right
// of cx than left. bob moves only the legs; to make the whole cow rise and fall the caller changes
// cy.
void HolyCow(cairo_t* cr, double cx, double cy, double s, bool halo, double bob) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  const Rgb white = Hex(0xf8f6f0), patch = Hex(0x8a5230);
  // Legs tucked under like a flying cow, and a little tail.
  for (double lx : {-26.0, -12.0, 10.0, 22.0}) {
    // The two legs left of centre lengthen by bob while the other two shorten by it: 1.5 gives
    // lengths 17.5 and 14.5. The hoof shifts by the same amount, so it keeps covering the leg's
    // end.
    RoundRect(cr, lx - 4, 10, 8, 16 + (lx < 0 ? bob : -bob), 3);
    ShadeFill(cr, white, lx - 4, 10, 8, 16, 1.6);
    RoundRect(cr, lx - 4, 22 + (lx < 0 ? bob : -bob), 8, 5, 2);
    Source(cr, Hex(0x4a3426));
    cairo_fill(cr);
  }
  cairo_move_to(cr, -34, -4);
  cairo_curve_to(cr, -44, -8, -44, 6, -40, 10);
  Source(cr, kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundRect(cr, -36, -14, 66, 34, 16);
  DropShadow(cr);
  ShadeFill(cr, white, -36, -14, 66, 34);
  // Brown patches, clipped to the body.
  cairo_save(cr);
  // Inset by one on every side, so patches that overrun the body, such as the one at (22, -12),
  // are cut just inside its outline.
  RoundRect(cr, -35, -13, 64, 32, 15);
  cairo_clip(cr);
  EllipsePath(cr, -20, -8, 10, 8);
  EllipsePath(cr, 6, 10, 12, 8);
  EllipsePath(cr, 22, -12, 6, 5);
  Source(cr, patch);
  cairo_fill(cr);
  cairo_restore(cr);
  // Head at the right with horns, ears, a pink nose and a smile.
  for (int side : {-1, 1}) {
    // Ears are centred on the head's side edges at x = 25 and 51 and drawn first, so the head
    // covers roughly their inner halves.
    EllipsePath(cr, 38 + side * 13, -22, 6, 3.5);
    ShadeFill(cr, white, 38 + side * 13 - 6, -26, 12, 7, 1.5);
  }
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 38 + side * 6, -28);
    cairo_curve_to(cr, 38 + side * 9, -34, 38 + side * 10, -36, 38 + side * 8, -40);
    Source(cr, Hex(0xf0d890));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  EllipsePath(cr, 38, -16, 13, 15);
  ShadeFill(cr, white, 25, -31, 26, 30);
  EllipsePath(cr, 32, -24, 4, 5);
  Source(cr, patch);
  cairo_fill(cr);
  // The muzzle is centred at x = 40, two units right of the head, which turns the face slightly
  // forward; nostrils and mouth follow the muzzle, the eyes follow the head.
  EllipsePath(cr, 40, -6, 11, 7);
  ShadeFill(cr, Hex(0xf5a8b8), 29, -13, 22, 14, 1.5);
  for (int side : {-1, 1}) {
    EllipsePath(cr, 40 + side * 4, -7, 1.4, 2);
    Source(cr, Hex(0x8a3a4a));
    cairo_fill(cr);
    cairo_arc(cr, 38 + side * 5, -19, 2.2, 0, 2 * M_PI);
    Source(cr, Hex(0x1c120a));
    cairo_fill(cr);
  }
  cairo_arc(cr, 40, -5, 5, M_PI * 0.2, M_PI * 0.8);
  Source(cr, Hex(0x8a3a4a));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  if (halo) {
    // Drawn last, so the ring passes in front of the horn tips, which also reach y = -40. The pale
    // second stroke reuses the kept path as a shine along the gold.
    EllipsePath(cr, 38, -40, 12, 4);
    Source(cr, Hex(0xffd23a));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    Source(cr, {1, 1, 0.8}, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void AngelWing(cairo_t* cr, double x, double y, double s, double lift) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  // Rotation comes after the move to (x, y), so the wing pivots on its root. A positive lift turns
  // it counter-clockwise on screen: 0.9 takes the tip from (-30, -16) to about (-31, 14).
  cairo_rotate(cr, -lift);
  // Three rounded feather lobes fanning back and up from the root.
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -4, -16, -20, -22, -30, -16);
  cairo_curve_to(cr, -26, -12, -26, -10, -28, -8);
  cairo_curve_to(cr, -22, -6, -22, -4, -24, -1);
  cairo_curve_to(cr, -16, 0, -12, 4, 0, 0);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0xfdfcf8), -30, -22, 30, 26, 1.5);
  Source(cr, Hex(0xcfd8e8), 0.9);
  cairo_set_line_width(cr, 1);
  // Two quill lines gathered into one path, so a single stroke paints both.
  cairo_move_to(cr, -4, -3);
  cairo_line_to(cr, -22, -12);
  cairo_move_to(cr, -4, -1);
  cairo_line_to(cr, -18, -4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::b
