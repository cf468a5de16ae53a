// Tip-bubble portraits avatars//avatar_<name>: 96 x 96, each on a soft light-blue circle.
#include <cmath>
#include <cstdio>
#include <functional>

#include "Generators.h"
#include "pictures/B_Figures.h"

namespace assetgen::b {
namespace {

// Paints the portraits one after another through a shared frame. Portrait makes a fresh canvas,
// paints the backdrop, sets the clip, runs the callback it was given and saves, so a new portrait
// needs just a name and a drawing callback. AvatarPictures lists them, placing the figures in
// coordinates of the 96-pixel canvas, and loops over a colour table for the bonus stones. No
// drawing state passes from one portrait to the next.
constexpr int kSize = 96;

void Backdrop(cairo_t* cr) {
  cairo_arc(cr, 48, 48, 44, 0, 2 * M_PI);
  // The inner circle is up and left of the centre, which makes the flat disc look like a lit ball.
  cairo_pattern_t* p = cairo_pattern_create_radial(38, 34, 4, 48, 48, 46);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.93, 0.97, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 0.7, 0.72, 0.86, 0.97);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.56, 0.74, 0.92);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Source(cr, kOutline, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// Everything but the backdrop is clipped to a rounded square so that nothing spills out.
void Portrait(Output& out, const std::string& name, const std::function<void(cairo_t*)>& draw) {
  Canvas c(kSize, kSize);
  cairo_t* cr = c.Cr();
  Backdrop(cr);
  cairo_save(cr);
  // The backdrop is already down, so this clip affects the callback's drawing alone.
  RoundRect(cr, 2, 2, kSize - 4, kSize - 4, 18);
  cairo_clip(cr);
  draw(cr);
  cairo_restore(cr);
  c.Save(out, "avatars//avatar_" + name);
}

void PileOfCoins(cairo_t* cr) {
  // The order is the stacking order: the bottom row, two coins above it, the top one, and last a
  // coin at (62, 74) in front of the row.
  const double spots[7][2] = {{30, 66}, {48, 68}, {66, 66}, {38, 52}, {58, 52}, {48, 38},
                              {62, 74}};
  for (const auto& s : spots) Coin(cr, s[0], s[1], 13, true);
}

void AvatarPictures(Output& out) {
  Canvas none(kSize, kSize);  // no portrait: fully transparent
  none.Save(out, "avatars//avatar_");
  Portrait(out, "p", [](cairo_t* cr) { HeroBird(cr, 54, 58, 0.62, Mood::Smile); });
  Portrait(out, "s", [](cairo_t* cr) { Spider(cr, 48, 52, 1.05); });
  Portrait(out, "z_1", [](cairo_t* cr) { Owl(cr, 48, 54, 0.95, false); });
  Portrait(out, "z_2", [](cairo_t* cr) { Owl(cr, 48, 54, 0.95, true); });
  Portrait(out, "g_1", [](cairo_t* cr) { Genie(cr, 48, 52, 0.9, false); });
  Portrait(out, "g_2", [](cairo_t* cr) { Genie(cr, 48, 52, 0.9, true); });
  Portrait(out, "f", [](cairo_t* cr) {
    EllipsePath(cr, 44, 80, 24, 6);
    Source(cr, Hex(0x6fb04a));
    cairo_fill(cr);
    Pennant(cr, 36, 80, 1.6, 3);
  });
  Portrait(out, "black", [](cairo_t* cr) { Stone(cr, 48, 50, 28, 8); });
  Portrait(out, "coins", PileOfCoins);
  Portrait(out, "red", [](cairo_t* cr) { Stone(cr, 48, 50, 28, 1); });
  // The feet are at y = 100, below the canvas, so this is a bust. Magpie doubles the scale to 1.5,
  // which puts the head's centre at 100 - 42 * 1.5 = 37 and runs the tail off the left side.
  Portrait(out, "soroka", [](cairo_t* cr) { Magpie(cr, 42, 100, 0.75); });
  // Bonus portraits: the symbol engraved on a glossy stone of a fitting colour.
  static const int stoneOf[13] = {0, 1, 1, 1, 1, 0, 7, 4, 4, 3, 1, 3, 6};
  // Entry 0 of the table is a filler that lets the bonus number index it directly: bonus 6 takes
  // stone 7.
  for (int bonus = 1; bonus <= 12; ++bonus) {
    char name[12] = {};  // room for any int, so the compiler can see nothing is cut
    std::snprintf(name, sizeof name, "%02d", bonus);
    Portrait(out, name, [bonus](cairo_t* cr) {
      Stone(cr, 48, 50, 32, stoneOf[bonus]);
      // A dark copy one pixel down and right of the white one leaves a thin shaded edge, which
      // gives the engraved look.
      BonusSymbol(cr, 49, 51, 38, bonus, Darker(StoneColour(stoneOf[bonus]), 0.55));
      cairo_save(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      // The white symbol is drawn into a group and painted once at 95 %, so its overlapping
      // strokes do not show through each other.
      cairo_push_group(cr);
      BonusSymbol(cr, 48, 50, 38, bonus, {1, 1, 1});
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 0.95);
      cairo_restore(cr);
    });
  }
  Portrait(out, "cow", [](cairo_t* cr) {
    // The wing goes first so that the cow covers its root.
    AngelWing(cr, 34, 46, 1.0, 0.5);
    HolyCow(cr, 42, 60, 0.78, true);
  });
}

}  // namespace
ASSETGEN_REGISTER("pictures/B_avatars", AvatarPictures);
}  // namespace assetgen::b
