// The nine stones: each colour has its own cut so that colours can be told apart by shape.
#pragma once
#include "draw/Color.h"

namespace assetgen::draw {

// Adds the outline path of stone s (cut: blue round, red oval, green rounded square, yellow
// drop, orange hexagon, white heart, bluelight diamond, violet octagon, black rough rock)
// centred at (cx, cy) and fitting a circle of radius r.
void StonePath(cairo_t* cr, Stone s, double cx, double cy, double r);
// Draws the whole stone: shadow (optional), gem shading and facets, outline, highlight.
// Pictures under 32 px should pass outlineWidth 1.
void DrawStone(cairo_t* cr, Stone s, double cx, double cy, double r, bool shadow = true,
               double outlineWidth = 2);

}  // namespace assetgen::draw
