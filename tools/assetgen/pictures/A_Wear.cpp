// Items the bird can wear, each drawn in its own small canvas that is laid over the bird at
// a fixed offset: hats on the head, scarf, jacket or parasol on the body, shoes on the feet.
#include <cairo.h>

#include <cmath>

#include "Generators.h"
#include "draw/Draw.h"

namespace assetgen {
namespace {
using namespace draw;

// Finishes one part of a garment: fills the current path, outlines it and clears it, so the next
// part starts afresh. The box places the shading and does not change the shape; callers pass the
// part's bounds. SoftFill has to leave the path in place for the outline.
void Shade(cairo_t* cr, const Rgba& c, double x, double y, double w, double h,
           double outline = 1.6) {
  SoftFill(cr, c, x, y, w, h, 0.22);
  Outline(cr, outline);
  cairo_new_path(cr);
}

void HardHat(cairo_t* cr, int) {
  // One lambda serves both the shadow and the hat, so the two cannot drift apart when the shape is
  // edited.
  auto hat = [](cairo_t* k) {
    cairo_move_to(k, 2, 28);
    cairo_curve_to(k, 2, 24, 6, 23, 9, 23);
    cairo_curve_to(k, 9, 6, 22, 2, 29, 2);
    cairo_curve_to(k, 38, 2, 48, 8, 48, 23);
    cairo_curve_to(k, 51, 23, 54, 24, 54, 28);
    cairo_close_path(k);
  };
  DropShadow(cr, hat, 0.3, 2, 1.5);
  cairo_new_path(cr);
  hat(cr);
  Shade(cr, Hex("#f7cf2a"), 2, 2, 52, 26);
  cairo_move_to(cr, 29, 3);
  cairo_line_to(cr, 29, 23);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex("#d8a818"));
  cairo_stroke(cr);
  // The lamp at the front (left, where the bird looks).
  RoundedRect(cr, 6, 12, 11, 9, 3);
  Shade(cr, Hex("#9aa0a8"), 6, 12, 11, 9, 1.2);
  // The lens is centred at x = 7.5, left of the housing's middle at 11.5, so the lamp appears to
  // point forward.
  Ellipse(cr, 7.5, 16.5, 3, 3.5);
  SetColor(cr, Hex("#fffbd0"));
  cairo_fill(cr);
  Highlight(cr, 20, 9, 8, 3, 0.6);
}

void TopHat(cairo_t* cr, int) {
  // Brim and crown share one path here so that they cast a single shadow. Below they are shaded
  // one by one, brim first, because the crown has to stand in front of its back edge.
  auto hat = [](cairo_t* k) {
    Ellipse(k, 27, 38, 25, 4.5);
    RoundedRect(k, 12, 4, 30, 34, 4);
  };
  DropShadow(cr, hat, 0.3, 2, 1.5);
  cairo_new_path(cr);
  Ellipse(cr, 27, 38, 25, 4.5);
  Shade(cr, Hex("#2b2b33"), 2, 34, 50, 9);
  RoundedRect(cr, 12, 4, 30, 34, 4);
  Shade(cr, Hex("#2b2b33"), 12, 4, 30, 34);
  cairo_rectangle(cr, 12, 27, 30, 6);
  Shade(cr, Hex("#e5392f"), 12, 27, 30, 6, 1.2);
  Highlight(cr, 20, 12, 3, 7, 0.35);
}

void Safari(cairo_t* cr, int) {
  // Brim kept above the eye line of the bird.
  auto hat = [](cairo_t* k) {
    Ellipse(k, 30, 23, 28, 6);
    // Without a new sub-path, cairo_arc would draw a line from the end of the brim to the start of
    // the crown.
    cairo_new_sub_path(k);
    cairo_arc(k, 30, 22, 17, M_PI, 2 * M_PI);
  };
  DropShadow(cr, hat, 0.3, 2, 1.5);
  cairo_new_path(cr);
  Ellipse(cr, 30, 23, 28, 6);
  Shade(cr, Hex("#c8b27a"), 2, 17, 56, 12);
  // From pi to 2 pi the arc passes over the top, since y grows downwards: it runs from (13, 22)
  // through (30, 5) to (47, 22). Closing it adds the flat base.
  cairo_arc(cr, 30, 22, 17, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  Shade(cr, Hex("#d8c28a"), 13, 5, 34, 17);
  // At y = 17 the dome is 2 * sqrt(17 * 17 - 5 * 5), about 32.5 px, wide, so a band of 33 px just
  // spans it.
  cairo_rectangle(cr, 13.5, 17, 33, 4);
  Shade(cr, Hex("#8a6a3a"), 13, 17, 34, 4, 1);
  cairo_arc(cr, 30, 5.5, 2.5, 0, 2 * M_PI);
  Shade(cr, Hex("#c8b27a"), 27, 3, 6, 6, 1);
  Highlight(cr, 22, 11, 7, 3, 0.5);
}

void Scarf(cairo_t* cr, int) {
  // A band round the neck and an end hanging down the front, in red and white stripes.
  auto band = [](cairo_t* k) {
    cairo_move_to(k, 4, 6);
    cairo_curve_to(k, 18, 14, 34, 14, 48, 5);
    cairo_line_to(k, 50, 13);
    cairo_curve_to(k, 34, 22, 18, 22, 3, 14);
    cairo_close_path(k);
    // The hanging end overlaps the neck band and is wound the same way, clockwise. Under cairo's
    // default winding rule the overlap therefore stays filled; reversing one of the two would cut
    // a hole there.
    cairo_move_to(k, 14, 14);
    cairo_line_to(k, 24, 17);
    cairo_line_to(k, 20, 32);
    cairo_line_to(k, 10, 30);
    cairo_close_path(k);
  };
  DropShadow(cr, band, 0.3, 1.5, 1);
  cairo_new_path(cr);
  band(cr);
  SetColor(cr, Hex("#e5392f"));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Each stripe moves 34 px right over the 34 px height, so the first ones must start left of the
  // picture to reach its lower left corner: the one from x = -30 ends at x = 4.
  for (double x = -30; x < 60; x += 8) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 34, 34);
  }
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex("#fff6ec"));
  cairo_stroke(cr);
  cairo_restore(cr);
  Outline(cr, 1.6);
  cairo_new_path(cr);
}

void Jacket(cairo_t* cr, int) {
  auto coat = [](cairo_t* k) {
    cairo_move_to(k, 6, 8);
    cairo_curve_to(k, 20, 2, 42, 2, 56, 8);
    cairo_curve_to(k, 62, 22, 60, 38, 52, 46);
    cairo_curve_to(k, 40, 49, 22, 49, 10, 46);
    cairo_curve_to(k, 2, 38, 0, 22, 6, 8);
    cairo_close_path(k);
  };
  DropShadow(cr, coat, 0.3, 2, 1.5);
  cairo_new_path(cr);
  coat(cr);
  Shade(cr, Hex("#3a6ab0"), 0, 2, 62, 47);
  // Collar, seam, buttons and a pocket.
  cairo_move_to(cr, 14, 5);
  cairo_line_to(cr, 24, 18);
  cairo_line_to(cr, 31, 5);
  cairo_line_to(cr, 38, 18);
  cairo_line_to(cr, 48, 5);
  SetColor(cr, Hex("#5a8ad0"));
  // Filling closes the collar by itself, but the path stays open from (48, 5) back to (14, 5), so
  // the outline gets no line across the neck.
  cairo_fill_preserve(cr);
  Outline(cr, 1.2);
  cairo_new_path(cr);
  cairo_move_to(cr, 31, 18);
  cairo_line_to(cr, 31, 47);
  const double dash[] = {2, 2};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 1);
  SetColor(cr, Hex("#f4c542"));
  cairo_stroke(cr);
  // The dash pattern stays set on the context, so it is switched off here; otherwise the pocket's
  // outline could come out dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  for (double y : {24.0, 33.0, 42.0}) {
    cairo_arc(cr, 35, y, 1.6, 0, 2 * M_PI);
    SetColor(cr, Hex("#d8d8e0"));
    cairo_fill(cr);
  }
  RoundedRect(cr, 40, 28, 12, 9, 2);
  Outline(cr, 1);
  cairo_new_path(cr);
}

void Parasol(cairo_t* cr, int) {
  // Handle from the wing (lower right) up to the canopy at the top left.
  cairo_move_to(cr, 44, 58);
  cairo_line_to(cr, 20, 18);
  cairo_set_line_width(cr, 3.4);
  SetColor(cr, kOutline);
  // The wide dark stroke stays visible for 0.8 px on both sides of the 1.8 px brown one, which
  // outlines the handle.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.8);
  SetColor(cr, Hex("#8a5428"));
  cairo_stroke(cr);
  cairo_save(cr);
  // Moves the origin to the handle's top and tilts the canopy to the left. The handle leans by
  // atan(24 / 40), about 0.54 radians, so -0.5 sets the canopy almost square to it.
  cairo_translate(cr, 20, 18);
  cairo_rotate(cr, -0.5);
  auto canopy = [](cairo_t* k) {
    cairo_arc(k, 0, 4, 19, M_PI, 2 * M_PI);
    // The arc ends at the right, (19, 4), so the scallops are counted backwards to return to the
    // left. Five of 7.6 px make up the 38 px width; for i = 4 the curve ends at x = 11.4, and for
    // i = 0 at -19, where the arc began.
    for (int i = 4; i >= 0; --i) {
      const double x0 = -19 + i * 7.6;
      cairo_curve_to(k, x0 + 5.5, 1, x0 + 2, 1, x0, 4);
    }
    cairo_close_path(k);
  };
  canopy(cr);
  Shade(cr, Hex("#f48ab8"), -19, -15, 38, 19);
  for (double x : {-7.6, 0.0, 7.6}) {
    cairo_move_to(cr, 0, -15);
    cairo_line_to(cr, x, 4);
  }
  cairo_set_line_width(cr, 1);
  SetColor(cr, WithAlpha(kOutline, 0.6));
  cairo_stroke(cr);
  Highlight(cr, -7, -7, 6, 3, 0.55);
  cairo_restore(cr);
}

// A pair of shoes drawn by one shoe function at the two feet.
template <typename Fn>
void Pair(cairo_t* cr, double x0, double x1, Fn shoe) {
  // The restore undoes the shift, so x1 is measured from the picture's edge and not from the first
  // shoe. The current path is not restored, so a shoe function should leave none behind.
  for (double x : {x0, x1}) {
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    shoe(cr);
    cairo_restore(cr);
  }
}

void Sandals(cairo_t* cr, int) {
  // The soles are 26 px wide, so the pair covers 8 to 34 and 34 to 60, just up to the picture's
  // right edge.
  Pair(cr, 8, 34, [](cairo_t* k) {
    Ellipse(k, 13, 29, 13, 3.5);
    Shade(k, Hex("#8a5428"), 0, 25, 26, 8, 1.2);
    cairo_arc(k, 14, 27, 7, M_PI, 2 * M_PI);
    cairo_set_line_width(k, 4.4);
    SetColor(k, kOutline);
    cairo_stroke_preserve(k);
    cairo_set_line_width(k, 2.6);
    SetColor(k, Hex("#b87a3a"));
    cairo_stroke(k);
  });
}

void Sneakers(cairo_t* cr, int) {
  Pair(cr, 2, 32, [](cairo_t* k) {
    auto shoe = [](cairo_t* c) {
      cairo_move_to(c, 2, 34);
      cairo_curve_to(c, 0, 26, 6, 22, 12, 22);
      cairo_line_to(c, 18, 14);
      cairo_line_to(c, 27, 16);
      cairo_line_to(c, 28, 34);
      cairo_close_path(c);
    };
    DropShadow(k, shoe, 0.3, 1.5, 1);
    cairo_new_path(k);
    shoe(k);
    Shade(k, Hex("#f6f4ee"), 0, 14, 28, 20);
    // The red sole spans y = 31 to 35 and is drawn after the upper, covering its bottom edge at
    // 34.
    cairo_rectangle(k, 1, 31, 27, 4);
    Shade(k, Hex("#e5392f"), 1, 31, 27, 4, 1.2);
    cairo_move_to(k, 14, 22);
    cairo_line_to(k, 20, 20);
    cairo_move_to(k, 15, 26);
    cairo_line_to(k, 22, 24);
    cairo_set_line_width(k, 1.2);
    SetColor(k, Hex("#e5392f"));
    cairo_stroke(k);
  });
}

void Boots(cairo_t* cr, int) {
  Pair(cr, 2, 34, [](cairo_t* k) {
    auto boot = [](cairo_t* c) {
      cairo_move_to(c, 10, 4);
      cairo_line_to(c, 26, 4);
      cairo_line_to(c, 27, 32);
      cairo_line_to(c, 29, 38);
      cairo_line_to(c, 1, 38);
      cairo_curve_to(c, 0, 30, 6, 28, 10, 28);
      cairo_close_path(c);
    };
    DropShadow(k, boot, 0.3, 1.5, 1);
    cairo_new_path(k);
    boot(k);
    Shade(k, Hex("#3dbb45"), 0, 4, 29, 34);
    // The cuff is 1 px wider than the shaft on both sides, 9 to 27 against 10 to 26, so it looks
    // folded over.
    cairo_rectangle(k, 9, 3, 18, 5);
    Shade(k, Hex("#2e9a36"), 9, 3, 18, 5, 1.2);
    Highlight(k, 15, 14, 2.5, 6, 0.45);
  });
}

void Crest(cairo_t* cr, int) {
  // Three orange feathers swept back over the crown of the head.
  const double kTips[3][2] = {{22, 2}, {31, 5}, {33, 14}};
  // The feathers share the root (6, 20) and are drawn from the highest to the lowest, so later
  // ones overlap earlier ones there. They also share one shading box, which makes the shading run
  // across the whole crest.
  for (const auto& tip : kTips) {
    cairo_new_path(cr);
    Leaf(cr, 6, 20, tip[0], tip[1], 8);
    Shade(cr, Hex("#f68a1e"), 5, 1, 28, 20, 1.4);
  }
}

// The sizes belong to the coordinates in the drawing functions: a smaller canvas would crop an
// item, not shrink it.
void WearPictures(Output& out) {
  WritePicture(out, "wear//kaska", 56, 34, HardHat);
  WritePicture(out, "wear//hat", 54, 44, TopHat);
  WritePicture(out, "wear//safari", 60, 36, Safari);
  WritePicture(out, "wear//sharf", 52, 34, Scarf);
  WritePicture(out, "wear//kurtka", 62, 50, Jacket);
  WritePicture(out, "wear//zontik", 50, 62, Parasol);
  WritePicture(out, "wear//sandali", 60, 34, Sandals);
  WritePicture(out, "wear//cross", 62, 38, Sneakers);
  WritePicture(out, "wear//boots", 66, 40, Boots);
  WritePicture(out, "wear//crest", 34, 30, Crest);
}
}  // namespace

ASSETGEN_REGISTER("pictures/A_wear", WearPictures);

}  // namespace assetgen
