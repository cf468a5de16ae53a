// Particle textures under pic/particles/: white and light-grey shapes with soft edges on
// transparency, centred, so that each particle's colour curve tints them at run time.
#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>

#include "Generators.h"

namespace assetgen::particles {

namespace {

// Draws every particle shape as a vector picture with cairo and writes it as a square PNG. The
// table in WriteParticleTextures pairs a name and a pixel size with a painter, and WriteTexture
// gives that painter a new transparent surface of its own, so a painter may leave its colour, line
// width or caps changed. A painter gets the side length and places nearly everything as fractions
// of it, which keeps the proportions at another size. The shapes either fade out through
// RadialGlow or are closed paths shaded by LitFill, and both helpers leave an empty path behind.
constexpr double kPi = 3.14159265358979323846;
using Painter = std::function<void(cairo_t*, double size)>;

// A radial fade of white from the centre: stops are (radius as a fraction of the half
// size, alpha).
void RadialGlow(cairo_t* cr, double cx, double cy, double radius,
                std::initializer_list<std::pair<double, double>> stops, double grey = 1.0) {
  // Both circles share one centre and the inner one has radius 0, so a stop's offset is directly a
  // fraction of the given radius: with radius 16, a stop at 0.5 lies 8 pixels from the centre.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, radius);
  for (const auto& [at, alpha] : stops) cairo_pattern_add_color_stop_rgba(p, at, grey, grey, grey, alpha);
  cairo_set_source(cr, p);
  // The path must be empty on entry, because cairo would join an existing current point to the arc
  // with a line. The fill clears the path again, so calls can follow one another as in Smoke.
  cairo_arc(cr, cx, cy, radius, 0.0, 2.0 * kPi);
  cairo_fill(cr);
  // The context holds its own reference to the source, so this gives up only the local one.
  cairo_pattern_destroy(p);
}

// Top-left lit fill from white to a light grey over the shape's extent.
void LitFill(cairo_t* cr, double size, double alpha = 1.0) {
  // The gradient spans the diagonal of the whole picture, whatever the size of the shape, so a
  // smaller shape shows only part of the range. Confetti's rectangle runs from (0.15, 0.3) to
  // (0.85, 0.7), which is 0.225 to 0.775 of the way, or grey 0.95 down to 0.83.
  cairo_pattern_t* p = cairo_pattern_create_linear(0.0, 0.0, size, size);
  cairo_pattern_add_color_stop_rgba(p, 0.0, 1.0, 1.0, 1.0, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1.0, 0.78, 0.78, 0.78, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // The fill above keeps the path. Without this, the caller's next shape would be painted together
  // with the old one.
  cairo_new_path(cr);
}

void Spark(cairo_t* cr, double s) {
  // The core stays almost solid before the fade begins: at size 32 the alpha is still 0.95 at 3.2
  // pixels from the centre and 0.4 at 8 pixels.
  RadialGlow(cr, s / 2, s / 2, s / 2, {{0.0, 1.0}, {0.2, 0.95}, {0.5, 0.4}, {1.0, 0.0}});
}

void Glow(cairo_t* cr, double s) {
  // Falls off much sooner than Spark, with alpha 0.22 at half the radius against 0.4 there, and
  // then trails out thinly to the edge.
  RadialGlow(cr, s / 2, s / 2, s / 2,
             {{0.0, 0.9}, {0.25, 0.55}, {0.5, 0.22}, {0.75, 0.06}, {1.0, 0.0}});
}

void Star(cairo_t* cr, double s) {
  RadialGlow(cr, s / 2, s / 2, s * 0.3, {{0.0, 0.6}, {1.0, 0.0}});
  // Here r is the reach of the four points and w is how far the curves' control points sit from
  // the centre on each axis; a smaller w makes the points thinner. At size 32 they are 15.04 and
  // 2.24.
  const double c = s / 2, r = s * 0.47, w = s * 0.07;
  cairo_move_to(cr, c, c - r);
  // Both control points of a curve coincide close to the centre, which pulls each side inwards and
  // leaves sharp points at the top, right, bottom and left.
  cairo_curve_to(cr, c + w, c - w, c + w, c - w, c + r, c);
  cairo_curve_to(cr, c + w, c + w, c + w, c + w, c, c + r);
  cairo_curve_to(cr, c - w, c + w, c - w, c + w, c - r, c);
  cairo_curve_to(cr, c - w, c - w, c - w, c - w, c, c - r);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

void Smoke(cairo_t* cr, double s) {
  // Overlapping faint puffs make a cloudy, low-contrast blob.
  const double puffs[7][3] = {{0.5, 0.5, 0.34}, {0.36, 0.42, 0.22}, {0.63, 0.4, 0.2},
                              {0.4, 0.62, 0.22}, {0.64, 0.62, 0.21}, {0.5, 0.3, 0.17},
                              {0.52, 0.7, 0.18}};
  // The puffs add up where they overlap: two centres of alpha 0.45 would give 1 - 0.55 * 0.55,
  // about 0.7. All the circles stay between 0.13 and 0.88 of the side, so none is cut off by the
  // picture's edge.
  for (const auto& p : puffs)
    RadialGlow(cr, p[0] * s, p[1] * s, p[2] * s, {{0.0, 0.45}, {0.6, 0.22}, {1.0, 0.0}}, 0.88);
}

void Ring(cairo_t* cr, double s) {
  // Alpha stays 0 up to 0.66 of the radius to keep the hole empty, then peaks at 0.8. At size 64
  // the hole reaches about 21 pixels and the brightest line lies at 25.6.
  RadialGlow(cr, s / 2, s / 2, s / 2,
             {{0.0, 0.0}, {0.66, 0.0}, {0.8, 0.95}, {0.9, 0.35}, {1.0, 0.0}});
}

void Shard(cairo_t* cr, double s) {
  const double pts[5][2] = {{0.5, 0.06}, {0.78, 0.42}, {0.6, 0.94}, {0.3, 0.7}, {0.24, 0.34}};
  cairo_move_to(cr, pts[0][0] * s, pts[0][1] * s);
  for (int i = 1; i < 5; ++i) cairo_line_to(cr, pts[i][0] * s, pts[i][1] * s);
  cairo_close_path(cr);
  LitFill(cr, s, 0.95);
  // A brighter facet catches the light.
  cairo_move_to(cr, 0.5 * s, 0.06 * s);
  // The facet shares its first two corners with the outline above, so it lies flush with the upper
  // left edge. Move those corners in both places.
  cairo_line_to(cr, 0.24 * s, 0.34 * s);
  cairo_line_to(cr, 0.45 * s, 0.5 * s);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

// Appends a closed outline with its point at tipY and a half circle of radius halfWidth resting on
// bottomY; painting it is left to the caller. The circle's centre, bottomY - halfWidth, has to lie
// below tipY. Flame at size 32 has its tip at 1.28, its centre at 21.76 and its bottom at 30.72.
void TeardropPath(cairo_t* cr, double cx, double tipY, double bottomY, double halfWidth) {
  const double r = halfWidth;
  const double cy = bottomY - r;
  cairo_move_to(cr, cx, tipY);
  // The second control point is straight above the end point, so the side arrives vertically and
  // runs into the half circle without a kink.
  cairo_curve_to(cr, cx + r * 0.4, tipY + (cy - tipY) * 0.45, cx + r, cy - r * 0.6, cx + r, cy);
  // Angles grow clockwise on screen because y points down, so 0 to pi is the lower half, drawn
  // from right to left.
  cairo_arc(cr, cx, cy, r, 0.0, kPi);
  cairo_curve_to(cr, cx - r, cy - r * 0.6, cx - r * 0.4, tipY + (cy - tipY) * 0.45, cx, tipY);
  cairo_close_path(cr);
}

void Flame(cairo_t* cr, double s) {
  TeardropPath(cr, s / 2, s * 0.04, s * 0.96, s * 0.28);
  // The inner centre sits lower than the outer one, which moves the brightest spot towards the
  // base. The outer circle's top is at 0.12 of the side, below the tip at 0.04, so the flame has
  // faded to nothing before its point.
  cairo_pattern_t* p = cairo_pattern_create_radial(s / 2, s * 0.7, 0.0, s / 2, s * 0.62, s * 0.5);
  cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 1.0);
  cairo_pattern_add_color_stop_rgba(p, 0.45, 0.95, 0.95, 0.95, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 1.0, 0.8, 0.8, 0.8, 0.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Drop(cairo_t* cr, double s) {
  TeardropPath(cr, s / 2, s * 0.06, s * 0.94, s * 0.3);
  LitFill(cr, s, 0.85);
  cairo_arc(cr, s * 0.42, s * 0.62, s * 0.07, 0.0, 2.0 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

void Bubble(cairo_t* cr, double s) {
  cairo_arc(cr, s / 2, s / 2, s * 0.42, 0.0, 2.0 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.15);
  // The path is kept so that the rim can be stroked along the same circle. Half the rim's width
  // lies outside it, which takes the bubble to 0.45 of the side.
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_set_line_width(cr, s * 0.06);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, s * 0.36, s * 0.34);
  cairo_scale(cr, 1.0, 0.6);
  cairo_arc(cr, 0.0, 0.0, s * 0.1, 0.0, 2.0 * kPi);
  // Points are transformed when they are added to the path, so the highlight stays flattened
  // although the scale is undone before the fill.
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_fill(cr);
}

void Leaf(cairo_t* cr, double s) {
  cairo_save(cr);
  cairo_translate(cr, s / 2, s / 2);
  cairo_rotate(cr, -kPi / 4);
  const double l = s * 0.44, w = s * 0.2;
  cairo_move_to(cr, -l, 0);
  cairo_curve_to(cr, -l * 0.4, -w * 1.4, l * 0.4, -w * 1.2, l, 0);
  cairo_curve_to(cr, l * 0.4, w * 1.2, -l * 0.4, w * 1.4, -l, 0);
  cairo_close_path(cr);
  // The rotation has to end before LitFill, because a pattern follows the transformation in force
  // when it is set as the source. Otherwise the light would come from another side than on the
  // unrotated shapes.
  cairo_restore(cr);
  LitFill(cr, s);
  cairo_save(cr);
  cairo_translate(cr, s / 2, s / 2);
  cairo_rotate(cr, -kPi / 4);
  // The midrib starts beyond the blade's end at -0.44, so a short stalk sticks out at the lower
  // left.
  cairo_move_to(cr, -s * 0.46, 0);
  cairo_line_to(cr, s * 0.38, 0);
  for (double x : {-0.2, 0.0, 0.2}) {
    cairo_move_to(cr, x * s, 0);
    cairo_line_to(cr, (x + 0.1) * s, -0.1 * s);
    cairo_move_to(cr, x * s, 0);
    cairo_line_to(cr, (x + 0.1) * s, 0.1 * s);
  }
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.62, 0.62, 0.62, 0.8);
  // A fixed width of one pixel that does not grow with the size, unlike the fractions used for the
  // outline.
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void Petal(cairo_t* cr, double s) {
  cairo_save(cr);
  cairo_translate(cr, s / 2, s / 2);
  cairo_rotate(cr, kPi / 6);
  const double h = s * 0.42, w = s * 0.26;
  cairo_move_to(cr, 0, h);
  // The petal widens from a pointed base at +h to a blunt tip at -h. The second long curve mirrors
  // this one, so change both together.
  cairo_curve_to(cr, w * 1.6, h * 0.3, w * 1.1, -h, w * 0.25, -h);
  cairo_line_to(cr, 0, -h * 0.78);  // the little notch at the tip
  cairo_line_to(cr, -w * 0.25, -h);
  cairo_curve_to(cr, -w * 1.1, -h, -w * 1.6, h * 0.3, 0, h);
  cairo_close_path(cr);
  cairo_restore(cr);
  LitFill(cr, s);
}

void Snow(cairo_t* cr, double s) {
  RadialGlow(cr, s / 2, s / 2, s * 0.45, {{0.0, 0.35}, {1.0, 0.0}});
  cairo_save(cr);
  cairo_translate(cr, s / 2, s / 2);
  for (int arm = 0; arm < 6; ++arm) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -s * 0.42);
    for (double at : {0.2, 0.31}) {
      cairo_move_to(cr, 0, -s * at);
      cairo_line_to(cr, s * 0.09, -s * (at + 0.09));
      cairo_move_to(cr, 0, -s * at);
      cairo_line_to(cr, -s * 0.09, -s * (at + 0.09));
    }
    // Each arm is drawn straight up and the axes then turn by 60 degrees, so six passes close the
    // circle. All arms gather in one path that is stroked once, after the restore.
    cairo_rotate(cr, kPi / 3);
  }
  cairo_restore(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, s * 0.06);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_stroke(cr);
}

void Bolt(cairo_t* cr, double s) {
  const double pts[6][2] = {{0.14, 0.1}, {0.42, 0.36}, {0.32, 0.46}, {0.66, 0.62},
                            {0.56, 0.7}, {0.88, 0.9}};
  // A stroke consumes the path, so the zigzag is added again for each layer.
  auto path = [&] {
    cairo_move_to(cr, pts[0][0] * s, pts[0][1] * s);
    for (int i = 1; i < 6; ++i) cairo_line_to(cr, pts[i][0] * s, pts[i][1] * s);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The widest and faintest layer comes first and the solid core last, so the glow stays behind
  // the core. At size 64 the widths are 10.24, 6.4 and 2.56.
  for (const auto& [width, alpha] : {std::pair{0.16, 0.12}, {0.1, 0.25}, {0.04, 1.0}}) {
    path();
    cairo_set_line_width(cr, width * s);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_stroke(cr);
  }
}

void Beam(cairo_t* cr, double s) {
  cairo_pattern_t* along = cairo_pattern_create_linear(0, 0, s, 0);
  cairo_pattern_add_color_stop_rgba(along, 0.0, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(along, 0.3, 1, 1, 1, 1.0);
  cairo_pattern_add_color_stop_rgba(along, 0.7, 1, 1, 1, 1.0);
  cairo_pattern_add_color_stop_rgba(along, 1.0, 1, 1, 1, 0.0);
  cairo_pattern_t* across = cairo_pattern_create_linear(0, s * 0.3, 0, s * 0.7);
  cairo_pattern_add_color_stop_rgba(across, 0.0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(across, 0.4, 0, 0, 0, 0.6);
  cairo_pattern_add_color_stop_rgba(across, 0.5, 0, 0, 0, 1.0);
  cairo_pattern_add_color_stop_rgba(across, 0.6, 0, 0, 0, 0.6);
  cairo_pattern_add_color_stop_rgba(across, 1.0, 0, 0, 0, 0.0);
  cairo_set_source(cr, along);
  // Only the alpha of the mask counts, so the result is the product of both gradients: where the
  // length gives 0.5 and the cross section 0.6, the alpha is 0.3. Past its ends the mask repeats
  // its alpha of 0, which keeps the rest of the picture clear without a path.
  cairo_mask(cr, across);
  cairo_pattern_destroy(across);
  cairo_pattern_destroy(along);
}

void HeartPath(cairo_t* cr, double s) {
  const double c = s / 2;
  cairo_move_to(cr, c, s * 0.88);
  // From the bottom tip up the left lobe to the dip at 0.28. The last two curves mirror the first
  // two about the middle (0.1 against 0.9, 0.38 against 0.62), so an edit on one side needs its
  // twin.
  cairo_curve_to(cr, s * 0.1, s * 0.55, s * 0.02, s * 0.3, s * 0.25, s * 0.16);
  cairo_curve_to(cr, s * 0.38, s * 0.08, s * 0.48, s * 0.18, c, s * 0.28);
  cairo_curve_to(cr, s * 0.52, s * 0.18, s * 0.62, s * 0.08, s * 0.75, s * 0.16);
  cairo_curve_to(cr, s * 0.98, s * 0.3, s * 0.9, s * 0.55, c, s * 0.88);
  cairo_close_path(cr);
}

void Heart(cairo_t* cr, double s) {
  HeartPath(cr, s);
  LitFill(cr, s);
  cairo_arc(cr, s * 0.3, s * 0.3, s * 0.06, 0.0, 2.0 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

void Coin(cairo_t* cr, double s) {
  cairo_arc(cr, s / 2, s / 2, s * 0.45, 0.0, 2.0 * kPi);
  LitFill(cr, s);
  // LitFill has cleared the circle, so it is added again for the rim.
  cairo_arc(cr, s / 2, s / 2, s * 0.45, 0.0, 2.0 * kPi);
  cairo_set_source_rgba(cr, 0.6, 0.6, 0.6, 1.0);
  cairo_set_line_width(cr, s * 0.05);
  cairo_stroke(cr);
  cairo_arc(cr, s / 2, s / 2, s * 0.32, 0.0, 2.0 * kPi);
  cairo_set_source_rgba(cr, 0.68, 0.68, 0.68, 0.9);
  cairo_set_line_width(cr, s * 0.04);
  cairo_stroke(cr);
  cairo_arc(cr, s * 0.38, s * 0.34, s * 0.07, 0.0, 2.0 * kPi);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
}

void Confetti(cairo_t* cr, double s) {
  cairo_rectangle(cr, s * 0.15, s * 0.3, s * 0.7, s * 0.4);
  LitFill(cr, s);
}

void Feather(cairo_t* cr, double s) {
  cairo_save(cr);
  cairo_translate(cr, s / 2, s / 2);
  cairo_rotate(cr, kPi / 4);
  const double l = s * 0.44, w = s * 0.15;
  cairo_move_to(cr, 0, -l);
  cairo_curve_to(cr, w * 1.6, -l * 0.5, w * 1.3, l * 0.5, 0, l * 0.7);
  cairo_curve_to(cr, -w * 1.3, l * 0.5, -w * 1.6, -l * 0.5, 0, -l);
  cairo_close_path(cr);
  cairo_restore(cr);
  LitFill(cr, s, 0.95);
  cairo_save(cr);
  cairo_translate(cr, s / 2, s / 2);
  cairo_rotate(cr, kPi / 4);
  cairo_move_to(cr, 0, -l * 0.9);
  // The shaft runs to l while the vane ends at 0.7 l, which leaves a bare quill at the lower left.
  cairo_line_to(cr, 0, l);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.65, 0.65, 0.65, 1.0);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void Splat(cairo_t* cr, double s) {
  const double c = s / 2;
  cairo_move_to(cr, c + s * 0.26, c);
  for (int i = 1; i <= 16; ++i) {
    const double a = 2.0 * kPi * i / 16.0;
    // Odd steps reach further than even ones, which makes eight bumps 45 degrees apart. At size 32
    // the radii are 9.6 and 7.68.
    const double r = s * (i % 2 ? 0.3 : 0.24);
    cairo_line_to(cr, c + r * std::cos(a), c + r * std::sin(a));
  }
  cairo_close_path(cr);
  LitFill(cr, s, 0.95);
  const double drops[5][3] = {{0.14, 0.2, 0.05}, {0.86, 0.3, 0.045}, {0.8, 0.84, 0.055},
                              {0.18, 0.78, 0.04}, {0.5, 0.08, 0.035}};
  for (const auto& d : drops) {
    cairo_arc(cr, d[0] * s, d[1] * s, d[2] * s, 0.0, 2.0 * kPi);
    cairo_set_source_rgba(cr, 0.92, 0.92, 0.92, 0.95);
    cairo_fill(cr);
  }
}

void Wicker(cairo_t* cr, double s) {
  cairo_save(cr);
  cairo_translate(cr, s / 2, s / 2);
  cairo_rotate(cr, -kPi / 5);
  const double l = s * 0.42, w = s * 0.07;
  cairo_move_to(cr, -l, -w);
  cairo_line_to(cr, l * 0.8, -w * 0.8);
  cairo_line_to(cr, l, 0);  // the splintered end
  cairo_line_to(cr, l * 0.75, w);
  cairo_line_to(cr, -l, w);
  // The half circle starts where the last line ended, at (-l, w), and ends at the first point,
  // (-l, -w), so the rounded end joins on without an extra edge.
  cairo_arc(cr, -l, 0, w, kPi / 2, 3 * kPi / 2);
  cairo_close_path(cr);
  cairo_restore(cr);
  LitFill(cr, s);
  cairo_save(cr);
  cairo_translate(cr, s / 2, s / 2);
  cairo_rotate(cr, -kPi / 5);
  cairo_move_to(cr, -l * 0.9, 0);
  cairo_line_to(cr, l * 0.7, -w * 0.2);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.7, 0.7, 0.7, 0.9);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void WriteTexture(Output& out, const std::string& name, int size, const Painter& paint) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  paint(cr, size);
  // The surface has its own reference and outlives the context, so it can still be written below.
  cairo_destroy(cr);
  out.WritePng("pic/particles/" + name + ".png", surface);
  cairo_surface_destroy(surface);
}

void WriteParticleTextures(Output& out) {
  // The name alone decides the output path, so it must be unique in this table.
  const struct {
    const char* name;
    int size;
    void (*paint)(cairo_t*, double);
  } textures[] = {
      {"spark", 32, Spark},     {"star", 32, Star},         {"smoke", 64, Smoke},
      {"ring", 64, Ring},       {"shard", 32, Shard},       {"flame", 32, Flame},
      {"bubble", 32, Bubble},   {"leaf", 32, Leaf},         {"petal", 32, Petal},
      {"snow", 32, Snow},       {"bolt", 64, Bolt},         {"beam", 64, Beam},
      {"heart", 32, Heart},     {"coin", 32, Coin},         {"confetti", 16, Confetti},
      {"feather", 32, Feather}, {"splat", 32, Splat},       {"drop", 32, Drop},
      {"glow", 64, Glow},       {"wicker", 32, Wicker},
  };
  for (const auto& t : textures) WriteTexture(out, t.name, t.size, t.paint);
}

}  // namespace

}  // namespace assetgen::particles

ASSETGEN_REGISTER("particles", assetgen::particles::WriteParticleTextures);
