// The birds of the B pictures: the hero, the thirteen songbirds, the magpie and the owl.
#include <algorithm>
#include <cmath>

#include "pictures/B_Figures.h"

namespace assetgen::b {

namespace {
// Draws the birds as stacks of shaded shapes in local coordinates, which a translate and a scale
// place on the picture. Painting order is the only depth there is: tails and far wings come first,
// faces and near wings late, so moving a call changes what covers what. Small helpers build eyes,
// feathers and wings, and they finish with an empty path so that the next shape starts fresh.
// Songbird takes its colours and features from a look, and Magpie reuses it and paints extras on
// top. The four public birds restore the cairo state they change, so mirroring and scale do not
// reach the caller.
const Rgb kHeroBody = Hex(0x2e9fae);
const Rgb kHeroWing = Hex(0x1f7488);
const Rgb kHeroBelly = Hex(0xfbe7bd);
const Rgb kBeak = Hex(0xf39a2b);
const Rgb kEyeDark = Hex(0x21150d);

void Eye(cairo_t* cr, double cx, double cy, double rx, double ry, double look) {
  EllipsePath(cr, cx, cy, rx, ry);
  Source(cr, {1, 1, 1});
  cairo_fill_preserve(cr);
  Source(cr, kOutline, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // look shifts the pupil sideways, -1 to the left and 1 to the right. For rx = 6 the shift is 2.1
  // and the pupil's radius 3.6, so it reaches 5.7 and stays inside the white.
  EllipsePath(cr, cx + look * rx * 0.35, cy + ry * 0.15, rx * 0.6, ry * 0.62);
  Source(cr, kEyeDark);
  cairo_fill(cr);
  EllipsePath(cr, cx + look * rx * 0.1 - rx * 0.15, cy - ry * 0.25, rx * 0.25, ry * 0.22);
  Source(cr, {1, 1, 1});
  cairo_fill(cr);
}

// A closed happy eye: an upward arc.
void ClosedEye(cairo_t* cr, double cx, double cy, double rx) {
  Source(cr, kEyeDark);
  cairo_set_line_width(cr, 2.2);
  // As y grows downwards, angles between pi and 2 pi are the upper half of the circle. The centre
  // is lowered by half the radius to keep the arc near the height of an open eye.
  cairo_arc(cr, cx, cy + rx * 0.5, rx, M_PI * 1.15, M_PI * 1.85);
  cairo_stroke(cr);
}

void Feather(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
  // (nx, ny) is the shaft turned by a right angle, scaled below to the given width. From (30, 12)
  // to (66, -18) with width 8 the offset is about (5.1, 6.1). The two ends must differ, or the
  // length is 0 and the division breaks down.
  const double nx = -(y1 - y0), ny = x1 - x0, len = std::hypot(nx, ny);
  const double ox = nx / len * width, oy = ny / len * width;
  cairo_move_to(cr, x0, y0);
  // width offsets the control points, so the blade is slimmer than it suggests: halfway along,
  // each side bulges by 0.6 of it, or 4.8 for 8.
  cairo_curve_to(cr, x0 + ox, y0 + oy, x1 + ox * 0.6, y1 + oy * 0.6, x1, y1);
  cairo_curve_to(cr, x1 - ox * 0.6, y1 - oy * 0.6, x0 - ox, y0 - oy, x0, y0);
  cairo_close_path(cr);
  ShadeFill(cr, c, std::min(x0, x1) - width, std::min(y0, y1) - width,
            std::fabs(x1 - x0) + 2 * width, std::fabs(y1 - y0) + 2 * width, 1.5);
}

void HeroWing(cairo_t* cr, bool raised) {
  cairo_save(cr);
  // Moves the origin to the shoulder, so that the rotation below swings the wing about its joint.
  // Raised, the tip goes from about (48, 30) to about (25, -50) in the bird's coordinates.
  cairo_translate(cr, 16, -4);
  if (raised) cairo_rotate(cr, -2.2);
  cairo_move_to(cr, -6, 0);
  cairo_curve_to(cr, 10, -12, 34, 4, 32, 34);
  cairo_curve_to(cr, 18, 30, -2, 22, -6, 0);
  cairo_close_path(cr);
  ShadeFill(cr, kHeroWing, -6, -12, 40, 46);
  Source(cr, Lighter(kHeroWing, 0.3), 0.8);
  cairo_set_line_width(cr, 1.3);
  cairo_move_to(cr, 6, 6);
  cairo_curve_to(cr, 14, 12, 20, 18, 24, 28);
  cairo_move_to(cr, 0, 10);
  cairo_curve_to(cr, 8, 16, 12, 22, 14, 28);
  cairo_stroke(cr);
  cairo_restore(cr);
}
}  // namespace

void HeroBird(cairo_t* cr, double cx, double cy, double scale, Mood mood, bool facingRight) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The hero is drawn facing left, so facing right is a negative x scale. That mirrors the
  // gradients too, and the light then comes from the right.
  cairo_scale(cr, facingRight ? -scale : scale, scale);
  // Tail, feet and body first; the head sits over the body's top.
  Feather(cr, 30, 12, 66, -18, 8, kHeroWing);
  Feather(cr, 32, 16, 70, 2, 8, Darker(kHeroWing, 0.1));
  Feather(cr, 30, 20, 62, 26, 7, kHeroWing);
  for (double fx : {-12.0, 10.0}) {
    cairo_move_to(cr, fx, 40);
    cairo_line_to(cr, fx, 50);
    cairo_move_to(cr, fx - 6, 52);
    cairo_line_to(cr, fx, 49);
    cairo_line_to(cr, fx + 5, 53);
    Source(cr, kOutline);
    // The same path is stroked twice, 4.5 wide in the outline colour and then 2.5 in orange, which
    // leaves a dark edge of 1 on each side.
    cairo_set_line_width(cr, 4.5);
    cairo_stroke_preserve(cr);
    Source(cr, kBeak);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  EllipsePath(cr, 4, 12, 40, 35);
  // The tail and feet are already painted, so the body's shadow falls on them. DropShadow keeps
  // the path for the fill that follows.
  DropShadow(cr);
  ShadeFill(cr, kHeroBody, -36, -23, 80, 70);
  EllipsePath(cr, -8, 22, 25, 22);
  ShadeFill(cr, kHeroBelly, -33, 0, 50, 44, 0);
  // The folded wing is painted before the head, which may cover it. A waving wing is left until
  // the end so that it passes in front of the head.
  if (mood != Mood::Wave) HeroWing(cr, false);
  // Head with the orange crest.
  Feather(cr, -12, -52, -22, -72, 5, Hex(0xf68a1e));
  Feather(cr, -8, -54, -4, -76, 5, Hex(0xf9a23a));
  Feather(cr, -4, -52, 10, -68, 5, Hex(0xf68a1e));
  // The crest feathers start at y -52 to -54, inside this circle whose top is at -56, so the head
  // hides their roots.
  cairo_arc(cr, -12, -28, 28, 0, 2 * M_PI);
  ShadeFill(cr, kHeroBody, -40, -56, 56, 56);
  Highlight(cr, -22, -44, 10, 6, 0.5);
  EllipsePath(cr, -24, -12, 6, 4);
  Source(cr, Hex(0xf28a8a), 0.6);
  cairo_fill(cr);
  // Beak pointing left, slightly open in a smile unless sad.
  const double droop = mood == Mood::Sad ? 4 : 0;
  cairo_move_to(cr, -34, -28);
  cairo_curve_to(cr, -44, -30, -52, -26, -56, -20 + droop);
  cairo_line_to(cr, -36, -18);
  cairo_close_path(cr);
  ShadeFill(cr, kBeak, -56, -30, 22, 12, 1.5);
  cairo_move_to(cr, -36, -17);
  cairo_line_to(cr, -50, -16 + droop);
  cairo_curve_to(cr, -46, -10 + droop, -40, -10, -34, -12);
  cairo_close_path(cr);
  ShadeFill(cr, Darker(kBeak, 0.1), -50, -17, 16, 8, 1.5);
  // Eyes: the far one smaller, both looking left.
  if (mood == Mood::Wink) {
    Eye(cr, -28, -33, 6, 8, -1);
    ClosedEye(cr, -6, -32, 7);
  } else {
    Eye(cr, -28, -33, 6, 8, -1);
    Eye(cr, -6, -34, 8, 10, -1);
  }
  if (mood == Mood::Sad) {
    // Heavy lids and tilted brows, and a tear.
    for (double ex : {-28.0, -6.0}) {
      // Repeats the geometry of the two Eye calls above: top is the eye's centre minus its height
      // radius, -33 - 8 = -41 for the far eye and -34 - 10 = -44 for the near one. The lid
      // rectangle then ends at the eye's centre and covers the upper half. If the eyes move, these
      // numbers must follow.
      const double rx = ex < -20 ? 6 : 8, top = ex < -20 ? -41 : -44;
      cairo_rectangle(cr, ex - rx - 1, top - 1, 2 * rx + 2, (ex < -20 ? 8 : 10) + 1);
      Source(cr, Darker(kHeroBody, 0.1));
      cairo_fill(cr);
      cairo_move_to(cr, ex - rx, top + 9);
      cairo_line_to(cr, ex + rx, top + 9);
      Source(cr, kEyeDark);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
    // The brows set no colour of their own and use the kEyeDark left by the lid loop.
    cairo_move_to(cr, -34, -49);
    cairo_line_to(cr, -24, -47);
    cairo_move_to(cr, -14, -47);
    cairo_line_to(cr, 2, -52);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    EllipsePath(cr, -4, -18, 2.6, 3.6);
    Source(cr, Hex(0x8fd4ff), 0.9);
    cairo_fill(cr);
  }
  if (mood == Mood::Wave) HeroWing(cr, true);
  cairo_restore(cr);
}

// Rows fill SongbirdLook by position: four colours, then up to three flags, so the order of its
// fields matters here.
const SongbirdLook kSongbirds[13] = {
    {Hex(0x8a5a3a), Hex(0xe5392f), Hex(0x6a4028), Hex(0xf0b030)},                 // robin
    {Hex(0x2f6fe0), Hex(0xf7e27a), Hex(0x1e4fa8), Hex(0x3a3a3a)},                 // blue tit
    {Hex(0xf7cf2a), Hex(0xfff0a0), Hex(0xe0a810), Hex(0xf68a1e)},                 // canary
    {Hex(0x3dbb45), Hex(0xb8ec7a), Hex(0x23882d), Hex(0xe5392f), false, true},    // parakeet
    {Hex(0xf08aba), Hex(0xffd8ea), Hex(0xc85a8e), Hex(0xf0b030)},                 // finch
    {Hex(0xf68a1e), Hex(0xffd27a), Hex(0x3a2a22), Hex(0x505050)},                 // oriole
    {Hex(0x9a4ee0), Hex(0xf2e6ff), Hex(0x6a2eb0), Hex(0x3a3a3a), true},           // swallow
    {Hex(0xf4f2ec), Hex(0xffffff), Hex(0xd8d4cc), Hex(0xf0a0a0)},                 // dove
    {Hex(0x38c9dd), Hex(0xf68a1e), Hex(0x1f8fb8), Hex(0x2a2a2a)},                 // kingfisher
    {Hex(0x9b6b43), Hex(0xe8d2b0), Hex(0x6e4a2c), Hex(0xe0a040)},                 // sparrow
    {Hex(0x2b2b33), Hex(0xf4f4f4), Hex(0x27406e), Hex(0x3a3a3a), true},           // magpie chick
    {Hex(0xe8a826), Hex(0xffe08a), Hex(0xc0521e), Hex(0xf0c040), false, true},    // pheasant chick
    {Hex(0xe5392f), Hex(0xfff0a0), Hex(0x2f6fe0), Hex(0xf7cf2a), true, true, true}  // rainbow
};

namespace {
void RainbowFill(cairo_t* cr, double x, double y, double w, double h) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w, y + h);
  const unsigned colours[6] = {0xe5392f, 0xf68a1e, 0xf7cf2a, 0x3dbb45, 0x2f6fe0, 0x9a4ee0};
  for (int i = 0; i < 6; ++i) {
    const Rgb c = Hex(colours[i]);
    // Six stops need five gaps: 0, 0.2, 0.4 and so on to 1. The divisor has to be a floating-point
    // number, or integer division would put the first five stops at 0.
    cairo_pattern_add_color_stop_rgb(p, i / 5.0, c.r, c.g, c.b);
  }
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Source(cr, kOutline, 0.9);
  cairo_set_line_width(cr, 2);
  // Unlike ShadeFill, this outline has a fixed width. The plain stroke clears the path, which
  // Highlight needs.
  cairo_stroke(cr);
  Highlight(cr, x + w * 0.35, y + h * 0.3, w * 0.2, h * 0.14, 0.5);
}

void SongWing(cairo_t* cr, const SongbirdLook& look, double x, double y, double angle) {
  cairo_save(cr);
  // The origin is the wing's joint and the feathers point left from it, so a positive angle lifts
  // the tip on screen and a negative one lowers it.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -6, -10, -24, -8, -28, 6);
  cairo_curve_to(cr, -18, 10, -6, 8, 0, 0);
  cairo_close_path(cr);
  if (look.rainbow) RainbowFill(cr, -28, -10, 28, 20);
  else ShadeFill(cr, look.wing, -28, -10, 28, 20, 1.8);
  cairo_restore(cr);
}
}  // namespace

void Songbird(cairo_t* cr, double cx, double feetY, double scale, const SongbirdLook& look,
              bool facingLeft, bool flying) {
  cairo_save(cr);
  cairo_translate(cr, cx, feetY);
  // Local y = 0 is the ground, with the bird above it at negative y. It is drawn facing right, the
  // opposite of HeroBird, so here facing left is the mirrored case.
  cairo_scale(cr, facingLeft ? -scale : scale, scale);
  // Tail.
  cairo_move_to(cr, -12, -22);
  // The long tail has an extra point at (-32, -12) between its two tips, which cuts the fork. Both
  // shapes end at the same place under the body.
  if (look.longTail) {
    cairo_line_to(cr, -40, -4);
    cairo_line_to(cr, -32, -12);
    cairo_line_to(cr, -42, -12);
  } else {
    cairo_line_to(cr, -30, -12);
    cairo_line_to(cr, -28, -6);
  }
  cairo_line_to(cr, -10, -14);
  cairo_close_path(cr);
  ShadeFill(cr, look.rainbow ? Hex(0x9a4ee0) : look.wing, -42, -22, 32, 18, 1.6);
  // In flight the far wing is painted before the body, so the body hides its joint. Its angle of
  // 1.9 points it up, while the near wing at the end of the function points down at -1.6.
  if (flying) SongWing(cr, look, -2, -30, 1.9);
  if (!flying) {
    // The toes lie on y = 0, the feetY of the caller. The legs start at -7, just above the body's
    // lowest point at -6, so the body covers the joint.
    for (double fx : {-4.0, 5.0}) {
      cairo_move_to(cr, fx, -7);
      cairo_line_to(cr, fx, 0);
      cairo_move_to(cr, fx - 3, 0);
      cairo_line_to(cr, fx + 4, 0);
    }
    Source(cr, Hex(0xc07a30));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  EllipsePath(cr, 0, -22, 19, 16);
  // With rainbow set, the look supplies the belly and beak colours alone; body, head, tail, crest
  // and wings take fixed colours.
  if (look.rainbow) RainbowFill(cr, -19, -38, 38, 32);
  else ShadeFill(cr, look.body, -19, -38, 38, 32);
  EllipsePath(cr, 5, -17, 12, 10);
  ShadeFill(cr, look.belly, -7, -27, 24, 20, 0);
  if (look.crest) {
    Feather(cr, 8, -52, 2, -64, 3.5, look.rainbow ? Hex(0xf7cf2a) : look.wing);
    Feather(cr, 11, -53, 12, -66, 3.5, look.rainbow ? Hex(0x3dbb45) : look.wing);
  }
  cairo_arc(cr, 9, -42, 12.5, 0, 2 * M_PI);
  ShadeFill(cr, look.rainbow ? Hex(0x2f6fe0) : look.body, -3, -54, 25, 25);
  Highlight(cr, 5, -48, 5, 3, 0.5);
  cairo_move_to(cr, 20, -46);
  cairo_line_to(cr, 29, -42);
  cairo_line_to(cr, 20, -38);
  cairo_close_path(cr);
  ShadeFill(cr, look.beak, 20, -46, 9, 8, 1.3);
  EllipsePath(cr, 13.5, -45, 2.6, 3.2);
  Source(cr, kEyeDark);
  cairo_fill(cr);
  EllipsePath(cr, 12.8, -46.2, 0.9, 0.9);
  Source(cr, {1, 1, 1});
  cairo_fill(cr);
  SongWing(cr, look, 4, -26, flying ? -1.6 : 0.15);
  cairo_restore(cr);
}

void Magpie(cairo_t* cr, double cx, double feetY, double scale) {
  const SongbirdLook look{Hex(0x22222a), Hex(0xf6f6f4), Hex(0x23386a), Hex(0x34343c), true};
  Songbird(cr, cx, feetY, scale * 2.0, look);
  // White shoulder patch and a blue sheen on the wing.
  cairo_save(cr);
  cairo_translate(cr, cx, feetY);
  // Repeats the placement that Songbird has just restored, including the factor of 2, so the
  // extras land on the bird. There is no mirroring here, so they fit a bird that faces right.
  cairo_scale(cr, scale * 2.0, scale * 2.0);
  EllipsePath(cr, -8, -26, 6, 3.5);
  Source(cr, {1, 1, 1}, 0.95);
  cairo_fill(cr);
  Highlight(cr, -14, -22, 6, 2, 0.35);
  cairo_restore(cr);
}

void Owl(cairo_t* cr, double cx, double cy, double scale, bool worried) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  const Rgb brown = Hex(0x8a5d3b), face = Hex(0xe9cfa2);
  EllipsePath(cr, 0, 18, 36, 30);
  ShadeFill(cr, brown, -36, -12, 72, 60);
  // Ear tufts and head.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, s * 18, -30);
    cairo_line_to(cr, s * 34, -44);
    cairo_line_to(cr, s * 30, -22);
    cairo_close_path(cr);
    ShadeFill(cr, Darker(brown, 0.1), -34, -44, 68, 22, 1.6);
  }
  EllipsePath(cr, 0, -12, 34, 28);
  ShadeFill(cr, brown, -34, -40, 68, 56);
  for (int s : {-1, 1}) {
    // Two discs of radius 14 centred at -14 and 14 touch at x = 0, where the beak is later painted
    // over the seam.
    cairo_arc(cr, s * 14, -12, 14, 0, 2 * M_PI);
    ShadeFill(cr, face, s * 14 - 14, -26, 28, 28, 0);
    cairo_arc(cr, s * 14, -12, 9, 0, 2 * M_PI);
    Source(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_arc(cr, s * 14, -12, 6, 0, 2 * M_PI);
    Source(cr, Hex(0xf2b02a));
    cairo_fill(cr);
    // Calm pupils sit 1 towards the beak and a little low; worried ones are centred and raised by
    // 3. The glint below is not mirrored, so both eyes seem lit from the same side.
    cairo_arc(cr, s * 14 + (worried ? 0 : s * -1), worried ? -14 : -11, 3.5, 0, 2 * M_PI);
    Source(cr, kEyeDark);
    cairo_fill(cr);
    cairo_arc(cr, s * 14 - 1.5, -14, 1.3, 0, 2 * M_PI);
    Source(cr, {1, 1, 1});
    cairo_fill(cr);
    // Round spectacles of a wise old bird.
    cairo_arc(cr, s * 14, -12, 11, 0, 2 * M_PI);
    Source(cr, Hex(0x5a3a1e));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Brows: relaxed, or raised in the middle when worried.
    cairo_move_to(cr, s * 4, worried ? -30 : -27);
    cairo_line_to(cr, s * 24, worried ? -26 : -29);
    cairo_set_line_width(cr, 3);
    Source(cr, Darker(brown, 0.45));
    cairo_stroke(cr);
  }
  cairo_move_to(cr, -3, -10);
  cairo_line_to(cr, 3, -10);
  cairo_line_to(cr, 0, 0);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0xf0a030), -3, -10, 6, 10, 1.2);
  // Breast feathers as small scallops.
  Source(cr, Lighter(brown, 0.35), 0.8);
  cairo_set_line_width(cr, 1.4);
  for (int row = 0; row < 2; ++row)
    for (int i = -2; i <= 2; ++i) {
      // Angles from 0.2 to just under pi trace the lower half of a circle, a cup shape. The second
      // row is shifted by 5, half the spacing, to sit between the first. Stroking inside the loop
      // keeps cairo from joining neighbouring arcs with lines.
      cairo_arc(cr, i * 10 + row * 5, 26 + row * 9, 4, 0.2, M_PI - 0.2);
      cairo_stroke(cr);
    }
  if (worried) {
    EllipsePath(cr, 30, -30, 3, 4.5);
    Source(cr, Hex(0x8fd4ff), 0.95);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace assetgen::b
