// Baked text: the two display fonts loaded with FreeType and drawn with cairo as cream
// letters with a dark-brown (or coloured) outline and a soft shadow.
#pragma once
#include <string>

#include "draw/Color.h"

namespace assetgen::draw {

enum class Font {
  Title,  // Cherry Bomb: titles and messages
  Label,  // Comfortaa Bold: button labels and plate captions
};

struct TextStyle {
  Rgba fill = kCream;          // letter fill
  Rgba outline = kOutline;     // outline around each letter
  double outlineWidth = 2.5;   // visible outline width in px
  Rgba rim = {0, 0, 0, 0};     // optional second, outer outline (alpha 0: none)
  double rimWidth = 1.5;       // visible width of the outer outline beyond the first
  double shadowAlpha = 0.35;   // soft drop shadow (0: none)
  double shadowOffset = 2.5;   // shadow offset down-right in px
};

// Ink box of a text at `size` px: width and height of the drawn letters, and the offset of
// the ink's top-left from the pen position on the baseline.
struct TextBox {
  double width = 0, height = 0, left = 0, top = 0, advance = 0;
};
TextBox MeasureText(Font font, double size, const std::string& text);

// Sets cr's font to `font` at `size` px (deterministic: no hinting, grey antialiasing).
void UseFont(cairo_t* cr, Font font, double size);
// Draws text with its pen at (x, baselineY).
void DrawText(cairo_t* cr, Font font, double size, const std::string& text, double x,
              double baselineY, const TextStyle& style = {});
// Draws text with its ink box centred on (cx, cy); shrinks the size so that the ink is at
// most maxWidth wide (0: no limit). Returns the size used.
double DrawTextCentered(cairo_t* cr, Font font, double size, const std::string& text,
                        double cx, double cy, const TextStyle& style = {},
                        double maxWidth = 0);
// Draws text centred on cx with its baseline at baselineY (letters of a line stay aligned).
double DrawTextOnBaseline(cairo_t* cr, Font font, double size, const std::string& text,
                          double cx, double baselineY, const TextStyle& style = {},
                          double maxWidth = 0);

}  // namespace assetgen::draw
