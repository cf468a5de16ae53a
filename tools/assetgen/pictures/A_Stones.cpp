// Field stones: the nine colours and the free hook in their hanging, flying, base and glow
// forms, the white bonus symbols with their halos, and the full-colour bonus emblems.
#include <cairo.h>

#include <cmath>
#include <string>

#include "Generators.h"
#include "draw/Draw.h"
#include "pictures/A_Symbols.h"

namespace assetgen {
namespace {
using namespace draw;

constexpr int kCellW = 42, kCellH = 43;
constexpr double kBodyX = 21, kBodyY = 28, kBodyR = 14.5;

// The steel ring that wraps the row rope and the little cap it holds the stone by.
void Hook(cairo_t* cr, bool withCap) {
  cairo_new_path(cr);
  cairo_move_to(cr, kBodyX, 12);
  cairo_line_to(cr, kBodyX, 16);
  cairo_set_line_width(cr, 3.2);
  SetColor(cr, kOutline);
  cairo_stroke(cr);
  cairo_move_to(cr, kBodyX, 12);
  cairo_line_to(cr, kBodyX, 16);
  cairo_set_line_width(cr, 1.6);
  cairo_set_source_rgb(cr, 0.7, 0.73, 0.78);
  cairo_stroke(cr);
  RingHook(cr, kBodyX, 9.5, 3.6);
  if (!withCap) return;
  RoundedRect(cr, kBodyX - 3.5, 13.2, 7, 4, 1.5);
  SoftFill(cr, Hex("#c8ccd4"), kBodyX - 3.5, 13, 7, 4, 0.3);
  Outline(cr, 1);
  cairo_new_path(cr);
}

void StoneBody(cairo_t* cr, Stone s) { DrawStone(cr, s, kBodyX, kBodyY, kBodyR, true, 1.6); }

void Halo(cairo_t* cr, const Rgba& color, double r0, double r1) {
  cairo_pattern_t* p = cairo_pattern_create_radial(kBodyX, kBodyY, r0, kBodyX, kBodyY, r1);
  cairo_pattern_add_color_stop_rgba(p, 0, color.r, color.g, color.b, color.a);
  cairo_pattern_add_color_stop_rgba(p, 0.5, color.r, color.g, color.b, color.a * 0.5);
  cairo_pattern_add_color_stop_rgba(p, 1, color.r, color.g, color.b, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void ColouredStones(Output& out) {
  for (int i = 0; i < kStoneCount; ++i) {
    const Stone s = StoneAt(i);
    const std::string name = std::string("bags//") + StoneName(s);
    WritePicture(out, name + "_podves", kCellW, kCellH, [&](cairo_t* cr, int) {
      Hook(cr, false);
      StoneBody(cr, s);
      Hook(cr, true);
    });
    WritePicture(out, name + "_", kCellW, kCellH, [&](cairo_t* cr, int) { StoneBody(cr, s); });
    WritePicture(out, name, kCellW, kCellH, [&](cairo_t* cr, int) { StoneBody(cr, s); });
    WritePicture(out, name + "_glow", kCellW, kCellH, [&](cairo_t* cr, int) {
      Halo(cr, WithAlpha(Lighter(StoneColor(s), 0.2), 0.9), 8, 21);
    });
  }
}

// The free hook: an empty ring on the rope, a short string and a tiny white tag.
void FreeHook(cairo_t* cr, bool withTag) {
  if (withTag) {
    cairo_move_to(cr, kBodyX, 13);
    cairo_curve_to(cr, kBodyX + 1.5, 18, kBodyX - 1.5, 21, kBodyX + 0.5, 25);
    SetColor(cr, kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    auto tag = [](cairo_t* c) { RoundedRect(c, kBodyX - 4.5, 25, 9, 7, 1.8); };
    DropShadow(cr, tag, 0.3, 1.2, 1);
    cairo_new_path(cr);
    tag(cr);
    SoftFill(cr, Hex("#fbfbf5"), kBodyX - 4.5, 25, 9, 7, 0.1);
    Outline(cr, 1);
    cairo_new_path(cr);
    cairo_arc(cr, kBodyX, 27.3, 0.9, 0, 2 * M_PI);
    SetColor(cr, kOutline);
    cairo_fill(cr);
  }
  // Ring and a small open hook below it, where a stone would be clipped on.
  RingHook(cr, kBodyX, 9.5, 3.6);
  cairo_new_path(cr);
  cairo_move_to(cr, kBodyX, 13);
  cairo_line_to(cr, kBodyX, 17);
  cairo_arc_negative(cr, kBodyX - 2.2, 17, 2.2, 0, M_PI * 0.9);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_set_line_width(cr, pass == 0 ? 3 : 1.5);
    if (pass == 0)
      SetColor(cr, kOutline);
    else
      cairo_set_source_rgb(cr, 0.78, 0.8, 0.85);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

void HookForms(Output& out) {
  WritePicture(out, "bags//podves_podves", kCellW, kCellH,
               [](cairo_t* cr, int) { FreeHook(cr, true); });
  WritePicture(out, "bags//podves_", kCellW, kCellH,
               [](cairo_t* cr, int) { FreeHook(cr, false); });
  WritePicture(out, "bags//podves", kCellW, kCellH,
               [](cairo_t* cr, int) { FreeHook(cr, false); });
  WritePicture(out, "bags//podves_glow", kCellW, kCellH,
               [](cairo_t* cr, int) { Halo(cr, Hex("#dfe6ef", 0.7), 6, 18); });
}

void BonusIcons(Output& out) {
  for (int b = 0; b < kBonusCount; ++b) {
    const std::string name = std::string("bags//bonussmall//") + BonusName(b);
    WritePicture(out, name, kCellW, kCellH, [&](cairo_t* cr, int) {
      if (b != 0) EngravedSymbol(cr, b, kBodyX, kBodyY, 20);
    });
    WritePicture(out, name + "_glow", kCellW, kCellH, [&](cairo_t* cr, int) {
      if (b == 0) return;
      // A warm ring hugging the stone, with the symbol's shape echoed faintly inside it.
      SoftSilhouette(cr, [](cairo_t* c) {
        cairo_arc(c, kBodyX, kBodyY, 19.5, 0, 2 * M_PI);
        cairo_new_sub_path(c);
        cairo_arc_negative(c, kBodyX, kBodyY, 15.5, 2 * M_PI, 0);
      }, Hex("#ffe7a0"), 2);
      cairo_new_path(cr);
      cairo_arc(cr, kBodyX, kBodyY, 17.5, 0, 2 * M_PI);
      cairo_set_line_width(cr, 1.2);
      cairo_set_source_rgba(cr, 1, 1, 0.9, 0.9);
      cairo_stroke(cr);
      SymbolShape(cr, b, kBodyX, kBodyY, 22, {1, 0.95, 0.75, 0.35});
    });
  }
}

void BonusEmblems(Output& out) {
  // Bonus 0 ("podves") is the hook base form written with the hooks.
  for (int b = 1; b < kBonusCount; ++b) {
    WritePicture(out, std::string("bags//") + BonusName(b), 44, 44,
                 [&](cairo_t* cr, int) { BonusEmblem(cr, b, 22, 22, 44); });
  }
}
}  // namespace

namespace {
void StonePictures(Output& out) {
  ColouredStones(out);
  HookForms(out);
  BonusIcons(out);
  BonusEmblems(out);
}
}  // namespace

ASSETGEN_REGISTER("pictures/A_stones", StonePictures);

}  // namespace assetgen
