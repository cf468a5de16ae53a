// The play screen's head-up display: score boards, the level time bar, lives and coins,
// the shift clock and its hand, and the in-game menu board.
#include <cairo.h>

#include <cmath>

#include "Generators.h"
#include "draw/Draw.h"

namespace assetgen {
namespace {
using namespace draw;

// A dark inset window of the board (score, lives, coins).
void Window(cairo_t* cr, double x, double y, double w, double h) {
  // Cairo keeps the current path across calls, so a leftover one would join the first shape. This
  // 60% light copy sits 1 px lower than the window. The dark fill then covers all of it but a thin
  // line along the bottom edge, which reads as a lit lip.
  cairo_new_path(cr);
  RoundedRect(cr, x, y + 1, w, h, 6);
  SetColor(cr, Hex("#f2c98e", 0.6));
  cairo_fill(cr);
  RoundedRect(cr, x, y, w, h, 6);
  VerticalFill(cr, Hex("#24140a"), Hex("#4a2c14"), y, y + h);
  cairo_save(cr);
  // The window outline is still the current path after the fill and becomes the clip for the inner
  // shadow. The shadow is a 3 px stroke around a box shifted down and made taller. For a window at
  // y 4, height 20, the top stroke covers 4.5 to 7.5, while the bottom edge lies at 28, outside
  // the clip, so only the top and sides darken.
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  RoundedRect(cr, x, y + 2, w, h + 2, 6);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex("#000000", 0.45));
  cairo_stroke(cr);
  cairo_restore(cr);
  // The stroke consumed the path, so the rectangle is built again. The outline comes after the
  // restore because the clip would cut away its outer half.
  RoundedRect(cr, x, y, w, h, 6);
  Outline(cr, 1.5);
  cairo_new_path(cr);
}

// A board whose left end runs off the screen and whose top-right corner stays square, so it
// covers the time bar sliding behind it.
void Board(cairo_t* cr, double w, double h, uint32_t seed) {
  // The shape is a callable because it is traced three times: for the shadow, the fill and the
  // final outline. It stops at h - 4 to leave room for the shadow, so h = 52 puts the board's
  // bottom edge at 48.
  auto shape = [&](cairo_t* c) {
    const double r = 14;
    cairo_move_to(c, -20, 0);
    cairo_line_to(c, w, 0);
    cairo_line_to(c, w, h - 4 - r);
    // Y grows downwards, so angles 0 to pi/2 run from the right side round to the bottom, which
    // rounds the lower right corner alone.
    cairo_arc(c, w - r, h - 4 - r, r, 0, M_PI / 2);
    cairo_line_to(c, -20, h - 4);
    cairo_close_path(c);
  };
  DropShadow(cr, shape, 0.3, 2.5, 2);
  cairo_new_path(cr);
  shape(cr);
  VerticalFill(cr, kWoodLight, kWoodDark, 0, h - 4);
  WoodGrain(cr, -20, 0, w + 20, h - 4, seed);
  cairo_new_path(cr);
  cairo_move_to(cr, -20, 1.5);
  cairo_line_to(cr, w - 1, 1.5);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 1, 0.92, 0.75, 0.55);
  cairo_stroke(cr);
  // The outline goes on last so that neither the grain nor the light line along the top edge
  // paints over it. The highlight's stroke used up the path, so the shape is traced afresh.
  shape(cr);
  Outline(cr, 2);
  cairo_new_path(cr);
}

void Slot(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  VerticalFill(cr, Hex("#6a3e1c"), Hex("#a8703a"), cy - r, cy + r);
  Outline(cr, 1.5);
  cairo_new_path(cr);
}

// The picture callbacks take a frame number as their second argument; pictures with a single frame
// leave it unnamed. The coordinates here are fixed for the 240 x 64 size given in HudPictures, so
// change both together.
void PanelInfo(cairo_t* cr, int) {
  // The clock's round seat sticks out below the board's right part.
  auto seat = [](cairo_t* c) { cairo_arc(c, 205, 33, 27, 0, 2 * M_PI); };
  // The seat's shadow comes before the board, which then hides the part that would fall on its own
  // wood. The seat spans y 6 to 60 and the board ends at 48, so 12 px hang below it.
  DropShadow(cr, seat, 0.3, 2.5, 2);
  Board(cr, 240, 52, 3);
  cairo_new_path(cr);
  seat(cr);
  SoftFill(cr, kWoodLight, 178, 6, 54, 54, 0.25);
  WoodGrain(cr, 178, 6, 54, 54, 4);
  Outline(cr, 2);
  cairo_new_path(cr);
  // A darker disc forms the recess. Its radius of 24.5 leaves a 2.5 px wooden rim inside the
  // seat's 27 and is wider than the 21.5 px face drawn by Clock.
  cairo_arc(cr, 205, 33, 24.5, 0, 2 * M_PI);
  SetColor(cr, Hex("#5a3418", 0.6));
  cairo_fill(cr);
  Window(cr, 60, 4, 100, 20);
  Window(cr, 50, 27, 30, 18);
  Window(cr, 116, 27, 44, 18);
  // Each slot ends 3 px before the window to its right: the first covers x 23 to 47 and its window
  // starts at 50, the second covers 89 to 113 with its window at 116.
  Slot(cr, 35, 41, 12);
  Slot(cr, 101, 41, 12);
}

// Everything is placed around the centre line x + 16. The horns and ears are drawn first so that
// the head covers their inner ends. The ears reach from x - 2 to x + 34, a little beyond a 32 px
// box, which matters when placing a neighbour.
void CowHead(cairo_t* cr, double x, double y) {
  // Horns, ears, head, spots, snout.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    // Multiplying the offsets by side, -1 or 1, mirrors the horn, so one set of numbers serves
    // both halves.
    cairo_move_to(cr, x + 16 + side * 7, y + 8);
    cairo_curve_to(cr, x + 16 + side * 10, y + 2, x + 16 + side * 13, y + 2, x + 16 + side * 12,
                   y - 1);
    cairo_line_to(cr, x + 16 + side * 9, y + 9);
    cairo_close_path(cr);
    SetColor(cr, Hex("#f2e6c8"));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    cairo_new_path(cr);
    Ellipse(cr, x + 16 + side * 13, y + 12, 5, 3);
    SetColor(cr, Hex("#f4f0ea"));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
  }
  cairo_new_path(cr);
  Ellipse(cr, x + 16, y + 15, 10, 11);
  RoundFill(cr, Hex("#ffffff"), x + 16, y + 15, 11);
  Outline(cr, 1.4);
  cairo_new_path(cr);
  Ellipse(cr, x + 11, y + 10, 3.5, 3);
  Ellipse(cr, x + 21, y + 16, 2.5, 3.5);
  SetColor(cr, Hex("#2a2a2a"));
  cairo_fill(cr);
  Ellipse(cr, x + 16, y + 23, 8, 5);
  SetColor(cr, Hex("#f6a8b8"));
  cairo_fill_preserve(cr);
  Outline(cr, 1);
  // An arc is joined by a line to any current point, so the path is cleared before the first eye.
  // In the loop each fill empties it again for the next one.
  cairo_new_path(cr);
  for (double ex : {12.0, 20.0}) {
    cairo_arc(cr, x + ex, y + 14, 1.6, 0, 2 * M_PI);
    SetColor(cr, Hex("#1e140c"));
    cairo_fill(cr);
  }
}

// Legs and feelers are gathered into one path and stroked once, before the head and body, which
// then cover their inner ends. The body comes after the head and overlaps its lower part.
void Bug(cairo_t* cr, double x, double y) {
  cairo_new_path(cr);
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, x + 16, y + 12 + i * 6);
      // The feet are spaced 8 px apart but the hips only 6, so the legs fan out: the first rises
      // from y + 12 to y + 9, the middle one is nearly level, and the last drops from y + 24 to y
      // + 25.
      cairo_line_to(cr, x + 16 + side * 14, y + 9 + i * 8);
    }
  cairo_move_to(cr, x + 13, y + 6);
  cairo_line_to(cr, x + 9, y);
  cairo_move_to(cr, x + 19, y + 6);
  cairo_line_to(cr, x + 23, y);
  cairo_set_line_width(cr, 1.6);
  SetColor(cr, kOutline);
  cairo_stroke(cr);
  Ellipse(cr, x + 16, y + 8, 5, 4);
  SetColor(cr, Hex("#2a2a2a"));
  cairo_fill(cr);
  Ellipse(cr, x + 16, y + 18, 10, 12);
  RoundFill(cr, Hex("#3dbb45"), x + 16, y + 18, 11);
  Outline(cr, 1.4);
  cairo_new_path(cr);
  // The line down the back ends at y + 30, the bottom of the body ellipse (18 + 12), so the two
  // have to move together.
  cairo_move_to(cr, x + 16, y + 7);
  cairo_line_to(cr, x + 16, y + 30);
  SetColor(cr, kOutline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Highlight(cr, x + 12, y + 12, 3, 2, 0.7);
}

// Same building blocks as PanelInfo on a wider board: one long window, then two pairs of icon and
// window. The cow's right ear ends at 240 + 34 = 274, exactly where its window begins, so there is
// no spare room between them.
void PanelInfoShoot(cairo_t* cr, int) {
  Board(cr, 440, 56, 5);
  Window(cr, 20, 4, 184, 22);
  CowHead(cr, 240, 6);
  Window(cr, 274, 10, 44, 22);
  Bug(cr, 345, 6);
  Window(cr, 379, 10, 44, 22);
}

void TimeBar(cairo_t* cr, const char* a, const char* b, const char* c) {
  // The corner radius of 9 is half the height of 18, which makes both ends full half circles.
  auto bar = [](cairo_t* k) { RoundedRect(k, 1, 1, 208, 18, 9); };
  cairo_new_path(cr);
  bar(cr);
  // The gradient runs along the full 210 px picture width, not over the part of the bar in use.
  // The middle colour therefore sits at 0.55 x 210 = 115.5 px.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 210, 0);
  const Rgba ca = Hex(a), cb = Hex(b), cc = Hex(c);
  cairo_pattern_add_color_stop_rgb(p, 0, ca.r, ca.g, ca.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, cb.r, cb.g, cb.b);
  cairo_pattern_add_color_stop_rgb(p, 1, cc.r, cc.g, cc.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern since cairo_set_source, so the one taken at
  // creation is released here; otherwise it would leak.
  cairo_pattern_destroy(p);
  // Darker lower half, then the glossy top highlight.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_rectangle(cr, 0, 10, 210, 10);
  SetColor(cr, Hex("#000000", 0.15));
  cairo_fill(cr);
  RoundedRect(cr, 6, 3, 198, 6, 3);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
  Outline(cr, 1.5);
  cairo_new_path(cr);
}

void Heart(cairo_t* cr, int) {
  // The qualifier is required: this function hides the library's Heart of the same name, and an
  // unqualified call would find only this one, whose parameters do not match.
  auto heart = [](cairo_t* k) { draw::Heart(k, 12.5, 12, 21); };
  DropShadow(cr, heart, 0.3, 1.5, 1);
  cairo_new_path(cr);
  heart(cr);
  SoftFill(cr, Hex("#e5392f"), 2, 2, 21, 20, 0.3);
  Outline(cr, 1.2);
  cairo_new_path(cr);
  Highlight(cr, 8, 8, 3.5, 2.4, 0.85);
}

void Coin(cairo_t* cr, int) {
  auto coin = [](cairo_t* k) { Ellipse(k, 12.5, 11.5, 10, 10); };
  DropShadow(cr, coin, 0.3, 1.5, 1);
  cairo_new_path(cr);
  coin(cr);
  RoundFill(cr, Hex("#f4c542"), 12.5, 11.5, 10);
  Outline(cr, 1.2);
  // Without a cleared path, the arc for the inner ring could be joined to the coin's edge by a
  // stray line.
  cairo_new_path(cr);
  cairo_arc(cr, 12.5, 11.5, 7, 0, 2 * M_PI);
  SetColor(cr, Hex("#b8861e", 0.8));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Star(cr, 12.5, 12, 4.5, 2, 5);
  SetColor(cr, Hex("#fff2b0"));
  cairo_fill(cr);
  Highlight(cr, 9, 7.5, 3, 2, 0.8);
}

void Glow(cairo_t* cr, int) {
  // The last stop has alpha 0 at radius 22, and cairo extends a gradient's end colour outwards.
  // The paint call covers the whole 46 x 46 picture, yet its corners stay transparent.
  cairo_pattern_t* p = cairo_pattern_create_radial(23, 23, 0, 23, 23, 22);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.93, 0.6, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 0.8, 0.3, 0.5);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.75, 0.2, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // Soft rays so that turning it shows.
  SoftSilhouette(cr, [](cairo_t* k) { Star(k, 23, 23, 21, 7, 6); }, Hex("#fff0b0", 0.55), 2);
}

// A small stopwatch beside the time bar's right end, so that the bar explains itself.
void Stopwatch(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  // The crown stands on top of the dial. With cy = 13 and r = 9 it starts at y 0.5, just inside
  // the 24 px picture, so a larger radius needs a new centre.
  cairo_rectangle(cr, cx - 2, cy - r - 3.5, 4, 3.5);
  SetColor(cr, Hex("#c8a040"));
  cairo_fill_preserve(cr);
  Outline(cr, 1);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SetColor(cr, Hex("#fbeccb"));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetColor(cr, Hex("#5a3418"));
  cairo_stroke(cr);
  // One unbroken line draws both hands: from the tip of the upright one down to the centre, then
  // out to the tip of the other.
  cairo_move_to(cr, cx, cy - r * 0.7);
  cairo_line_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.5, cy + r * 0.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 1.6);
  SetColor(cr, Hex("#2b1a10"));
  cairo_stroke(cr);
  // The line cap stays set on the context, so it goes back to cairo's default for whatever is
  // drawn next.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void Clock(cairo_t* cr, int) {
  const double c = 24;
  auto face = [&](cairo_t* k) { cairo_arc(k, c, c, 21.5, 0, 2 * M_PI); };
  DropShadow(cr, face, 0.3, 2, 1.5);
  cairo_new_path(cr);
  face(cr);
  SoftFill(cr, kWoodLight, 3, 3, 42, 42, 0.25);
  WoodGrain(cr, 3, 3, 42, 42, 9);
  Outline(cr, 2);
  cairo_new_path(cr);
  // The coloured ring: green at the top turning through yellow to red, clockwise.
  const int steps = 48;
  // Each of the 48 arcs covers 7.5 degrees. Subtracting pi/2 starts at the top, and angles grow
  // clockwise because y points down. At i = 12, t is 0.25, the right-hand side, half way from
  // green to yellow; at i = 24 the second blend takes over at the same yellow. The extra 0.01
  // radians at both ends overlap the neighbours and hide hairline gaps.
  for (int i = 0; i < steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const Rgba col = t < 0.5 ? Mix(Hex("#3dbb45"), Hex("#f7cf2a"), t * 2)
                             : Mix(Hex("#f7cf2a"), Hex("#e5392f"), (t - 0.5) * 2);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 17.5, -M_PI / 2 + 2 * M_PI * t - 0.01,
              -M_PI / 2 + 2 * M_PI * (t + 1.0 / steps) + 0.01);
    cairo_set_line_width(cr, 4.5);
    SetColor(cr, col);
    cairo_stroke(cr);
  }
  cairo_arc(cr, c, c, 15, 0, 2 * M_PI);
  SetColor(cr, Hex("#fbeccb"));
  cairo_fill(cr);
  // Twelve ticks, 30 degrees apart. Sine for x and minus cosine for y measure the angle clockwise
  // from the top. Every third tick starts nearer the centre and is longer: i = 3 runs from (34.5,
  // 24) to (38.5, 24).
  for (int i = 0; i < 12; ++i) {
    const double a = M_PI / 6 * i, r0 = i % 3 ? 12 : 10.5;
    cairo_move_to(cr, c + std::sin(a) * r0, c - std::cos(a) * r0);
    cairo_line_to(cr, c + std::sin(a) * 14.5, c - std::cos(a) * 14.5);
  }
  cairo_set_line_width(cr, 1.4);
  SetColor(cr, kOutline);
  cairo_stroke(cr);
  Highlight(cr, 16, 13, 7, 4, 0.45);
}

void ClockHand(cairo_t* cr, int) {
  // The pivot is the exact centre of the 50 x 54 picture, so turning the picture about its centre
  // turns the hand about its hub. Keep this when resizing. The hand points straight up at rest,
  // and its 18 px length reaches into the ring of Clock, which spans radii 15.25 to 19.75.
  const double cx = 25, cy = 27;
  auto hand = [&](cairo_t* k) {
    cairo_move_to(k, cx - 2.6, cy + 4);
    cairo_line_to(k, cx - 1.4, cy - 14);
    cairo_line_to(k, cx, cy - 18);
    cairo_line_to(k, cx + 1.4, cy - 14);
    cairo_line_to(k, cx + 2.6, cy + 4);
    cairo_close_path(k);
  };
  DropShadow(cr, hand, 0.3, 1.5, 1);
  cairo_new_path(cr);
  hand(cr);
  SoftFill(cr, Hex("#a8221c"), cx - 3, cy - 18, 6, 22);
  Outline(cr, 1.2);
  cairo_new_path(cr);
  // The hub is drawn after the hand so that it lies over the pivot.
  cairo_arc(cr, cx, cy, 4, 0, 2 * M_PI);
  RoundFill(cr, Hex("#c8322a"), cx, cy, 4);
  Outline(cr, 1.2);
  cairo_new_path(cr);
  cairo_arc(cr, cx - 1, cy - 1, 1.2, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_fill(cr);
}

void MenuBoard(cairo_t* cr, int) {
  // The ropes run down to y 22 but the plate starts at 14 and is painted over them, so they seem
  // to pass behind it. The nail heads follow on top at the same x positions.
  for (double x : {34.0, 172.0}) Rope(cr, x, 0, x, 22, 6);
  WoodPlate(cr, 3, 14, 198, 566, 16, 21, true);
  for (double x : {34.0, 172.0}) {
    cairo_new_path(cr);
    cairo_arc(cr, x, 22, 4.5, 0, 2 * M_PI);
    RoundFill(cr, Hex("#b8bcc4"), x, 22, 4.5);
    Outline(cr, 1.2);
  }
  cairo_new_path(cr);
  TextStyle title;
  title.outlineWidth = 3;
  DrawTextCentered(cr, Font::Title, 44, "MENU", 103, 50, title);
  // Shallow recesses under the six button slots.
  for (double y : {92.0, 172.0, 252.0, 331.0, 413.0, 495.0}) {
    cairo_new_path(cr);
    RoundedRect(cr, 9, y + 4, 188, 52, 14);
    SetColor(cr, Hex("#5a3418", 0.35));
    cairo_fill(cr);
  }
}

// Each call pairs a picture name and size with a drawing routine whose coordinates are fixed for
// that size, so a new size here means new numbers there.
void HudPictures(Output& out) {
  WritePicture(out, "panel_info", 240, 64, PanelInfo);
  WritePicture(out, "panel_info_shoot", 440, 64, PanelInfoShoot);
  // The groove spans x 1 to 213, enough for the 210 px bar, and the stopwatch beside it covers
  // about 219 to 237 of the 240 px width.
  WritePicture(out, "panel_info_back", 240, 24, [](cairo_t* cr, int) {
    Groove(cr, 1, 1, 212, 22);
    Stopwatch(cr, 228, 13, 9);
  });
  WritePicture(out, "panel_info_bar", 210, 20,
               [](cairo_t* cr, int) { TimeBar(cr, "#3dbb45", "#f7cf2a", "#f68a1e"); });
  WritePicture(out, "panel_info_bar_r", 210, 20,
               [](cairo_t* cr, int) { TimeBar(cr, "#f06a8a", "#e5392f", "#c8202a"); });
  WritePicture(out, "panel_info_notimer", 222, 30, [](cairo_t* cr, int) {
    WoodPlate(cr, 1, 1, 218, 26, 10, 31, true);
    TextStyle style;
    style.outlineWidth = 2;
    style.shadowOffset = 1.5;
    // The text is centred on the plate, not on the picture: 1 + 218 / 2 = 110 and 1 + 26 / 2 = 14.
    DrawTextCentered(cr, Font::Label, 15, "NO TIME LIMIT", 110, 14, style);
  });
  WritePicture(out, "panel_info_life", 26, 24, Heart);
  WritePicture(out, "panel_info_coin", 26, 24, Coin);
  WritePicture(out, "panel_info_glow", 46, 46, Glow);
  WritePicture(out, "timerclock", 48, 48, Clock);
  WritePicture(out, "timerarrow", 50, 54, ClockHand);
  WritePicture(out, "ingamemenu_plate", 206, 585, MenuBoard);
}
}  // namespace

// HudPictures sits in an unnamed namespace and cannot be named from another source file, so it has
// to be registered here.
ASSETGEN_REGISTER("pictures/A_hud", HudPictures);

}  // namespace assetgen
