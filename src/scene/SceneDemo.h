// A small scene of known sprites for the end-to-end picture test (the --demo scene option):
// a rotated sprite, a half-transparent one, an additive one and a text label.
#pragma once

// Where the demo puts its pieces, for the checker of its screenshot.
namespace scenedemo {
// Red 100 x 60 rectangle with its top-left at (100, 100), turned by 45 degrees about its
// centre (150, 130).
constexpr int kRotatedCentreX = 150, kRotatedCentreY = 130;
// White 100 x 100 square at (400, 100) with alpha 128 over black.
constexpr int kHalfLeft = 400, kHalfTop = 100;
// Green 100 x 100 square at (400, 300) (alpha blended) under a red 100 x 100 additive square
// at (450, 300): the overlap (450..499) turns yellow.
constexpr int kGreenLeft = 400, kAddLeft = 450, kAddTop = 300;
// The text "VELLOMIR" in font1, centred at (400, 520).
constexpr int kLabelX = 400, kLabelY = 520;
}  // namespace scenedemo

// Builds the scene once (later calls do nothing). It needs a started renderer and no data
// files: its pictures are blank textures it fills itself, and the font falls back to blocks
// when "font1" cannot be loaded. The sprites live until the program ends.
void BuildSceneDemo();
// Deletes the scene's sprites and pictures (tests).
void DestroySceneDemo();
