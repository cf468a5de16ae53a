// Image canvases: one picture or a grid of equal frames, drawn with cairo and written as PNG,
// plus the ".map" writer for irregular frames and the blur behind shadows and glows.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Output.h"
#include "draw/Color.h"

namespace assetgen::draw {

// An ARGB32 image with its cairo context; owns both.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Writes the image as the picture `name` ("bags//red" -> pic/bags/red.png).
  void WritePicture(Output& out, const std::string& name) const;

 private:
  int width_ = 0, height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

// Called once per frame with the context translated to the frame's top-left and clipped to it.
using FrameFn = std::function<void(cairo_t* cr, int frame)>;

// Columns and rows of the even frame grid for n frames with c columns (the loader's rule).
void FrameGrid(int frames, int columns, int& cols, int& rows);
// A canvas of `frames` frames of frameW x frameH in the loader's grid, each drawn by fn.
Canvas FrameSheet(int frameW, int frameH, int frames, const FrameFn& fn, int columns = 15);
// FrameSheet written as the picture `name`.
void WriteFrames(Output& out, const std::string& name, int frameW, int frameH, int frames,
                 const FrameFn& fn, int columns = 15);
// One-frame picture of w x h drawn by fn(cr, 0), written as `name`.
void WritePicture(Output& out, const std::string& name, int w, int h, const FrameFn& fn);

// Collects irregular frame rectangles and writes them as "texture X Y W H" lines.
class MapWriter {
 public:
  void Add(int x, int y, int w, int h);
  std::string Text() const;
  // Writes the .map file beside the picture `name`.
  void Write(Output& out, const std::string& name) const;

 private:
  struct Rect {
    int x, y, w, h;
  };
  std::vector<Rect> rects_;
};

// Box-blurs an ARGB32 or A8 image surface in place (three passes, close to a Gaussian).
void Blur(cairo_surface_t* surface, int radius);

// Builds a path in cr's user space; the kit fills it.
using PathFn = std::function<void(cairo_t* cr)>;
// Draws a soft copy of the filled path in `color`, blurred by `blur` px and offset (dx, dy)
// device px; used for drop shadows (black 30 %) and glows (warm colour, no offset).
void SoftSilhouette(cairo_t* cr, const PathFn& path, const Rgba& color, double blur,
                    double dx = 0, double dy = 0);
// Drop shadow of the path: black at `alpha`, 2.5 px down-right, softly blurred.
void DropShadow(cairo_t* cr, const PathFn& path, double alpha = 0.3, double offset = 2.5,
                double blur = 2);
// A soft glowing ring: the annulus of radius r and `width`, blurred by `blur`, in `color`.
void SoftRing(cairo_t* cr, double cx, double cy, double r, double width, const Rgba& color,
              double blur);
// Soft blurred copy of what is already on `source` (its alpha), tinted `color`, offset.
void SoftCopy(cairo_t* cr, cairo_surface_t* source, const Rgba& color, double blur, double dx,
              double dy);

}  // namespace assetgen::draw
