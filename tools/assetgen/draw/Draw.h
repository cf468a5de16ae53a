// The shared drawing kit of the data generator, in one include:
//   Color.h   palette (stones, wood, outline, cream), colour arithmetic, seeded Rng
//   Canvas.h  canvases, frame grids, .map writer, blur, drop shadows and glows
//   Shapes.h  rounded rects, ellipses, stars, hearts, leaves, arrows; soft fills, outline,
//             highlight, vignette
//   Wood.h    wooden plates, grain, grooves, ropes, ring hooks
//   Text.h    baked text in Cherry Bomb and Comfortaa Bold
//   Widgets.h 3-frame buttons and 2-frame check boxes
//   Stone.h   the nine stones in their own cuts
//   Scenery.h skies, clouds, hills, trees, grass, stars, little birds, calm field area
#pragma once
#include "draw/Canvas.h"
#include "draw/Color.h"
#include "draw/Scenery.h"
#include "draw/Shapes.h"
#include "draw/Stone.h"
#include "draw/Text.h"
#include "draw/Widgets.h"
#include "draw/Wood.h"
