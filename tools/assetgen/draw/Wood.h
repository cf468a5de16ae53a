// Woodland materials: honey-wood plates with grain and bevel, inset grooves, twisted ropes.
#pragma once
#include <cstdint>

#include "draw/Color.h"

namespace assetgen::draw {

// A wooden plate: rounded honey wood with grain lines, a lighter top bevel, 2 px outline and
// (if shadow) a soft drop shadow; `seed` varies the grain.
void WoodPlate(cairo_t* cr, double x, double y, double w, double h, double radius = 14,
               uint32_t seed = 1, bool shadow = true);
// Grain lines only, clipped to the current path (kept): for wooden shapes drawn by hand.
void WoodGrain(cairo_t* cr, double x, double y, double w, double h, uint32_t seed,
               bool vertical = false);
// A dark inset groove with rounded ends, inner shadow on top and a lighter lower lip.
void Groove(cairo_t* cr, double x, double y, double w, double h);
// A twisted rope from (x0, y0) to (x1, y1), `thickness` px wide, strands `phase`-shifted.
void Rope(cairo_t* cr, double x0, double y0, double x1, double y1, double thickness,
          double phase = 0);
// A rope sagging as a cubic curve through the control points, `thickness` px wide.
void RopeCurve(cairo_t* cr, double x0, double y0, double cx0, double cy0, double cx1,
               double cy1, double x1, double y1, double thickness);
// A steel ring hook (ring of radius r at (cx, cy)), as stones hang from the rope.
void RingHook(cairo_t* cr, double cx, double cy, double r);

}  // namespace assetgen::draw
