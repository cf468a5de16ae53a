// The application icon for desktops: a warm tile with a rope and three hanging stones,
// written at every size the icon theme asks for and once as a scalable SVG. The drawing is
// one function of the size, so all sizes are the same picture; small sizes keep one stone.
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Generators.h"
#include "draw/Draw.h"

namespace assetgen {
namespace {

using namespace draw;

constexpr const char* kAppId = "org.kestrune.Vellomir";
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void Tile(cairo_t* cr, double s) {
  const double inset = s * 0.04;
  RoundedRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, s * 0.18);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, s);
  cairo_pattern_add_color_stop_rgb(sky, 0, kSkyTop.r, kSkyTop.g, kSkyTop.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, kSkyLow.r, kSkyLow.g, kSkyLow.b);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  SetColor(cr, kOutline);
  cairo_set_line_width(cr, std::max(1.0, s * 0.035));
  cairo_stroke(cr);
}

// A rope sagging across the tile at height y.
void Rope(cairo_t* cr, double s, double y) {
  cairo_move_to(cr, s * 0.08, y - s * 0.04);
  cairo_curve_to(cr, s * 0.35, y + s * 0.05, s * 0.65, y + s * 0.05, s * 0.92, y - s * 0.04);
  SetColor(cr, kOutline);
  cairo_set_line_width(cr, std::max(1.5, s * 0.06));
  cairo_stroke_preserve(cr);
  SetColor(cr, kRope);
  cairo_set_line_width(cr, std::max(1.0, s * 0.035));
  cairo_stroke(cr);
}

// Soft shadows need an image surface; the SVG goes without them.
void DrawIcon(cairo_t* cr, double s, bool shadows) {
  Tile(cr, s);
  const bool small = s < 32;
  const double ropeY = s * 0.30;
  Rope(cr, s, ropeY);
  const double outline = s < 48 ? 1 : 2;
  if (small) {
    DrawStone(cr, Stone::Red, s * 0.5, s * 0.60, s * 0.30, false, outline);
    return;
  }
  const Stone stones[] = {Stone::Blue, Stone::Red, Stone::Green};
  for (int i = 0; i < 3; ++i) {
    const double cx = s * (0.25 + 0.25 * i);
    const double cy = s * (0.58 + (i == 1 ? 0.06 : 0.0));
    // A short string from the rope to the stone.
    cairo_move_to(cr, cx, ropeY + s * 0.02);
    cairo_line_to(cr, cx, cy - s * 0.12);
    SetColor(cr, kOutline);
    cairo_set_line_width(cr, std::max(1.0, s * 0.02));
    cairo_stroke(cr);
    DrawStone(cr, stones[i], cx, cy, s * 0.13, shadows && s >= 64, outline);
  }
}

std::string PngPath(int size) {
  return "icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/" +
         kAppId + ".png";
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void WriteSvg(Output& out) {
  std::string bytes;
  cairo_surface_t* svg = cairo_svg_surface_create_for_stream(AppendBytes, &bytes, 256, 256);
  cairo_t* cr = cairo_create(svg);
  DrawIcon(cr, 256, false);
  cairo_destroy(cr);
  cairo_surface_finish(svg);
  const cairo_status_t status = cairo_surface_status(svg);
  cairo_surface_destroy(svg);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("assetgen: the SVG icon failed");
  out.WriteFile(std::string("icons/hicolor/scalable/apps/") + kAppId + ".svg", bytes);
}

void WriteIcons(Output& out) {
  for (int size : kSizes) {
    Canvas canvas(size, size);
    DrawIcon(canvas.Cr(), size, true);
    out.WritePng(PngPath(size), canvas.Surface());
  }
  WriteSvg(out);
}

const Registration kIcons("icons", WriteIcons);

}  // namespace
}  // namespace assetgen
