// The bird that shoots the stones: body, blinking eye, tail, gun and breech block, the two
// pulley ropes, and the items it can wear. Coordinates are in the bird's 140 x 165 canvas.
#include <cairo.h>

#include <cmath>
#include <string>

#include "Generators.h"
#include "draw/Draw.h"
#include "pictures/A_Characters.h"

namespace assetgen {
namespace {
using namespace draw;

const Rgba kPlume = Hex("#2f9fb0");
const Rgba kBelly = Hex("#fbe9c4");
const Rgba kBeak = Hex("#f6a21e");

void Filled(cairo_t* cr, const Rgba& color, double x, double y, double w, double h,
            double outline = 2) {
  SoftFill(cr, color, x, y, w, h, 0.22);
  Outline(cr, outline);
  cairo_new_path(cr);
}

void Feet(cairo_t* cr) {
  for (double fx : {62.0, 88.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, fx, 140);
    cairo_line_to(cr, fx - 2, 150);
    for (double toe : {-9.0, -2.0, 5.0}) {
      cairo_move_to(cr, fx - 2, 150);
      cairo_line_to(cr, fx - 2 + toe, 154);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 5.5);
    SetColor(cr, kOutline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetColor(cr, kBeak);
    cairo_stroke(cr);
  }
}

void Body(cairo_t* cr) {
  // Body low and round so the gun's hopper window above its back stays in view.
  auto body = [](cairo_t* k) { Ellipse(k, 82, 127, 38, 22); };
  DropShadow(cr, body, 0.3, 2.5, 2);
  cairo_new_path(cr);
  body(cr);
  Filled(cr, kPlume, 44, 105, 76, 44);
  Ellipse(cr, 70, 130, 22, 15);
  SetColor(cr, kBelly);
  cairo_fill(cr);
  // Neck joining head and body.
  cairo_move_to(cr, 60, 100);
  cairo_curve_to(cr, 62, 110, 70, 116, 80, 116);
  cairo_curve_to(cr, 90, 116, 97, 110, 99, 100);
  cairo_line_to(cr, 80, 92);
  cairo_close_path(cr);
  SetColor(cr, kPlume);
  cairo_fill(cr);
}

void Head(cairo_t* cr) {
  auto head = [](cairo_t* k) { cairo_arc(k, 78, 70, 30, 0, 2 * M_PI); };
  DropShadow(cr, head, 0.3, 2.5, 2);
  cairo_new_path(cr);
  head(cr);
  RoundFill(cr, kPlume, 78, 70, 30);
  Outline(cr, 2);
  cairo_new_path(cr);
  // Cream cheek around the (blank) eye socket, and a rosy blush.
  Ellipse(cr, 68, 84, 17, 13);
  SetColor(cr, WithAlpha(kBelly, 0.95));
  cairo_fill(cr);
  Ellipse(cr, 82, 92, 5, 3);
  SetColor(cr, Hex("#f28a8a", 0.6));
  cairo_fill(cr);
  Highlight(cr, 66, 52, 12, 7, 0.5);
  // Beak: from (48, 80) to its tip at (26, 88).
  cairo_move_to(cr, 50, 74);
  cairo_curve_to(cr, 40, 76, 31, 82, 26, 88);
  cairo_curve_to(cr, 34, 90, 44, 90, 51, 88);
  cairo_close_path(cr);
  Filled(cr, kBeak, 26, 74, 26, 16);
  cairo_move_to(cr, 50, 84);
  cairo_line_to(cr, 32, 88);
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, kOutline);
  cairo_stroke(cr);
  // Harness knot on top of the head where the upper rope ends.
  cairo_move_to(cr, 60, 47);
  cairo_curve_to(cr, 70, 40, 90, 40, 98, 48);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Darker(kRope, 0.2));
  cairo_stroke(cr);
  Ellipse(cr, 81, 42, 4.5, 4.2);
  Filled(cr, kRope, 76, 37, 10, 10, 1.4);
}

void Wing(cairo_t* cr) {
  cairo_move_to(cr, 118, 106);
  cairo_curve_to(cr, 104, 98, 70, 100, 52, 112);
  cairo_curve_to(cr, 60, 124, 86, 132, 104, 128);
  cairo_curve_to(cr, 114, 124, 121, 116, 118, 106);
  cairo_close_path(cr);
  Filled(cr, Darker(kPlume, 0.12), 52, 98, 68, 34);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 62 + i * 3, 114 + i * 4);
    cairo_curve_to(cr, 78, 116 + i * 4, 96, 116 + i * 3, 112, 110 + i * 4);
  }
  cairo_set_line_width(cr, 1.2);
  SetColor(cr, WithAlpha(kOutline, 0.6));
  cairo_stroke(cr);
}

void Bird(cairo_t* cr, int) {
  // The hopper window of the gun behind shows through here: nothing of the bird covers it.
  cairo_rectangle(cr, 0, 0, 140, 165);
  RoundedRect(cr, 95, 89, 24, 23, 5);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Feet(cr);
  Body(cr);
  Head(cr);
  Wing(cr);
}

void Eye(cairo_t* cr, int frame) {
  // Openness per frame: open, half, nearly closed, closed, half open, nearly open.
  static const double kOpen[6] = {1, 0.55, 0.2, 0, 0.5, 0.85};
  const double open = kOpen[frame];
  const double cx = 11, cy = 9;
  auto ball = [&](cairo_t* k) { Ellipse(k, cx, cy, 8.5, 7.5); };
  cairo_new_path(cr);
  ball(cr);
  SetColor(cr, Hex("#ffffff"));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_arc(cr, cx - 2, cy + 0.5, 4.6, 0, 2 * M_PI);
  SetColor(cr, Hex("#1e140c"));
  cairo_fill(cr);
  cairo_arc(cr, cx - 3.5, cy - 1.5, 1.6, 0, 2 * M_PI);
  SetColor(cr, Hex("#ffffff"));
  cairo_fill(cr);
  // The lid comes down from the top over the eye.
  const double lidY = cy - 7.5 + 15 * (1 - open);
  cairo_rectangle(cr, 0, 0, 22, lidY);
  SetColor(cr, Lighter(kPlume, 0.1));
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  ball(cr);
  Outline(cr, 1.4);
  cairo_new_path(cr);
  if (open < 1) {
    cairo_move_to(cr, cx - 8, lidY);
    cairo_line_to(cr, cx + 8, lidY);
    cairo_save(cr);
    ball(cr);
    cairo_clip(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1.6);
    SetColor(cr, kOutline);
    if (open > 0) {
      cairo_save(cr);
      cairo_new_path(cr);
      ball(cr);
      cairo_clip(cr);
      cairo_move_to(cr, 0, lidY);
      cairo_line_to(cr, 22, lidY);
      cairo_stroke(cr);
      cairo_restore(cr);
    } else {
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 8, cy);
      cairo_curve_to(cr, cx - 4, cy + 4, cx + 4, cy + 4, cx + 8, cy);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
  }
}

void Tail(cairo_t* cr, int) {
  // Three feathers from the root at (9, 28), spreading up and to the right.
  const double kAngles[3] = {-0.95, -0.45, 0.05};
  const double kLen[3] = {52, 60, 54};
  for (int i = 0; i < 3; ++i) {
    const double a = kAngles[i];
    const double ex = 9 + std::cos(a) * kLen[i], ey = 28 + std::sin(a) * kLen[i];
    cairo_new_path(cr);
    Leaf(cr, 9, 28, ex, ey, 15);
    SoftFill(cr, i == 1 ? Hex("#2f8fc0") : kPlume, 9, ey - 10, kLen[i], 30);
    Outline(cr, 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 9, 28);
    cairo_line_to(cr, 9 + (ex - 9) * 0.85, 28 + (ey - 28) * 0.85);
    cairo_set_line_width(cr, 1);
    SetColor(cr, WithAlpha(kOutline, 0.5));
    cairo_stroke(cr);
  }
}

void Gun(cairo_t* cr, int) {
  // Barrel with the open ring at its mouth; the ring's inside stays transparent.
  cairo_new_path(cr);
  RoundedRect(cr, 10, 11, 64, 24, 6);
  Filled(cr, Hex("#d8a040"), 10, 11, 64, 24);
  cairo_rectangle(cr, 10, 30, 64, 5);
  SetColor(cr, Hex("#000000", 0.15));
  cairo_fill(cr);
  // Wooden grip under the breech.
  cairo_move_to(cr, 60, 32);
  cairo_line_to(cr, 84, 32);
  cairo_line_to(cr, 90, 45);
  cairo_line_to(cr, 70, 45);
  cairo_close_path(cr);
  Filled(cr, kWoodDark, 60, 32, 30, 13);
  // Brass bands.
  for (double x : {30.0, 48.0}) {
    cairo_rectangle(cr, x, 10, 4, 26);
    Filled(cr, Hex("#f0c860"), x, 10, 4, 26, 1.2);
  }
  // Mouth ring: a thick ring around x 0-16, y 6-40, hollow.
  cairo_new_path(cr);
  Ellipse(cr, 8, 23, 8, 17);
  cairo_new_sub_path(cr);
  Ellipse(cr, 8, 23, 4.5, 13);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SoftFill(cr, Hex("#e8b450"), 0, 6, 16, 34, 0.3);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Outline(cr, 1.8);
  cairo_new_path(cr);
  // Hopper: a brass frame around a clear window at (57-80, 2-26).
  cairo_rectangle(cr, 55, 0.8, 27, 27);
  RoundedRect(cr, 59, 4, 19, 20, 4);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SoftFill(cr, Hex("#e8b450"), 55, 1, 27, 27, 0.3);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Outline(cr, 1.6);
  cairo_new_path(cr);
  // The mouth and the hopper window stay see-through: the stones behind the gun show there.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  Ellipse(cr, 8, 23, 4.5, 13);
  RoundedRect(cr, 59, 4, 19, 20, 4);
  cairo_fill(cr);
  cairo_restore(cr);
  // A faint glass glint that keeps the window see-through.
  cairo_move_to(cr, 62, 20);
  cairo_line_to(cr, 70, 7);
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_stroke(cr);
  Highlight(cr, 30, 15, 16, 2.5, 0.5);
}

void Lock(cairo_t* cr, int) {
  cairo_new_path(cr);
  RoundedRect(cr, 2, 6, 28, 18, 6);
  Filled(cr, Hex("#d8a040"), 2, 6, 28, 18);
  cairo_rectangle(cr, 24, 12, 8, 6);
  Filled(cr, Hex("#b08030"), 24, 12, 8, 6, 1.2);
  cairo_arc(cr, 34, 15, 5, 0, 2 * M_PI);
  RoundFill(cr, Hex("#e5392f"), 34, 15, 5);
  Outline(cr, 1.4);
  cairo_new_path(cr);
  Highlight(cr, 12, 10, 8, 2, 0.6);
  Highlight(cr, 32.5, 13, 1.8, 1.2, 0.9);
}

void VerticalRope(cairo_t* cr, double h, bool knot) {
  Rope(cr, 4, -2, 4, h + 2, 6.5);
  if (!knot) return;
  cairo_new_path(cr);
  Ellipse(cr, 4, h - 4.5, 3.8, 4.2);
  SoftFill(cr, kRope, 0, h - 9, 8, 9, 0.3);
  Outline(cr, 1.2);
  cairo_new_path(cr);
}

void BirdPictures(Output& out) {
  WritePicture(out, "bird", 140, 165, Bird);
  WriteFrames(out, "bird_eye", 22, 18, 6, Eye);
  WritePicture(out, "bird_tail", 70, 60, Tail);
  WritePicture(out, "bird_gun", 96, 46, Gun);
  WritePicture(out, "bird_lock", 40, 30, Lock);
  WritePicture(out, "Rope_longVert_01", 8, 548,
               [](cairo_t* cr, int) { VerticalRope(cr, 548, true); });
  WritePicture(out, "Rope_longVert_02", 8, 1100,
               [](cairo_t* cr, int) { VerticalRope(cr, 1100, false); });
}
}  // namespace

void DrawBirdFigure(cairo_t* cr) {
  // Same stacking as on the play screen: tail and gun behind the bird, then its eye.
  const struct {
    double x, y;
    void (*draw)(cairo_t*, int);
  } kParts[] = {{68, 42, Tail}, {97, 96, Lock}, {38, 87, Gun}, {0, 0, Bird}, {56, 72, Eye}};
  for (const auto& part : kParts) {
    cairo_save(cr);
    cairo_translate(cr, part.x, part.y);
    part.draw(cr, 0);
    cairo_restore(cr);
  }
}

ASSETGEN_REGISTER("pictures/A_bird", BirdPictures);

}  // namespace assetgen
