// The help screen: the parchment board with its demo ropes, the two bottom strips, the
// mouse, the pointing hand and the demo gun on its stand.
#include <cmath>

#include "Generators.h"
#include "draw/Draw.h"
#include "pictures/B_Figures.h"

namespace assetgen::b {
namespace {

TextStyle Heading(double size) {
  TextStyle s;
  s.font = Font::Title;
  s.size = size;
  s.outlineWidth = 3;
  return s;
}

// A calm light patch where a line of outlined text is printed at run time.
void LightArea(cairo_t* cr, double x, double y, double w) {
  RoundRect(cr, x - 6, y - 2, w, 18, 8);
  Source(cr, Hex(0xfffaf0), 0.55);
  cairo_fill(cr);
}

void Board(Output& out) {
  Canvas c(700, 500);
  cairo_t* cr = c.Cr();
  Parchment(cr, 4, 4, 690, 490, 22);
  TextInBox(cr, "HOW TO PLAY", Heading(34), 20, 8, 280, 32, Align::Left);
  TextInBox(cr, "RIGHT CLICK", Heading(24), 80, 215 - 14, 220, 28, Align::Left);
  // Right of field B, clear of its hooks.
  TextInBox(cr, "BONUSES", Heading(24), 420, 210 - 14, 200, 28, Align::Right);
  // Demo field areas behind the ropes, slightly darker than the sheet.
  RoundRect(cr, 40, 50, 300, 140, 14);
  RoundRect(cr, 340, 232, 260, 130, 14);
  Source(cr, Hex(0xa07850), 0.18);
  cairo_fill(cr);
  for (double y : {65.0, 108.0, 151.0}) Rope(cr, 50, y + 4, 330, y + 4, 8);
  for (double y : {247.0, 290.0, 333.0}) Rope(cr, 350, y + 4, 590, y + 4, 8);
  LightArea(cr, 86, 186, 250);
  LightArea(cr, 86, 369, 250);
  LightArea(cr, 86, 384, 250);
  LightArea(cr, 394, 370, 250);
  c.Save(out, "help_plate");
}

void Strips(Output& out) {
  {
    Canvas c(700, 70);
    cairo_t* cr = c.Cr();
    WoodPlate(cr, 4, 4, 692, 62, 14, 51);
    TextStyle s;
    s.size = 20;
    TextInBox(cr, "Don't show this help before a new game", s, 90, 16, 430, 32, Align::Left);
    c.Save(out, "help_plate_1");
  }
  Canvas c(700, 70);
  cairo_t* cr = c.Cr();
  WoodPlate(cr, 4, 4, 692, 62, 14, 52);
  // A shallow recess where the CLOSE button sits.
  RoundRect(cr, 276, 14, 148, 52, 14);
  Source(cr, Hex(0x3a2416), 0.25);
  cairo_fill(cr);
  c.Save(out, "help_plate_2");
}

void MouseFrames(Output& out) {
  SaveFrames(out, "help_mouse", 52, 72, 3, 1, 3, [](cairo_t* cr, int f) {
    cairo_move_to(cr, 26, 4);
    cairo_curve_to(cr, 22, -2, 30, -4, 26, -8);
    Source(cr, kOutline, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundRect(cr, 6, 6, 40, 60, 20);
    DropShadow(cr, 2, 2, 0.3);
    ShadeFill(cr, Hex(0xe8e6e0), 6, 6, 40, 60);
    for (int side = 0; side < 2; ++side) {
      if (f != side + 1) continue;
      cairo_save(cr);
      RoundRect(cr, 7, 7, 38, 58, 19);
      cairo_clip(cr);
      cairo_rectangle(cr, side ? 26 : 6, 6, 20, 24);
      Source(cr, Hex(0xf68a1e), 0.9);
      cairo_fill(cr);
      cairo_restore(cr);
    }
    cairo_move_to(cr, 26, 6);
    cairo_line_to(cr, 26, 30);
    cairo_move_to(cr, 6, 30);
    cairo_line_to(cr, 46, 30);
    Source(cr, kOutline, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    RoundRect(cr, 23, 13, 6, 11, 3);
    ShadeFill(cr, Hex(0x8a8a94), 23, 13, 6, 11, 1);
    Highlight(cr, 16, 18, 6, 4, 0.6);
  });
}

void Cursor(Output& out) {
  Canvas c(32, 32);
  cairo_t* cr = c.Cr();
  // A pointing hand; the index fingertip touches (4, 2).
  cairo_move_to(cr, 4, 2);
  cairo_curve_to(cr, 7, 0, 10, 2, 10, 5);
  cairo_line_to(cr, 12, 14);
  cairo_curve_to(cr, 16, 12, 20, 13, 21, 15);
  cairo_curve_to(cr, 24, 14, 27, 16, 27, 19);
  cairo_curve_to(cr, 29, 19, 30, 22, 30, 24);
  cairo_curve_to(cr, 30, 28, 26, 31, 21, 31);
  cairo_line_to(cr, 15, 31);
  cairo_curve_to(cr, 11, 31, 9, 28, 7, 25);
  cairo_line_to(cr, 3, 18);
  cairo_curve_to(cr, 2, 16, 4, 14, 7, 16);
  cairo_line_to(cr, 8, 18);
  cairo_line_to(cr, 3, 5);
  cairo_curve_to(cr, 2.5, 3.5, 3, 2.5, 4, 2);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0xfff2dc), 2, 0, 28, 31, 1.2);
  Source(cr, kOutline, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 15, 15);
  cairo_line_to(cr, 16, 20);
  cairo_move_to(cr, 21, 16);
  cairo_line_to(cr, 21.5, 21);
  cairo_stroke(cr);
  c.Save(out, "help_cursor");
}

void Gun(Output& out) {
  Canvas c(96, 46);
  cairo_t* cr = c.Cr();
  // Wooden stand under the gun.
  cairo_move_to(cr, 40, 46);
  cairo_line_to(cr, 48, 34);
  cairo_line_to(cr, 66, 34);
  cairo_line_to(cr, 74, 46);
  cairo_close_path(cr);
  ShadeFill(cr, kWoodDark, 40, 34, 34, 12, 1.5);
  // Brass barrel with an open ring at the left end; the mouth stays transparent.
  cairo_rectangle(cr, 12, 12, 50, 22);
  ShadeFill(cr, Hex(0xd8a040), 12, 12, 50, 22, 2);
  cairo_arc(cr, 9, 23, 15, 0, 2 * M_PI);
  cairo_arc_negative(cr, 9, 23, 10, 2 * M_PI, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  ShadeFill(cr, Hex(0xe8b850), -6, 8, 30, 30, 2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_arc(cr, 9, 23, 10, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  // Wooden stock at the right and the glass hopper window on top, both left
  // transparent so the stones behind the gun show.
  RoundRect(cr, 60, 10, 34, 28, 10);
  ShadeFill(cr, kWoodLight, 60, 10, 34, 28, 2);
  RoundRect(cr, 54, 0, 29, 28, 6);
  ShadeFill(cr, Hex(0xc89030), 54, 0, 29, 28, 2);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  RoundRect(cr, 58, 3, 21, 22, 4);
  cairo_fill(cr);
  cairo_restore(cr);
  Highlight(cr, 30, 17, 12, 3, 0.6);
  c.Save(out, "help_gun");
}

void HelpPictures(Output& out) {
  Board(out);
  Strips(out);
  MouseFrames(out);
  Cursor(out);
  Gun(out);
}

}  // namespace
ASSETGEN_REGISTER("pictures/B_help", HelpPictures);
}  // namespace assetgen::b
