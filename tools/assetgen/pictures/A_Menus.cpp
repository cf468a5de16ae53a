// Main menu scene and its overlays: the greeting, the options board with its sliders,
// knobs, arrows and check boxes, the top-ten board, the pause veil and the players panel.
#include <cairo.h>

#include <cmath>
#include <string>

#include "Generators.h"
#include "draw/Draw.h"

namespace assetgen {
namespace {
using namespace draw;


// Style for small lettering: a thin outline and a faint, close shadow. The outline is a parameter
// because the smallest text, on the profile button, needs a thinner one (1.6) to stay legible.
TextStyle Caption(double outline = 2) {
  TextStyle style;
  style.outlineWidth = outline;
  style.shadowAlpha = 0.3;
  style.shadowOffset = 1.5;
  return style;
}

// Style for titles: only the outline differs from the TextStyle defaults. It is returned by value,
// so Pause can widen its own copy without touching other boards.
TextStyle Heading() {
  TextStyle style;
  style.outlineWidth = 3;
  return style;
}

// A horizontal branch for a menu sign to hang from, with a couple of leaves.
void Branch(cairo_t* cr, double x0, double x1, double y, uint32_t seed) {
  // A fixed seed places the leaves in the same spots on every run, while different seeds keep the
  // branches from looking alike.
  Rng rng(seed);
  cairo_move_to(cr, x0, y + 2);
  cairo_curve_to(cr, (2 * x0 + x1) / 3, y - 2, (x0 + 2 * x1) / 3, y + 3, x1, y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 9);
  SetColor(cr, kOutline);
  // The same path is stroked twice, 9 px dark and then 6.5 px brown, which leaves a rim of 1.25 px
  // on either side. The first stroke must preserve the path for the second.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6.5);
  SetColor(cr, Hex("#7a4a26"));
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    // The position is drawn from the generator before the angle; swapping them would move all the
    // leaves. The angles lie between about -149 and -29 degrees, and as y points down the leaves
    // always grow upwards, their tips at least 7 px above the branch.
    const double x = x0 + (x1 - x0) * rng.Uniform(0.05, 0.95), a = rng.Uniform(-2.6, -0.5);
    cairo_new_path(cr);
    Leaf(cr, x, y, x + 16 * std::cos(a), y + 16 * std::sin(a), 9);
    SoftFill(cr, kLeaf, x - 16, y - 16, 32, 32);
    Outline(cr, 1.2);
  }
  // Clears what the last leaf left, since the next call starts its curve without resetting the
  // path.
  cairo_new_path(cr);
}

// The ring is centred 2 px below ropeY and the stone 20 px below it, so a caller wanting the ring
// right on the rope passes a value 2 px higher.
void HangingStone(cairo_t* cr, Stone s, double x, double ropeY) {
  RingHook(cr, x, ropeY + 2, 3.6);
  DrawStone(cr, s, x, ropeY + 20, 14.5, true, 1.6);
}

// Painted from back to front: sky, sun, clouds, three hill lines that get lower and darker as they
// come nearer, tree, stones and branches. The vignette comes last so that it lies over all of
// them. Unlike the other pictures, this one makes its own canvas and returns it.
Canvas MainMenu() {
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.Cr();
  Sky(cr, kW, 420, Hex("#6ab4ec"), Hex("#fbe8c4"));
  Sun(cr, 520, 120, 44, Hex("#fff0b0"), 5);
  Cloud(cr, 330, 90, 1.1);
  Cloud(cr, 640, 170, 0.8);
  Hills(cr, kW, kH, 360, 40, Hex("#a8d890"), 51);
  Hills(cr, kW, kH, 450, 30, Hex("#72c052"), 52);
  Hills(cr, kW, kH, 540, 16, Hex("#4ea63c"), 53, 2);
  Tree(cr, TreeKind::Round, 720, 600, 520, Hex("#4cae3c"), 54);
  // Ropes of hanging stones across the upper sky.
  RopeCurve(cr, -10, 150, 200, 190, 420, 200, 640, 150, 6);
  const Stone kRow[] = {Stone::Red, Stone::Yellow, Stone::Blue, Stone::Green, Stone::Violet};
  const double kXs[] = {150, 250, 350, 450, 540};
  for (int i = 0; i < 5; ++i) {
    // Finds where on the rope a stone hangs. The rope's control points are almost evenly spaced in
    // x from -10 to 640, so t is close to (x + 10) / 650, within a few pixels.
    const double t = (kXs[i] + 10) / 650;
    const double u = 1 - t;
    // The height of the cubic curve at t, using the y values passed to RopeCurve (150, 190, 200,
    // 150); change both together or the stones leave the rope. For x = 350, t is about 0.554 and y
    // about 184.
    const double y = u * u * u * 150 + 3 * u * u * t * 190 + 3 * u * t * t * 200 + t * t * t * 150;
    // The 2 px taken off here cancel the 2 px HangingStone adds for the ring, which lands right on
    // the curve.
    HangingStone(cr, kRow[i], kXs[i], y - 2);
  }
  // The branches the six menu signs hang from (sign frame top-left plus its width).
  const double kSigns[6][3] = {{418, 316, 200}, {207, 345, 180}, {80, 424, 170},
                               {663, 398, 130}, {28, 498, 150},  {667, 520, 120}};
  // Each branch overhangs its sign by 14 px on the left and 10 on the right: the first runs from x
  // 404 to 628 at y 318. The seeds 60 to 65 give each its own leaves.
  for (int i = 0; i < 6; ++i)
    Branch(cr, kSigns[i][0] - 14, kSigns[i][0] + kSigns[i][2] + 10, kSigns[i][1] + 2, 60 + i);
  Vignette(cr, kW, kH, 0.5);
  return canvas;
}

void Welcome(cairo_t* cr, int) {
  DrawText(cr, Font::Title, 19, "Welcome", 3, 15, Caption());
}

void OptionsPlate(cairo_t* cr, int) {
  // Brackets at the slider heights, just outside the rims, where the arrows attach.
  for (double y : {118.0, 216.0}) {
    for (double x : {0.0, 352.0}) {
      // Brackets are drawn before the plate, which covers their inner part. The plate spans x 6 to
      // 360, so about 6 px of bracket show on each side of the 366 px picture.
      RoundedRect(cr, x + 0.8, y - 14, 13.4, 28, 4);
      SoftFill(cr, kWoodDark, x, y - 14, 14, 28, 0.25);
      Outline(cr, 1.6);
      cairo_new_path(cr);
    }
  }
  WoodPlate(cr, 6, 2, 354, 444, 16, 71, true);
  DrawTextCentered(cr, Font::Title, 34, "OPTIONS", 183, 30, Heading());
  const TextStyle c = Caption();
  DrawTextCentered(cr, Font::Label, 18, "Sound effects", 150, 74, c);
  DrawTextCentered(cr, Font::Label, 18, "Music", 150, 172, c);
  DrawTextCentered(cr, Font::Label, 18, "Full screen", 135, 264, c, 200);
  DrawTextCentered(cr, Font::Label, 18, "Show hints", 135, 331, c, 200);
}

void SliderGroove(cairo_t* cr, int) { Groove(cr, 1, 1, 329, 21); }

// The knob: a teardrop standing on its tip at the bottom centre, with a white symbol.
void Knob(cairo_t* cr, const Rgba& color, bool note) {
  auto drop = [](cairo_t* k) {
    cairo_move_to(k, 15, 39);
    cairo_curve_to(k, 10, 31, 3, 25, 3, 16);
    // From pi to 2 pi the arc passes over the top, from (3, 15) to (27, 15). The curves on either
    // side meet at (15, 39), the tip, which is the point marking the value on the slider.
    cairo_arc(k, 15, 15, 12, M_PI, 2 * M_PI);
    cairo_curve_to(k, 27, 25, 20, 31, 15, 39);
    cairo_close_path(k);
  };
  DropShadow(cr, drop, 0.3, 1.5, 1.2);
  cairo_new_path(cr);
  drop(cr);
  RoundFill(cr, color, 15, 16, 13);
  Outline(cr, 1.6);
  cairo_new_path(cr);
  // White stays the source for both symbols, fills and strokes alike, so neither branch sets a
  // colour.
  SetColor(cr, Hex("#ffffff"));
  if (note) {
    cairo_arc(cr, 12, 20, 3.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_rectangle(cr, 14, 8, 1.8, 12);
    cairo_fill(cr);
    cairo_move_to(cr, 15.8, 8);
    cairo_curve_to(cr, 19, 9, 21, 11, 20, 14);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  } else {
    // The loudspeaker is a filled outline with two sound waves to its right. They are arcs of 0.8
    // radians above and below the horizontal, around the same centre at radii 4 and 7.
    cairo_move_to(cr, 8, 13);
    cairo_line_to(cr, 11, 13);
    cairo_line_to(cr, 15, 9);
    cairo_line_to(cr, 15, 21);
    cairo_line_to(cr, 11, 17);
    cairo_line_to(cr, 8, 17);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, 16, 15, 4, -0.8, 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_arc(cr, 16, 15, 7, -0.8, 0.8);
    cairo_stroke(cr);
  }
  Highlight(cr, 10, 9, 3.5, 2.2, 0.6);
}

void Knobs(Output& out) {
  const struct {
    const char* name;
    const char* color;
    bool note;
  } kKnobs[] = {{"_mo_begunok1", "#9a4ee0", true}, {"_mo_begunok2", "#f68a1e", false}};
  for (const auto& k : kKnobs) {
    // 0 normal, 1 hovered or dragged (lighter, glowing), 2 unused: frame 1 darkened.
    WriteFrames(out, k.name, 30, 40, 3, [&](cairo_t* cr, int frame) {
      const Rgba base = Hex(k.color);
      const Rgba color = frame == 0 ? base : (frame == 1 ? Lighter(base, 0.15) : Darker(base, 0.15));
      // The halo is painted before the knob, so the knob covers its middle and only the rim glows.
      // Frame 2 keeps it, but weaker, at 0.5 instead of 0.8.
      if (frame >= 1) {
        SoftSilhouette(cr, [](cairo_t* c) { cairo_arc(c, 15, 17, 13, 0, 2 * M_PI); },
                       Hex("#ffd56a", frame == 1 ? 0.8 : 0.5), 3);
      }
      Knob(cr, color, k.note);
    });
  }
}

// The returned function runs after this one has ended, so it holds its own copy of the flag; a
// reference would dangle.
FaceFn ArrowFace(bool right) {
  return [right](cairo_t* cr, double w, double h) {
    // The disc is fitted to the shorter side. A 26 px button gives c = 12.5 and radius 12, so it
    // spans 0.5 to 24.5 and leaves the last pixel or so free at the right and bottom.
    const double c = (std::min(w, h) - 1) / 2;
    cairo_arc(cr, c, c, c - 0.5, 0, 2 * M_PI);
    SoftFill(cr, kWoodLight, 0, 0, w, h, 0.25);
    Outline(cr, 1.4);
    cairo_new_path(cr);
    // The sign mirrors the arrowhead around c: pointing right, its base is at x 9.5 and its tip at
    // 16.5; pointing left, they are at 15.5 and 8.5.
    const double d = right ? 1 : -1;
    cairo_move_to(cr, c - d * 3, c - 5);
    cairo_line_to(cr, c + d * 4, c);
    cairo_line_to(cr, c - d * 3, c + 5);
    cairo_close_path(cr);
    SetColor(cr, kCream);
    cairo_fill_preserve(cr);
    Outline(cr, 1.2);
    cairo_new_path(cr);
  };
}

void Cup(cairo_t* cr, double cx, double top) {
  auto cup = [&](cairo_t* k) {
    cairo_move_to(k, cx - 20, top);
    cairo_line_to(k, cx + 20, top);
    cairo_curve_to(k, cx + 20, top + 22, cx + 10, top + 28, cx + 4, top + 30);
    cairo_line_to(k, cx + 4, top + 36);
    cairo_line_to(k, cx + 13, top + 42);
    cairo_line_to(k, cx - 13, top + 42);
    cairo_line_to(k, cx - 4, top + 36);
    cairo_line_to(k, cx - 4, top + 30);
    cairo_curve_to(k, cx - 10, top + 28, cx - 20, top + 22, cx - 20, top);
    cairo_close_path(k);
  };
  // The handles are full rings centred on the cup's side edges, drawn first so that the body hides
  // their inner halves.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + side * 20, top + 10, 7, 0, 2 * M_PI);
    cairo_set_line_width(cr, 5.5);
    SetColor(cr, kOutline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.2);
    SetColor(cr, kGold);
    cairo_stroke(cr);
  }
  DropShadow(cr, cup, 0.3, 2.5, 2);
  cairo_new_path(cr);
  cup(cr);
  SoftFill(cr, kGold, cx - 20, top, 40, 42, 0.3);
  Outline(cr, 2);
  cairo_new_path(cr);
  Star(cr, cx, top + 13, 7, 3, 5);
  SetColor(cr, Hex("#fff2b0"));
  cairo_fill(cr);
  Highlight(cr, cx - 10, top + 8, 4, 7, 0.6);
}

void HiscoresPlate(cairo_t* cr, int) {
  WoodPlate(cr, 2, 24, 434, 512, 16, 81, true);
  // The cup starts at y 0 and the plate at 24, so it stands above the board's upper edge. It has
  // to follow the plate, which would otherwise cover its lower part.
  Cup(cr, 220, 0);
  DrawTextCentered(cr, Font::Title, 34, "TOP TEN", 220, 62, Heading());
  // Ten lighter row bands 34 px apart from y 100; names from x 90, scores end at x 350.
  for (int i = 0; i < 10; ++i) {
    RoundedRect(cr, 40, 100 + 34 * i, 356, 30, 10);
    // Even rows get a brown tint and odd rows a pale one, both at the same low alpha, so that the
    // wood shows through and neighbouring rows stay apart.
    SetColor(cr, i % 2 ? Hex("#f7d6a0", 0.22) : Hex("#5a3418", 0.22));
    cairo_fill(cr);
  }
  for (int i = 0; i < 3; ++i) {
    const char* const kMedal[] = {"#f4c542", "#d8dce4", "#d8904a"};
    // The medals for the first three places sit on the middle of their row: the band starts at 100
    // + 34 * i and is 30 high, hence 115 + 34 * i.
    cairo_arc(cr, 64, 115 + 34 * i, 9, 0, 2 * M_PI);
    RoundFill(cr, Hex(kMedal[i]), 64, 115 + 34 * i, 9);
    Outline(cr, 1.4);
    cairo_new_path(cr);
  }
}

void Pause(cairo_t* cr, int) {
  // The veil is only 45% black over a full-screen picture, so the game stays visible behind it.
  // The ropes and board are drawn afterwards and keep their full brightness.
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_paint(cr);
  for (double x : {300.0, 500.0}) Rope(cr, x, 0, x, 226, 6);
  WoodPlate(cr, 240, 220, 320, 160, 16, 91, true);
  TextStyle big = Heading();
  big.outlineWidth = 4;
  DrawTextCentered(cr, Font::Title, 62, "PAUSED", 400, 282, big);
  DrawTextCentered(cr, Font::Label, 20, "Click to continue", 400, 346, Caption());
}

void Players(cairo_t* cr, int) {
  WoodPlate(cr, 2, 2, 354, 524, 16, 101, true);
  DrawTextCentered(cr, Font::Title, 26, "PLAYERS", 180, 21, Heading());
  // The lighter inset list area for up to nine names.
  RoundedRect(cr, 55, 70, 275, 180, 10);
  VerticalFill(cr, Hex("#f4d8a8"), Hex("#e8c48a"), 70, 250);
  cairo_save(cr);
  // Only the inner half of the 5 px stroke survives the clip, which gives a soft 2.5 px edge
  // inside the list. The stroke preserves the path because the outline after the restore follows
  // the same shape.
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 5);
  SetColor(cr, Hex("#8a5428", 0.35));
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  Outline(cr, 1.6);
  cairo_new_path(cr);
  // Faint lines under each of the nine name rows.
  for (int i = 1; i < 10; ++i) {
    // The added half pixel centres each 1 px line on a pixel row, which keeps it crisp instead of
    // smeared over two. The lines run from y 90.5 to 234.5, 18 px apart, and are stroked together.
    cairo_move_to(cr, 62, 72 + 18 * i + 0.5);
    cairo_line_to(cr, 323, 72 + 18 * i + 0.5);
  }
  cairo_set_line_width(cr, 1);
  SetColor(cr, Hex("#8a5428", 0.25));
  cairo_stroke(cr);
}

void MenuPictures(Output& out) {
  MainMenu().WritePicture(out, "_mm_bkg");
  // As wide as the word and its outline: the player's name is printed right after it.
  const TextBox welcome = MeasureText(Font::Title, 19, "Welcome");
  // The 3 repeats the x offset used in Welcome, and the font, size and word measured above must
  // match that function too, or the width no longer fits. The 6 leaves space on the right, and
  // rounding up keeps a fraction of a pixel from being cut off.
  WritePicture(out, "profile_welcome",
               static_cast<int>(std::ceil(3 + welcome.left + welcome.width + 6)), 22, Welcome);
  WriteButton(out, "profile_click", 200, 26, [](cairo_t* cr, double w, double h) {
    DrawTextCentered(cr, Font::Label, 14, "Not you? Click here", w / 2, h / 2, Caption(1.6),
                     w - 4);
  });
  WritePicture(out, "options_plate", 366, 450, OptionsPlate);
  WritePicture(out, "_mo_menu_FIELDB", 331, 24, SliderGroove);
  Knobs(out);
  WriteButton(out, "_mo_menu_lb", 26, 26, ArrowFace(false));
  WriteButton(out, "_mo_menu_rb", 26, 26, ArrowFace(true));
  for (const char* name : {"_mo_galochka1", "_mo_galochka2", "_mo_galochka"})
    WriteCheckBox(out, name, 36);
  WritePicture(out, "hiscores_plate", 440, 540, HiscoresPlate);
  WritePicture(out, "_pause", kW, kH, Pause);
  WritePicture(out, "list_users", 360, 530, Players);
}
}  // namespace

// The registration stays in this source file because MenuPictures is local to it.
ASSETGEN_REGISTER("pictures/A_menus", MenuPictures);

}  // namespace assetgen
