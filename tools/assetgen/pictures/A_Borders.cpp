// Play screen rims of the ten background sets: the top beam the bird's rope hangs from and a
// ground strip, each with its season's twigs, and the post on the left where the row ropes are
// tied (painted into the background, below the stones). Everything over the field, the head-up board and the bird's column stays clear.
#include <cairo.h>

#include <cmath>
#include <string>

#include "Generators.h"
#include "draw/Draw.h"
#include "pictures/A_PlaySets.h"

namespace assetgen {
namespace {
using namespace draw;


// Clip to the rim: the screen less the field, the head-up board and the bird's column.
void ClipToRim(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kW, kH);
  cairo_rectangle(cr, 14, 84, 636, 494);
  cairo_rectangle(cr, 0, 0, 455, 75);
  cairo_rectangle(cr, 650, 20, 150, 580);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

Rgba BeamWood(const PlaySet& s) {
  switch (s.trim) {
    case Trim::Ember: return Hex("#4a2e22");
    case Trim::Drift: return Hex("#b8a890");
    case Trim::Birch: return Hex("#d8cfc0");
    case Trim::Frost:
    case Trim::Icicles: return Hex("#8a7a70");
    default: return kWoodLight;
  }
}

void Beam(cairo_t* cr, const PlaySet& s) {
  const Rgba wood = BeamWood(s);
  cairo_new_path(cr);
  RoundedRect(cr, 452, -6, 360, 21, 6);
  SoftFill(cr, wood, 452, -6, 360, 21, 0.2);
  WoodGrain(cr, 452, -6, 360, 21, s.seed + 1);
  Outline(cr, 2);
  cairo_new_path(cr);
  // The pulley the bird's rope runs over.
  cairo_arc(cr, 741, 9, 9, 0, 2 * M_PI);
  RoundFill(cr, Hex("#b8bcc4"), 741, 9, 9);
  Outline(cr, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, 741, 9, 2.5, 0, 2 * M_PI);
  SetColor(cr, kOutline);
  cairo_fill(cr);
}

void Strip(cairo_t* cr, const PlaySet& s) {
  const Rgba c = Hex(s.strip);
  Rng rng(s.seed + 40);
  if (s.trim == Trim::Vines || s.trim == Trim::Fruit || s.trim == Trim::Blossom ||
      s.trim == Trim::Moss) {
    Grass(cr, 0, 582, 652, 20, c, s.seed);
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kH);
    for (double x = 0; x <= 652; x += 8) cairo_line_to(cr, x, 580 + 2 * std::sin(x / 23));
    cairo_line_to(cr, 652, kH);
    cairo_close_path(cr);
    VerticalFill(cr, Lighter(c, 0.15), Darker(c, 0.3), 578, kH);
    Outline(cr, 1.5);
    cairo_new_path(cr);
  }
  // Scattered bits on the strip: fallen leaves, pebbles, snow lumps or petals.
  for (int i = 0; i < 40; ++i) {
    const double x = rng.Uniform(4, 648), y = rng.Uniform(584, 598);
    cairo_new_path(cr);
    if (s.trim == Trim::Leaves || s.trim == Trim::Birch) {
      const double a = rng.Uniform(0, 6.28);
      Leaf(cr, x, y, x + 9 * std::cos(a), y + 4 * std::sin(a), 5);
      SetColor(cr, Mix(Hex(s.accent), Hex("#c04a1a"), rng.Uniform(0, 0.6)));
    } else if (s.trim == Trim::Ember) {
      cairo_arc(cr, x, y, rng.Uniform(1, 2.5), 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 1, rng.Uniform(0.4, 0.8), 0.1, 0.9);
    } else if (s.trim == Trim::Blossom) {
      Ellipse(cr, x, y, 2.5, 1.6);
      SetColor(cr, Hex(s.accent));
    } else {
      Ellipse(cr, x, y, rng.Uniform(1.5, 4), rng.Uniform(1, 2));
      SetColor(cr, WithAlpha(Lighter(c, 0.35), 0.8));
    }
    cairo_fill(cr);
  }
}

// A twig from (x0, y0) towards (x1, y1) with the season's leaves, blossoms, fruit or frost.
void Twig(cairo_t* cr, const PlaySet& s, double x0, double y0, double x1, double y1, Rng& rng) {
  const Rgba bark = s.trim == Trim::Birch ? Hex("#efe8dc")
                    : s.trim == Trim::Ember ? Hex("#2a1a14")
                    : s.trim == Trim::Drift ? Hex("#b8a890")
                                            : Hex("#6a4224");
  const double mx = (x0 + x1) / 2 + rng.Uniform(-8, 8), my = (y0 + y1) / 2 + rng.Uniform(-8, 8);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx, my, mx, my, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 6.5);
  SetColor(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4.2);
  SetColor(cr, bark);
  cairo_stroke(cr);
  for (int i = 1; i <= 4; ++i) {
    const double t = i / 4.5;
    const double x = x0 + (x1 - x0) * t + rng.Uniform(-3, 3);
    const double y = y0 + (y1 - y0) * t + rng.Uniform(-3, 3);
    const double a = rng.Uniform(0, 6.28);
    cairo_new_path(cr);
    switch (s.trim) {
      case Trim::Leaves: case Trim::Vines: case Trim::Fruit: case Trim::Birch: case Trim::Moss:
        Leaf(cr, x, y, x + 17 * std::cos(a), y + 17 * std::sin(a), 9);
        SoftFill(cr, s.trim == Trim::Moss ? Hex("#5a8a3a") : Hex(s.accent), x - 13, y - 13, 26,
                 26);
        if (s.trim == Trim::Fruit) SoftFill(cr, Hex("#5a9a3a"), x - 13, y - 13, 26, 26);
        Outline(cr, 1);
        if (s.trim == Trim::Fruit && i % 2) {
          cairo_new_path(cr);
          cairo_arc(cr, x + 3, y + 6, 4.5, 0, 2 * M_PI);
          RoundFill(cr, Hex(s.accent), x + 3, y + 6, 4.5);
          Outline(cr, 1);
        }
        break;
      case Trim::Blossom:
        for (int k = 0; k < 5; ++k) {
          Ellipse(cr, x + 3.5 * std::sin(k * 1.2566), y - 3.5 * std::cos(k * 1.2566), 2.8, 2.8);
        }
        SetColor(cr, Hex(s.accent));
        cairo_fill_preserve(cr);
        Outline(cr, 0.8);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
        SetColor(cr, Hex("#ffe06a"));
        cairo_fill(cr);
        break;
      case Trim::Drift:
        // A small scallop shell hanging on the driftwood.
        cairo_move_to(cr, x, y + 4);
        cairo_arc(cr, x, y + 4, 6, -M_PI * 0.85, -M_PI * 0.15);
        cairo_close_path(cr);
        SetColor(cr, Hex(rng.Uniform(0, 1) < 0.5 ? "#f6dcc8" : "#f2c4b0"));
        cairo_fill_preserve(cr);
        Outline(cr, 0.9);
        cairo_new_path(cr);
        for (int k = -1; k <= 1; ++k) {
          cairo_move_to(cr, x, y + 4);
          cairo_line_to(cr, x + 3.2 * k, y - 1);
        }
        SetColor(cr, Hex("#b88a70"));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        break;
      case Trim::Frost: case Trim::Icicles:
        Ellipse(cr, x, y - 2, 6, 2.5);
        SetColor(cr, Hex("#f4faff", 0.95));
        cairo_fill(cr);
        break;
      case Trim::Ember:
        cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.55, 0.15, 0.9);
        cairo_fill(cr);
        break;
    }
    cairo_new_path(cr);
  }
}

void Icicles(cairo_t* cr, double x0, double x1, double y, Rng& rng) {
  for (double x = x0; x < x1; x += rng.Uniform(9, 16)) {
    const double l = rng.Uniform(6, y < 20 ? 9 : 40);
    cairo_move_to(cr, x - 3.5, y);
    cairo_line_to(cr, x + 3.5, y);
    cairo_line_to(cr, x, y + l);
    cairo_close_path(cr);
  }
  VerticalFill(cr, Hex("#f4fcff"), Hex("#9ccbe8"), y, y + 40);
  Outline(cr, 1);
  cairo_new_path(cr);
}

void Border(cairo_t* cr, const PlaySet& s) {
  ClipToRim(cr);
  Rng rng(s.seed + 70);
  Strip(cr, s);
  Beam(cr, s);
  if (s.trim == Trim::Icicles || s.trim == Trim::Frost) {
    Icicles(cr, 458, 650, 15, rng);
    Icicles(cr, 650, 800, 13, rng);
  }
  // Twigs growing out of the beam's left end and hanging down into the open corner.
  Twig(cr, s, 470, 10, 520, 62, rng);
  Twig(cr, s, 540, 12, 610, 50, rng);
  Twig(cr, s, 600, 12, 660, 18, rng);
  Twig(cr, s, 700, 12, 790, 16, rng);
  // And from the foot of the post along the strip.
  Twig(cr, s, 4, 590, 90, 584, rng);
  Twig(cr, s, 300, 596, 380, 586, rng);
}

void BorderPictures(Output& out) {
  for (const PlaySet& s : kPlaySets) {
    WritePicture(out, std::string("bkg//") + s.name + "_border", kW, kH,
                 [&](cairo_t* cr, int) { Border(cr, s); });
  }
}
}  // namespace

void DrawPost(cairo_t* cr, const PlaySet& s) {
  const Rgba wood = BeamWood(s);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 70, 13, 540);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 13, 0);
  const Rgba a = Lighter(wood, 0.15), b = Darker(wood, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  WoodGrain(cr, 0, 70, 13, 540, s.seed, true);
  Outline(cr, 2);
  cairo_new_path(cr);
  // A rope end knotted round the post at every row's height.
  for (int row = 0; row < 11; ++row) {
    const double y = 43.0 * row + 113;
    Rope(cr, 0, y, 14, y, 7, row * 2.0);
    Ellipse(cr, 11, y, 3.6, 5);
    SoftFill(cr, kRope, 7, y - 5, 8, 10, 0.3);
    Outline(cr, 1.2);
    cairo_new_path(cr);
  }
}

ASSETGEN_REGISTER("pictures/A_borders", BorderPictures);

}  // namespace assetgen
