// Bonus level creatures shootgame//...: bugs in three sizes and nine paint schemes, their
// wings, the holy cow with its wings and the shuttlecock; 4 frames side by side with a .map.
#include <cmath>
#include <cstdio>
#include <string>

#include "Generators.h"
#include "pictures/B_Figures.h"

namespace assetgen::b {
namespace {

// Builds the bonus level sprites as strips of four frames, from vector drawings made with cairo.
// Control starts in BugPictures, which hands SaveFrames a callback that is given a context and a
// frame index. For bugs and their wings that callback goes through Scaled, so one set of design
// coordinates serves three sizes. Body and wings are separate pictures, kept in step because both
// read the same phase tables with the same frame index.
constexpr int kFrames = 4;
// Bob and flap phases of the four frames (the game loops 0 -> 3 -> 0).
const double kBob[kFrames] = {0, -1, -2, -1};
// Angles in radians; positive ones turn clockwise on screen, because y grows downwards.
const double kFlap[kFrames] = {-0.9, -0.45, 0.0, 0.35};

struct Scheme {
  unsigned shell, dark;
  // Patterns 3, 4 and 7 are drawn around the body before the shell, while 1, 2, 5, 6 and 8 are
  // painted inside the shell's clip. 0 matches no branch and leaves the shell plain.
  int pattern;  // 0 plain, 1 spots, 2 stripes, 3 mandibles, 4 glow tail, 5 fuzzy, 6 gold line,
                // 7 snout, 8 polka dots
};
// The position here sets the file number, index plus one, so reordering the rows changes which bug
// each file shows: the gold line scheme at index 6 becomes _07.
const Scheme kSchemes[9] = {
    {0xe5392f, 0x1c1414, 1}, {0x3dbb45, 0x1f5a24, 0}, {0x2f6fe0, 0x1a2a5a, 3},
    {0xf7cf2a, 0x2a2218, 2}, {0xf68a1e, 0x4a2a10, 4}, {0x9a4ee0, 0x3a2050, 5},
    {0x1fb5a5, 0x0e4a44, 6}, {0x9b6b43, 0x3e2a1a, 7}, {0xf59ac8, 0x6a2a4a, 8}};

// A bug drawn on the 84 x 64 design canvas facing right.
void Bug(cairo_t* cr, const Scheme& s, int frame) {
  const Rgb shell = Hex(s.shell), dark = Hex(s.dark);
  // This shift is not undone here; Scaled's save and restore keeps it from leaking into later
  // drawing.
  cairo_translate(cr, 0, kBob[frame]);
  // Six legs, alternating their swing from frame to frame.
  for (int i = 0; i < 3; ++i) {
    // Neighbouring legs swing opposite ways and each flips every frame: in frame 0 the feet move
    // -3, 3, -3 and in frame 1 they move 3, -3, 3.
    const double x = 26 + i * 14, swing = ((i + frame) % 2 ? 3 : -3);
    cairo_move_to(cr, x, 48);
    cairo_line_to(cr, x + swing, 56);
    cairo_line_to(cr, x + swing + 4, 58);
    Source(cr, kOutline);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
  }
  // Drawn before the shell, whose left edge is at x = 9, so the glow shows only around the tail
  // end.
  if (s.pattern == 4) Glow(cr, 14, 40, 16, Hex(0xfff27a), 0.8);
  // Head with antennae (or a weevil's snout) and big cheeky eyes.
  for (int side : {-1, 1}) {
    // Antennae, mandibles and snout all start inside the head circle and are drawn before it, so
    // the head hides their roots.
    cairo_move_to(cr, 66, 26);
    cairo_curve_to(cr, 68, 14, 74 + side * 3, 10, 78 + side * 2, 8 + side * 2);
    Source(cr, kOutline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_arc(cr, 78 + side * 2, 8 + side * 2, 2.2, 0, 2 * M_PI);
    Source(cr, dark);
    cairo_fill(cr);
  }
  if (s.pattern == 3) {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, 74, 38 + side * 4);
      cairo_curve_to(cr, 84, 38 + side * 6, 84, 38 + side * 2, 80, 38 + side * 1);
      Source(cr, Darker(shell, 0.4));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
  }
  if (s.pattern == 7) {
    cairo_move_to(cr, 74, 36);
    cairo_curve_to(cr, 80, 38, 82, 44, 83, 50);
    Source(cr, dark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  cairo_arc(cr, 64, 36, 14, 0, 2 * M_PI);
  ShadeFill(cr, dark, 50, 22, 28, 28);
  for (double ex : {62.0, 71.0}) {
    EllipsePath(cr, ex, 32, 5, 6.5);
    Source(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    Source(cr, kOutline, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The pupil sits 1.8 right of the eye's centre, so the bug looks the way it faces.
    cairo_arc(cr, ex + 1.8, 33, 2.8, 0, 2 * M_PI);
    Source(cr, Hex(0x1c120a));
    cairo_fill(cr);
    cairo_arc(cr, ex + 1, 31.5, 1, 0, 2 * M_PI);
    Source(cr, {1, 1, 1});
    cairo_fill(cr);
  }
  cairo_arc(cr, 68, 40, 5, M_PI * 0.1, M_PI * 0.8);
  Source(cr, {1, 1, 1}, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The round shell with its pattern, clipped to the shell.
  EllipsePath(cr, 36, 36, 27, 20);
  DropShadow(cr, 2, 2, 0.25);
  ShadeFill(cr, shell, 9, 16, 54, 40);
  cairo_save(cr);
  // One unit smaller than the shell in both radii, so the pattern stays off the rim.
  EllipsePath(cr, 36, 36, 26, 19);
  cairo_clip(cr);
  // Default colour for spots and stripes; the other patterns replace it.
  Source(cr, dark, 0.85);
  if (s.pattern == 1 || s.pattern == 8) {
    if (s.pattern == 8) Source(cr, {1, 1, 1}, 0.9);
    const double spots[6][2] = {{24, 28}, {40, 26}, {52, 34}, {30, 44}, {46, 46}, {16, 38}};
    for (const auto& p : spots) {
      cairo_arc(cr, p[0], p[1], s.pattern == 8 ? 3.5 : 4.5, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  } else if (s.pattern == 2) {
    // Four bands at x = 18, 30, 42 and 54, deliberately taller than the shell; the clip trims them
    // to its curve.
    for (double x = 18; x < 60; x += 12) cairo_rectangle(cr, x, 14, 6, 44);
    cairo_fill(cr);
  } else if (s.pattern == 5) {
    Source(cr, Lighter(shell, 0.4), 0.7);
    for (int i = 0; i < 10; ++i) {
      cairo_arc(cr, 16 + i * 4.5, 24 + (i % 3) * 8, 3, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  } else if (s.pattern == 6) {
    Source(cr, Hex(0xf7cf2a), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, 36, 36, 12, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  // The wing-case seam from the neck back.
  cairo_move_to(cr, 58, 34);
  cairo_curve_to(cr, 40, 32, 24, 34, 10, 38);
  Source(cr, kOutline, 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Drops the clip before the highlight is painted.
  cairo_restore(cr);
  Highlight(cr, 28, 26, 10, 5, 0.6);
}

// Two veined wings rising from the shell's back, their angle set by the frame.
void BugWings(cairo_t* cr, int frame) {
  // Must use the same bob as Bug, or the wings drift off the body.
  cairo_translate(cr, 0, kBob[frame]);
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 40 - i * 8, 22);
    // The wing points left, so a negative angle swings it down. For the first wing frame 0 gives
    // -1.2, putting its centre about 10 below the root, and frame 3 gives 0.05, about 9 above it.
    cairo_rotate(cr, kFlap[frame] - 0.35 * i - 0.3);
    EllipsePath(cr, -14, -8, 17, 8);
    cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.6);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.3, 0.45, 0.6, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, -28, -8);
    cairo_move_to(cr, -10, -4);
    cairo_line_to(cr, -20, -13);
    cairo_move_to(cr, -14, -5);
    cairo_line_to(cr, -24, -2);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void Scaled(cairo_t* cr, double scale, const std::function<void(cairo_t*)>& draw) {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  draw(cr);
  cairo_restore(cr);
}

void Shuttlecock(cairo_t* cr, int frame) {
  // Feather skirt on the right, a red cork tip pointing left; stripes turn with the spin.
  cairo_move_to(cr, 12, 7);
  cairo_line_to(cr, 32, 1);
  cairo_curve_to(cr, 34, 7, 34, 13, 32, 19);
  cairo_line_to(cr, 12, 13);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0xf8f8f2), 12, 1, 22, 18, 1);
  cairo_save(cr);
  // The outline is traced again because the clip needs a path of its own after the fill.
  cairo_move_to(cr, 12, 7);
  cairo_line_to(cr, 32, 1);
  cairo_curve_to(cr, 34, 7, 34, 13, 32, 19);
  cairo_line_to(cr, 12, 13);
  cairo_close_path(cr);
  cairo_clip(cr);
  Source(cr, Hex(0xb8b8c8), 0.9);
  cairo_set_line_width(cr, 0.8);
  for (int i = 0; i < 5; ++i) {
    // Each frame moves the stripes a quarter of their spacing, so a fifth frame would match the
    // first and the loop has no jump. Spacing widens from a span of 6 at the cork to 18 at the
    // rim.
    const double t = (i + frame * 0.25) / 5.0;
    cairo_move_to(cr, 13, 7 + 6 * t);
    cairo_line_to(cr, 33, 1 + 18 * t);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_move_to(cr, 12, 5);
  cairo_line_to(cr, 12, 15);
  cairo_arc_negative(cr, 10, 10, 5.2, M_PI * 0.45, M_PI * 1.55);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0xe5392f), 4.5, 4.5, 8, 11, 1);
}

void BugPictures(Output& out) {
  struct Size {
    const char* name;
    int w, h;
  };
  const Size sizes[3] = {{"big", 84, 64}, {"middle", 62, 48}, {"small", 42, 32}};
  for (const Size& sz : sizes) {
    // Taken from the width alone, so the height must leave room: middle gives 62 / 84 = 0.738, and
    // 64 design units become 47.2 of the 48 available.
    const double scale = sz.w / 84.0;
    for (int v = 0; v < 9; ++v) {
      char name[48] = {};
      std::snprintf(name, sizeof name, "shootgame//bug_%s_%02d", sz.name, v + 1);
      // The callbacks capture loop variables by reference, so they must run before the iteration
      // ends.
      SaveFrames(out, name, sz.w, sz.h, kFrames, 1, kFrames, [&](cairo_t* cr, int f) {
        Scaled(cr, scale, [&](cairo_t* c) { Bug(c, kSchemes[v], f); });
      }, true);
    }
    SaveFrames(out, std::string("shootgame//wing_bug_") + sz.name, sz.w, sz.h, kFrames, 1,
               kFrames, [&](cairo_t* cr, int f) {
                 Scaled(cr, scale, [&](cairo_t* c) { BugWings(c, f); });
               }, true);
  }
  SaveFrames(out, "shootgame//bug_godcow", 96, 72, kFrames, 1, kFrames, [](cairo_t* cr, int f) {
    HolyCow(cr, 44, 42 + kBob[f], 0.95, true, (f % 2) * 1.5);
  }, true);
  SaveFrames(out, "shootgame//wing_bug_godcow", 96, 72, kFrames, 1, kFrames,
             [](cairo_t* cr, int f) {
               // AngelWing negates its lift, so passing the negated flap turns this wing by
               // exactly kFlap[f]; the second wing trails it by 0.3.
               AngelWing(cr, 30, 30 + kBob[f], 1.0, -kFlap[f]);
               AngelWing(cr, 44, 29 + kBob[f], 0.9, -kFlap[f] + 0.3);
             }, true);
  // Drawn without Scaled, so its coordinates are already final pixels.
  SaveFrames(out, "shootgame//volan", 34, 20, kFrames, 1, kFrames, Shuttlecock, true);
}

}  // namespace
ASSETGEN_REGISTER("pictures/B_bugs", BugPictures);
}  // namespace assetgen::b
