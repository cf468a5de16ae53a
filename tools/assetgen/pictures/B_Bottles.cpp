// Store bottles store//bottle_<name> (glass halves, liquids, cork, smoke, the genie bottle)
// and the info texts store//text//text_up_G_N / text_down_G_N.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Generators.h"
#include "pictures/B_Figures.h"

namespace assetgen::b {
namespace {

// Glass shapes: neck x 30-56 from the top, a round belly (small) or a tall body (big).
void SmallGlass(cairo_t* cr, double inset) {
  // inset moves the wall inwards: 0 is the outer edge used for the outline, 2 the inner space used
  // for the back wall and the liquid.
  const double r = 38 - inset;
  // Angle from the vertical at which the round belly meets the neck, whose half-width is 13. With
  // inset 0 it is asin(13 / 38), about 20 degrees, and the neck's wall ends at y = 72 - 35.7 =
  // 36.3.
  const double a = std::asin((13 - inset) / r);
  cairo_move_to(cr, 30 + inset, 2 + inset);
  cairo_line_to(cr, 30 + inset, 72 - r * std::cos(a));
  // The negative direction takes the long way round, through the left side, the bottom and the
  // right. A plain cairo_arc would draw the short cap across the neck instead.
  cairo_arc_negative(cr, 43, 72, r, -M_PI / 2 - a, -M_PI / 2 + a);
  cairo_line_to(cr, 56 - inset, 2 + inset);
  cairo_close_path(cr);
}

void BigGlass(cairo_t* cr, double inset) {
  cairo_move_to(cr, 30 + inset, 2 + inset);
  cairo_line_to(cr, 30 + inset, 36);
  cairo_curve_to(cr, 30 + inset, 44, 8 + inset, 44, 8 + inset, 64);
  cairo_line_to(cr, 8 + inset, 136);
  // The corner centres stay put and the radius shrinks by inset, so the arc still meets the wall
  // at 8 + inset and the floor at 158 - inset.
  cairo_arc_negative(cr, 30, 136, 22 - inset, M_PI, M_PI / 2);
  cairo_line_to(cr, 56, 158 - inset);
  cairo_arc_negative(cr, 56, 136, 22 - inset, M_PI / 2, 0);
  cairo_line_to(cr, 78 - inset, 64);
  cairo_curve_to(cr, 78 - inset, 44, 56 - inset, 44, 56 - inset, 36);
  cairo_line_to(cr, 56 - inset, 2 + inset);
  cairo_close_path(cr);
}

using GlassFn = void (*)(cairo_t*, double);

void BackWall(Output& out, const std::string& name, int h, GlassFn glass) {
  Canvas c(86, h);
  // Inset by 2 so that the wall stays inside the outline FrontGlass draws at inset 0. Both use a
  // canvas 86 wide, so the layers line up when placed at the same spot.
  glass(c.Cr(), 2);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 86, 0);
  // Darker at both sides and clearer in the middle, which makes the flat shape look round.
  cairo_pattern_add_color_stop_rgba(p, 0, 0.15, 0.22, 0.3, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.3, 0.4, 0.5, 0.35);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.12, 0.18, 0.26, 0.6);
  cairo_set_source(c.Cr(), p);
  cairo_fill(c.Cr());
  cairo_pattern_destroy(p);
  c.Save(out, name);
}

void FrontGlass(Output& out, const std::string& name, int h, GlassFn glass, bool label) {
  Canvas c(86, h);
  cairo_t* cr = c.Cr();
  glass(cr, 0);
  cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.12);
  cairo_fill_preserve(cr);
  Source(cr, kOutline, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Rim of the neck and the glass shine down the left side.
  RoundRect(cr, 27, 1, 32, 7, 3);
  cairo_set_source_rgba(cr, 0.8, 0.92, 1.0, 0.6);
  cairo_fill_preserve(cr);
  Source(cr, kOutline, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The shine is set by fractions of h, so it suits both bottles: it starts at y = 50.4 for a
  // height of 112 and at 72.5 for 161.
  cairo_move_to(cr, 18, h * 0.45);
  cairo_curve_to(cr, 14, h * 0.6, 16, h * 0.75, 22, h * 0.85);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Highlight(cr, 26, h * 0.42, 6, 4, 0.7);
  if (label) {
    cairo_save(cr);
    // Builds the glass path again, since the stroke above used it up. The band below spans the
    // full canvas and is cut to the glass by this clip, which also hides the strokes at its ends.
    glass(cr, 0);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 84, 86, 12);
    Source(cr, Hex(0xf4e4bc), 0.9);
    cairo_fill_preserve(cr);
    Source(cr, kOutline, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  c.Save(out, name);
}

void Bubbles(cairo_t* cr, double top, double bottom, unsigned seed) {
  Rand rnd(seed);
  for (int i = 0; i < 8; ++i) {
    // The bubbles keep 4 away from both limits, so a depth below 8 would turn the range inside
    // out. top and bottom do not change in the loop, so either all eight are drawn or none.
    if (bottom - top < 8) break;
    cairo_arc(cr, rnd.Range(18, 68), rnd.Range(top + 4, bottom - 4), rnd.Range(1.2, 2.8), 0,
              2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// Liquid inside the small glass up to level/9 of its inner height (y 4 to 108).
void Water(Output& out, int level) {
  static const unsigned colours[3] = {0x6ec6f6, 0x2ec48a, 0xc048c8};
  // Levels 1 to 3 share the first colour, 4 to 6 the second and 7 to 9 the third. A level above 9
  // would read past the table.
  const Rgb base = Hex(colours[(level - 1) / 3]);
  Canvas c(86, 112);
  cairo_t* cr = c.Cr();
  // Nine equal steps of height, not of volume: level 1 has its surface at about 96.4, level 3 at
  // 73.3 and level 9 at 4.
  const double top = 108 - (108 - 4) * level / 9.0;
  cairo_save(cr);
  SmallGlass(cr, 2);
  cairo_clip(cr);
  // A plain rectangle is enough, because the clip gives the liquid the shape of the inner glass.
  cairo_rectangle(cr, 0, top, 86, 112 - top);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, 110);
  cairo_pattern_add_color_stop_rgba(p, 0, Lighter(base, 0.3).r, Lighter(base, 0.3).g,
                                    Lighter(base, 0.3).b, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, Darker(base, 0.25).r, Darker(base, 0.25).g,
                                    Darker(base, 0.25).b, 0.95);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, 0, top, 86, 2);
  Source(cr, Lighter(base, 0.6), 0.9);
  cairo_fill(cr);
  Bubbles(cr, top, 106, level);
  cairo_restore(cr);
  char name[40] = {};
  // The name carries the colour group and the step within it, both counted from 1: level 5 becomes
  // 22 and level 9 becomes 33.
  std::snprintf(name, sizeof name, "store//bottle_water_%d%d", (level - 1) / 3 + 1,
                (level - 1) % 3 + 1);
  c.Save(out, name);
}

void GoldWater(Output& out) {
  Canvas c(86, 161);
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  BigGlass(cr, 2);
  cairo_clip(cr);
  // Painted before the liquid, whose gradient is slightly transparent and lets some of the glow
  // through.
  Glow(cr, 43, 100, 70, Hex(0xfff0a0), 0.9);
  cairo_rectangle(cr, 0, 20, 86, 141);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 20, 0, 160);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.45, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.55, 0.08, 0.95);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Bubbles(cr, 40, 150, 77);
  Highlight(cr, 43, 90, 22, 30, 0.45);
  cairo_restore(cr);
  c.Save(out, "store//bottle_water_big");
}

void Smoke(Output& out, const std::string& name, int size, int kind) {
  Canvas c(size, size);
  cairo_t* cr = c.Cr();
  // The shapes are laid out on a 46 x 46 grid and scaled to the canvas, line widths included: size
  // 56 gives a factor of about 1.22.
  const double s = size / 46.0;
  cairo_scale(cr, s, s);
  if (kind == 2) {  // a swirl that turns
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 3; ++i) {
      // Three rings with radii 6, 11 and 16, each open and starting 2.1 radians after the last, so
      // their gaps are staggered. The outer ones are fainter.
      cairo_arc(cr, 23, 23, 6 + i * 5, i * 2.1, i * 2.1 + 3.6);
      cairo_set_source_rgba(cr, 0.95, 0.95, 1.0, 0.7 - i * 0.15);
      cairo_stroke(cr);
    }
  } else {
    const Rgb tint = kind == 1 ? Hex(0xb8a8d0) : Hex(0xe8e6f0);
    const double puffs[4][3] = {{16, 28, 9}, {28, 26, 10}, {22, 17, 9}, {30, 15, 6}};
    const int count = kind == 1 ? 4 : 3;
    for (int i = 0; i < count; ++i) {
      // Kind 3 is the thinner smoke: it has smaller puffs, and the first two are pushed down, so
      // the heights 28, 26, 17 become 34, 29, 17. Its count of 3 leaves out the last puff, which
      // kind 1 includes.
      const double y = kind == 3 ? puffs[i][1] + 6 - i * 3 : puffs[i][1];
      const double r = kind == 3 ? puffs[i][2] * 0.75 : puffs[i][2];
      Glow(cr, puffs[i][0], y, r * 1.4, tint, 0.85);
    }
  }
  c.Save(out, name);
}

void GenieBottle(Output& out) {
  Canvas c(48, 64);
  cairo_t* cr = c.Cr();
  // Blue smoke wisp curling out of the spout.
  cairo_move_to(cr, 36, 30);
  cairo_curve_to(cr, 44, 22, 30, 16, 38, 6);
  cairo_set_source_rgba(cr, 0.45, 0.7, 1.0, 0.8);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Glow(cr, 38, 8, 7, Hex(0x8ac0ff), 0.8);
  cairo_move_to(cr, 30, 40);
  cairo_curve_to(cr, 36, 38, 38, 32, 40, 30);
  cairo_line_to(cr, 42, 33);
  cairo_curve_to(cr, 40, 40, 36, 46, 32, 48);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0xe8b030), 30, 30, 12, 18, 1.2);
  EllipsePath(cr, 22, 48, 16, 11);
  ShadeFill(cr, Hex(0xf2b926), 6, 37, 32, 22, 1.5);
  RoundRect(cr, 12, 56, 20, 6, 3);
  ShadeFill(cr, Hex(0xd89a20), 12, 56, 20, 6, 1.2);
  cairo_arc(cr, 22, 36, 4, 0, 2 * M_PI);
  ShadeFill(cr, Hex(0xf7cf2a), 18, 32, 8, 8, 1.2);
  Highlight(cr, 16, 44, 5, 3, 0.8);
  c.Save(out, "store//bottle_genie");
}

// Greedy word wrap to the width at the style's size.
std::vector<std::string> Wrap(const std::string& text, const TextStyle& style, double width) {
  std::vector<std::string> lines;
  std::string line, word;
  // Runs one step past the end, so the last word is flushed just like one followed by a space.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ') {
      word += text[i];
      continue;
    }
    const std::string tried = line.empty() ? word : line + " " + word;
    // If the line is "a bb" and adding "ccc" makes it too wide, "a bb" is stored and "ccc" starts
    // the next line. A single word wider than the limit is not split: it gets its own line, and
    // TextInBox shrinks it later.
    if (!line.empty() && TextWidth(tried, style) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = tried;
    }
    word.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void Texts(Output& out) {
  struct Entry {
    const char* name;
    const char* text;
  };
  static const Entry ups[] = {
      {"0_0", "Locked bottle"}, {"1_1", "Hard hat"}, {"1_2", "Top hat"},
      {"1_3", "Safari hat"}, {"1_4", "Scarf"}, {"1_5", "Jacket"}, {"1_6", "Parasol"},
      {"1_7", "Sandals"}, {"1_8", "Sneakers"}, {"1_9", "Boots"},
      {"2_1", "Vertical bomb"}, {"2_2", "Horizontal bomb"}, {"2_3", "Cross bomb"},
      {"2_4", "Diagonal bomb"}, {"2_5", "Lightning"}, {"2_6", "Colour lightning"},
      {"2_7", "Column blast"}, {"2_8", "Row blast"}, {"2_9", "Cluster blast"}};
  static const Entry downs[] = {
      {"0_0", "Keep playing to fill this bottle to 100 % and open it."},
      {"1_0", "Dress up your bird! The right outfit gives 1000 points on some levels."},
      {"2_0", "You need more coins for this."},
      {"2_1", "Next: level 1 - power 1, comes rarely."},
      {"2_2", "Next: level 2 - power 1, comes sometimes."},
      {"2_3", "Next: level 3 - power 1, comes often."},
      {"2_4", "Next: level 4 - power 2, comes rarely."},
      {"2_5", "Next: level 5 - power 2, comes sometimes."},
      {"2_6", "Next: level 6 - power 2, comes often."},
      {"2_7", "Next: level 7 - power 3, comes rarely."},
      {"2_8", "Next: level 8 - power 3, comes sometimes."},
      {"2_9", "Next: level 9 - power 3, comes often."},
      {"2_10", "Fully charged: power 3, comes often."},
      {"2_11", "One super bonus for your gun. You may own only one big bottle."},
      {"2_12", "You already own a big bottle."}};
  TextStyle head;
  head.size = 20;
  head.outlineWidth = 2;
  for (const Entry& e : ups) {
    Canvas c(174, 72);
    TextInBox(c.Cr(), e.text, head, 2, 16, 170, 40);
    c.Save(out, std::string("store//text//text_up_") + e.name);
  }
  TextStyle body;
  body.size = 12.5;
  body.outlineWidth = 1.2;
  body.shadow = false;
  for (const Entry& e : downs) {
    Canvas c(174, 48);
    // Wraps at 166 for a box of 170, which leaves room for the outline of 1.2 on both sides: 166 +
    // 2.4 = 168.4.
    std::vector<std::string> lines = Wrap(e.text, body, 166);
    // Three lines of 15 take 45 of the 48 pixels, so a fourth would not fit. Text beyond the third
    // line is dropped, so check the length when editing an entry.
    if (lines.size() > 3) lines.resize(3);
    // Centres the block of lines: one line starts at 16.5, two at 9 and three at 1.5.
    const double top = (48 - 15.0 * lines.size()) / 2;
    for (size_t i = 0; i < lines.size(); ++i)
      TextInBox(c.Cr(), lines[i], body, 2, top + 15.0 * i, 170, 15);
    c.Save(out, std::string("store//text//text_down_") + e.name);
  }
}

void BottlePictures(Output& out) {
  // The heights 112 and 161 are also written into Water, GoldWater and the cover, and the glass
  // shapes have fixed coordinates, so a new size means changing all of them.
  BackWall(out, "store//bottle_small1", 112, SmallGlass);
  FrontGlass(out, "store//bottle_small2", 112, SmallGlass, true);
  BackWall(out, "store//bottle_big1", 161, BigGlass);
  FrontGlass(out, "store//bottle_big2", 161, BigGlass, false);
  Canvas cover(86, 112);
  // The cork starts at y = -2, so its rounded top is cut off by the canvas. At 24 wide it leaves 1
  // on each side of the neck, which runs from 30 to 56.
  RoundRect(cover.Cr(), 31, -2, 24, 16, 4);
  ShadeFill(cover.Cr(), Hex(0xb88050), 31, -2, 24, 16, 1.5);
  cover.Save(out, "store//bottle_cover");
  GenieBottle(out);
  // In the smoke names the first digit stands for the canvas size, 1 for 46 and 2 for 56, and the
  // second is the kind passed to Smoke.
  Smoke(out, "store//bottle_smoke_11", 46, 1);
  Smoke(out, "store//bottle_smoke_12", 46, 2);
  Smoke(out, "store//bottle_smoke_13", 46, 3);
  Smoke(out, "store//bottle_smoke_21", 56, 1);
  Smoke(out, "store//bottle_smoke_22", 56, 2);
  Smoke(out, "store//bottle_smoke_23", 56, 3);
  for (int level = 1; level <= 9; ++level) Water(out, level);
  GoldWater(out);
  Texts(out);
}

}  // namespace
ASSETGEN_REGISTER("pictures/B_bottles", BottlePictures);
}  // namespace assetgen::b
