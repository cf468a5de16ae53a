// Button and check-box sheets.
#include "draw/Widgets.h"

#include <cairo.h>

#include <cmath>

#include "draw/Shapes.h"
#include "draw/Text.h"
#include "draw/Wood.h"

namespace assetgen::draw {

namespace {
// The face painted once, then tinted towards white or black (alpha kept) for the states.
Canvas TintedFace(const Canvas& face, const Rgba& tint) {
  // Copies the face onto a fresh canvas of the same size, so the three state pictures never change
  // the shared base.
  Canvas c(face.Width(), face.Height());
  cairo_set_source_surface(c.Cr(), face.Surface(), 0, 0);
  cairo_paint(c.Cr());
  if (tint.a > 0) {
    // ATOP blends the tint only where the face already has coverage. Painted with the default
    // operator, it would also fill the transparent margin and show as a faint rectangle.
    cairo_set_operator(c.Cr(), CAIRO_OPERATOR_ATOP);
    SetColor(c.Cr(), tint);
    cairo_paint(c.Cr());
  }
  cairo_surface_flush(c.Surface());
  return c;
}

void PaintSurface(cairo_t* cr, cairo_surface_t* s, double dx, double dy) {
  cairo_set_source_surface(cr, s, dx, dy);
  cairo_paint(cr);
}
}  // namespace

Canvas ButtonSheet(int frameW, int frameH, const FaceFn& face) {
  Canvas base(frameW, frameH);
  // The face paints as if its box began at the origin: a frame 100 px wide hands it 92 px, with 4
  // px left on each side.
  cairo_translate(base.Cr(), kButtonMargin, kButtonMargin);
  face(base.Cr(), frameW - 2 * kButtonMargin, frameH - 2 * kButtonMargin);
  cairo_surface_flush(base.Surface());
  // A tint of alpha 0 skips the blend, so this is a plain copy.
  const Canvas normal = TintedFace(base, {0, 0, 0, 0});
  const Canvas lit = TintedFace(base, {1, 1, 1, 0.15});
  const Canvas dark = TintedFace(base, {0, 0, 0, 0.15});
  return FrameSheet(frameW, frameH, 3, [&](cairo_t* cr, int frame) {
    if (frame == 0) {
      SoftCopy(cr, normal.Surface(), {0, 0, 0, 0.3}, 2, 2, 2);
      PaintSurface(cr, normal.Surface(), 0, 0);
    } else if (frame == 1) {
      // Warm glow: the silhouette blurred in gold, twice for a fuller halo.
      SoftCopy(cr, normal.Surface(), Hex("#ffd56a", 0.85), 3, 0, 0);
      // Both halos and the shadow must come before the face, which then covers their middle and
      // leaves just the spill around its edge.
      SoftCopy(cr, normal.Surface(), Hex("#ffe9a8", 0.6), 2, 0, 0);
      SoftCopy(cr, normal.Surface(), {0, 0, 0, 0.25}, 2, 2, 2);
      PaintSurface(cr, lit.Surface(), 0, 0);
    } else {
      // The 1 px shift stays inside the 4 px margin, so the pressed face is not cut off at the
      // frame's edge.
      PaintSurface(cr, dark.Surface(), 1, 1);
    }
  });
}

void WriteButton(Output& out, const std::string& name, int frameW, int frameH,
                 const FaceFn& face) {
  ButtonSheet(frameW, frameH, face).WritePicture(out, name);
}

FaceFn WoodLabelFace(const std::string& label, double fontSize, uint32_t seed) {
  // Captured by value, since the returned function outlives the caller's label.
  return [label, fontSize, seed](cairo_t* cr, double w, double h) {
    // The plate stops 2 px short of the box at the right and bottom. Its corner radius follows the
    // height up to 14: h = 30 gives 12. The shadow is off because ButtonSheet adds one per state.
    WoodPlate(cr, 0, 0, w - 2, h - 2, std::min(14.0, h / 2.5), seed, false);
    TextStyle style;
    style.outlineWidth = 2;
    style.shadowAlpha = 0.3;
    style.shadowOffset = 1.5;
    // Centred on the plate, not on the box. The limit of w - 18 leaves at least 8 px of wood on
    // either side of the ink.
    DrawTextCentered(cr, Font::Label, fontSize, label, (w - 2) / 2, (h - 2) / 2, style,
                     w - 18);
  };
}

namespace {
void CheckBox(cairo_t* cr, double size, bool ticked) {
  // For size 24, s is 16: the box spans 3 to 19, with more room at the right and bottom for the
  // shadow.
  const double m = 3, s = size - 2 * m - 2;
  auto box = [&](cairo_t* c) { RoundedRect(c, m, m, s, s, s * 0.25); };
  DropShadow(cr, box, 0.3, 2, 1.5);
  cairo_new_path(cr);
  box(cr);
  SoftFill(cr, Hex("#fbeccb"), m, m, s, s, 0.12);
  // An inset look: darker band along the inner top edge.
  cairo_save(cr);
  // Clipping to the box hides the outer half of the 4 px stroke, so it darkens 2 px inside the
  // edge. The path is preserved throughout because Outline still needs it.
  cairo_clip_preserve(cr);
  SetColor(cr, Hex("#8a5428", 0.35));
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  Outline(cr, 2);
  cairo_new_path(cr);
  if (!ticked) return;
  // The tick overshoots the box to the top right, like a quick pen stroke.
  auto tick = [&](double ox, double oy) {
    cairo_move_to(cr, m + s * 0.18 + ox, m + s * 0.52 + oy);
    cairo_line_to(cr, m + s * 0.42 + ox, m + s * 0.78 + oy);
    cairo_line_to(cr, m + s * 0.95 + ox, m + s * 0.05 + oy);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const struct {
    Rgba color;
    double width, ox, oy;
  } kStrokes[] = {{kOutline, s * 0.24 + 2.5, 0, 0},
                  {Hex("#3dbb45"), s * 0.24, 0, 0},
                  {Hex("#b8f0a0", 0.85), s * 0.07, -0.6, -1.0}};
  // Widest first: each narrower stroke leaves a border of the one before, 1.25 px of outline on
  // either side of the green. cairo_stroke clears the path, so the tick is laid again for each
  // pass.
  for (const auto& stroke : kStrokes) {
    tick(stroke.ox, stroke.oy);
    SetColor(cr, stroke.color);
    cairo_set_line_width(cr, stroke.width);
    cairo_stroke(cr);
  }
}
}  // namespace

Canvas CheckBoxSheet(int size) {
  return FrameSheet(size, size, 2,
                    [&](cairo_t* cr, int frame) { CheckBox(cr, size, frame == 1); });
}

void WriteCheckBox(Output& out, const std::string& name, int size) {
  CheckBoxSheet(size).WritePicture(out, name);
}

}  // namespace assetgen::draw
