// Every 3-frame button: the main menu's hanging wooden signs, the candy-wood pills of the
// other screens, the small round window buttons, the in-game bar tab and sockets, and the
// map's red flag (three waving phases).
#include <cairo.h>

#include <cmath>
#include <string>

#include "Generators.h"
#include "draw/Draw.h"

namespace assetgen {
namespace {
using namespace draw;

// Paints button faces with cairo and hands them to WriteButton or WriteFrames under their picture
// names. ButtonPictures is the entry point; MenuButtons and OtherButtons walk tables of names,
// sizes and labels. SignFace, PillFace and RoundFace return closures that paint once they are
// given a width and height, MenuTab and PriceTag already have that signature, and Socket is
// wrapped because it takes one more flag. The wooden faces stop at least two pixels short of the
// given width and height. The lettering shares LabelStyle, varied only by outline width.
TextStyle LabelStyle(double outline = 2) {
  TextStyle style;
  style.outlineWidth = outline;
  style.shadowAlpha = 0.3;
  style.shadowOffset = 1.5;
  return style;
}

// A wooden sign hanging from two short ropes, label on the plank.
FaceFn SignFace(const std::string& label, uint32_t seed) {
  // Label and seed are captured by value because the face is painted after SignFace has returned,
  // when its parameters no longer exist.
  return [label, seed](cairo_t* cr, double w, double h) {
    const double top = h * 0.22;
    // The ropes go first so that the plank covers their lower ends. They lie evenly about the
    // plank's middle: for a width of 200 they hang at 44 and 154, either side of 99.
    for (double x : {w * 0.22, w * 0.78 - 2}) Rope(cr, x, -4, x, top + 6, 5);
    WoodPlate(cr, 0, top, w - 2, h - top - 2, 14, seed, false);
    for (double x : {w * 0.22, w * 0.78 - 2}) {
      cairo_new_path(cr);
      cairo_arc(cr, x, top + 6, 3.2, 0, 2 * M_PI);
      RoundFill(cr, Hex("#b8bcc4"), x, top + 6, 3.2);
      Outline(cr, 1);
    }
    cairo_new_path(cr);
    // The cap only matters for tall signs: a height of 90 would give 37.8 and is held to 30, while
    // 70 gives 29.4.
    const double size = std::min(h * 0.42, 30.0);
    DrawTextCentered(cr, Font::Label, size, label, (w - 2) / 2, top + (h - top - 2) / 2 + 2,
                     LabelStyle(2.5), w - 22);
  };
}

// A rounded pill of honey wood with a glossy candy band, label centred in the free part.
void Pill(cairo_t* cr, double w, double h, const Rgba& wood, uint32_t seed) {
  // Half the height as radius makes both ends full half circles.
  const double r = h / 2;
  RoundedRect(cr, 0, 0, w, h, r);
  VerticalFill(cr, Lighter(wood, 0.12), Darker(wood, 0.3), 0, h);
  WoodGrain(cr, 0, 0, w, h, seed);
  // The clip needs the pill's path to be still current after the fill and the grain. It keeps the
  // glossy band inside the rounded ends, and the restore lifts it again before the outline, whose
  // outer half would otherwise be cut off.
  cairo_save(cr);
  cairo_clip(cr);
  RoundedRect(cr, r * 0.5, h * 0.1, w - r, h * 0.32, h * 0.16);
  cairo_set_source_rgba(cr, 1, 0.97, 0.88, 0.38);
  cairo_fill(cr);
  cairo_restore(cr);
  // The clip used up the first path and the band's fill the second, so the pill's shape has to be
  // laid again for its outline.
  RoundedRect(cr, 0, 0, w, h, r);
  Outline(cr, 2);
  cairo_new_path(cr);
}

// A labelTop above zero keeps that many pixels at the top free of text. With a height of 70 and
// labelTop 28, the letters get size 42 * 0.46 = 19.3 and are centred at 28 + 20 = 48.
FaceFn PillFace(const std::string& label, uint32_t seed, double labelTop = 0) {
  return [label, seed, labelTop](cairo_t* cr, double w, double h) {
    Pill(cr, w - 2, h - 2, kWoodLight, seed);
    const double size = std::min((h - labelTop) * 0.46, 24.0);
    // The width passed for the text leaves out the rounded ends, but counts at most 30 for them: a
    // 196 x 60 pill passes 162, a 76 x 44 one 42.
    DrawTextCentered(cr, Font::Label, size, label, (w - 2) / 2, labelTop + (h - 2 - labelTop) / 2,
                     LabelStyle(), w - std::min(h, 30.0) - 4);
  };
}

FaceFn RoundFace(const Rgba& color, bool cross) {
  return [color, cross](cairo_t* cr, double w, double h) {
    // The centre equals the radius, so the disc touches the left and top edges: at 22 x 22 both
    // are 10.5 and the disc spans 0 to 21. In a face that is not square it would stay in the upper
    // left corner.
    const double r = std::min(w, h) / 2 - 0.5, c = r;
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    RoundFill(cr, color, c, c, r);
    Outline(cr, 1);
    cairo_new_path(cr);
    const double a = r * 0.45;
    // Both shapes are left as open lines and share the white stroke below; the cross is two
    // separate lines in one path.
    if (cross) {
      cairo_move_to(cr, c - a, c - a);
      cairo_line_to(cr, c + a, c + a);
      cairo_move_to(cr, c + a, c - a);
      cairo_line_to(cr, c - a, c + a);
    } else {
      cairo_move_to(cr, c - a, c + 0.5);
      cairo_line_to(cr, c + a, c + 0.5);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.2);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
  };
}

void MenuTab(cairo_t* cr, double w, double h) {
  // Hangs from the screen's top edge: drawn up through the top margin.
  auto tab = [&](cairo_t* k) {
    const double r = 10;
    // The path starts beyond the top margin, so the upper edge and its outline fall outside the
    // visible tab and only the sides and the rounded bottom show a line.
    cairo_move_to(k, 0, -kButtonMargin - 2);
    cairo_line_to(k, w - 2, -kButtonMargin - 2);
    cairo_line_to(k, w - 2, h - 2 - r);
    cairo_arc(k, w - 2 - r, h - 2 - r, r, 0, M_PI / 2);
    cairo_line_to(k, r, h - 2);
    cairo_arc(k, r, h - 2 - r, r, M_PI / 2, M_PI);
    cairo_close_path(k);
  };
  tab(cr);
  VerticalFill(cr, kWoodLight, kWoodDark, -4, h);
  WoodGrain(cr, 0, -4, w, h + 4, 61);
  Outline(cr, 2);
  cairo_new_path(cr);
  DrawTextCentered(cr, Font::Label, 15, "MENU", (w - 2) / 2, (h - 4) / 2, LabelStyle(), w - 16);
}

// The left side runs to a point at half height, with the string hole just behind it. The label is
// therefore centred at w / 2 + 2, right of the tag's own middle: at width 52 that is 28 instead of
// 25.
void PriceTag(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, 0, h / 2 - 1);
  cairo_line_to(cr, 7, 0);
  cairo_line_to(cr, w - 5, 0);
  cairo_arc(cr, w - 5, 3, 3, -M_PI / 2, 0);
  cairo_line_to(cr, w - 2, h - 5);
  cairo_arc(cr, w - 5, h - 5, 3, 0, M_PI / 2);
  cairo_line_to(cr, 7, h - 2);
  cairo_close_path(cr);
  SoftFill(cr, Hex("#3dbb45"), 0, 0, w, h, 0.25);
  Outline(cr, 1.4);
  cairo_new_path(cr);
  cairo_arc(cr, 6, h / 2 - 1, 1.6, 0, 2 * M_PI);
  SetColor(cr, kOutline);
  cairo_fill(cr);
  DrawTextCentered(cr, Font::Label, 11, "BUY", w / 2 + 2, h / 2 - 1, LabelStyle(1.5), w - 14);
}

// A round wooden socket (the super-bonus button's base), optionally with a potion bottle.
void Socket(cairo_t* cr, double w, double h, bool store) {
  // For the 60 x 56 socket this gives the centre (29, 27) and radius 26.5. OtherButtons repeats
  // that centre as plain numbers for the burst and the ring, so a change here must be made there
  // too.
  const double cx = (w - 2) / 2, cy = (h - 2) / 2, r = std::min(w, h) / 2 - 1.5;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  SoftFill(cr, kWoodLight, cx - r, cy - r, 2 * r, 2 * r, 0.25);
  WoodGrain(cr, cx - r, cy - r, 2 * r, 2 * r, 63);
  Outline(cr, 2);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - 5, 0, 2 * M_PI);
  // Dark at the top and lighter below, the reverse of a raised surface, makes the inner disc look
  // hollow.
  VerticalFill(cr, Hex("#5a3418"), Hex("#8a5428"), cy - r, cy + r);
  Outline(cr, 1.2);
  cairo_new_path(cr);
  if (!store) return;
  // A little potion bottle and the tiny word.
  cairo_move_to(cr, cx - 3, cy - 14);
  cairo_line_to(cr, cx + 3, cy - 14);
  cairo_line_to(cr, cx + 3, cy - 8);
  // The arc runs almost all the way round and leaves a gap of 0.8 radians at the top. The gap's
  // ends lie about 3.1 either side of the centre, where they meet the neck's sides at 3.
  cairo_arc(cr, cx, cy - 1, 8, -M_PI / 2 + 0.4, 3 * M_PI / 2 - 0.4);
  cairo_close_path(cr);
  SoftFill(cr, Hex("#9a4ee0"), cx - 8, cy - 14, 16, 21, 0.3);
  Outline(cr, 1.2);
  cairo_new_path(cr);
  RoundedRect(cr, cx - 3.5, cy - 17, 7, 4, 1.2);
  SetColor(cr, Hex("#b87a3a"));
  cairo_fill_preserve(cr);
  Outline(cr, 1);
  cairo_new_path(cr);
  Highlight(cr, cx - 3, cy - 3, 2, 3, 0.7);
  DrawTextCentered(cr, Font::Label, 8, "STORE", cx, cy + 11, LabelStyle(1.2), r * 1.5);
}

void Burst(cairo_t* cr, double cx, double cy, bool bright) {
  const Rgba gold = bright ? Hex("#ffe27a") : kGold;
  cairo_new_path(cr);
  Star(cr, cx, cy, 19, 11, 12);
  // The glow's star is slightly larger than the solid one painted over it, so a soft rim stays
  // visible around the points.
  SoftSilhouette(cr, [&](cairo_t* k) { Star(k, cx, cy, 20, 12, 12); },
                 WithAlpha(gold, bright ? 0.9 : 0.6), 3);
  cairo_new_path(cr);
  Star(cr, cx, cy, 18, 11, 12);
  SoftFill(cr, gold, cx - 18, cy - 18, 36, 36, 0.25);
  Outline(cr, 1.4);
  cairo_new_path(cr);
  for (int i = 0; i < 9; ++i) {
    // The index is split into column i % 3 and row i / 3, each shifted to -1, 0 or 1. For i = 5
    // that is column 1, row 0, a dot 6.5 right of the centre. Filling inside the loop empties the
    // path, so no line joins one dot to the next.
    cairo_arc(cr, cx + (i % 3 - 1) * 6.5, cy + (i / 3 - 1) * 6.5, 2.3, 0, 2 * M_PI);
    SetColor(cr, bright ? Hex("#fffbe6") : Hex("#fff2b0"));
    cairo_fill(cr);
  }
}

void Flag(cairo_t* cr, int phase) {
  cairo_move_to(cr, 5, 38);
  cairo_line_to(cr, 5, 3);
  cairo_set_line_width(cr, 2.6);
  SetColor(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.4);
  SetColor(cr, Hex("#c8a070"));
  cairo_stroke(cr);
  // The phases are a third of a turn apart, giving 0, about 2.17 and about -2.17, so the cycle
  // runs on evenly from the last back to the first.
  const double wave = std::sin(phase * 2 * M_PI / 3) * 2.5;
  cairo_move_to(cr, 6, 4);
  // The cloth's ends at the pole do not depend on wave, so it stays fastened while the middle
  // bends and the tip moves by half the wave.
  cairo_curve_to(cr, 12, 3 + wave, 18, 7 - wave, 26, 10 + wave * 0.5);
  cairo_curve_to(cr, 18, 13 + wave * 0.5, 12, 16 - wave, 6, 18);
  cairo_close_path(cr);
  SoftFill(cr, Hex("#e5392f"), 6, 3, 20, 15, 0.25);
  Outline(cr, 1);
  cairo_new_path(cr);
  cairo_arc(cr, 5, 3, 2, 0, 2 * M_PI);
  SetColor(cr, kGold);
  cairo_fill(cr);
  Ellipse(cr, 5, 38, 5, 1.6);
  SetColor(cr, Hex("#000000", 0.3));
  cairo_fill(cr);
}

// One table row. MenuButtons puts a common prefix before name, whereas OtherButtons uses it as the
// full picture name.
struct Labelled {
  const char* name;
  int w, h;
  const char* label;
};

void MenuButtons(Output& out) {
  const Labelled kSigns[] = {{"m_play", 200, 90, "PLAY"},     {"m_HiScores", 180, 70, "TOP TEN"},
                             {"m_Options", 170, 70, "OPTIONS"}, {"m_help", 130, 70, "HELP"},
                             {"m_zelmaro", 150, 70, "MAP"},    {"m_exit", 120, 70, "EXIT"}};
  // The counter gives each sign and pill its own seed, 101 to 106 for the signs and 107 onwards
  // for the pills. A row added or moved changes the seed, and with it the wood, of the buttons
  // after it.
  uint32_t seed = 100;
  for (const Labelled& b : kSigns)
    WriteButton(out, std::string("menu//Buttons_") + b.name, b.w, b.h, SignFace(b.label, ++seed));
  const Labelled kPills[] = {
      {"u_back", 76, 44, "BACK"},           {"u_next", 160, 52, "NEXT"},
      {"u_cancel", 140, 48, "CANCEL"},      {"u_ok", 94, 48, "OK"},
      {"u_resume", 196, 60, "CONTINUE"},    {"u_restart", 196, 60, "RESTART LEVEL"},
      {"u_mainmenu", 196, 60, "MAIN MENU"}, {"u_options", 196, 60, "OPTIONS"},
      {"u_exit", 196, 60, "EXIT GAME"},     {"u_done", 186, 52, "DONE"},
      {"u_credits", 150, 48, "CREDITS"},    {"clickhere", 284, 40, "CLICK HERE TO START"},
      {"s_bonusstore", 180, 50, "BONUS STORE"}, {"s_nextlevel", 200, 56, "NEXT LEVEL"},
      {"s_apply", 130, 44, "APPLY"},        {"s_cancel", 130, 44, "CANCEL"},
      {"ask_continue", 250, 56, "CONTINUE GAME"}, {"ask_new_game", 150, 56, "NEW GAME"},
      {"ask_main_menu", 150, 56, "MAIN MENU"}, {"u_help", 196, 60, "HELP"},
      {"s_next_stage", 180, 50, "NEXT STAGE"}};
  for (const Labelled& b : kPills)
    WriteButton(out, std::string("menu//Buttons_") + b.name, b.w, b.h, PillFace(b.label, ++seed));
  // The label sits in the lower half; the top strip stays plain for an animated overlay.
  WriteButton(out, "menu//Buttons_s_bonusstore_new", 200, 70,
              PillFace("BONUS STORE", ++seed, 28));
  WriteButton(out, "menu//Buttons_small_exit", 22, 22, RoundFace(Hex("#e5392f"), true));
  WriteButton(out, "menu//Buttons_small_mini", 22, 22, RoundFace(Hex("#2f6fe0"), false));
  WriteButton(out, "menu//Buttons_small_menu", 120, 32, MenuTab);
  WriteButton(out, "menu//Buttons_s_buy", 52, 24, PriceTag);
}

void OtherButtons(Output& out) {
  const Labelled kPills[] = {{"menu//profile//button_rename", 140, 44, "RENAME"},
                             {"menu//profile//button_delete", 140, 44, "DELETE"},
                             {"menu//profile//button_ok", 140, 44, "OK"},
                             {"menu//profile//button_cancel", 140, 44, "CANCEL"},
                             {"help_close", 140, 48, "CLOSE"}};
  uint32_t seed = 200;
  for (const Labelled& b : kPills) WriteButton(out, b.name, b.w, b.h, PillFace(b.label, ++seed));
  WriteButton(out, "panel_button", 60, 56,
              [](cairo_t* cr, double w, double h) { Socket(cr, w, h, false); });
  WriteButton(out, "panel_button_store", 52, 56,
              [](cairo_t* cr, double w, double h) { Socket(cr, w, h, true); });
  WriteFrames(out, "map_flag_red", 28, 40, 3, Flag);
  // The burst and the ring below have the size of panel_button and use its socket centre, so the
  // three line up when laid over one another. Frame 1 is the bright state in both.
  WriteFrames(out, "panel_button_store_tile", 60, 56, 2,
              [](cairo_t* cr, int frame) { Burst(cr, 29, 27, frame == 1); });
  WriteFrames(out, "panel_button_store_frame", 60, 56, 2, [](cairo_t* cr, int frame) {
    const double a = frame == 1 ? 1.0 : 0.55;
    SoftRing(cr, 29, 27, 24, 6, Hex("#ffd54a", a), 3);
    SoftRing(cr, 29, 27, 24, 2, Hex("#fff6c8", a), 1);
  });
}

void ButtonPictures(Output& out) {
  MenuButtons(out);
  OtherButtons(out);
}
}  // namespace

// ButtonPictures is local to this file, so the registration is how the generator reaches it.
ASSETGEN_REGISTER("pictures/A_buttons", ButtonPictures);

}  // namespace assetgen
