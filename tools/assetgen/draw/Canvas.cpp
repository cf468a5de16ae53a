// Canvases, frame grids, .map files and the blur of shadows and glows.
#include "draw/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace assetgen::draw {

// Holds pixels in cairo image surfaces, lays equal frames out in a grid and makes soft shadows and
// glows. A picture goes from a drawing callback through FrameSheet, which translates and clips for
// each frame, to WritePicture, which hands the surface to the Output. Shadows render a shape into
// an alpha-only mask, run it through Blur and paint it in one colour. A Canvas owns its surface
// and context, while the masks are raw cairo objects that the drawing functions destroy
// themselves.
Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("draw: empty canvas");
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(surface_);
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("draw: no canvas");
}

Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
  other.surface_ = nullptr;
  other.cr_ = nullptr;
}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(surface_, other.surface_);
  std::swap(cr_, other.cr_);
  return *this;
}

void Canvas::WritePicture(Output& out, const std::string& name) const {
  out.WritePng(PicturePath(name), surface_);
}

// The sheet is never wider than the frames need, and the row count rounds up: 20 frames in 15
// columns give 15 x 2, while 4 frames give 4 x 1.
void FrameGrid(int frames, int columns, int& cols, int& rows) {
  if (frames <= 0 || columns <= 0) throw std::invalid_argument("draw: bad frame grid");
  cols = columns >= frames ? frames : columns;
  rows = (frames + cols - 1) / cols;
}

Canvas FrameSheet(int frameW, int frameH, int frames, const FrameFn& fn, int columns) {
  int cols = 0, rows = 0;
  FrameGrid(frames, columns, cols, rows);
  Canvas canvas(frameW * cols, frameH * rows);
  cairo_t* cr = canvas.Cr();
  for (int i = 0; i < frames; ++i) {
    // Save and restore undo the translation and the clip, so the next frame starts from the
    // sheet's origin again. With 15 columns, frame 17 lands in column 2, row 1.
    cairo_save(cr);
    cairo_translate(cr, (i % cols) * frameW, (i / cols) * frameH);
    cairo_rectangle(cr, 0, 0, frameW, frameH);
    cairo_clip(cr);
    fn(cr, i);
    cairo_restore(cr);
  }
  return canvas;
}

void WriteFrames(Output& out, const std::string& name, int frameW, int frameH, int frames,
                 const FrameFn& fn, int columns) {
  FrameSheet(frameW, frameH, frames, fn, columns).WritePicture(out, name);
}

void WritePicture(Output& out, const std::string& name, int w, int h, const FrameFn& fn) {
  WriteFrames(out, name, w, h, 1, fn, 1);
}

void MapWriter::Add(int x, int y, int w, int h) { rects_.push_back({x, y, w, h}); }

std::string MapWriter::Text() const {
  std::string text;
  for (const Rect& r : rects_) {
    text += "texture " + std::to_string(r.x) + " " + std::to_string(r.y) + " " +
            std::to_string(r.w) + " " + std::to_string(r.h) + "\n";
  }
  return text;
}

void MapWriter::Write(Output& out, const std::string& name) const {
  out.WriteFile(PicturePath(name, ".map"), Text());
}

namespace {
// One running-sum box pass over `count` samples `step` bytes apart.
void BoxLine(unsigned char* p, int count, int step, int radius, std::vector<int>& tmp) {
  tmp.resize(count);
  // The pass writes over p, so the window must read from a copy of the original samples.
  for (int i = 0; i < count; ++i) tmp[i] = p[i * step];
  const int window = 2 * radius + 1;
  int sum = 0;
  for (int k = -radius; k <= radius; ++k) sum += tmp[std::clamp(k, 0, count - 1)];
  for (int i = 0; i < count; ++i) {
    p[i * step] = static_cast<unsigned char>((sum + window / 2) / window);
    // Moves the window on by adding the entering value and dropping the leaving one, which makes
    // the cost independent of the radius. Positions past an end repeat the edge sample. With
    // radius 1, the samples 0 0 90 0 0 become 0 30 30 30 0.
    sum += tmp[std::min(i + radius + 1, count - 1)] - tmp[std::max(i - radius, 0)];
  }
}
}  // namespace

void Blur(cairo_surface_t* surface, int radius) {
  if (radius <= 0) return;
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
  unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<int> tmp;
  // Three box passes of radius r/sqrt(3)-ish approximate a Gaussian of about radius r.
  const int r = std::max(1, (radius * 2 + 2) / 3);
  for (int pass = 0; pass < 3; ++pass) {
    // Rows go first, then columns, which step by stride because cairo may pad a row beyond w *
    // channels bytes. ARGB32 colour is premultiplied, so each channel can be blurred by itself
    // without fringes.
    for (int y = 0; y < h; ++y)
      for (int c = 0; c < channels; ++c) BoxLine(data + y * stride + c, w, channels, r, tmp);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c) BoxLine(data + x * channels + c, h, stride, r, tmp);
  }
  cairo_surface_mark_dirty(surface);
}

namespace {
// Paints the A8 mask in colour at a device offset, ignoring cr's transform (but not its clip).
void PaintMask(cairo_t* cr, cairo_surface_t* mask, const Rgba& color, double dx, double dy) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  SetColor(cr, color);
  cairo_mask_surface(cr, mask, dx, dy);
  cairo_restore(cr);
}

cairo_surface_t* TargetImage(cairo_t* cr, int& w, int& h) {
  cairo_surface_t* target = cairo_get_target(cr);
  w = cairo_image_surface_get_width(target);
  h = cairo_image_surface_get_height(target);
  if (w <= 0 || h <= 0) throw std::logic_error("draw: shadows need an image canvas");
  return target;
}
}  // namespace

// path runs twice, first on the probe for its extents and then on the mask, so it must build the
// same shape both times or the box will not fit it.
void SoftSilhouette(cairo_t* cr, const PathFn& path, const Rgba& color, double blur, double dx,
                    double dy) {
  int w = 0, h = 0;
  TargetImage(cr, w, h);
  // Only the path's device-space box (plus the blur) is masked and blurred, not the canvas.
  // The box is measured on a scratch context: the path function may stroke what it builds.
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* probe = cairo_create(scratch);
  cairo_matrix_t userToDevice;
  cairo_get_matrix(cr, &userToDevice);
  cairo_set_matrix(probe, &userToDevice);
  path(probe);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
  cairo_fill_extents(probe, &x0, &y0, &x1, &y1);
  cairo_stroke_extents(probe, &sx0, &sy0, &sx1, &sy1);
  // All four corners of the united fill and stroke boxes are transformed, because under a rotation
  // the device-space extremes can come from any of them.
  double xs[4] = {std::min(x0, sx0), std::max(x1, sx1), std::min(x0, sx0), std::max(x1, sx1)};
  double ys[4] = {std::min(y0, sy0), std::min(y0, sy0), std::max(y1, sy1), std::max(y1, sy1)};
  for (int i = 0; i < 4; ++i) cairo_user_to_device(probe, &xs[i], &ys[i]);
  cairo_destroy(probe);
  cairo_surface_destroy(scratch);
  // With blur 2 the pad is 6 px, exactly the reach of three passes of box radius 2.
  const int pad = static_cast<int>(blur * 2 + 0.5) + 2;
  const int left = std::max(0, static_cast<int>(std::floor(*std::min_element(xs, xs + 4))) - pad);
  const int top = std::max(0, static_cast<int>(std::floor(*std::min_element(ys, ys + 4))) - pad);
  const int right = std::min(w, static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))) + pad);
  const int bottom = std::min(h, static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))) + pad);
  if (right <= left || bottom <= top) return;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, right - left, bottom - top);
  cairo_t* m = cairo_create(mask);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  cairo_matrix_t shift;
  cairo_matrix_init_translate(&shift, -left, -top);
  // The product applies the user matrix first and the shift second, so the box's corner lands at
  // mask pixel (0, 0); the PaintMask call adds left and top back.
  cairo_matrix_multiply(&matrix, &matrix, &shift);
  cairo_set_matrix(m, &matrix);
  path(m);
  cairo_set_source_rgba(m, 0, 0, 0, 1);
  cairo_fill(m);
  cairo_destroy(m);
  Blur(mask, static_cast<int>(blur + 0.5));
  PaintMask(cr, mask, color, left + dx, top + dy);
  cairo_surface_destroy(mask);
}

// The offset is in device pixels, so the shadow falls the same way and distance however cr is
// scaled or rotated.
void DropShadow(cairo_t* cr, const PathFn& path, double alpha, double offset, double blur) {
  SoftSilhouette(cr, path, {0, 0, 0, alpha}, blur, offset, offset);
}

void SoftRing(cairo_t* cr, double cx, double cy, double r, double width, const Rgba& color,
              double blur) {
  SoftSilhouette(cr, [&](cairo_t* k) {
    cairo_arc(k, cx, cy, r + width / 2, 0, 2 * M_PI);
    cairo_new_sub_path(k);
    // Running the inner arc backwards cancels the winding, which leaves the hole open under
    // cairo's default fill rule. Radius 10 and width 4 give a band from 8 to 12.
    cairo_arc_negative(k, cx, cy, std::max(0.0, r - width / 2), 2 * M_PI, 0);
  }, color, blur);
}

// Unlike SoftSilhouette this paints through cr's transform, so dx and dy are in user units. The
// mask has the source's size, so blur past its edges is cut off.
void SoftCopy(cairo_t* cr, cairo_surface_t* source, const Rgba& color, double blur, double dx,
              double dy) {
  const int w = cairo_image_surface_get_width(source);
  const int h = cairo_image_surface_get_height(source);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* m = cairo_create(mask);
  cairo_set_source_surface(m, source, 0, 0);
  cairo_paint(m);
  cairo_destroy(m);
  Blur(mask, static_cast<int>(blur + 0.5));
  cairo_save(cr);
  SetColor(cr, color);
  cairo_mask_surface(cr, mask, dx, dy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

}  // namespace assetgen::draw
