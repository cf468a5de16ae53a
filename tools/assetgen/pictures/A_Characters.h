// Whole figures of the game's characters, for scenes that show them (story pages):
// each drawn in its own sprite coordinates; callers translate and scale.
#pragma once

typedef struct _cairo cairo_t;

namespace assetgen {

// The bird with its tail, gun and open eye, in its 140 x 165 canvas, facing left.
void DrawBirdFigure(cairo_t* cr);
// The round purple spider with its thread stub, in its 54 x 48 canvas; cross when grumpy.
void DrawSpiderFigure(cairo_t* cr, bool grumpy = false);

}  // namespace assetgen
