// The store: the laboratory-shop background, the coin sign, coin and glow, and the wear
// items on their pegs store//wear//<name> (3 frames: not worn, normal, worn).
#include <cmath>
#include <functional>
#include <string>

#include "Generators.h"
#include "draw/Draw.h"
#include "pictures/B_Figures.h"

namespace assetgen::b {
namespace {

using ItemFn = std::function<void(cairo_t*)>;

// Wear items drawn about the peg at (40, 8) of an 80 x 72 frame.
void HardHat(cairo_t* cr) {
  // The dome rises three quarters of the way to its control points, so its top is at y 28.5. The
  // brim follows to cover the dome's flat lower edge, and the lamp's glow comes last, over
  // everything.
  cairo_move_to(cr, 14, 48);
  cairo_curve_to(cr, 14, 22, 66, 22, 66, 48);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0xf7cf2a), 14, 22, 52, 26);
  RoundRect(cr, 8, 46, 64, 8, 4);
  ShadeFill(cr, Hex(0xe8b818), 8, 46, 64, 8);
  cairo_arc(cr, 40, 32, 7, 0, 2 * M_PI);
  ShadeFill(cr, Hex(0xfff6c0), 33, 25, 14, 14, 1.5);
  Glow(cr, 40, 32, 12, Hex(0xfff6a0), 0.6);
}
void TopHat(cairo_t* cr) {
  RoundRect(cr, 24, 14, 32, 38, 4);
  ShadeFill(cr, Hex(0x2b2b33), 24, 14, 32, 38);
  cairo_rectangle(cr, 24, 40, 32, 7);
  ShadeFill(cr, Hex(0xe5392f), 24, 40, 32, 7, 1.5);
  // The brim spans y 49 to 59 and is drawn last, so it hides the crown's bottom edge at y 52.
  EllipsePath(cr, 40, 54, 27, 5);
  ShadeFill(cr, Hex(0x34343c), 13, 49, 54, 10);
}
void Safari(cairo_t* cr) {
  // Here the brim comes first. The dome's base lies on the brim's centre line at y 50, so the
  // front half of the brim stays visible below it.
  EllipsePath(cr, 40, 50, 34, 8);
  ShadeFill(cr, Hex(0xc8b078), 6, 42, 68, 16);
  cairo_move_to(cr, 16, 50);
  cairo_curve_to(cr, 16, 18, 64, 18, 64, 50);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0xd8c088), 16, 18, 48, 32);
  cairo_rectangle(cr, 17, 42, 46, 5);
  Source(cr, Hex(0x7a5a30));
  cairo_fill(cr);
}
void Scarf(cairo_t* cr) {
  // Paints slanted red bands over a light ground inside the current path; x, y, w and h are that
  // shape's bounding box.
  auto stripes = [](cairo_t* c, double x, double y, double w, double h) {
    cairo_save(c);
    // Limits the bands to the scarf's shape and keeps the path for the light fill. A clip can only
    // shrink, so without the save and restore the hanging end would be cut to its overlap with the
    // neck piece.
    cairo_clip_preserve(c);
    ShadeFill(c, Hex(0xf6f2ea), x, y, w, h, 0);
    Source(c, Hex(0xe5392f));
    // Bands are 6 px wide with 6 px gaps and lean right by the full height. Starting at x - h
    // brings the first one in at the top left corner; the neck piece, with x 12 and h 22, starts
    // at -10.
    for (double sx = x - h; sx < x + w; sx += 12) {
      cairo_move_to(c, sx, y + h);
      cairo_line_to(c, sx + h, y);
      cairo_line_to(c, sx + h + 6, y);
      cairo_line_to(c, sx + 6, y + h);
      cairo_fill(c);
    }
    cairo_restore(c);
  };
  cairo_move_to(cr, 12, 16);
  cairo_curve_to(cr, 30, 26, 50, 26, 68, 16);
  cairo_line_to(cr, 68, 28);
  cairo_curve_to(cr, 50, 38, 30, 38, 12, 28);
  cairo_close_path(cr);
  stripes(cr, 12, 16, 56, 22);
  Source(cr, kOutline, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 40, 30, 14, 32);
  stripes(cr, 40, 30, 14, 32);
  Source(cr, kOutline, 0.9);
  cairo_stroke(cr);
}
void Jacket(cairo_t* cr) {
  const Rgb denim = Hex(0x3a6ab0);
  // The outline starts at the collar and goes round by the left sleeve. Points mirror about x 40,
  // for example 8 with 72 and 22 with 58, so a change on one side needs its twin.
  cairo_move_to(cr, 40, 14);
  cairo_line_to(cr, 20, 16);
  cairo_line_to(cr, 8, 40);
  cairo_line_to(cr, 16, 44);
  cairo_line_to(cr, 22, 34);
  cairo_line_to(cr, 22, 64);
  cairo_line_to(cr, 58, 64);
  cairo_line_to(cr, 58, 34);
  cairo_line_to(cr, 64, 44);
  cairo_line_to(cr, 72, 40);
  cairo_line_to(cr, 60, 16);
  cairo_close_path(cr);
  ShadeFill(cr, denim, 8, 14, 64, 50);
  cairo_move_to(cr, 40, 16);
  cairo_line_to(cr, 40, 64);
  Source(cr, Hex(0xf0c060));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  for (double y : {30.0, 42.0, 54.0}) {
    cairo_arc(cr, 43, y, 1.8, 0, 2 * M_PI);
    Source(cr, Hex(0xd8d0c0));
    cairo_fill(cr);
  }
  for (double x : {26.0, 46.0}) {
    cairo_rectangle(cr, x, 26, 10, 7);
    Source(cr, Darker(denim, 0.2));
    cairo_fill(cr);
  }
}
void Parasol(cairo_t* cr) {
  cairo_move_to(cr, 40, 12);
  cairo_line_to(cr, 40, 60);
  cairo_arc_negative(cr, 35, 60, 5, 0, M_PI);
  Source(cr, kOutline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The canopy is painted over the stick. Its top is at y 16.5 and the stick begins at y 12, so a
  // short tip stays visible above it.
  cairo_move_to(cr, 10, 36);
  cairo_curve_to(cr, 12, 10, 68, 10, 70, 36);
  // Five scallops of 12 px lead back from the right edge at x 70 to the left at x 10. Each bows
  // upwards by 3 px.
  for (int i = 4; i >= 0; --i) cairo_curve_to(cr, 10 + i * 12 + 9, 32, 10 + i * 12 + 3, 32, 10 + i * 12, 36);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0xf58ac0), 10, 12, 60, 24);
  Source(cr, Hex(0xffd0e6), 0.9);
  cairo_set_line_width(cr, 1.2);
  // The ribs end at the x positions where the scallops meet, 10 + 12 i for i from 1 to 4, and stop
  // 2 px above the hem.
  for (double x : {22.0, 34.0, 46.0, 58.0}) {
    cairo_move_to(cr, 40, 14);
    cairo_line_to(cr, x, 34);
  }
  cairo_stroke(cr);
}
void Shoe(cairo_t* cr, double x, double y, Rgb upper, Rgb sole, int kind) {
  // kind 0 sandal straps, 1 sneaker with laces, 2 tall boot.
  const double top = kind == 2 ? y - 22 : y - 10;
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x + 12, top);
  cairo_line_to(cr, x + 12, y - 6);
  cairo_curve_to(cr, x + 20, y - 6, x + 28, y - 4, x + 28, y + 2);
  cairo_line_to(cr, x, y + 2);
  cairo_close_path(cr);
  if (kind == 0) {
    // Sandals have no closed upper, so the outline built above is discarded before the two straps
    // are drawn. Left in place, it would become part of the first strap's fill.
    cairo_new_path(cr);
    for (double sy : {y - 8, y - 2}) {
      RoundRect(cr, x + 2, sy, 22, 4, 2);
      ShadeFill(cr, upper, x + 2, sy, 22, 4, 1.2);
    }
  } else {
    ShadeFill(cr, upper, x, top, 28, y - top + 2);
  }
  // The sole is drawn after the upper and overlaps its lower edge by 1 px, which leaves no gap
  // between them.
  RoundRect(cr, x - 1, y + 1, 31, 5, 2.5);
  ShadeFill(cr, sole, x - 1, y + 1, 31, 5, 1.5);
  if (kind == 1) {
    Source(cr, Hex(0xe5392f));
    cairo_set_line_width(cr, 1.6);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, x + 8 + i * 4, y - 7);
      cairo_line_to(cr, x + 12 + i * 4, y - 3);
    }
    cairo_stroke(cr);
  }
}
void Pair(cairo_t* cr, Rgb upper, Rgb sole, int kind) {
  // The second shoe hangs 34 px to the right and 2 px lower, so the pair looks loosely hung. Its
  // sole ends at x 72 and y 64, inside the 80 x 72 frame.
  Shoe(cr, 8, 56, upper, sole, kind);
  Shoe(cr, 42, 58, upper, sole, kind);
  // The laces that hang the pair on the peg.
  cairo_move_to(cr, 16, 40);
  cairo_line_to(cr, 40, 10);
  cairo_line_to(cr, 52, 40);
  Source(cr, kOutline, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Moves each pixel towards its own grey, in place; amount 0 changes nothing and 1 removes all
// colour. It expects an image surface with 4 bytes per pixel.
void Desaturate(cairo_surface_t* s, double amount) {
  // Cairo may still hold unfinished drawing, so it is flushed before the bytes are touched. The
  // mark_dirty call at the end tells cairo that they changed behind its back.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
      // Rows are found by the stride, which may be longer than width * 4.
      unsigned char* p = data + y * stride + x * 4;
      // The weights follow the byte order blue, green, red of a little-endian ARGB pixel, and add
      // up to 1.
      const double grey = 0.11 * p[0] + 0.59 * p[1] + 0.3 * p[2];
      // The fourth byte, alpha, is left alone. Grey never exceeds the largest channel, so
      // premultiplied colours stay within alpha. With amount 0.5, blue 0, green 0 and red 200 have
      // grey 60 and become 30, 30 and 130.
      for (int i = 0; i < 3; ++i) p[i] = static_cast<unsigned char>(p[i] + (grey - p[i]) * amount);
    }
  cairo_surface_mark_dirty(s);
}

// Draws the item once on its peg and builds the three frames from that picture, so they match
// pixel for pixel apart from the fading and the tick. The item function needs to draw about the
// peg at (40, 8).
void WearItem(Output& out, const std::string& name, const ItemFn& item) {
  Canvas single(80, 72);
  cairo_t* cr = single.Cr();
  cairo_arc(cr, 40, 8, 4, 0, 2 * M_PI);
  ShadeFill(cr, kWoodDark, 36, 4, 8, 8, 1.5);
  item(cr);
  // Desaturate works in place, so it gets a copy; the coloured original is still needed for frames
  // 1 and 2.
  Canvas grey(80, 72);
  cairo_set_source_surface(grey.Cr(), single.Surface(), 0, 0);
  cairo_paint(grey.Cr());
  Desaturate(grey.Surface(), 0.5);
  SaveFrames(out, "store//wear//" + name, 80, 72, 3, 1, 3, [&](cairo_t* c, int f) {
    // Both canvases are captured by reference, so SaveFrames has to run this callback before
    // WearItem returns.
    cairo_set_source_surface(c, f == 0 ? grey.Surface() : single.Surface(), 0, 0);
    cairo_paint(c);
    if (f == 2) {
      // The worn frame adds a green disc with a white tick in the lower right corner, over the
      // item.
      cairo_arc(c, 66, 58, 10, 0, 2 * M_PI);
      ShadeFill(c, Hex(0x3dbb45), 56, 48, 20, 20, 1.5);
      cairo_move_to(c, 61, 58);
      cairo_line_to(c, 65, 62);
      cairo_line_to(c, 72, 53);
      Source(c, {1, 1, 1});
      cairo_set_line_width(c, 2.6);
      cairo_stroke(c);
    }
  });
}

void Background(Output& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  // Warm plank wall, a window of evening light, the shelf and the furniture.
  cairo_rectangle(cr, 0, 0, 800, 600);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 600);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.27, 0.16);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.26, 0.16, 0.09);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int x = 0; x < 800; x += 64) {
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 0.5, 600);
  }
  Source(cr, Hex(0x1e120a), 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Darkens the wall alone, because the furniture is painted after it.
  draw::Vignette(cr, 800, 600, 0.35);
  // Wardrobe board with nine pegs over the wear slots.
  WoodPlate(cr, 100, 76, 290, 250, 14, 21);
  // Each pair is the top left corner of an 80 x 72 item frame. Adding (40, 8), the peg's place in
  // WearItem, puts the board's peg right under the item's own: slot (119, 91) gives (159, 99).
  const int slots[9][2] = {{119, 91}, {204, 91}, {284, 102}, {120, 172}, {204, 163},
                           {289, 166}, {120, 243}, {204, 243}, {288, 243}};
  for (const auto& s : slots) {
    cairo_arc(cr, s[0] + 40, s[1] + 8, 5, 0, 2 * M_PI);
    ShadeFill(cr, kWoodDark, s[0] + 35, s[1] + 3, 10, 10, 1.5);
  }
  // The bubbling flask on a little stand: its mouth at (83, 355).
  cairo_move_to(cr, 71, 355);
  cairo_line_to(cr, 71, 400);
  // Goes the long way round the bulb, from the left side of the neck down under the bottom and up
  // to the right. An angle of 0.24 on a radius of 52 is about 12 px either side of x 83, so both
  // ends meet the neck walls at x 71 and 95.
  cairo_arc_negative(cr, 83, 450, 52, -M_PI / 2 - 0.24, -M_PI / 2 + 0.24 + 2 * M_PI);
  cairo_line_to(cr, 95, 355);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.8, 0.95, 1.0, 0.25);
  cairo_fill_preserve(cr);
  Source(cr, kOutline, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The arc covers the lower half of the bulb, and closing it draws the flat liquid level at about
  // y 459. Its radius of 44 against the bulb's 52 leaves a rim of glass round the liquid.
  cairo_arc(cr, 83, 455, 44, 0.1, M_PI - 0.1);
  cairo_close_path(cr);
  Source(cr, Hex(0x3dbb9a), 0.85);
  cairo_fill(cr);
  Rand rnd(4);
  for (int i = 0; i < 9; ++i) {
    cairo_arc(cr, rnd.Range(56, 110), rnd.Range(400, 490), rnd.Range(2, 5), 0, 2 * M_PI);
    Source(cr, {1, 1, 1}, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  Highlight(cr, 62, 425, 10, 20, 0.5);
  // The long shelf the bottles stand on (shelf line y 556).
  cairo_rectangle(cr, 0, 556, 800, 16);
  ShadeFill(cr, kWoodLight, 0, 556, 800, 16, 2);
  // The dark strip fills the rest of the canvas below the shelf, from y 572 to 600.
  cairo_rectangle(cr, 0, 572, 800, 28);
  Source(cr, Hex(0x1e120a), 0.6);
  cairo_fill(cr);
  // The info board and the title.
  WoodPlate(cr, 512, 62, 196, 176, 14, 33);
  // A darker panel inset 8 px on each side of the board gives text a calm ground.
  RoundRect(cr, 520, 70, 180, 160, 10);
  Source(cr, Hex(0x2a1a0e), 0.45);
  cairo_fill(cr);
  TextStyle title;
  title.font = Font::Title;
  title.size = 44;
  title.outlineWidth = 3;
  TextInBox(cr, "BONUS STORE", title, 560, 10, 230, 45);
  c.Save(out, "store_plate");
}

void Small(Output& out) {
  Canvas sign(180, 60);
  cairo_t* cr = sign.Cr();
  // The ropes are drawn first and reach y 14, while the board starts at y 10, so their lower ends
  // are hidden behind it.
  Rope(cr, 30, 0, 30, 14, 4);
  Rope(cr, 150, 0, 150, 14, 4);
  WoodPlate(cr, 4, 10, 172, 46, 12, 41);
  draw::Groove(cr, 18, 18, 118, 30);
  // Empties the path after the groove, so that nothing is left pending on this context.
  cairo_new_path(cr);
  sign.Save(out, "store_infopannel");
  Canvas coin(28, 28);
  Coin(coin.Cr(), 13.5, 13.5, 12, true);
  coin.Save(out, "store_coin");
  Canvas glow(52, 52);
  cairo_t* g = glow.Cr();
  Glow(g, 26, 26, 26, Hex(0xffd86a), 0.8);
  StarPath(g, 26, 26, 25, 9, 8);
  // The gradient ends at radius 25, the same as the star's points, so the rays fade to nothing at
  // their tips. Change both together.
  cairo_pattern_t* p = cairo_pattern_create_radial(26, 26, 0, 26, 26, 25);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.4, 0);
  cairo_set_source(g, p);
  cairo_fill(g);
  cairo_pattern_destroy(p);
  glow.Save(out, "store_glow");
}

// Paints the room, the small pictures and then the nine wear items, one for each peg on the board.
void StorePictures(Output& out) {
  Background(out);
  Small(out);
  WearItem(out, "kaska", HardHat);
  WearItem(out, "hat", TopHat);
  WearItem(out, "safari", Safari);
  WearItem(out, "sharf", Scarf);
  WearItem(out, "kurtka", Jacket);
  WearItem(out, "zontik", Parasol);
  // An ItemFn takes just the context, so the footwear wraps Pair in lambdas that fix the colours
  // and the kind: 0 for sandals, 1 for sneakers and 2 for boots.
  WearItem(out, "sandali", [](cairo_t* cr) { Pair(cr, Hex(0x9b6b43), Hex(0x5a3a20), 0); });
  WearItem(out, "cross", [](cairo_t* cr) { Pair(cr, Hex(0xf6f4ee), Hex(0xe5392f), 1); });
  WearItem(out, "boots", [](cairo_t* cr) { Pair(cr, Hex(0x3dbb45), Hex(0x23662a), 2); });
}

}  // namespace
ASSETGEN_REGISTER("pictures/B_store", StorePictures);
}  // namespace assetgen::b
