// Full-screen pictures after a level, an episode or the game: lose, win, the end, the stage
// tree with its perches, the magpie's evening tree, and the thirteen songbirds sheet.
#include <cmath>

#include "Generators.h"
#include "pictures/B_Figures.h"

namespace assetgen::b {
namespace {

// Canvas size for the full-screen pictures, also used as the bounds in Hill and Stars. Most
// positions below are plain numbers laid out for 800 x 600, so changing these two alone would not
// rescale the pictures.
constexpr int kW = 800, kH = 600;

// Fills the whole canvas, although the gradient ends at the horizon: cairo extends the last colour
// of a gradient past its end, so everything lower gets the bottom tone. With a horizon of 440 the
// middle tone falls at y 264.
void Sky(cairo_t* cr, Rgb top, Rgb mid, Rgb bottom, double horizon) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, horizon);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// A rolling hill band from y0 down to the bottom, lit from above.
void Hill(cairo_t* cr, double y0, double amp, double phase, Rgb colour) {
  // The path starts and ends at the bottom corners, which closes the band below the wavy crest.
  // Two sines add up to at most 1.4 amp, so y0 = 420 with amp 16 keeps the crest between 397.6 and
  // 442.4. The finer wave takes no phase, so phase shifts the broad one alone.
  cairo_move_to(cr, 0, kH);
  // The width is a multiple of the step, so the last crest point falls exactly on the right edge.
  for (int x = 0; x <= kW; x += 10)
    cairo_line_to(cr, x, y0 + amp * std::sin(phase + x / 130.0) + amp * 0.4 * std::sin(x / 47.0));
  cairo_line_to(cr, kW, kH);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0 - amp, 0, kH);
  const Rgb lo = Darker(colour, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, colour.r, colour.g, colour.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  // Keeps the path for the faint outline stroked below.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Source(cr, kOutline, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Stars(cairo_t* cr, unsigned seed, double maxY) {
  Rand rnd(seed);
  for (int i = 0; i < 90; ++i) {
    // Position and size are drawn from the generator in this order, and small stars draw once more
    // for their opacity. Adding or moving a draw therefore changes the stars that follow.
    const double x = rnd.Range(0, kW), y = rnd.Range(0, maxY), r = rnd.Range(0.8, 2.2);
    // Radii run from 0.8 to 2.2, and the largest become four-pointed sparkles. A radius of 2 gives
    // points 5 px long with a waist of 1.4.
    if (r > 1.9) {
      StarPath(cr, x, y, r * 2.5, r * 0.7, 4);
      Source(cr, {1, 1, 0.85}, 0.9);
    } else {
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      Source(cr, {1, 1, 0.9}, rnd.Range(0.4, 0.9));
    }
    cairo_fill(cr);
  }
}

// Starts from TextStyle's defaults and changes the font, size and outline. The outline colour is a
// parameter because each screen picks one to suit its mood.
TextStyle Title(double size, Rgb outline) {
  TextStyle s;
  s.font = Font::Title;
  s.size = size;
  s.outline = outline;
  s.outlineWidth = 4;
  return s;
}

TextStyle Small(double size) {
  TextStyle s;
  s.size = size;
  s.outlineWidth = 2.5;
  return s;
}

void Lost(Output& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.Cr();
  Sky(cr, Hex(0x232a4a), Hex(0x4a4a70), Hex(0x7a6a80), 440);
  Hill(cr, 420, 16, 1.0, Hex(0x3e5a48));
  Hill(cr, 470, 10, 2.5, Hex(0x2f4a36));
  // Rain streaks over everything but the leaf's shelter.
  Rand rnd(7);
  // Set once, since the width stays in force for all the streaks. The colour is set per streak, so
  // each is stroked alone with its own opacity.
  cairo_set_line_width(cr, 1.4);
  for (int i = 0; i < 260; ++i) {
    const double x = rnd.Range(-40, kW), y = rnd.Range(0, kH);
    // Tests the streak's starting point. One that starts just above the shelter, at y 285, still
    // runs down to y 307 behind the leaf.
    if (x > 300 && x < 520 && y > 290 && y < 500) continue;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 7, y + 22);
    Source(cr, Hex(0xc0d4ff), rnd.Range(0.25, 0.55));
    cairo_stroke(cr);
  }
  // The big leaf held like an umbrella on its stalk.
  cairo_move_to(cr, 420, 500);
  // The stalk is drawn before the leaf, which then covers its upper end.
  cairo_curve_to(cr, 424, 420, 416, 360, 410, 300);
  Source(cr, Hex(0x3c7a2e));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_move_to(cr, 280, 330);
  cairo_curve_to(cr, 310, 230, 510, 230, 550, 320);
  cairo_curve_to(cr, 500, 300, 460, 310, 420, 300);
  cairo_curve_to(cr, 380, 310, 330, 300, 280, 330);
  cairo_close_path(cr);
  // The shadow has to come before the fill, and both work from the one leaf path built above.
  DropShadow(cr, 4, 6, 0.3);
  ShadeFill(cr, Hex(0x4caa3a), 280, 240, 270, 90, 2.5);
  Source(cr, Hex(0x2f7a26), 0.8);
  cairo_set_line_width(cr, 2);
  for (double x : {320.0, 370.0, 470.0, 520.0}) {
    cairo_move_to(cr, 415, 270);
    cairo_line_to(cr, x, 305);
  }
  cairo_stroke(cr);
  HeroBird(cr, 400, 440, 0.85, Mood::Sad);
  // Stones knocked from their ropes lie about in the wet grass.
  const double stones[6][3] = {{120, 520, 1}, {180, 545, 0}, {600, 530, 3},
                               {660, 555, 7}, {250, 570, 2}, {560, 575, 4}};
  // The third number picks the stone's kind. It is cast because the table holds doubles.
  for (const auto& s : stones) Stone(cr, s[0], s[1], 16, static_cast<int>(s[2]));
  TextInBox(cr, "GAME OVER", Title(84, Hex(0xb8201a)), 150, 60, 500, 110);
  TextInBox(cr, "Click to continue", Small(22), 250, 555, 300, 36);
  c.Save(out, "scr_lost");
}

void WinGame(Output& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.Cr();
  Sky(cr, Hex(0x6a8fd8), Hex(0xf6b48a), Hex(0xffe3a0), 420);
  Glow(cr, 400, 400, 240, Hex(0xfff0b0), 0.9);
  cairo_arc(cr, 400, 400, 60, 0, 2 * M_PI);
  Source(cr, Hex(0xffe07a));
  cairo_fill(cr);
  // The far hill's crest lies around y 400, the sun's centre, so it hides the lower half of the
  // disc. The castle comes next and the near hill last, which seats the castle between the two.
  Hill(cr, 400, 14, 0.3, Hex(0x7ab85a));
  Castle(cr, 330, 260, 1.0);
  Hill(cr, 470, 18, 2.0, Hex(0x5ea646));
  // The thirteen songbirds fly in a wide ring around the hero.
  for (int i = 0; i < 13; ++i) {
    // Thirteen equal steps of about 27.7 degrees, starting from the top: bird 0 is at (400, 160).
    // The ring is an ellipse, 300 px wide and 170 px high from its centre.
    const double a = i * 2 * M_PI / 13 - M_PI / 2;
    const double x = 400 + 300 * std::cos(a), y = 330 + 170 * std::sin(a);
    // The last bird is drawn larger, as it is on the birds sheet. The first flag depends on which
    // half of the ring the bird is in.
    Songbird(cr, x, y, i == 12 ? 1.0 : 0.75, kSongbirds[i], std::cos(a) > 0, true);
  }
  HeroBird(cr, 400, 420, 1.0, Mood::Wave);
  TextInBox(cr, "YOU WIN!", Title(90, Hex(0x2f7a26)), 200, 20, 400, 110);
  TextInBox(cr, "Click to continue", Small(22), 250, 555, 300, 36);
  c.Save(out, "scr_win_g");
}

void TheEnd(Output& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.Cr();
  Sky(cr, Hex(0x0e1436), Hex(0x23306a), Hex(0x4a4a8a), kH);
  Stars(cr, 3, 420);
  cairo_arc(cr, 650, 110, 46, 0, 2 * M_PI);
  Source(cr, Hex(0xfff3c4));
  cairo_fill(cr);
  // A second disc, close to the sky's colour at this height, covers the moon's upper right and
  // leaves a crescent about 29 px thick at its widest. It must follow the stars and the moon, and
  // its colour needs adjusting if the sky's colours change.
  cairo_arc(cr, 672, 98, 42, 0, 2 * M_PI);
  Source(cr, Hex(0x1a2450));
  cairo_fill(cr);
  Glow(cr, 640, 115, 110, Hex(0xfff3c4), 0.25);
  Hill(cr, 520, 20, 0.8, Hex(0x1e3a34));
  Branch(cr, -20, 420, 560, 400, 34);
  Crown(cr, 560, 380, 50, Hex(0x2a5a3a), 5);
  HeroBird(cr, 340, 350, 0.9, Mood::Wave);
  TextInBox(cr, "THE END", Title(96, Hex(0x6a3aa8)), 150, 40, 420, 120);
  TextInBox(cr, "Thank you for playing!", Small(28), 100, 470, 600, 40);
  TextInBox(cr, "To be continued in Book Two", Small(24), 100, 515, 600, 40);
  c.Save(out, "scr_win_g_2");
}

// Feet positions of the songbirds at their perches (frame top-left + (36, 88)).
const double kPerchX[13] = {60, 123, 205, 275, 347, 432, 28, 104, 185, 270, 347, 430, 626};
// The index order matters to StageTree: 0 to 5 sit on the upper branch, 6 to 11 on the lower one,
// and 12 on the stub right of the trunk. Bird 0's feet are at (96, 129).
const double kPerchY[13] = {41, 37, 31, 34, 38, 40, 183, 164, 178, 196, 204, 195, 177};

// Paints the tree with empty perches; no bird is drawn here. The branches are built from the perch
// tables, so moving a perch on either long branch bends the wood with it.
void StageTree(Output& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.Cr();
  Sky(cr, Hex(0x78b8f0), Hex(0xb6e0f8), Hex(0xe8f6e0), 470);
  Cloud(cr, 660, 150, 150, 0.9);
  Cloud(cr, 140, 330, 110, 0.6);
  Hill(cr, 480, 16, 1.5, Hex(0x86c45a));
  Hill(cr, 530, 12, 3.0, Hex(0x6ab04a));
  // Trunk on the right, two long branches under the perches, a short one for bird 12.
  cairo_move_to(cr, 520, 600);
  cairo_curve_to(cr, 540, 420, 530, 260, 560, 60);
  cairo_line_to(cr, 610, 60);
  cairo_curve_to(cr, 600, 260, 620, 440, 640, 600);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0x7a4e2c), 520, 60, 120, 540, 2.5);
  Crown(cr, 590, 40, 90, Hex(0x4e9a3a), 11);
  cairo_move_to(cr, 30, 126);
  // The branch's top edge runs through the six feet positions, while its underside is a straight
  // line back to the left.
  for (int i = 0; i < 6; ++i) cairo_line_to(cr, kPerchX[i] + 36, kPerchY[i] + 88);
  cairo_line_to(cr, 560, 140);
  cairo_line_to(cr, 560, 160);
  cairo_line_to(cr, 40, 136);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0x80522e), 30, 120, 530, 40, 2.5);
  cairo_move_to(cr, 10, kPerchY[6] + 88);
  for (int i = 6; i < 12; ++i) cairo_line_to(cr, kPerchX[i] + 36, kPerchY[i] + 88);
  cairo_line_to(cr, 545, 300);
  cairo_line_to(cr, 545, 322);
  // Returns along the same perches in reverse, 12 px lower, which keeps the branch evenly thick
  // and stops its outline from crossing itself.
  for (int i = 11; i >= 6; --i) cairo_line_to(cr, kPerchX[i] + 36, kPerchY[i] + 88 + 12);
  cairo_line_to(cr, 12, kPerchY[6] + 98);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0x80522e), 10, 250, 540, 70, 2.5);
  // The stub is placed by hand. Its top edge at y 265 matches bird 12's feet, 177 + 88, and its
  // span of 600 to 704 holds their x of 662, so it must move with that perch.
  cairo_rectangle(cr, 600, 265, 104, 12);
  ShadeFill(cr, Hex(0x80522e), 600, 265, 104, 12, 2.5);
  // The seed is derived from x, which gives each clump on both branches a different number: 140,
  // 350 and 490 here, 100, 280 and 460 below.
  for (double x : {120.0, 330.0, 470.0}) Crown(cr, x, 132, 16, Hex(0x5aa844), 20 + unsigned(x));
  for (double x : {60.0, 240.0, 420.0}) Crown(cr, x, 298, 14, Hex(0x5aa844), 40 + unsigned(x));
  TextInBox(cr, "STAGE COMPLETE!", Title(56, Hex(0xc08a10)), 520, 20, 270, 70);
  c.Save(out, "scr_win_s");
}

void MagpieTree(Output& out) {
  Canvas c(kW, kH);
  cairo_t* cr = c.Cr();
  Sky(cr, Hex(0x3a3a78), Hex(0xb06a8a), Hex(0xf4b080), 560);
  // Stars stop at y 160, in the dark upper part of the dusk sky.
  Stars(cr, 9, 160);
  Hill(cr, 520, 14, 0.5, Hex(0x4a6a4a));
  // The tree on the left with the magpie on its branch.
  cairo_move_to(cr, 0, 600);
  cairo_curve_to(cr, 60, 420, 40, 200, 70, 0);
  cairo_line_to(cr, 0, 0);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0x6a4428), 0, 0, 80, 600, 2.5);
  Branch(cr, 40, 330, 300, 320, 26);
  Crown(cr, 60, 90, 100, Hex(0x3e7a3a), 13);
  Magpie(cr, 170, 318, 1.2);
  // A lantern glow on the branch makes the evening cosy.
  Glow(cr, 270, 290, 60, Hex(0xffd27a), 0.6);
  // The calm light area for the tip bubbles.
  RoundRect(cr, 330, 50, 420, 440, 30);
  Source(cr, Hex(0xfff4e0), 0.22);
  cairo_fill(cr);
  TextInBox(cr, "The magpie's advice", Small(30), 20, 15, 280, 45, Align::Left);
  c.Save(out, "soroka");
}

void BirdSheet(Output& out) {
  // 13 frames in a 4 x 4 grid; the bird faces the tree trunk on the right, feet at the bottom.
  SaveFrames(out, "birds", 72, 88, 4, 4, 13, [](cairo_t* cr, int f) {
    // Frame 12 is a bigger bird. The feet stay near the middle of the bottom edge in every frame,
    // because the perch tables count on feet at (36, 88).
    Songbird(cr, 36, 86, f == 12 ? 1.15 : 0.95, kSongbirds[f]);
  });
}

void ScreenPictures(Output& out) {
  Lost(out);
  WinGame(out);
  TheEnd(out);
  StageTree(out);
  MagpieTree(out);
  BirdSheet(out);
}

}  // namespace
ASSETGEN_REGISTER("pictures/B_screens", ScreenPictures);
}  // namespace assetgen::b
