// System pictures: the mouse pointer, the black and fill squares and the tiled wooden rims.
#include <cairo.h>

#include "Generators.h"
#include "draw/Draw.h"

namespace assetgen {
namespace {
using namespace draw;

void Cursor(cairo_t* cr, int) {
  // The arrow's tip sits on pixel (0, 0): that is the pointer's hot spot.
  auto arrow = [](cairo_t* c) {
    cairo_move_to(c, 0.6, 0.6);
    cairo_line_to(c, 0.6, 22);
    cairo_line_to(c, 6, 17.5);
    cairo_line_to(c, 10, 26);
    cairo_line_to(c, 14, 24.2);
    cairo_line_to(c, 10.2, 16);
    cairo_line_to(c, 17.5, 15.6);
    cairo_close_path(c);
  };
  DropShadow(cr, arrow, 0.3, 1.5, 1);
  // A tiny leaf at the tail.
  cairo_new_path(cr);
  Leaf(cr, 12.5, 25, 22, 29.5, 6);
  SoftFill(cr, kLeaf, 12, 24, 10, 6);
  Outline(cr, 1);
  cairo_new_path(cr);
  arrow(cr);
  SoftFill(cr, kCream, 0, 0, 18, 26, 0.12);
  Outline(cr, 1.3);
  cairo_new_path(cr);
  Highlight(cr, 4, 7, 2, 4, 0.8);
}

void FillSquare(cairo_t* cr, const Rgba& color) {
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  SetColor(cr, color);
  cairo_paint(cr);
}

// A wooden rim of `side` px left/right and `top` px top/bottom around an s x s square, with
// mitred corners like a picture frame: every band is uniform along its length, so the edge
// tiles repeat without a seam.
void Rim(cairo_t* cr, double s, double side, double top, double radius, const Rgba& light,
         const Rgba& dark, const Rgba& line, double lineWidth) {
  struct Band {
    double x0, y0, x1, y1;         // gradient from outer edge to inner edge
    double px[4], py[4];           // the mitred trapezoid
  };
  const Band bands[4] = {
      {0, 0, 0, top, {0, s, s - side, side}, {0, 0, top, top}},
      {0, s, 0, s - top, {0, s, s - side, side}, {s, s, s - top, s - top}},
      {0, 0, side, 0, {0, side, side, 0}, {0, top, s - top, s}},
      {s, 0, s - side, 0, {s, s - side, s - side, s}, {0, top, s - top, s}},
  };
  cairo_save(cr);
  RoundedRect(cr, 0, 0, s, s, radius);
  cairo_clip(cr);
  for (const Band& b : bands) {
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) cairo_line_to(cr, b.px[i], b.py[i]);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(b.x0, b.y0, b.x1, b.y1);
    cairo_pattern_add_color_stop_rgba(p, 0, dark.r, dark.g, dark.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.35, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.8, light.r * 0.9, light.g * 0.9, light.b * 0.9, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // Straight grain lines along each band and the mitre joints.
  cairo_set_line_width(cr, lineWidth * 0.6);
  SetColor(cr, WithAlpha(line, 0.35));
  for (double f : {0.3, 0.62}) {
    cairo_move_to(cr, side * f + 1, top * f);
    cairo_line_to(cr, s - side * f - 1, top * f);
    cairo_move_to(cr, side * f + 1, s - top * f);
    cairo_line_to(cr, s - side * f - 1, s - top * f);
    cairo_move_to(cr, side * f, top * f + 1);
    cairo_line_to(cr, side * f, s - top * f - 1);
    cairo_move_to(cr, s - side * f, top * f + 1);
    cairo_line_to(cr, s - side * f, s - top * f - 1);
  }
  cairo_stroke(cr);
  // Light bevel along the inner edge, then the dark inner and outer lines.
  cairo_rectangle(cr, side - 1.5, top - 1.5, s - 2 * side + 3, s - 2 * top + 3);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_source_rgba(cr, 1, 0.92, 0.75, 0.6);
  cairo_stroke(cr);
  cairo_rectangle(cr, side - 0.5 * lineWidth, top - 0.5 * lineWidth, s - 2 * side + lineWidth,
                  s - 2 * top + lineWidth);
  SetColor(cr, line);
  cairo_stroke(cr);
  cairo_restore(cr);
  RoundedRect(cr, lineWidth / 2, lineWidth / 2, s - lineWidth, s - lineWidth, radius);
  SetColor(cr, line);
  cairo_set_line_width(cr, lineWidth);
  cairo_stroke(cr);
}

void FrameTiles(Output& out) {
  Canvas whole(75, 75);
  Rim(whole.Cr(), 75, 14, 13, 11, kWoodLight, kWoodDark, kOutline, 2);
  cairo_surface_flush(whole.Surface());
  WriteFrames(out, "frame", 25, 25, 9, [&](cairo_t* cr, int frame) {
    if (frame == 4) return;  // the centre tile stays transparent
    cairo_set_source_surface(cr, whole.Surface(), -(frame % 3) * 25.0, -(frame / 3) * 25.0);
    cairo_paint(cr);
  }, 3);
}

void SmallRamka(Output& out) {
  // Colour-keyed: pure black is the transparent background, dark lines use #1c120a.
  Canvas whole(36, 36);
  FillSquare(whole.Cr(), {0, 0, 0, 1});
  Rim(whole.Cr(), 36, 6, 6, 5, kWoodLight, kWoodDark, Hex("#1c120a"), 1);
  cairo_surface_flush(whole.Surface());
  WriteFrames(out, "small_ramka", 12, 12, 9, [&](cairo_t* cr, int frame) {
    FillSquare(cr, {0, 0, 0, 1});
    cairo_set_source_surface(cr, whole.Surface(), -(frame % 3) * 12.0, -(frame / 3) * 12.0);
    if (frame != 4) cairo_paint(cr);
  }, 3);
}

void SystemPictures(Output& out) {
  WritePicture(out, "_cursor", 32, 32, Cursor);
  WritePicture(out, "black", 8, 8, [](cairo_t* cr, int) { FillSquare(cr, {0, 0, 0, 1}); });
  // Nearly opaque, so that ropes and captions behind a bubble do not run through its text,
  // and dark enough for the red title line.
  WritePicture(out, "transparent", 32, 32,
               [](cairo_t* cr, int) { FillSquare(cr, Hex("#26170c", 0.96)); });
  FrameTiles(out);
  SmallRamka(out);
}
}  // namespace

ASSETGEN_REGISTER("pictures/A_system", SystemPictures);

}  // namespace assetgen
