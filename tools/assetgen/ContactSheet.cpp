// Contact sheet of every generated picture: each PNG under root/pic (particle textures left
// out) scaled into a cell over a checkerboard, its name under it, sorted by name.
#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Generators.h"

namespace assetgen {

namespace {

constexpr int kCellW = 150;
constexpr int kCellH = 136;
constexpr int kImageBox = 112;  // the picture is fitted into kCellW - 8 by this height
constexpr int kMargin = 4;
constexpr int kMaxSheetH = 32000;  // cairo image surfaces stop at 32767 pixels

// Picture files relative to root/pic, '/'-separated, without particles, in byte order.
std::vector<std::string> ListPictures(const std::string& root) {
  namespace fs = std::filesystem;
  const fs::path pic = fs::path(root) / "pic";
  std::error_code ec;
  if (!fs::is_directory(pic, ec)) throw std::runtime_error("assetgen: no folder " + pic.string());
  std::vector<std::string> names;
  for (auto it = fs::recursive_directory_iterator(pic, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
    const std::string rel = it->path().lexically_relative(pic).generic_string();
    if (rel.rfind("particles/", 0) == 0) continue;
    names.push_back(rel);
  }
  if (ec) throw std::runtime_error("assetgen: cannot list " + pic.string());
  std::sort(names.begin(), names.end());
  return names;
}

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.80, 0.80, 0.80);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.62, 0.62, 0.62);
  for (int j = 0; j * 8 < h; ++j)
    for (int i = (j & 1); i * 8 < w; i += 2) cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A picture that cannot be read shows as a red cross, so one bad file does not hide the rest.
void BrokenMark(cairo_t* cr, double x, double y) {
  cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, x + 20, y + 20);
  cairo_line_to(cr, x + kCellW - 28, y + kImageBox - 20);
  cairo_move_to(cr, x + kCellW - 28, y + 20);
  cairo_line_to(cr, x + 20, y + kImageBox - 20);
  cairo_stroke(cr);
}

void DrawPicture(cairo_t* cr, const std::string& file, double x, double y) {
  cairo_surface_t* img = cairo_image_surface_create_from_png(file.c_str());
  const int w = cairo_surface_status(img) == CAIRO_STATUS_SUCCESS
                    ? cairo_image_surface_get_width(img) : 0;
  const int h = w > 0 ? cairo_image_surface_get_height(img) : 0;
  const double boxW = kCellW - 2 * kMargin;
  if (w <= 0 || h <= 0) {
    BrokenMark(cr, x, y);
  } else {
    // Small pictures are shown at most twice their size so that their pixels stay honest.
    const double scale = std::min({boxW / w, double(kImageBox) / h, 2.0});
    const double dw = w * scale, dh = h * scale;
    const double ox = x + kMargin + (boxW - dw) / 2, oy = y + kMargin + (kImageBox - dh) / 2;
    Checkerboard(cr, ox, oy, dw, dh);
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(img);
}

// The name under the cell, shrunk until it fits the cell's width.
void DrawLabel(cairo_t* cr, const std::string& name, double x, double y) {
  double size = 11;
  cairo_text_extents_t ext{};
  for (;; size -= 0.5) {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, name.c_str(), &ext);
    if (ext.x_advance <= kCellW - 4 || size <= 6) break;
  }
  cairo_set_source_rgb(cr, 0.1, 0.07, 0.05);
  cairo_move_to(cr, x + std::max(2.0, (kCellW - ext.x_advance) / 2), y + kCellH - 8);
  cairo_show_text(cr, name.c_str());
}

}  // namespace

void WriteContactSheet(const std::string& root, const std::string& pngFile) {
  const std::vector<std::string> names = ListPictures(root);
  if (names.empty()) throw std::runtime_error("assetgen: no pictures under " + root + "/pic");
  const int count = static_cast<int>(names.size());
  int columns = 12;
  const int maxRows = kMaxSheetH / kCellH;
  if ((count + columns - 1) / columns > maxRows) columns = (count + maxRows - 1) / maxRows;
  const int rows = (count + columns - 1) / columns;

  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * kCellW, rows * kCellH);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.96, 0.93, 0.86);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (int i = 0; i < count; ++i) {
    const double x = (i % columns) * kCellW, y = (i / columns) * kCellH;
    DrawPicture(cr, root + "/pic/" + names[i], x, y);
    DrawLabel(cr, names[i].substr(0, names[i].size() - 4), x, y);
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(sheet, pngFile.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("assetgen: cannot write " + pngFile);
}

}  // namespace assetgen
