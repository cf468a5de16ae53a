// Paths and shading of the soft vector look: rounded shapes, top-left-lit gradients,
// the dark outline and the one soft highlight per object.
#pragma once
#include "draw/Color.h"

namespace assetgen::draw {

// Adds a rounded rectangle to the path (radius clamped to half the shorter side).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Adds an ellipse centred at (cx, cy) to the path.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Adds a regular polygon (n corners, first corner at angle `turn` radians from up).
void Polygon(cairo_t* cr, double cx, double cy, double r, int n, double turn = 0);
// Adds a star of n points with outer radius r and inner radius ri.
void Star(cairo_t* cr, double cx, double cy, double r, double ri, int n = 5);
// Adds a heart that fits in a box of `size` centred at (cx, cy).
void Heart(cairo_t* cr, double cx, double cy, double size);
// Adds a leaf (pointed oval) from (x0, y0) to its tip at (x1, y1), `width` wide.
void Leaf(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
// Adds a lightning bolt fitting a box of `size` centred at (cx, cy).
void Bolt(cairo_t* cr, double cx, double cy, double size);
// Adds a double-headed arrow from (x0, y0) to (x1, y1), shaft `width` thick.
void DoubleArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double width);

// Fills the current path (kept) with `base` lit from the top left: lighter at (x, y),
// darker at (x + w, y + h). `amount` is how far the ends move towards white / black.
void SoftFill(cairo_t* cr, const Rgba& base, double x, double y, double w, double h,
              double amount = 0.25);
// Fills the current path (kept) with a round gem-like shading centred near the top left.
void RoundFill(cairo_t* cr, const Rgba& base, double cx, double cy, double r);
// Fills the current path (kept) with a vertical gradient from top to bottom.
void VerticalFill(cairo_t* cr, const Rgba& top, const Rgba& bottom, double y0, double y1);
// Strokes the current path (kept) with the dark-brown outline, `width` px (2; 1 under 32 px).
void Outline(cairo_t* cr, double width = 2);
// One soft white highlight: an elliptical glow at (cx, cy), fading to nothing at its edge.
void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.7);
// Fills the whole clip with a radial darkening towards the edges (vignette).
void Vignette(cairo_t* cr, double w, double h, double strength = 0.45);

}  // namespace assetgen::draw
