// Drawing pieces shared by the B picture groups: colours, shaded shapes, baked text, and the
// recurring characters (hero bird, songbirds, stones, emblems, coins) drawn with cairo.
#pragma once
#include <cairo.h>

#include <cmath>

#include <functional>
#include <string>

#include "Output.h"

namespace assetgen::b {

struct Rgb {
  double r = 0, g = 0, b = 0;
};
Rgb Hex(unsigned value);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // towards white by t
Rgb Darker(Rgb c, double t);   // towards black by t
void Source(cairo_t* cr, Rgb c, double alpha = 1.0);

extern const Rgb kOutline;  // #3a2416, the dark-brown outline
extern const Rgb kCream;    // #fff6dc, baked text fill
extern const Rgb kWoodLight, kWoodDark;

// An ARGB image with its cairo context; Save writes it through the output.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Save(Output& out, const std::string& pictureName);

 private:
  int width_ = 0, height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

// An image of cols x rows frames of w x h; draw is called once per frame, already clipped
// and translated to the frame. With writeMap a ".map" file of the frames is written too.
void SaveFrames(Output& out, const std::string& pictureName, int w, int h, int cols, int rows,
                int count, const std::function<void(cairo_t*, int frame)>& draw,
                bool writeMap = false);

// Paths (no fill).
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void StarPath(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points,
              double turn = 0);

// Fills the current path with a soft gradient lit from the top left, strokes the outline
// and keeps nothing of the path. bbox is the shape's box for the gradient.
void ShadeFill(cairo_t* cr, Rgb base, double x, double y, double w, double h,
               double outline = 2.0, double alpha = 1.0);
// The current path as a drop shadow (black, 30 %, 3 px down-right), path kept.
void DropShadow(cairo_t* cr, double dx = 3, double dy = 3, double alpha = 0.3);
// One soft white highlight ellipse.
void Highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
// Radial soft glow of colour c fading to transparent.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);

// A wooden board with grain, bevel and outline.
void WoodPlate(cairo_t* cr, double x, double y, double w, double h, double radius,
               unsigned seed = 1);
// Parchment sheet with soft burnt edges.
void Parchment(cairo_t* cr, double x, double y, double w, double h, double radius);
// A twisted rope segment between two points.
void Rope(cairo_t* cr, double x0, double y0, double x1, double y1, double width);

enum class Font { Title, Caption };  // Cherry Bomb, Comfortaa Bold (the kit's fonts)
enum class Align { Left, Centre, Right };
struct TextStyle {
  Font font = Font::Caption;
  double size = 20;
  Rgb fill = {1.0, 246 / 255.0, 220 / 255.0};
  Rgb outline = {58 / 255.0, 36 / 255.0, 22 / 255.0};
  double outlineWidth = 2.5;  // 0 for none
  bool shadow = true;
};
// Draws one line of text into the box (x, y, w, h): shrunk to fit the box, vertically
// centred, aligned in the box as asked. Returns the size used.
double TextInBox(cairo_t* cr, const std::string& text, const TextStyle& style, double x,
                 double y, double w, double h, Align align = Align::Centre);
// Width of the text at the style's size.
double TextWidth(const std::string& text, const TextStyle& style);

// Small deterministic generator for scattered details.
class Rand {
 public:
  explicit Rand(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
  double Next();  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  unsigned state_ = 1;
};

}  // namespace assetgen::b
