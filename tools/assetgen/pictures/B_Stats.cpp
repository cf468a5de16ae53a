// The statistics screen: its board with baked captions, coins, the store banner, the peeking
// bird and the medals stats//medal_<name>.
#include <cmath>
#include <string>

#include "Generators.h"
#include "draw/Draw.h"
#include "pictures/B_Figures.h"

namespace assetgen::b {
namespace {

// Returns a fresh style each time, so callers such as Plate's heading and Banner can adjust their
// copy freely.
TextStyle Caption(double size) {
  TextStyle s;
  s.size = size;
  s.outlineWidth = 2;
  return s;
}

// A round dark seat where a medal is shown when owned.
void Seat(cairo_t* cr, double x, double y, double size) {
  // x and y are the top left corner of the medal's square, not the centre. The radius leaves 2 px
  // free all round: a 64 px seat has radius 30.
  cairo_arc(cr, x + size / 2, y + size / 2, size / 2 - 2, 0, 2 * M_PI);
  // The gradient's inner circle sits above the middle, at 0.4 of the size. The seat is lightest
  // and most transparent there and darkens towards the rim, which makes it look hollow.
  cairo_pattern_t* p = cairo_pattern_create_radial(x + size / 2, y + size * 0.4, 2,
                                                   x + size / 2, y + size / 2, size / 2);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.28, 0.16, 0.08, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.1, 0.04, 0.8);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Source(cr, Lighter(kWoodLight, 0.3), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Plate(Output& out) {
  Canvas c(618, 480);
  cairo_t* cr = c.Cr();
  WoodPlate(cr, 4, 4, 608, 470, 16, 3);
  // Inset strips behind the value rows so the numbers read well.
  // Score values start at board x 312 and end before the right big medal; the combo stones
  // and coin rows start at x 257.
  const double grooves[5][3] = {{306, 106, 136}, {306, 142, 136}, {254, 186, 330},
                                {254, 324, 330}, {254, 361, 330}};
  for (const auto& g : grooves) {
    draw::Groove(cr, g[0], g[1], g[2], 30);
    // Clears any path left over from the groove, so the next shape starts from an empty one.
    cairo_new_path(cr);
  }
  TextStyle heading = Caption(38);
  heading.font = Font::Title;
  heading.outlineWidth = 3;
  TextInBox(cr, "STATISTICS", heading, 180, 14, 258, 46);
  // The seats are 119 px, the size of the two big medals, and mirror each other about the board's
  // middle at x 309: their centres are at 108.5 and 509.5.
  Seat(cr, 49, 40, 119);
  Seat(cr, 450, 40, 119);
  // Right-aligned captions end 4 to 6 px before their groove. The two score captions end at x 300
  // with grooves from 306; the combo and coin captions end at x 250 with grooves from 254.
  TextInBox(cr, "SCORE", Caption(20), 170, 110, 130, 22, Align::Right);
  TextInBox(cr, "LEVEL SCORE", Caption(20), 120, 146, 180, 22, Align::Right);
  TextInBox(cr, "BEST COMBO", Caption(20), 80, 190, 170, 22, Align::Right);
  TextInBox(cr, "SHOTS", Caption(20), 40, 222, 108, 24, Align::Left);
  TextInBox(cr, "TIME BONUS", Caption(20), 215, 222, 115, 24, Align::Left);
  // Seven seats for the 64 px medals, with a step of 69.5 that leaves 5.5 px between them. They
  // start at x 57, and the last one ends at x 538.
  for (int i = 0; i < 7; ++i) Seat(cr, 148 - 91 + i * 69.5, 254, 64);
  TextInBox(cr, "COINS THIS LEVEL", Caption(20), 40, 328, 210, 22, Align::Right);
  TextInBox(cr, "ALL COINS", Caption(20), 100, 365, 150, 22, Align::Right);
  c.Save(out, "stats_plate");
}

void Banner(Output& out) {
  // "VISIT THE LAB!" with a sparkle travelling left to right; frame 3 is the brightest.
  SaveFrames(out, "stats_enter_to_lab", 110, 30, 2, 2, 4, [](cairo_t* cr, int f) {
    RoundRect(cr, 3, 3, 104, 24, 12);
    ShadeFill(cr, Hex(0x9a4ee0), 3, 3, 104, 24, 1.5);
    TextStyle s = Caption(15);
    s.outlineWidth = 1.5;
    s.shadow = false;
    TextInBox(cr, "VISIT THE LAB!", s, 8, 5, 94, 20);
    // The sparkle moves to x 16, 42, 68 and 94 while its strength rises through 0.55, 0.70, 0.85
    // and 1.0.
    const double x = 16 + f * 26, bright = 0.55 + 0.15 * f;
    Glow(cr, x, 15, 14, Hex(0xfff6c0), bright);
    StarPath(cr, x, 15, 7 + f, 1.5, 4);
    // The star is a little stronger than its glow. The cap holds opacity at 1 in the last two
    // frames, where the sum would be 1.05 and 1.2.
    Source(cr, {1, 1, 0.9}, std::min(1.0, bright + 0.2));
    cairo_fill(cr);
  });
}

// Draws one medal from back to front: ribbon, optional laurel, disc with an inner ring, emblem,
// gloss. The emblem callback receives the disc's centre and 0.7 of its radius as its working size,
// about 16 px on a 64 px medal and 30 px on a 119 px one.
void Medal(Output& out, const std::string& name, int size, Rgb metal, Rgb ribbon,
           const std::function<void(cairo_t*, double, double, double)>& emblem, bool laurel) {
  Canvas c(size, size);
  cairo_t* cr = c.Cr();
  // Lengths scale from a 64 px design, so s is 1 there and about 1.86 at 119. The disc sits below
  // the middle to leave room for the ribbon; at size 64 its centre is at y 37.1, its radius 23 and
  // its lower edge at y 60.2.
  const double s = size / 64.0, cx = size / 2.0, cy = size * 0.58, r = size * 0.36;
  // Ribbon tails behind the disc.
  for (int side : {-1, 1}) {
    // Each tail runs inwards from the top edge and ends 2 units past the centre line, so the two
    // cross. The disc drawn later hides their lower ends.
    cairo_move_to(cr, cx + side * 4 * s, 2 * s);
    cairo_line_to(cr, cx + side * 18 * s, 2 * s);
    cairo_line_to(cr, cx + side * 8 * s, cy);
    cairo_line_to(cr, cx - side * 2 * s, cy);
    cairo_close_path(cr);
    ShadeFill(cr, side < 0 ? ribbon : Darker(ribbon, 0.15), cx - 18 * s, 2 * s, 36 * s, cy,
              1.5 * s);
  }
  if (laurel) {
    for (int side : {-1, 1})
      for (int i = 0; i < 6; ++i) {
        // Angles count from straight down, since y grows downwards. Six leaves climb each side
        // from 0.5 to 2.4 radians, leaving gaps at the bottom and the top. They lie at 1.12 of the
        // radius and are drawn before the disc, which overlaps their inner parts.
        const double a = M_PI / 2 + side * (0.5 + i * 0.38);
        const double lx = cx + std::cos(a) * r * 1.12, ly = cy + std::sin(a) * r * 1.12;
        EllipsePath(cr, lx, ly, 4.2 * s, 2.2 * s);
        ShadeFill(cr, Hex(0x5aa844), lx - 4 * s, ly - 2 * s, 8 * s, 4 * s, 1);
      }
  }
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // The shadow comes before the metal fill, and both use the same disc path.
  DropShadow(cr, 2 * s, 2 * s, 0.3);
  ShadeFill(cr, metal, cx - r, cy - r, 2 * r, 2 * r, 2);
  cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
  Source(cr, Darker(metal, 0.3), 0.8);
  cairo_set_line_width(cr, 1.5 * s);
  cairo_stroke(cr);
  emblem(cr, cx, cy, r * 0.7);
  // The gloss comes last so that it lies over the emblem as well as the metal.
  Highlight(cr, cx - r * 0.4, cy - r * 0.45, r * 0.35, r * 0.2, 0.7);
  c.Save(out, "stats//medal_" + name);
}

void Medals(Output& out) {
  const Rgb bronze = Hex(0xc8844a), silver = Hex(0xc8ccd4), gold = Hex(0xf2b926);
  Medal(out, "01", 64, bronze, Hex(0x2f6fe0),
        [](cairo_t* cr, double x, double y, double r) { Stone(cr, x, y, r * 0.8, 0); }, false);
  Medal(out, "02", 64, bronze, Hex(0xe5392f),
        [](cairo_t* cr, double x, double y, double r) { BonusEmblem(cr, x, y + 1, r * 0.8, 3); },
        false);
  Medal(out, "03", 64, silver, Hex(0x2f6fe0),
        [](cairo_t* cr, double x, double y, double r) {
          BonusSymbol(cr, x, y, r * 1.6, 5, Hex(0xf7cf2a));
        }, false);
  Medal(out, "04", 64, silver, Hex(0x3dbb45),
        [](cairo_t* cr, double x, double y, double r) {
          // A little wicker basket.
          cairo_move_to(cr, x - r * 0.8, y - r * 0.1);
          cairo_line_to(cr, x + r * 0.8, y - r * 0.1);
          cairo_line_to(cr, x + r * 0.55, y + r * 0.7);
          cairo_line_to(cr, x - r * 0.55, y + r * 0.7);
          cairo_close_path(cr);
          ShadeFill(cr, Hex(0xd8a050), x - r, y - r * 0.1, 2 * r, r, 1.5);
          // Cairo's angles grow clockwise on screen, so the sweep from pi to 2 pi is the upper
          // half: a handle standing on the basket's rim.
          cairo_arc(cr, x, y - r * 0.1, r * 0.6, M_PI, 2 * M_PI);
          Source(cr, Hex(0x8a5428));
          cairo_set_line_width(cr, 2.5);
          cairo_stroke(cr);
        }, false);
  Medal(out, "05", 64, silver, Hex(0x38c9dd),
        [](cairo_t* cr, double x, double y, double r) {
          BonusSymbol(cr, x, y, r * 1.7, 12, Hex(0x2f8fd0));
        }, false);
  // Figures are fitted by dividing the emblem radius by a number chosen for each figure. With r
  // about 16 the scale here is about 0.54, and in the next medal, with 48, about 0.34.
  Medal(out, "06", 64, gold, Hex(0x9a4ee0),
        [](cairo_t* cr, double x, double y, double r) { Spider(cr, x, y + 2, r / 30); }, false);
  Medal(out, "07", 64, gold, Hex(0xe5392f),
        [](cairo_t* cr, double x, double y, double r) { HolyCow(cr, x - 4, y + 3, r / 48, true); },
        false);
  Medal(out, "big_left", 119, gold, Hex(0xe5392f),
        [](cairo_t* cr, double x, double y, double r) {
          StarPath(cr, x, y, r, r * 0.5, 5);
          ShadeFill(cr, Hex(0xffd84a), x - r, y - r, 2 * r, 2 * r, 1.5);
          HeroBird(cr, x + 2, y + 4, r / 90, Mood::Smile);
        }, true);
  // Castle is not placed by its middle, so the position is moved left by 0.85 r and up by 0.62 r
  // to centre it on the disc. With r about 30 its scale is about 0.37.
  Medal(out, "big_right", 119, gold, Hex(0x2f6fe0),
        [](cairo_t* cr, double x, double y, double r) { Castle(cr, x - r * 0.85, y - r * 0.62,
                                                               r / 80); },
        true);
}

// Draws the statistics pictures one after another. They are independent of each other, but the
// board's seats and the medals must agree on the sizes 64 and 119.
void StatsPictures(Output& out) {
  Plate(out);
  Canvas coin(24, 24);
  Coin(coin.Cr(), 11.5, 11.5, 10);
  coin.Save(out, "optionscoin");
  Banner(out);
  Canvas bird(48, 48);
  // The head peeks over the button; the body lies below the canvas edge.
  HeroBird(bird.Cr(), 34, 50, 0.62, Mood::Wink);
  bird.Save(out, "stats_bird");
  Medals(out);
}

}  // namespace
ASSETGEN_REGISTER("pictures/B_stats", StatsPictures);
}  // namespace assetgen::b
