// Landscape pieces.
#include "draw/Scenery.h"

#include <cairo.h>

#include <cmath>

#include "draw/Shapes.h"

namespace assetgen::draw {

// Paints landscape pieces straight onto a cairo context, each call covering what is already there.
// A piece usually builds a path, fills it with a shaded colour and may stroke an outline, so a
// path left over from one step can leak into the next. Shapes that vary take a seed and start
// their own Rng from it. Tree assembles trunk, branches and crown by kind, while CalmArea needs a
// whole Canvas because it reads back the pixels already drawn and therefore has to come after the
// scene it calms.
void Sky(cairo_t* cr, double w, double horizon, const Rgba& top, const Rgba& low) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, 10000);
  VerticalFill(cr, top, low, 0, horizon);
  cairo_new_path(cr);
}

void Sun(cairo_t* cr, double x, double y, double r, const Rgba& color, double glow) {
  // The glow is constant out to 0.8 r, hidden under the disc, and fades to zero alpha at r * glow,
  // so painting the whole clip area adds nothing beyond that. With r 40 and glow 3 it fades from
  // 32 to 120 px.
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, r * 0.8, x, y, r * glow);
  cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // A bright core fading to a deeper rim, so the disc reads against a pale sky.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  const Rgba rim = Mix(color, Hex("#f6a21e"), 0.35);
  cairo_pattern_t* disc = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
  cairo_pattern_add_color_stop_rgb(disc, 0, 1, 1, 0.94);
  cairo_pattern_add_color_stop_rgb(disc, 0.6, color.r, color.g, color.b);
  cairo_pattern_add_color_stop_rgb(disc, 1, rim.r, rim.g, rim.b);
  cairo_set_source(cr, disc);
  cairo_fill(cr);
  cairo_pattern_destroy(disc);
}

void Cloud(cairo_t* cr, double x, double y, double scale, double alpha, const Rgba& tint) {
  static const double kPuffs[][3] = {{-38, 6, 22}, {-14, -8, 28}, {16, -12, 30},
                                     {42, 2, 22},  {0, 10, 26},   {24, 10, 22}};
  // The puffs go into a group and alpha is applied once at the end, so overlaps do not show up as
  // denser patches.
  cairo_push_group(cr);
  auto puffs = [&](cairo_t* c, double dy) {
    for (const auto& p : kPuffs) {
      cairo_new_sub_path(c);
      cairo_arc(c, x + p[0] * scale, y + (p[1] + dy) * scale, p[2] * scale, 0, 2 * M_PI);
    }
  };
  puffs(cr, 0);
  SetColor(cr, Mix(tint, Hex("#b8c8dc"), 0.45));
  cairo_fill(cr);
  // The second set sits 5 units higher and leaves the shaded first set showing along the
  // underside.
  puffs(cr, -5);
  SetColor(cr, tint);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// Every call reseeds and gets the same three phases, so Hills can trace one ridge twice. The
// weights add up to 1, which keeps the result within amplitude of baseY. With waves 2 the sines
// run 1, 2 and 5.4 cycles across w, which must not be 0.
double RidgeY(double x, double w, double baseY, double amplitude, uint32_t seed, double waves) {
  Rng rng(seed);
  const double p1 = rng.Uniform(0, 6.28), p2 = rng.Uniform(0, 6.28), p3 = rng.Uniform(0, 6.28);
  const double t = x / w * 2 * M_PI;
  return baseY - amplitude * (0.6 * std::sin(t * waves * 0.5 + p1) +
                              0.3 * std::sin(t * waves + p2) +
                              0.1 * std::sin(t * waves * 2.7 + p3));
}

void Hills(cairo_t* cr, double w, double h, double baseY, double amplitude, const Rgba& color,
           uint32_t seed, double waves) {
  cairo_new_path(cr);
  cairo_move_to(cr, -2, h + 2);
  for (double x = -2; x <= w + 2; x += 4)
    cairo_line_to(cr, x, RidgeY(x, w, baseY, amplitude, seed, waves));
  cairo_line_to(cr, w + 2, h + 2);
  cairo_close_path(cr);
  VerticalFill(cr, Lighter(color, 0.12), Darker(color, 0.3), baseY - amplitude, h);
  // A thin lit rim along the ridge.
  cairo_new_path(cr);
  for (double x = -2; x <= w + 2; x += 4)
    cairo_line_to(cr, x, RidgeY(x, w, baseY, amplitude, seed, waves) + 1);
  SetColor(cr, WithAlpha(Lighter(color, 0.4), 0.6));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

namespace {
void Trunk(cairo_t* cr, double x, double groundY, double height, double width,
           const Rgba& bark) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - width * 0.75, groundY);
  cairo_curve_to(cr, x - width * 0.4, groundY - height * 0.3, x - width * 0.35,
                 groundY - height * 0.6, x - width * 0.2, groundY - height);
  cairo_line_to(cr, x + width * 0.2, groundY - height);
  cairo_curve_to(cr, x + width * 0.35, groundY - height * 0.6, x + width * 0.4,
                 groundY - height * 0.3, x + width * 0.75, groundY);
  cairo_close_path(cr);
  SoftFill(cr, bark, x - width, groundY - height, width * 2, height, 0.2);
  Outline(cr, std::max(1.0, width * 0.06));
  // Branches appends to the current path without clearing it, so a trunk path left here would be
  // stroked with the branches.
  cairo_new_path(cr);
}

// Foliage: a cloud of round clumps, darker ones first, lit ones to the upper left.
void Crown(cairo_t* cr, double cx, double cy, double r, const Rgba& leaves, uint32_t seed,
           bool snow) {
  Rng rng(seed);
  const int clumps = 9;
  struct Clump {
    double x, y, r;
  } c[clumps];
  // Clump 0 sits in the centre and the other eight around it, with angle 0 pointing up. Spacing is
  // about 0.70 rad and the jitter closes it by 0.6 at most, so neighbours never swap places.
  for (int i = 0; i < clumps; ++i) {
    const double a = 2 * M_PI * i / clumps + rng.Uniform(-0.3, 0.3);
    const double d = i == 0 ? 0 : r * rng.Uniform(0.35, 0.6);
    c[i] = {cx + std::sin(a) * d * 1.15, cy - std::cos(a) * d * 0.8, r * rng.Uniform(0.42, 0.55)};
  }
  cairo_new_path(cr);
  for (const Clump& k : c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, k.x, k.y, k.r, 0, 2 * M_PI);
  }
  SetColor(cr, kOutline);
  cairo_set_line_width(cr, std::max(1.5, r * 0.05));
  // The dark fill then covers every line that runs inside the crown, so only the outer contour of
  // all clumps together keeps its outline.
  cairo_stroke_preserve(cr);
  SetColor(cr, Darker(leaves, 0.25));
  cairo_fill(cr);
  for (const Clump& k : c) {
    cairo_new_path(cr);
    cairo_arc(cr, k.x - k.r * 0.15, k.y - k.r * 0.15, k.r * 0.8, 0, 2 * M_PI);
    RoundFill(cr, leaves, k.x - k.r * 0.15, k.y - k.r * 0.15, k.r * 0.8);
    if (snow) {
      cairo_new_path(cr);
      Ellipse(cr, k.x - k.r * 0.1, k.y - k.r * 0.55, k.r * 0.6, k.r * 0.28);
      SetColor(cr, Hex("#f6fbff", 0.95));
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
  Highlight(cr, cx - r * 0.35, cy - r * 0.45, r * 0.35, r * 0.22, 0.25);
}

void PineTree(cairo_t* cr, double x, double groundY, double h, const Rgba& leaves, bool snow) {
  Trunk(cr, x, groundY, h * 0.25, h * 0.07, Hex("#6b4426"));
  const int tiers = 4;
  // Tiers go from the top down, each lower one covering the foot of the one above. For h 100 the
  // tips are 100, 82, 64 and 46 above the ground, the lower corners 62, 44, 26 and 8, and the half
  // widths 14, 19.5, 25 and 30.5.
  for (int i = 0; i < tiers; ++i) {
    const double top = groundY - h + i * h * 0.18;
    const double bottom = top + h * 0.38;
    const double half = h * (0.14 + i * 0.055);
    cairo_new_path(cr);
    cairo_move_to(cr, x, top);
    cairo_curve_to(cr, x + half * 0.4, top + h * 0.12, x + half * 0.8, bottom - h * 0.05,
                   x + half, bottom);
    cairo_curve_to(cr, x + half * 0.3, bottom - h * 0.03, x - half * 0.3, bottom - h * 0.03,
                   x - half, bottom);
    cairo_curve_to(cr, x - half * 0.8, bottom - h * 0.05, x - half * 0.4, top + h * 0.12, x, top);
    cairo_close_path(cr);
    SoftFill(cr, leaves, x - half, top, half * 2, bottom - top, 0.2);
    Outline(cr, std::max(1.0, h * 0.012));
    if (snow) {
      cairo_new_path(cr);
      cairo_move_to(cr, x, top + 1);
      cairo_curve_to(cr, x + half * 0.3, top + h * 0.08, x + half * 0.5, top + h * 0.15,
                     x + half * 0.55, top + h * 0.2);
      cairo_curve_to(cr, x, top + h * 0.15, x - half * 0.3, top + h * 0.2, x - half * 0.55,
                     top + h * 0.2);
      cairo_curve_to(cr, x - half * 0.5, top + h * 0.15, x - half * 0.3, top + h * 0.08, x,
                     top + 1);
      SetColor(cr, Hex("#f4faff"));
      cairo_fill(cr);
    }
  }
  cairo_new_path(cr);
}

void Palm(cairo_t* cr, double x, double groundY, double h, const Rgba& leaves) {
  // A leaning trunk and a fan of long fronds.
  cairo_new_path(cr);
  cairo_move_to(cr, x, groundY);
  cairo_curve_to(cr, x + h * 0.02, groundY - h * 0.5, x + h * 0.12, groundY - h * 0.8,
                 x + h * 0.2, groundY - h);
  cairo_set_line_width(cr, h * 0.07 + 2);
  SetColor(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, h * 0.07);
  SetColor(cr, Hex("#9a6a3a"));
  cairo_stroke(cr);
  // The fronds start where the trunk curve ends, so both points must change together.
  const double tx = x + h * 0.2, ty = groundY - h;
  for (int i = 0; i < 7; ++i) {
    // Seven fronds, 57.6 degrees apart, run from -171 to about 175, nearly a full turn. The extra
    // h * 0.12 lowers every tip, which makes the fronds droop.
    const double a = -M_PI * 0.95 + i * M_PI * 0.32;
    const double ex = tx + std::cos(a) * h * 0.42, ey = ty + std::sin(a) * h * 0.3 + h * 0.12;
    cairo_new_path(cr);
    Leaf(cr, tx, ty, ex, ey, h * 0.1);
    SoftFill(cr, leaves, tx - h * 0.4, ty - h * 0.3, h * 0.8, h * 0.5, 0.2);
    Outline(cr, 1.2);
  }
  cairo_new_path(cr);
}

// Sides alternate, three branches to the left and two to the right, in one path so that no outline
// crosses a neighbour's bark. The path is not cleared first, so callers must leave it empty. rng
// is the caller's, and its later draws depend on those made here.
void Branches(cairo_t* cr, double x, double groundY, double h, Rng& rng, const Rgba& bark) {
  for (int i = 0; i < 5; ++i) {
    const double by = groundY - h * rng.Uniform(0.45, 0.85);
    const double side = (i % 2) ? 1 : -1;
    cairo_move_to(cr, x, by);
    cairo_curve_to(cr, x + side * h * 0.12, by - h * 0.05, x + side * h * 0.2, by - h * 0.12,
                   x + side * h * rng.Uniform(0.22, 0.32), by - h * rng.Uniform(0.15, 0.3));
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::max(2.0, h * 0.025) + 1.5);
  SetColor(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, std::max(2.0, h * 0.025));
  SetColor(cr, bark);
  cairo_stroke(cr);
}
}  // namespace

// Pines and palms ignore the seed, and snow is used by pines and leafy crowns but not by palms or
// bare trees. Leafy kinds get trunk, branches and crown in that order, so the leaves hide the
// joints.
void Tree(cairo_t* cr, TreeKind kind, double x, double groundY, double height,
          const Rgba& leaves, uint32_t seed, bool snow) {
  Rng rng(seed);
  const Rgba bark = kind == TreeKind::Birch ? Hex("#ece6da") : Hex("#7a4a26");
  switch (kind) {
    case TreeKind::Pine: PineTree(cr, x, groundY, height, leaves, snow); return;
    case TreeKind::Palm: Palm(cr, x, groundY, height, leaves); return;
    case TreeKind::Bare:
      Trunk(cr, x, groundY, height * 0.8, height * 0.08, bark);
      Branches(cr, x, groundY, height, rng, bark);
      return;
    default: break;
  }
  const double trunkW = height * (kind == TreeKind::Birch ? 0.06 : 0.1);
  Trunk(cr, x, groundY, height * 0.6, trunkW, bark);
  if (kind == TreeKind::Birch) {
    for (int i = 0; i < 5; ++i) {
      const double y = groundY - height * rng.Uniform(0.05, 0.55);
      cairo_move_to(cr, x - trunkW * 0.5, y);
      cairo_line_to(cr, x + trunkW * rng.Uniform(-0.1, 0.3), y + 1);
    }
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, Hex("#2b2420", 0.8));
    cairo_stroke(cr);
  }
  Branches(cr, x, groundY - height * 0.05, height * 0.75, rng, bark);
  const double r = height * (kind == TreeKind::Birch ? 0.28 : 0.36);
  // The centre lies one radius below the tree's top: at height 100 a radius of 36 puts it 64 up,
  // and the trunk's end at 60 is hidden in the leaves. A seed of its own keeps the crown's shape
  // independent of the numbers already drawn for bark marks and branches.
  Crown(cr, x, groundY - height + r, r, leaves, seed * 7 + 1, snow);
  if (kind == TreeKind::Blossom) {
    for (int i = 0; i < 24; ++i) {
      // The square root spreads the blossoms evenly by area; without it they would crowd the
      // middle. A draw of 0.25 gives 0.45 r.
      const double a = rng.Uniform(0, 2 * M_PI), d = r * std::sqrt(rng.Uniform(0, 1)) * 0.9;
      cairo_new_path(cr);
      cairo_arc(cr, x + std::sin(a) * d * 1.1, groundY - height + r - std::cos(a) * d * 0.8,
                std::max(1.2, r * 0.05), 0, 2 * M_PI);
      SetColor(cr, Hex("#fff0f6", 0.9));
      cairo_fill(cr);
    }
  }
}

void Grass(cairo_t* cr, double x, double y, double w, double h, const Rgba& color,
           uint32_t seed) {
  Rng rng(seed);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  VerticalFill(cr, color, Darker(color, 0.35), y, y + h);
  cairo_new_path(cr);
  for (double bx = x; bx < x + w; bx += rng.Uniform(3, 6)) {
    const double bh = rng.Uniform(5, 12), lean = rng.Uniform(-3, 3);
    // Blades are rooted 3 px inside the strip and rise 5 to 12 px above y, so the grass covers
    // more than the given rectangle.
    cairo_move_to(cr, bx - 1.5, y + 3);
    cairo_curve_to(cr, bx + lean * 0.3, y - bh * 0.3, bx + lean * 0.7, y - bh * 0.7, bx + lean,
                   y - bh);
    cairo_curve_to(cr, bx + lean * 0.5, y - bh * 0.6, bx + lean * 0.2, y - bh * 0.3, bx + 1.5,
                   y + 3);
    cairo_close_path(cr);
  }
  SetColor(cr, Lighter(color, 0.1));
  cairo_fill(cr);
}

void Stars(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double sx = x + rng.Uniform(0, w), sy = y + rng.Uniform(0, h);
    const double r = rng.Uniform(0.6, 1.8), a = rng.Uniform(0.4, 1);
    cairo_new_path(cr);
    // Only radii over 1.5, the top quarter of the 0.6 to 1.8 range, become star shapes; the rest
    // are dots.
    if (r > 1.5)
      Star(cr, sx, sy, r * 2.2, r * 0.5, 4);
    else
      cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 0.9, a);
    cairo_fill(cr);
  }
}

void LittleBird(cairo_t* cr, double x, double y, double size, const Rgba& color,
                bool facingLeft) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (!facingLeft) cairo_scale(cr, -1, 1);
  // size is the body's width, not the whole bird's: for size 20 the tail reaches 15 one way and
  // the beak 13.5 the other.
  const double s = size / 2;
  // Tail, body, wing, beak, eye.
  cairo_new_path(cr);
  cairo_move_to(cr, s * 0.7, -s * 0.1);
  cairo_line_to(cr, s * 1.5, -s * 0.6);
  cairo_line_to(cr, s * 1.4, s * 0.2);
  cairo_close_path(cr);
  SoftFill(cr, Darker(color, 0.15), s * 0.7, -s * 0.6, s * 0.8, s * 0.8);
  Outline(cr, std::max(1.0, s * 0.12));
  cairo_new_path(cr);
  Ellipse(cr, 0, 0, s, s * 0.85);
  RoundFill(cr, color, 0, 0, s);
  Outline(cr, std::max(1.0, s * 0.12));
  cairo_new_path(cr);
  Ellipse(cr, -s * 0.1, s * 0.35, s * 0.55, s * 0.35);
  SetColor(cr, Hex("#fff1d0", 0.9));
  cairo_fill(cr);
  Leaf(cr, -s * 0.1, -s * 0.05, s * 0.8, s * 0.1, s * 0.55);
  SoftFill(cr, Darker(color, 0.2), 0, -s * 0.3, s, s * 0.6);
  Outline(cr, std::max(0.8, s * 0.08));
  cairo_new_path(cr);
  cairo_move_to(cr, -s * 0.85, -s * 0.2);
  cairo_line_to(cr, -s * 1.35, -s * 0.05);
  cairo_line_to(cr, -s * 0.85, s * 0.1);
  cairo_close_path(cr);
  SetColor(cr, Hex("#f6a21e"));
  cairo_fill_preserve(cr);
  Outline(cr, std::max(0.8, s * 0.08));
  cairo_new_path(cr);
  cairo_arc(cr, -s * 0.45, -s * 0.3, s * 0.13, 0, 2 * M_PI);
  SetColor(cr, Hex("#1e140c"));
  cairo_fill(cr);
  cairo_restore(cr);
}

void CalmArea(Canvas& canvas, double x, double y, double w, double h, const Rgba& tint,
              double dim, int blur) {
  // A blurred copy of the scene, painted through a soft-edged mask of the area, then tinted.
  Canvas soft(canvas.Width(), canvas.Height());
  // Blur works in place, so the scene is copied first and stays sharp outside the panel. The mask
  // has its own fresh context, so x, y, w and h are canvas pixels, and the canvas context must
  // carry no transform here or the layers would shift.
  cairo_set_source_surface(soft.Cr(), canvas.Surface(), 0, 0);
  cairo_paint(soft.Cr());
  cairo_surface_flush(soft.Surface());
  Blur(soft.Surface(), blur);
  Canvas mask(canvas.Width(), canvas.Height());
  RoundedRect(mask.Cr(), x, y, w, h, 24);
  cairo_set_source_rgba(mask.Cr(), 0, 0, 0, 1);
  cairo_fill(mask.Cr());
  cairo_surface_flush(mask.Surface());
  Blur(mask.Surface(), 12);
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  cairo_set_source_surface(cr, soft.Surface(), 0, 0);
  cairo_mask_surface(cr, mask.Surface(), 0, 0);
  // The tint uses the same mask, so it fades out with the blurred copy; dim replaces the tint's
  // own alpha, and 0 leaves only the blur.
  SetColor(cr, WithAlpha(tint, dim));
  cairo_mask_surface(cr, mask.Surface(), 0, 0);
  cairo_restore(cr);
}

}  // namespace assetgen::draw
