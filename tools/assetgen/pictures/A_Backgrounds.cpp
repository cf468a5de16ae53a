// Play screen scenes: the ten background sets (opaque back and light-only water overlay),
// the row rope and the falling summer leaves.
#include <cairo.h>

#include <cmath>
#include <string>

#include "Generators.h"
#include "draw/Draw.h"
#include "pictures/A_PlaySets.h"

namespace assetgen {

// Paints the backdrops of the play screen, each described by one row of this table, plus a rope
// and three leaves that do not depend on the rows. BackgroundPictures walks the table: Back paints
// the full scene from far to near and Water paints a strip 110 high for the same row. The row's
// land, extra, trim and snow values choose the branches inside the painters. Most steps of Back
// draw from one random generator seeded by the row, so one more or one fewer draw in a step
// changes everything random after it.
const PlaySet kPlaySets[10] = {
    {"autumn", "#f2b27a", "#fbe3b8", SkyExtra::Haze, Land::Hills, "#d98a58", "#b8562c",
     "#7a3a1c", 0, "#e8742a", false, "#2a140a", "#ffd59a", Trim::Leaves, "#a4532a", "#f08a2a",
     11},
    {"fire", "#3a0d0a", "#c8401a", SkyExtra::Embers, Land::Rocks, "#6a1e14", "#4a1410",
     "#2e0c08", 5, "#3a2a24", false, "#1a0604", "#ffb347", Trim::Ember, "#5a2a1a", "#ff7a2a",
     12},
    {"summer", "#4aa0ea", "#d4f0fa", SkyExtra::Sun, Land::Hills, "#8fcf86", "#5aae4a",
     "#3a8a34", 0, "#4cae3c", false, "#0e2a10", "#ffffff", Trim::Vines, "#4a9a38", "#5cc04a",
     13},
    {"winter", "#9cc8ec", "#eef6fb", SkyExtra::Sun, Land::Hills, "#dfeaf4", "#c4d8ea",
     "#a8c2da", 1, "#2f6a52", true, "#0c1c2e", "#e8f8ff", Trim::Frost, "#e8f2fa", "#ffffff",
     14},
    {"autumn_2", "#6a4a9a", "#f6b070", SkyExtra::LowSun, Land::Hills, "#9a6a8a", "#a8703a",
     "#6a4020", 2, "#f2c230", false, "#1c1024", "#e0b8ff", Trim::Birch, "#9a6a2a", "#f4c430",
     15},
    {"summer_2", "#38a8e8", "#d8f4fb", SkyExtra::Sun, Land::Sea, "#3a9ad0", "#e8d29a",
     "#d8b878", 4, "#3aa04a", false, "#0a2030", "#ffffff", Trim::Drift, "#e8cf96", "#3aa04a",
     16},
    {"summer_3", "#e86a5a", "#fcd08a", SkyExtra::LowSun, Land::Hills, "#c8785a", "#7a8a3a",
     "#4a6a2a", 0, "#5a9a3a", false, "#24100a", "#ffd08a", Trim::Fruit, "#5a7a2a", "#e8402a",
     17},
    {"spring_1", "#8ac8f0", "#f6e8f2", SkyExtra::Sun, Land::Hills, "#b8dca8", "#8cc478",
     "#5ea04e", 3, "#f4a8c8", false, "#1a1424", "#ffd8ea", Trim::Blossom, "#6aaa52", "#f8b8d0",
     18},
    {"spring_2", "#7a8a9a", "#c8d4d8", SkyExtra::Rain, Land::Hills, "#7a9a86", "#4e7a52",
     "#3a5e3a", 0, "#3e8a44", false, "#0e1c14", "#d8f0ff", Trim::Moss, "#4a6a3a", "#6ab04a",
     19},
    {"winter_2", "#0a1230", "#1e3a6a", SkyExtra::Aurora, Land::Cave, "#2a3e6a", "#3a5488",
     "#5a78a8", 1, "#1e3e4a", true, "#050a1a", "#c8f0ff", Trim::Icicles, "#a8c8e8", "#e0f6ff",
     20},
};

namespace {
using namespace draw;


void SkyExtras(cairo_t* cr, const PlaySet& s, Rng& rng) {
  switch (s.extra) {
    case SkyExtra::Sun:
      Sun(cr, 560, 60, 34, Hex("#fff2a8"), 4);
      break;
    case SkyExtra::LowSun:
      Sun(cr, 520, 300, 60, Hex("#ffd27a"), 5);
      break;
    case SkyExtra::Haze:
      Sun(cr, 600, 120, 40, Hex("#fff0c8"), 6);
      break;
    case SkyExtra::Night:
    case SkyExtra::Aurora:
      // Stars go in first so that the pale disc drawn next covers those behind it. They take the
      // row's seed directly and leave the shared generator alone.
      Stars(cr, 0, 0, kW, 320, 160, s.seed);
      Sun(cr, 640, 70, 22, Hex("#f0f4ff"), 3);
      break;
    case SkyExtra::Rain:
    // No disc in the sky for these two; their drops and sparks come from Weather, in front of the
    // land.
    case SkyExtra::Embers:
      break;
  }
  if (s.extra == SkyExtra::Aurora) {
    // Curtains of green and violet light, drawn as soft blurred waves.
    for (int band = 0; band < 3; ++band) {
      const double base = 120 + band * 45;
      // The path has to be built on k, the context handed to the callback, and not on cr.
      SoftSilhouette(cr, [&](cairo_t* k) {
        cairo_move_to(k, -10, base);
        for (double x = -10; x <= kW + 10; x += 20)
          cairo_line_to(k, x, base + 25 * std::sin(x / 90 + band * 1.7));
        // The way back along the upper edge uses another wavelength, so the curtain's thickness
        // varies. It stays between 50 - 43 = 7 and 50 + 43 = 93 units, so the two edges never
        // cross.
        for (double x = kW + 10; x >= -10; x -= 20)
          cairo_line_to(k, x, base - 50 + 18 * std::sin(x / 70 + band));
        cairo_close_path(k);
      }, band == 1 ? Hex("#b46aff", 0.35) : Hex("#5affb0", 0.4), 14);
    }
  }
  const bool clouds = s.extra == SkyExtra::Sun || s.extra == SkyExtra::Haze ||
                      s.extra == SkyExtra::LowSun || s.extra == SkyExtra::Rain;
  // Sets without clouds leave before any random number is drawn, so Land starts at the beginning
  // of the sequence for them.
  if (!clouds) return;
  const Rgba tint = s.extra == SkyExtra::Rain     ? Hex("#aab4c0")
                    : s.extra == SkyExtra::LowSun ? Hex("#ffd6c0")
                                                  : Hex("#ffffff");
  const int count = s.extra == SkyExtra::Rain ? 7 : 4;
  for (int i = 0; i < count; ++i)
    Cloud(cr, rng.Uniform(40, 760), rng.Uniform(30, 170), rng.Uniform(0.6, 1.2), 0.9, tint);
}

void Trees(cairo_t* cr, const PlaySet& s, double baseY, double amp, uint32_t seed, int count,
           double height, Rng& rng) {
  // The table stores the kind as a plain number, so its values depend on the order of TreeKind.
  const auto kind = static_cast<TreeKind>(s.treeKind);
  for (int i = 0; i < count; ++i) {
    // The width is split into equal slots with one tree in the middle 80 percent of each, so
    // neighbours stay at least a fifth of a slot apart and no wide gap opens.
    const double x = (i + rng.Uniform(0.1, 0.9)) * kW / count;
    // Base, amplitude and seed must be the same as in the Hills call that drew this ridge,
    // otherwise the trees float or sink. The 6 extra units set the foot slightly into the ground.
    const double y = RidgeY(x, kW, baseY, amp, seed) + 6;
    const double h = height * rng.Uniform(0.8, 1.2);
    Tree(cr, kind, x, y, h, Mix(Hex(s.leaves), Hex(s.far), 0.25), rng.Next(), s.snow);
  }
}

// A wall of angular rock: flat-topped mesas and sharp steps around baseY.
void Crags(cairo_t* cr, const Rgba& color, double baseY, double height, uint32_t seed) {
  // A generator of its own keeps the rock shapes independent of how many numbers the other steps
  // have drawn.
  Rng rng(seed);
  cairo_new_path(cr);
  cairo_move_to(cr, -5, kH + 5);
  double x = -5, y = baseY - rng.Uniform(0, height);
  cairo_line_to(cr, x, y);
  // Each pass adds a flat ledge 20 to 60 wide and a steep step 6 to 18 wide to a new height
  // between baseY - height and baseY. x grows by at least 26 per pass, so the loop ends, with its
  // last point at or past the right margin.
  while (x < kW + 5) {
    x += rng.Uniform(20, 60);
    cairo_line_to(cr, x, y);
    x += rng.Uniform(6, 18);
    y = baseY - rng.Uniform(0, height);
    cairo_line_to(cr, x, y);
  }
  // The sides and bottom lie 5 units or more outside the picture, so the light edge stroked below
  // shows only along the top.
  cairo_line_to(cr, kW + 5, kH + 5);
  cairo_close_path(cr);
  VerticalFill(cr, Lighter(color, 0.15), Darker(color, 0.4), baseY - height, kH);
  SetColor(cr, WithAlpha(Lighter(color, 0.35), 0.7));
  cairo_set_line_width(cr, 1.5);
  // Strokes the same path that was just filled and clears it, so a caller can start a new shape
  // right away.
  cairo_stroke(cr);
}

void Land(cairo_t* cr, const PlaySet& s, Rng& rng) {
  // Mixing some of the low sky colour into the farthest layer makes it look distant.
  const Rgba far = Mix(Hex(s.far), Hex(s.skyLow), 0.3);
  if (s.land == Land::Sea) {
    // Sea to the horizon, then a sandy shore with ferns.
    cairo_rectangle(cr, 0, 300, kW, 300);
    // The gradient ends at 460, before the rectangle does, because the shore hills around 470
    // cover the lower part.
    VerticalFill(cr, Hex(s.far), Darker(Hex(s.far), 0.3), 300, 460);
    cairo_new_path(cr);
    for (int i = 0; i < 40; ++i) {
      // The wave strokes stay between the horizon at 300 and the shore.
      const double x = rng.Uniform(0, kW), y = rng.Uniform(306, 440);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + rng.Uniform(10, 30), y);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_stroke(cr);
    Hills(cr, kW, kH, 470, 18, Hex(s.mid), s.seed + 2, 2);
    // Repeats the 470, 18 and seed + 2 of the hill above so that the trees stand on it.
    Trees(cr, s, 470, 18, s.seed + 2, 5, 170, rng);
    Hills(cr, kW, kH, 540, 12, Hex(s.ground), s.seed + 3, 3);
    return;
  }
  if (s.land == Land::Rocks) {
    // Far, middle and near walls use neighbouring seeds to get different outlines, and each one
    // hides the foot of the wall behind it.
    Crags(cr, far, 300, 90, s.seed);
    Crags(cr, Hex(s.mid), 410, 70, s.seed + 1);
    // A glowing lava river between the walls.
    cairo_rectangle(cr, 0, 470, kW, 40);
    // Fades in from nothing at 470 to almost solid at 510. The near wall is painted afterwards and
    // its ledges reach up to 520 - 40 = 480, so the river disappears behind them.
    VerticalFill(cr, Hex("#ff7a1a", 0), Hex("#ffb040", 0.9), 470, 510);
    cairo_new_path(cr);
    Crags(cr, Hex(s.ground), 520, 40, s.seed + 2);
  } else {
    // Also serves the cave set, whose rim is painted over it later. From back to front the trees
    // get fewer and taller, 9 of about 60 units and then 6 of about 120, which gives the depth.
    Hills(cr, kW, kH, 330, 40, far, s.seed);
    Trees(cr, s, 330, 40, s.seed, 9, 60, rng);
    Hills(cr, kW, kH, 430, 34, Hex(s.mid), s.seed + 1, 2.4);
    Trees(cr, s, 430, 34, s.seed + 1, 6, 120, rng);
    Hills(cr, kW, kH, 530, 22, Hex(s.ground), s.seed + 2, 1.8);
  }
  if (s.land == Land::Rocks) {
    // Glowing cracks in the canyon walls.
    for (int i = 0; i < 14; ++i) {
      double x = rng.Uniform(0, kW), y = rng.Uniform(360, 590);
      cairo_move_to(cr, x, y);
      for (int k = 0; k < 4; ++k) {
        // Each crack wanders sideways but only ever moves down, 24 to 64 units over its four
        // pieces.
        x += rng.Uniform(-14, 14);
        y += rng.Uniform(6, 16);
        cairo_line_to(cr, x, y);
      }
    }
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgba(cr, 1, 0.4, 0.1, 0.35);
    // The path is kept so that the thin bright line runs exactly along the middle of the wide,
    // faint glow.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.8);
    cairo_set_source_rgba(cr, 1, 0.8, 0.3, 0.9);
    cairo_stroke(cr);
  }
}

void Feature(cairo_t* cr, const PlaySet& s, uint32_t seed) {
  // One big tree on the right, behind the bird's column.
  const auto kind = static_cast<TreeKind>(s.treeKind);
  // The cave's rim and the canyon walls take the place of the big tree.
  if (s.land == Land::Cave || s.land == Land::Rocks) return;
  Tree(cr, kind, 735, 585, 430, Hex(s.leaves), seed, s.snow);
  if (s.trim == Trim::Fruit) {
    // Ripe fruit among the leaves of the big orchard tree.
    Rng rng(seed + 1);
    for (int i = 0; i < 16; ++i) {
      // The square root spreads the fruit evenly over the disc instead of crowding the middle: a
      // draw of 0.25 gives half the radius, and a quarter of the disc's area lies within that.
      const double a = rng.Uniform(0, 2 * M_PI), d = std::sqrt(rng.Uniform(0, 1)) * 130;
      // The disc is centred on the crown at (735, 310) and stretched to 143 units each way across
      // and 104 up and down.
      const double fx = 735 + std::sin(a) * d * 1.1, fy = 310 - std::cos(a) * d * 0.8;
      cairo_new_path(cr);
      cairo_arc(cr, fx, fy, 7, 0, 2 * M_PI);
      RoundFill(cr, Hex(s.accent), fx, fy, 7);
      Outline(cr, 1.5);
      cairo_new_path(cr);
    }
  }
}

// Extra touches of single sets: morning haze over the far hills, puddles after the rain.
void Atmosphere(cairo_t* cr, const PlaySet& s, Rng& rng) {
  if (s.extra == SkyExtra::Haze) {
    cairo_rectangle(cr, 0, 250, kW, 250);
    // The alpha is 0 at both ends and peaks at 0.35 halfway, at y 375, so the band shows no edge
    // against the hills.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 250, 0, 500);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.93, 0.85, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.93, 0.85, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.93, 0.85, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  if (s.extra == SkyExtra::Rain) {
    for (int i = 0; i < 7; ++i) {
      const double x = rng.Uniform(40, 760), y = rng.Uniform(545, 590), rx = rng.Uniform(30, 60);
      cairo_new_path(cr);
      Ellipse(cr, x, y, rx, rx * 0.18);
      // The sky colours are upside down here, the low one on top, as in a reflection. A puddle
      // with rx 50 reaches 9 units above and below its centre.
      VerticalFill(cr, Hex(s.skyLow, 0.85), Hex(s.skyTop, 0.85), y - rx * 0.18, y + rx * 0.18);
      cairo_set_line_width(cr, 1.5);
      SetColor(cr, Hex("#2a3a2a", 0.6));
      cairo_stroke(cr);
    }
  }
}

// At most one kind of weather is drawn, and the order of the tests decides: rain or embers win
// over snow, and snow wins over drifting leaves. A row that matches none of them gets a clear
// scene.
void Weather(cairo_t* cr, const PlaySet& s, Rng& rng) {
  if (s.extra == SkyExtra::Rain) {
    for (int i = 0; i < 260; ++i) {
      const double x = rng.Uniform(0, kW), y = rng.Uniform(0, kH), l = rng.Uniform(8, 18);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x - l * 0.25, y + l);
    }
    // All streaks share one path and one stroke, so crossing streaks do not become brighter. The
    // embers and flakes below are filled singly because each has its own alpha.
    cairo_set_line_width(cr, 1.1);
    cairo_set_source_rgba(cr, 0.85, 0.92, 1, 0.4);
    cairo_stroke(cr);
  } else if (s.extra == SkyExtra::Embers) {
    for (int i = 0; i < 70; ++i) {
      cairo_arc(cr, rng.Uniform(0, kW), rng.Uniform(0, kH), rng.Uniform(0.8, 2.2), 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 1, rng.Uniform(0.5, 0.85), 0.2, rng.Uniform(0.5, 0.9));
      cairo_fill(cr);
    }
  } else if (s.snow) {
    for (int i = 0; i < 120; ++i) {
      cairo_arc(cr, rng.Uniform(0, kW), rng.Uniform(0, kH), rng.Uniform(1, 2.6), 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 1, 1, 1, rng.Uniform(0.5, 0.9));
      cairo_fill(cr);
    }
  } else if (s.trim == Trim::Blossom || s.trim == Trim::Leaves) {
    for (int i = 0; i < 30; ++i) {
      const double x = rng.Uniform(0, kW), y = rng.Uniform(0, kH), a = rng.Uniform(0, 6.28);
      cairo_new_path(cr);
      Leaf(cr, x, y, x + 7 * std::cos(a), y + 7 * std::sin(a), 4);
      SetColor(cr, WithAlpha(Hex(s.accent), 0.85));
      cairo_fill(cr);
    }
  }
}

void CaveRim(cairo_t* cr, const PlaySet& s) {
  // The dark mouth of an ice cave framing the night sky, with icicles.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, kW, kH);
  cairo_move_to(cr, 40, kH);
  cairo_curve_to(cr, 20, 300, 120, 40, 400, 36);
  cairo_curve_to(cr, 680, 40, 790, 300, 770, kH);
  cairo_close_path(cr);
  // The arch lies inside the full rectangle, so under this rule it counts as a hole and the scene
  // stays visible through it.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  VerticalFill(cr, Hex("#1a2a48"), Hex("#0c1428"), 0, kH);
  // The fill rule is part of the context's state and would otherwise change later fills.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_new_path(cr);
  Rng rng(s.seed + 9);
  for (double x = 90; x < 720; x += rng.Uniform(18, 34)) {
    // Distance from the middle, close to -1 and 1 at the ends of the row. The next line uses it to
    // follow the arch: y is 36 at x 400, 43.5 at x 565 and would be 126 at x 730.
    const double t = (x - 400) / 330;
    const double y = 36 + 80 * t * t * t * t + 10 * t * t;
    // Drawn before the skip below, so the icicles that remain keep their places and lengths when
    // the skipped range changes.
    const double l = rng.Uniform(14, 40);
    // None behind the time bar and the level caption under it.
    if (x > 215 && x < 475) continue;
    cairo_move_to(cr, x - 5, y - 4);
    cairo_line_to(cr, x + 5, y - 4);
    cairo_line_to(cr, x, y + l);
    cairo_close_path(cr);
  }
  VerticalFill(cr, Hex("#e8f8ff"), Hex("#88b8e0"), 30, 140);
  Outline(cr, 1);
  cairo_new_path(cr);
}

Canvas Back(const PlaySet& s) {
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.Cr();
  Rng rng(s.seed);
  Sky(cr, kW, 380, Hex(s.skyTop), Hex(s.skyLow));
  SkyExtras(cr, s, rng);
  Land(cr, s, rng);
  // Gets a seed instead of the shared generator, so the big tree and its fruit do not shift the
  // random numbers of the steps after it.
  Feature(cr, s, s.seed * 3);
  if (s.land == Land::Cave) CaveRim(cr, s);
  Atmosphere(cr, s, rng);
  Weather(cr, s, rng);
  // The post comes after the weather, so no drop, flake or leaf lies over it, but before the
  // vignette, which also darkens the post.
  DrawPost(cr, s);
  Vignette(cr, kW, kH, 0.35);
  CalmArea(canvas, 15, 90, 635, 490, Hex(s.calm), 0.5, 4);
  return canvas;
}

// Runs on a transparent picture, so whatever is not painted here lets the picture below show
// through. Its seed differs from the one in Back, which gives the ripples a sequence of their own.
void Water(cairo_t* cr, const PlaySet& s) {
  // Light only: ripples, glints and (per set) a warm glow or drifting petals.
  Rng rng(s.seed + 100);
  const Rgba glint = Hex(s.glint);
  if (s.extra == SkyExtra::Embers) {
    cairo_rectangle(cr, 0, 0, kW, 110);
    // The glow grows from nothing at the top of the strip to 0.45 at its lower edge.
    VerticalFill(cr, Hex("#ff6a1a", 0), Hex("#ff7a2a", 0.45), 0, 110);
    cairo_new_path(cr);
  }
  for (int i = 0; i < 36; ++i) {
    const double x = rng.Uniform(0, kW), y = rng.Uniform(20, 105), rx = rng.Uniform(14, 40);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, rx * 0.22);
    // With y pointing down, these angles cover the top of the ellipse, so each ripple is a shallow
    // arch.
    cairo_arc(cr, 0, 0, 1, M_PI * 1.1, M_PI * 1.9);
    // The scale must be gone before the stroke, because the pen is scaled too: with rx 20, a width
    // of 2 would become 40 across.
    cairo_restore(cr);
    cairo_set_line_width(cr, rng.Uniform(1, 2.2));
    SetColor(cr, WithAlpha(glint, rng.Uniform(0.25, 0.55)));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 22; ++i) {
    cairo_new_path(cr);
    Star(cr, rng.Uniform(0, kW), rng.Uniform(15, 105), rng.Uniform(2, 4.5), 0.8, 4);
    SetColor(cr, WithAlpha(Lighter(glint, 0.5), rng.Uniform(0.6, 0.95)));
    cairo_fill(cr);
  }
  // The same trims that get drifting leaves in Weather, so those sets have petals both in the air
  // and on the water.
  if (s.trim == Trim::Blossom || s.trim == Trim::Leaves) {
    for (int i = 0; i < 14; ++i) {
      const double x = rng.Uniform(0, kW), y = rng.Uniform(30, 100);
      cairo_new_path(cr);
      Ellipse(cr, x, y, 4, 2.2);
      SetColor(cr, WithAlpha(Hex(s.accent), 0.7));
      cairo_fill(cr);
    }
  }
}

// The rope ends just past the last place a stone can hang (column 14's stone reaches x 617)
// with a knot, so that the end of the row shows.
void RowRope(cairo_t* cr, int) {
  // The strand step divides the length, so the fibres look the same wherever it is cut.
  Rope(cr, -2, 4, 620, 4, 7);
  cairo_new_path(cr);
  // The knot reaches from 616 to 628, over the rope's end at 620 and still inside the picture's
  // width of 630.
  Ellipse(cr, 622, 4, 6, 3.9);
  SoftFill(cr, Darker(kRope, 0.25), 616, 0, 12, 8, 0.35);
  Outline(cr, 1.2);
  cairo_new_path(cr);
  // Two short strokes across the knot look like turns of cord.
  cairo_move_to(cr, 619, 1.5);
  cairo_line_to(cr, 619, 6.5);
  cairo_move_to(cr, 623, 1);
  cairo_line_to(cr, 623, 7);
  cairo_set_line_width(cr, 0.9);
  SetColor(cr, Darker(kRope, 0.55));
  cairo_stroke(cr);
}

void FallingLeaves(Output& out) {
  WritePicture(out, "bkg//summer//leave01", 24, 20, [](cairo_t* cr, int) {
    Leaf(cr, 3, 15, 21, 5, 10);
    SoftFill(cr, Hex("#4cae3c"), 3, 3, 20, 14);
    Outline(cr, 1);
    // Drops the leaf's outline so that the stroke below draws only the vein.
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 14.5);
    cairo_line_to(cr, 19, 6);
    cairo_set_line_width(cr, 0.8);
    SetColor(cr, Hex("#2a6a1a", 0.8));
    cairo_stroke(cr);
  });
  WritePicture(out, "bkg//summer//leave02", 22, 18, [](cairo_t* cr, int) {
    Leaf(cr, 3, 4, 19, 14, 9);
    SoftFill(cr, Hex("#b8d23a"), 3, 3, 18, 12);
    Outline(cr, 1);
    cairo_new_path(cr);
  });
  WritePicture(out, "bkg//summer//leave03", 20, 20, [](cairo_t* cr, int) {
    Ellipse(cr, 10, 10, 7.5, 6.5);
    SoftFill(cr, Hex("#6cbf3a"), 2, 3, 16, 14);
    Outline(cr, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 17);
    cairo_line_to(cr, 10, 4);
    cairo_set_line_width(cr, 0.8);
    SetColor(cr, Hex("#2a6a1a", 0.8));
    cairo_stroke(cr);
  });
}

void BackgroundPictures(Output& out) {
  for (const PlaySet& s : kPlaySets) {
    const std::string base = std::string("bkg//") + s.name;
    // The row's name becomes part of the path, as in bkg//autumn_back and bkg//autumn_water, so
    // names must be unique in the table.
    Back(s).WritePicture(out, base + "_back");
    WritePicture(out, base + "_water", kW, 110, [&](cairo_t* cr, int) { Water(cr, s); });
  }
  WritePicture(out, "_polosa", 630, 8, RowRope);
  FallingLeaves(out);
}
}  // namespace

ASSETGEN_REGISTER("pictures/A_backgrounds", BackgroundPictures);

}  // namespace assetgen
