// Landscape pieces for full-screen scenes: skies, sun and moon, clouds, rolling hills,
// trees of several kinds, grass, stars, small birds, and the soft-focus calm area.
#pragma once
#include <cstdint>

#include "draw/Canvas.h"
#include "draw/Color.h"

namespace assetgen::draw {

// Paints the whole canvas with a vertical sky gradient from top (y 0) to low (y horizon).
void Sky(cairo_t* cr, double w, double horizon, const Rgba& top, const Rgba& low);
// A sun (or moon) disc of radius r with a wide soft glow.
void Sun(cairo_t* cr, double x, double y, double r, const Rgba& color, double glow = 3);
// A puffy cloud about 120 * scale px wide, white with a soft shaded base.
void Cloud(cairo_t* cr, double x, double y, double scale, double alpha = 0.9,
           const Rgba& tint = {1, 1, 1, 1});
// A band of rolling hills: the ridge wavers around baseY by amplitude; filled from the ridge
// to the bottom (h) with `color` lit at the ridge. Returns nothing; `seed` shapes the ridge.
void Hills(cairo_t* cr, double w, double h, double baseY, double amplitude, const Rgba& color,
           uint32_t seed, double waves = 3);
// Ridge height of Hills at x (same arguments), to stand trees on it.
double RidgeY(double x, double w, double baseY, double amplitude, uint32_t seed, double waves = 3);

enum class TreeKind { Round, Pine, Birch, Blossom, Palm, Bare };
// A tree standing at (x, groundY), `height` px tall, foliage colour `leaves`.
void Tree(cairo_t* cr, TreeKind kind, double x, double groundY, double height,
          const Rgba& leaves, uint32_t seed, bool snow = false);
// A strip of grass blades along y (the ground below it filled), w wide.
void Grass(cairo_t* cr, double x, double y, double w, double h, const Rgba& color,
           uint32_t seed);
// Small twinkling stars scattered over x, y, w, h.
void Stars(cairo_t* cr, double x, double y, double w, double h, int count, uint32_t seed);
// A small round cartoon bird (body about `size` px) facing left or right.
void LittleBird(cairo_t* cr, double x, double y, double size, const Rgba& color,
                bool facingLeft = true);
// Blurs and tints the rectangle x, y, w, h of the canvas with soft edges, so a play field
// laid over it stays calm: `dim` is the tint's alpha.
void CalmArea(Canvas& canvas, double x, double y, double w, double h, const Rgba& tint,
              double dim, int blur = 5);

}  // namespace assetgen::draw
