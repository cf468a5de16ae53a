// Field glows (hover, hint, arrow, warnings), the ice shell, wicker baskets, the spider web
// blocker and its spider. All cell pictures share the 42 x 43 cell canvas.
#include <cairo.h>

#include <cmath>
#include <string>

#include "Generators.h"
#include "draw/Draw.h"
#include "pictures/A_Characters.h"

namespace assetgen {
namespace {
using namespace draw;

// Paints the glows, ice shell, basket pieces, web and spider as separate transparent pictures to
// be layered in the playing field. FieldPictures writes them all, through Glows and Baskets for
// the larger groups. Most painters take an unused frame number because the picture writers call
// them with one; only ArrowGlow reads it. The pieces must fit their neighbours, so the baskets
// share a pattern that repeats across cells and the web repeats downwards. SpiderDrawing serves
// both the field picture and the figure other scenes draw through DrawSpiderFigure.
constexpr int kCellW = 42, kCellH = 43;
// The centre of the rings that surround a stone, below the middle of the cell because the hook
// takes up the top. The ice shell, the arrow and the heights of the hook rings are plain numbers
// and do not follow a change here.
constexpr double kBodyX = 21, kBodyY = 28;

// Fades from the centre outwards: full alpha in the middle, 45 percent of it at 0.55 of the
// radius, none at the rim. The paint covers the whole canvas, but beyond the rim the gradient
// carries on with its last, fully transparent colour and so adds nothing.
void SoftDisc(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, c.a * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void Sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
  cairo_new_path(cr);
  Star(cr, x, y, r, r * 0.22, 4);
  cairo_set_source_rgba(cr, 1, 1, 0.92, alpha);
  cairo_fill(cr);
}

void HoverGlow(cairo_t* cr, int) {
  SoftRing(cr, kBodyX, kBodyY, 16, 4.5, Hex("#ffd54a", 0.95), 2);
  SoftRing(cr, kBodyX, kBodyY, 16, 1.6, Hex("#fffbe6", 0.9), 1);
  // Four brighter petals, set off the axes so that turning shows.
  for (int i = 0; i < 4; ++i) {
    // Angles count clockwise from straight up, hence sine for x and minus cosine for y. The same
    // angle turns the petal, so its long axis points away from the centre. The first, at 0.35,
    // lands near (26.5, 13).
    const double a = M_PI / 2 * i + 0.35;
    const double px = kBodyX + std::sin(a) * 16, py = kBodyY - std::cos(a) * 16;
    SoftSilhouette(cr, [&](cairo_t* k) {
      cairo_save(k);
      cairo_translate(k, px, py);
      cairo_rotate(k, a);
      Ellipse(k, 0, 0, 2.6, 5.5);
      cairo_restore(k);
    }, Hex("#fff3b0", 1), 1);
  }
  // The fixed seed puts the sparkles in the same places on every run. An extra draw from rng in
  // the loop would move the ones after it.
  Rng rng(5);
  for (int i = 0; i < 6; ++i) {
    const double a = rng.Uniform(0, 2 * M_PI), d = rng.Uniform(13, 19);
    Sparkle(cr, kBodyX + std::sin(a) * d, kBodyY - std::cos(a) * d, rng.Uniform(1.5, 3),
            0.95);
  }
}

// Drawn over the hook: a light haze, a bright ring round the hook and, for a place, a clear
// dashed circle where the stone would hang.
void HookGlow(cairo_t* cr, const Rgba& glow, bool ghost) {
  // These three layers lie round the hook and are shared by both uses; ghost then chooses between
  // the dashed circle and a solid ring at the stone's place.
  SoftDisc(cr, kBodyX, 14, 14, WithAlpha(glow, glow.a * 0.45));
  SoftRing(cr, kBodyX, 13, 10, 2.6, WithAlpha(glow, 1.0), 1.5);
  SoftRing(cr, kBodyX, 10, 5.5, 2.5, WithAlpha(Lighter(glow, 0.5), 0.9), 1.5);
  if (!ghost) {
    // A warning also marks the place itself.
    SoftRing(cr, kBodyX, kBodyY, 14, 3, WithAlpha(glow, 0.95), 2);
    return;
  }
  cairo_new_path(cr);
  cairo_arc(cr, kBodyX, kBodyY, 13.5, 0, 2 * M_PI);
  const double dash[] = {3.5, 2.5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 2.2);
  cairo_set_source_rgba(cr, 0.85, 1, 0.8, 0.95);
  cairo_stroke(cr);
  // The dash pattern is part of the cairo state and would break up later strokes if it stayed set.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void ArrowGlow(cairo_t* cr, int frame) {
  // An open line, used once for the glow and once for the arrow itself. Having no area of its own,
  // it gets its thickness from the strokes: 10 wide for the glow, then 6 and 2 on top.
  auto chevron = [](cairo_t* k) {
    cairo_move_to(k, 12, 16);
    cairo_line_to(k, 30, 28);
    cairo_line_to(k, 12, 40);
  };
  // The second frame spreads the glow from 3.5 to 4.5 and lightens the green, so switching between
  // the two frames makes the arrow pulse.
  const double boost = frame == 1 ? 0.25 : 0;
  SoftSilhouette(cr, [&](cairo_t* k) {
    chevron(k);
    cairo_set_line_width(k, 10);
    cairo_set_line_join(k, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(k, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(k);
  }, Hex("#d8ff3c", 0.95), 3.5 + boost * 4);
  chevron(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 6);
  SetColor(cr, Lighter(Hex("#9ee020"), boost));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Hex("#f8ffd8", 0.9));
  cairo_stroke(cr);
}

void Glows(Output& out) {
  WritePicture(out, "kamen_glow", kCellW, kCellH, HoverGlow);
  WritePicture(out, "kamen_glow_podves", kCellW, kCellH,
               [](cairo_t* cr, int) { HookGlow(cr, Hex("#8cff70", 1.0), true); });
  WritePicture(out, "kamen_glow_hint", kCellW, kCellH, [](cairo_t* cr, int) {
    SoftRing(cr, kBodyX, kBodyY, 16, 4, {1, 1, 1, 1}, 2);
    SoftRing(cr, kBodyX, kBodyY, 16, 1.5, {1, 1, 1, 1}, 0);
  });
  WriteFrames(out, "kamen_glow_arrow", kCellW, kCellH, 2, ArrowGlow);
  WritePicture(out, "kamen_glow_warning_podves", kCellW, kCellH,
               [](cairo_t* cr, int) { HookGlow(cr, Hex("#ff5a2a", 0.95), false); });
  WritePicture(out, "kamen_glow_warning", kCellW, kCellH, [](cairo_t* cr, int) {
    SoftRing(cr, kBodyX, kBodyY, 15.5, 6, Hex("#ff3a1e", 0.9), 2.5);
  });
}

void Ice(cairo_t* cr, int) {
  auto shell = [](cairo_t* k) { RoundedRect(k, 4, 12.5, 34, 30, 10); };
  cairo_new_path(cr);
  shell(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(4, 12, 38, 43);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.86, 0.97, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.66, 0.88, 0.96, 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 0.78, 0.92, 0.68);
  cairo_set_source(cr, p);
  // The path is kept here because the clip, the white band and the edge all reuse it; the last
  // stroke uses it up, so the cracks start from an empty path.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // Frosty rim: a white inner band and a blue-grey edge.
  cairo_save(cr);
  // A stroke lies half on each side of its path. With the clip on the shell only the inner 2 of
  // the 4 pixels remain, which leaves the outside free for the thin edge drawn after the restore.
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  cairo_set_line_width(cr, 1.3);
  cairo_set_source_rgba(cr, 0.3, 0.5, 0.65, 0.85);
  cairo_stroke(cr);
  // A few cracks and the two glints.
  cairo_move_to(cr, 9, 36);
  cairo_line_to(cr, 14, 31);
  cairo_line_to(cr, 13, 27);
  cairo_move_to(cr, 30, 40);
  cairo_line_to(cr, 33, 34);
  cairo_set_line_width(cr, 0.8);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_stroke(cr);
  Highlight(cr, 12, 18.5, 5, 2.5, 0.95);
  Sparkle(cr, 30, 19, 3.5, 1);
  Sparkle(cr, 11, 38, 2.2, 0.9);
}

// Rows of woven strands, period 7 px so that the pieces line up across cells.
void Wicker(cairo_t* cr, double y0, double y1, const Rgba& light, const Rgba& dark) {
  // The last row may run past y1: from 20 to 43 the rows start at 20, 25, 30, 35 and 40, and the
  // last reaches 45. Callers must therefore set a clip first.
  for (int row = 0; y0 + row * 5 < y1; ++row) {
    const double y = y0 + row * 5;
    for (int col = -1; col < 7; ++col) {
      // Odd rows shift by half a strand. A cell holds exactly six periods of 7, and each strand
      // sits centred in its slot, so the pattern still meets at the edges when the right piece is
      // mirrored. Starting at column -1 fills the gap the shift leaves on the left.
      const double x = col * 7 + (row % 2 ? 3.5 : 0);
      RoundedRect(cr, x + 0.4, y + 0.3, 6.2, 4.4, 2);
      SoftFill(cr, light, x, y, 7, 5, 0.2);
      SetColor(cr, WithAlpha(dark, 0.8));
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
    }
  }
}

// The pieces of a basket: an end on each side and a middle that can be repeated between them.
// Right is drawn as Left mirrored.
enum class Piece { Left, Middle, Right };

void BasketBack(cairo_t* cr, Piece piece) {
  // The flip maps x to 42 - x, so the handle's foot at 6 lands at 36. It is not undone, so
  // everything below works in the coordinates of the left piece.
  if (piece == Piece::Right) {
    cairo_translate(cr, kCellW, 0);
    cairo_scale(cr, -1, 1);
  }
  const bool end = piece != Piece::Middle;
  // Handle: rises from the wall in the end pieces, runs flat over the middle ones.
  cairo_new_path(cr);
  // The curve arrives level at height 4, where the middle piece's straight handle runs, so the two
  // join without a kink. Both go one pixel beyond the cell so that no line end shows at the seam.
  if (end) {
    cairo_move_to(cr, 6, 24);
    cairo_curve_to(cr, 6, 10, 22, 4, 43, 4);
  } else {
    cairo_move_to(cr, -1, 4);
    cairo_line_to(cr, 43, 4);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_width(cr, 6.5);
  SetColor(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4.2);
  SetColor(cr, Hex("#c28a3e"));
  cairo_stroke_preserve(cr);
  const double dash[] = {2, 2.5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 4.2);
  SetColor(cr, Hex("#8a5a22", 0.7));
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // The dark inside of the basket.
  cairo_new_path(cr);
  if (end)
    RoundedRect(cr, 3, 20, 50, 23, 9);
  else
    cairo_rectangle(cr, -1, 20, 44, 23);
  cairo_save(cr);
  // The clip holds the weave inside the rounded wall. The end pieces' box reaches x = 53, past the
  // cell, so only its outer corners are seen and the inner side stays open towards the next piece.
  cairo_clip_preserve(cr);
  SetColor(cr, Hex("#4a2c12"));
  cairo_fill(cr);
  Wicker(cr, 20, 43, Hex("#7a4e22"), Hex("#2e1a08"));
  cairo_restore(cr);
  if (end) {
    // The fill consumed the wall's path, so it is built again for the outline. Middle pieces skip
    // this.
    RoundedRect(cr, 3, 20, 50, 23, 9);
    Outline(cr, 1.5);
    cairo_new_path(cr);
  }
}

void BasketFront(cairo_t* cr, Piece piece) {
  if (piece == Piece::Right) {
    cairo_translate(cr, kCellW, 0);
    cairo_scale(cr, -1, 1);
  }
  const bool end = piece != Piece::Middle;
  // The front is painted opaque into a group and faded once at the end. Fading each layer
  // separately would let the base and the dark lines show through one another.
  cairo_push_group(cr);
  cairo_new_path(cr);
  if (end)
    RoundedRect(cr, 2, 30, 52, 13, 6);
  else
    cairo_rectangle(cr, -1, 30, 44, 13);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  SetColor(cr, Hex("#b07a30"));
  cairo_fill(cr);
  Wicker(cr, 31, 43, Hex("#e6b05a"), Hex("#6e4516"));
  cairo_restore(cr);
  // Rolled top edge of the rim.
  cairo_move_to(cr, end ? 5 : -1, 31);
  cairo_line_to(cr, 43, 31);
  cairo_set_line_width(cr, 3.4);
  SetColor(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Hex("#f0c878"));
  cairo_stroke(cr);
  if (end) {
    RoundedRect(cr, 2, 30, 52, 13, 6);
    Outline(cr, 1.5);
    cairo_new_path(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.85);
}

void Baskets(Output& out) {
  const struct {
    const char* suffix;
    Piece piece;
  } kPieces[] = {{"_l", Piece::Left}, {"", Piece::Middle}, {"_r", Piece::Right}};
  // The lambdas hold p by reference, so they are only valid while kPieces exists and must not be
  // kept after this function returns.
  for (const auto& p : kPieces) {
    WritePicture(out, std::string("baskets//korzina") + p.suffix, kCellW, kCellH,
                 [&](cairo_t* cr, int) { BasketBack(cr, p.piece); });
    WritePicture(out, std::string("baskets//korzina_alfa") + p.suffix, kCellW, kCellH,
                 [&](cairo_t* cr, int) { BasketFront(cr, p.piece); });
  }
}

// Strokes the path the caller has built and empties it, so each call starts a new set of threads
// with its own width and alpha.
void Strand(cairo_t* cr, double width, double alpha) {
  cairo_set_line_width(cr, width);
  cairo_set_source_rgba(cr, 0.93, 0.95, 1, alpha);
  cairo_stroke(cr);
}

void Web(cairo_t* cr, int) {
  // Everything is drawn for the tile above and below too, so top and bottom meet exactly.
  for (int copy = -1; copy <= 1; ++copy) {
    const double oy = copy * 43.0;
    for (double x : {7.0, 27.0, 47.0}) {
      cairo_move_to(cr, x, oy);
      // Each thread leaves and enters the tile at the same x and in the same direction, so stacked
      // tiles show neither a step nor a kink.
      cairo_curve_to(cr, x + 1.5, oy + 14, x - 1.5, oy + 29, x, oy + 43);
    }
    Strand(cr, 1.1, 0.7);
    // Sagging cross threads, two per tile, and a diagonal each way.
    for (double y : {8.0, 29.5}) {
      cairo_move_to(cr, 1, oy + y);
      cairo_curve_to(cr, 10, oy + y + 5, 18, oy + y + 5, 27, oy + y);
      cairo_curve_to(cr, 36, oy + y + 5, 44, oy + y + 5, 53, oy + y);
    }
    cairo_move_to(cr, 7, oy + 2);
    cairo_line_to(cr, 47, oy + 24);
    // This diagonal ends at 44, one pixel below the tile. The copy drawn one tile higher brings
    // that end in at 44 - 43 = 1, which is why the neighbours are drawn as well.
    cairo_move_to(cr, 47, oy + 22);
    cairo_line_to(cr, 7, oy + 44);
    Strand(cr, 0.8, 0.55);
  }
  Sparkle(cr, 27, 8.5, 2, 0.8);
  Sparkle(cr, 7, 29.5, 1.6, 0.7);
}

void WebWire(cairo_t* cr, int) {
  // A straight line over the full height at x = 27, so stacked pieces form one wire, in line with
  // the web's middle thread and the spider's own.
  cairo_move_to(cr, 27, 0);
  cairo_line_to(cr, 27, 43);
  Strand(cr, 1.2, 0.85);
  Ellipse(cr, 27, 10, 2.4, 1.8);
  cairo_set_source_rgba(cr, 0.93, 0.95, 1, 0.95);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.8);
  cairo_set_source_rgba(cr, 0.5, 0.52, 0.6, 0.8);
  cairo_stroke(cr);
}

void SpiderDrawing(cairo_t* cr, bool grumpy) {
  const double cx = 27, cy = 27;
  cairo_move_to(cr, cx, 0);
  cairo_line_to(cr, cx, 10);
  Strand(cr, 1.3, 0.9);
  // Eight curled legs, four a side, drawn behind the body.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 4; ++i) {
      // The factor runs from -0.9 to 0.75 and spreads the hips over the body's side, while the
      // feet fan out further. For i = 3 on the right, the leg goes from (35, 31.5) to (51, 44.5).
      const double a = -0.9 + i * 0.55;
      const double x0 = cx + side * 8, y0 = cy + a * 6;
      const double x1 = cx + side * 19, y1 = cy - 10 + i * 8;
      const double x2 = cx + side * 24, y2 = cy - 2 + i * 6.5;
      cairo_move_to(cr, x0, y0);
      cairo_curve_to(cr, x1, y1 - 4, x2, y1, x2, y2);
      // The arc begins exactly at the foot on either side, at angle 0 on the right and at pi on
      // the left, so the curl continues the leg without a joining line.
      cairo_arc(cr, x2 - side * 2, y2, 2, side > 0 ? 0 : M_PI, side > 0 ? M_PI * 0.8 : M_PI * 0.2);
    }
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4.4);
  SetColor(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.4);
  SetColor(cr, Hex("#7a3cb0"));
  cairo_stroke(cr);
  // One shape for both the shadow and the body, so the two cannot drift apart.
  auto body = [&](cairo_t* k) { Ellipse(k, cx, cy + 2, 12.5, 12); };
  DropShadow(cr, body, 0.3, 2, 1.5);
  cairo_new_path(cr);
  body(cr);
  RoundFill(cr, Hex("#8e44c8"), cx, cy + 2, 12.5);
  Outline(cr, 2);
  cairo_new_path(cr);
  // Big white eyes with dark pupils looking down-left, and a small smile.
  for (double ex : {cx - 5, cx + 5}) {
    Ellipse(cr, ex, cy - 1, 4.6, 5.4);
    SetColor(cr, Hex("#ffffff"));
    cairo_fill_preserve(cr);
    Outline(cr, 1.2);
    cairo_new_path(cr);
    cairo_arc(cr, ex - 0.8, cy + 0.5, 2.2, 0, 2 * M_PI);
    SetColor(cr, Hex("#2a1a10"));
    cairo_fill(cr);
    cairo_arc(cr, ex - 1.6, cy - 0.4, 0.8, 0, 2 * M_PI);
    SetColor(cr, Hex("#ffffff"));
    cairo_fill(cr);
  }
  if (grumpy) {
    // Frown and lowered brows.
    cairo_arc(cr, cx, cy + 10, 3.5, 1.2 * M_PI, 1.8 * M_PI);
    // The brows drop 2 pixels towards the middle, which gives the cross look. They join the
    // mouth's path and are drawn by the shared stroke below.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, cx + side * 9.5, cy - 6.5);
      cairo_line_to(cr, cx + side * 2, cy - 4.5);
    }
  } else {
    // The smile is the lower part of a circle, since angles grow clockwise from the right; the
    // frown above takes the upper part of a circle set 4 pixels lower.
    cairo_arc(cr, cx, cy + 6, 3.5, 0.2 * M_PI, 0.8 * M_PI);
  }
  cairo_set_line_width(cr, 1.3);
  SetColor(cr, kOutline);
  cairo_stroke(cr);
  Highlight(cr, cx - 5, cy - 7, 4, 2, 0.6);
}

void Spider(cairo_t* cr, int) { SpiderDrawing(cr, false); }

void FieldPictures(Output& out) {
  Glows(out);
  WritePicture(out, "kamen_ice", kCellW, kCellH, Ice);
  Baskets(out);
  // The wire and the web are wider than a cell but exactly one cell high, as they repeat from row
  // to row.
  WritePicture(out, "blockpannel_wire", 54, 43, WebWire);
  WritePicture(out, "blockpannel", 54, 43, Web);
  WritePicture(out, "spider", 54, 48, Spider);
}
}  // namespace

// Sits outside the unnamed namespace so that other sources can link to it; the default for grumpy
// is given only in the header.
void DrawSpiderFigure(cairo_t* cr, bool grumpy) { SpiderDrawing(cr, grumpy); }

ASSETGEN_REGISTER("pictures/A_field", FieldPictures);

}  // namespace assetgen
