// The three splash screens, the title scene with its garland of letter stones and name
// board, and the loading bar pieces.
#include <cairo.h>

#include <cmath>
#include <string>

#include "Generators.h"
#include "draw/Draw.h"

namespace assetgen {
namespace {
using namespace draw;


// The studio's mark: a wren perched on a rope inside a golden ring, a glossy stone hanging
// from the rope below it, the name "ROPEWREN GAMES" and "PRESENTS".
void Logo1(cairo_t* cr, int) {
  // The gradient keeps its last colour beyond the outer circle of 520 px, so there is no hard edge
  // at the corners.
  cairo_pattern_t* p = cairo_pattern_create_radial(400, 240, 40, 400, 300, 520);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.12, 0.26, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.05, 0.16);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  // The context holds its own reference to the source pattern, so ours can be dropped here;
  // without this the pattern would leak.
  cairo_pattern_destroy(p);
  const double cx = 400, cy = 215, r = 120;
  SoftRing(cr, cx, cy, r, 34, Hex("#ffd56a", 0.5), 16);
  // The sky inside the ring, a little lighter than the night around it.
  cairo_new_path(cr);
  // The disc's edge at radius 112 is hidden later by the ring's stroke, which covers radii 108 to
  // 132.
  cairo_arc(cr, cx, cy, r - 8, 0, 2 * M_PI);
  cairo_pattern_t* inside = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
  cairo_pattern_add_color_stop_rgb(inside, 0, 0.22, 0.42, 0.82);
  cairo_pattern_add_color_stop_rgb(inside, 1, 0.08, 0.18, 0.45);
  cairo_set_source(cr, inside);
  cairo_fill(cr);
  cairo_pattern_destroy(inside);
  Stars(cr, cx - 80, cy - 95, 160, 60, 9, 17);
  // The rope crosses the ring and sags a little under the stone.
  cairo_save(cr);
  // The clip at radius 116 cuts the rope inside the ring's band, so the ring drawn over it hides
  // the cut ends.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
  cairo_clip(cr);
  // The curve's middle lies at y = (197 + 3 * 221 + 3 * 221 + 197) / 8 = 215, level with the
  // ring's centre.
  RopeCurve(cr, cx - r, cy - 18, cx - 40, cy + 6, cx + 40, cy + 6, cx + r, cy - 18, 8);
  cairo_restore(cr);
  RingHook(cr, cx + 18, cy + 6, 6);
  cairo_move_to(cr, cx + 18, cy + 12);
  cairo_line_to(cr, cx + 18, cy + 26);
  cairo_set_line_width(cr, 3.5);
  SetColor(cr, Hex("#c8ccd4"));
  cairo_stroke(cr);
  DrawStone(cr, Stone::Blue, cx + 18, cy + 62, 36, true, 2.5);
  LittleBird(cr, cx - 34, cy - 12, 46, Hex("#b07a48"));
  // The golden ring over the rope's ends.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_line_width(cr, 24);
  SetColor(cr, kOutline);
  // The path is kept for a second, narrower stroke: 20 px of gold over 24 px of outline leaves a
  // dark rim of 2 px on both sides.
  cairo_stroke_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.92, 0.55);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.9, 0.66, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.4, 0.1);
  cairo_set_source(cr, g);
  cairo_set_line_width(cr, 20);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
  cairo_new_path(cr);
  Highlight(cr, cx - 62, cy - 84, 30, 12, 0.55);
  TextStyle name;
  name.outlineWidth = 3.5;
  DrawTextCentered(cr, Font::Title, 62, "ROPEWREN", 400, 400, name);
  TextStyle games;
  games.outlineWidth = 2.5;
  games.fill = Hex("#ffd56a");
  DrawTextCentered(cr, Font::Label, 30, "G A M E S", 400, 452, games);
  TextStyle presents;
  presents.outlineWidth = 2;
  presents.fill = Hex("#cfe0ff");
  DrawTextCentered(cr, Font::Label, 22, "PRESENTS", 400, 528, presents);
}

// The game's mark: "VELLOMIR" in letter stones hanging from a rope under a sunny sky, and
// the red "BOOK ONE" ribbon below.
void LetterStone(cairo_t* cr, Stone s, const std::string& letter, int ornament);
// Declared early, like LetterStone, because Logo2 draws both before their definitions further
// down.
void Ribbon(cairo_t* cr, int);

void Logo2(cairo_t* cr, int) {
  Sky(cr, kW, kH, Hex("#4aa0ea"), Hex("#fff0c0"));
  Sun(cr, 660, 110, 50, Hex("#fff2a8"), 4);
  Cloud(cr, 150, 110, 1.2);
  Cloud(cr, 600, 500, 1.0, 0.8);
  Hills(cr, kW, kH, 520, 24, Hex("#8fcf78"), 51, 2);
  const char* const kLetters[8] = {"V", "E", "L", "L", "O", "M", "I", "R"};
  const Stone kCuts[8] = {Stone::Green, Stone::Yellow, Stone::Orange, Stone::BlueLight,
                          Stone::Violet, Stone::Blue, Stone::Red, Stone::Green};
  constexpr double kScale = 1.35, kStep = 74;
  // A parabola gives the rope its sag: y is 236 at the middle (x = 400) and 190 at x = 60 or 740.
  // The first hook, at x = 400 - 3.5 * 74 = 141, gets about 209.
  auto hookY = [](double x) {
    const double t = (x - 400) / 340;
    return 190 + 46 * (1 - t * t);
  };
  // The rope through the hooks, tied off beyond the screen's edges.
  double pts[10][2] = {{-20, 120}, {}, {}, {}, {}, {}, {}, {}, {}, {820, 120}};
  // Fills the eight empty entries between the two tie points. The x formula must stay the same as
  // in the stone loop below, or the rings leave the rope.
  for (int i = 0; i < 8; ++i) {
    pts[i + 1][0] = 400 + (i - 3.5) * kStep;
    pts[i + 1][1] = hookY(pts[i + 1][0]) + 3;
  }
  // Joins ten points with nine Bezier pieces. Each control point lies a sixth of the way along the
  // chord between the neighbours of its end point, so two pieces meeting at a hook share a tangent
  // and show no kink. At both ends the missing neighbour is replaced by the end point itself.
  for (int i = 0; i < 9; ++i) {
    const auto& p0 = pts[i > 0 ? i - 1 : 0];
    const auto& p1 = pts[i];
    const auto& p2 = pts[i + 1];
    const auto& p3 = pts[i + 2 <= 9 ? i + 2 : 9];
    RopeCurve(cr, p1[0], p1[1], p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6,
              p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6, p2[0], p2[1], 8);
  }
  for (int i = 0; i < 8; ++i) {
    const double hx = 400 + (i - 3.5) * kStep;
    cairo_save(cr);
    // LetterStone has its ring at (30, 7), so this puts the ring's centre at hx and 2 * 1.35 = 2.7
    // px below hookY, almost on the rope, which runs 3 px below it. The offsets carry kScale
    // because the translation is applied before the scaling.
    cairo_translate(cr, hx - 30 * kScale, hookY(hx) - 5 * kScale);
    cairo_scale(cr, kScale, kScale);
    LetterStone(cr, kCuts[i], kLetters[i], 0);
    cairo_restore(cr);
  }
  // Two birds perched on the rope's ends.
  LittleBird(cr, 64, 136, 34, Hex("#e5392f"));
  LittleBird(cr, 736, 136, 34, Hex("#f7cf2a"), false);
  cairo_save(cr);
  constexpr double kRibbon = 2.6;
  // The ribbon is symmetrical about x = 52 in its own coordinates, so this shift centres the
  // enlarged ribbon on x = 400.
  cairo_translate(cr, 400 - 52 * kRibbon, 370);
  cairo_scale(cr, kRibbon, kRibbon);
  Ribbon(cr, 0);
  cairo_restore(cr);
  TextStyle line;
  line.outlineWidth = 2.5;
  DrawTextCentered(cr, Font::Label, 26, "A cheerful puzzle adventure", 400, 500, line, 600);
}

// Scatters leaves over a green gradient and writes the caption last, so that it lies on top of any
// leaf reaching into the middle.
void Logo3(cairo_t* cr, int) {
  Sky(cr, kW, kH, Hex("#2a5a2a"), Hex("#8ac86a"));
  Rng rng(3);
  for (int i = 0; i < 16; ++i) {
    const double x = rng.Uniform(20, 780), y = rng.Uniform(20, 580);
    // Only the leaf's base point is tested against the caption's band. A skipped leaf has used two
    // random numbers instead of five, so changing the band also changes the leaves that follow.
    if (y > 220 && y < 380) continue;
    const double a = rng.Uniform(0, 6.28), l = rng.Uniform(40, 80);
    cairo_new_path(cr);
    Leaf(cr, x, y, x + l * std::cos(a), y + l * std::sin(a), l * 0.45);
    // The shading box reaches l to both sides of the base point, so it covers the leaf's length
    // whatever the angle.
    SoftFill(cr, Mix(kLeaf, Hex("#c8e84a"), rng.Uniform(0, 0.6)), x - l, y - l, 2 * l, 2 * l);
    Outline(cr, 2);
    cairo_new_path(cr);
  }
  TextStyle style;
  style.outlineWidth = 3;
  DrawTextCentered(cr, Font::Label, 44, "Made with free tools", 400, 300, style, 700);
}

// The rope's hook points, one per hanging letter stone (1..12): place + (30, 4).
const double kPlaces[13][2] = {{348, 7},  {30, 88},  {78, 74},  {132, 65}, {197, 53},
                               {251, 46}, {345, 39}, {398, 42}, {460, 46}, {520, 51},
                               {578, 59}, {638, 71}, {699, 89}};

// Builds 14 points, two tie points around the 12 hooks, and joins them with 13 pieces by the same
// rule as the rope in Logo2. Entry 0 of kPlaces is not a hook and is left out.
void ArchRope(cairo_t* cr) {
  // A smooth curve through the hook points, tied off at the left tree and the right edge.
  double pts[14][2];
  pts[0][0] = -10;
  pts[0][1] = 130;
  for (int i = 1; i <= 12; ++i) {
    pts[i][0] = kPlaces[i][0] + 30;
    pts[i][1] = kPlaces[i][1] + 4;
  }
  pts[13][0] = 810;
  pts[13][1] = 132;
  for (int i = 0; i < 13; ++i) {
    const auto& p0 = pts[i > 0 ? i - 1 : 0];
    const auto& p1 = pts[i];
    const auto& p2 = pts[i + 1];
    const auto& p3 = pts[i + 2 <= 13 ? i + 2 : 13];
    // For i = 1 the piece starts at (60, 92), between (-10, 130) and (108, 78). Its first control
    // point is (60 + 118 / 6, 92 - 52 / 6), about (79.7, 83.3).
    RopeCurve(cr, p1[0], p1[1], p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6,
              p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6, p2[0], p2[1], 7);
  }
}

// Paints the scene from back to front: sky, far hills with their trees, nearer hills, the big
// tree, grass and rope. The letter stones are not painted here; Letters writes them as separate
// pictures. The context belongs to the canvas, which is returned whole.
Canvas Title() {
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.Cr();
  Sky(cr, kW, 420, Hex("#3f94e4"), Hex("#d6f0fb"));
  Sun(cr, 660, 190, 40, Hex("#fff2a8"), 4);
  Cloud(cr, 250, 200, 1.0);
  Cloud(cr, 540, 250, 0.8);
  Cloud(cr, 720, 300, 0.7, 0.85);
  Hills(cr, kW, kH, 380, 40, Hex("#9ad48a"), 31);
  Rng rng(8);
  for (int i = 0; i < 8; ++i) {
    const double x = 200 + i * 80 + rng.Uniform(-20, 20);
    // The tree's foot follows the far ridge, so the width, 380, 40 and 31 passed to RidgeY must
    // match the first Hills call; changing just one of the two leaves the trees floating or
    // buried. The extra 6 px sinks the trunk into the hill.
    Tree(cr, TreeKind::Round, x, RidgeY(x, kW, 380, 40, 31) + 6, rng.Uniform(50, 70),
         Hex("#5ab84a"), rng.Next());
  }
  Hills(cr, kW, kH, 460, 30, Hex("#6abf4e"), 32);
  Hills(cr, kW, kH, 525, 14, Hex("#4ea63c"), 33, 2);
  Tree(cr, TreeKind::Round, 95, 560, 560, Hex("#4cae3c"), 34);
  // The calm grass band at the bottom for the loading bar and the start button.
  Grass(cr, 0, 512, kW, 90, Hex("#4a9a38"), 35);
  ArchRope(cr);
  return canvas;
}

TextStyle LetterStyle() {
  TextStyle style;
  style.outlineWidth = 3;
  style.shadowAlpha = 0.3;
  style.shadowOffset = 1.5;
  return style;
}

// Draws in a local box of 60 x 70, used at its own size by Letters and enlarged by Logo2. Ornament
// 1 gives a star and 2 a leaf, both ignoring the letter; any other value draws the letter. The
// link is drawn before the stone, which covers its lower end.
void LetterStone(cairo_t* cr, Stone s, const std::string& letter, int ornament) {
  RingHook(cr, 30, 7, 4.5);
  cairo_move_to(cr, 30, 11.5);
  cairo_line_to(cr, 30, 16);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Hex("#c8ccd4"));
  cairo_stroke(cr);
  DrawStone(cr, s, 30, 40, 27, true, 2);
  if (ornament == 1) {
    cairo_new_path(cr);
    Star(cr, 30, 41, 15, 6.5, 5);
    SetColor(cr, Hex("#ffffff"));
    cairo_fill_preserve(cr);
    Outline(cr, 1.6);
  } else if (ornament == 2) {
    cairo_new_path(cr);
    Leaf(cr, 19, 52, 42, 28, 14);
    // The box is the one spanned by the leaf's two end points: 42 - 19 = 23 wide and 52 - 28 = 24
    // high.
    SoftFill(cr, kLeaf, 19, 28, 23, 24);
    Outline(cr, 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 21, 50);
    cairo_line_to(cr, 39, 31);
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, Hex("#2a6a1a"));
    cairo_stroke(cr);
  } else {
    DrawTextCentered(cr, Font::Title, 36, letter, 30, 41, LetterStyle(), 40);
  }
  // The path is not part of what cairo_save and cairo_restore keep, so it is cleared here before a
  // caller goes on with the same context.
  cairo_new_path(cr);
}

// The unnamed int gives the function the signature WritePicture expects; Logo2 simply passes 0.
void Ribbon(cairo_t* cr, int) {
  // A red ribbon with forked ends reading "BOOK ONE".
  for (int side = -1; side <= 1; side += 2) {
    // The sign of side mirrors one outline: the left tail runs from x = 8 out to 0 and the right
    // one from 96 out to 104, each notched 3 px from its base.
    const double x = 52 + side * 44;
    cairo_move_to(cr, x, 9);
    cairo_line_to(cr, x + side * 8, 9);
    cairo_line_to(cr, x + side * 3, 18);
    cairo_line_to(cr, x + side * 8, 28);
    cairo_line_to(cr, x, 28);
    cairo_close_path(cr);
    SoftFill(cr, Hex("#a82420"), x - 8, 9, 16, 19);
    Outline(cr, 1.6);
    cairo_new_path(cr);
  }
  // The outline is kept in a lambda because it is needed twice, once for the shadow and once for
  // the ribbon itself.
  auto band = [](cairo_t* k) {
    cairo_move_to(k, 10, 5);
    cairo_curve_to(k, 40, 1, 64, 1, 94, 5);
    cairo_line_to(k, 94, 26);
    cairo_curve_to(k, 64, 22, 40, 22, 10, 26);
    cairo_close_path(k);
  };
  DropShadow(cr, band, 0.3, 2, 1.5);
  cairo_new_path(cr);
  band(cr);
  SoftFill(cr, Hex("#e5392f"), 10, 2, 84, 24);
  Outline(cr, 1.8);
  cairo_new_path(cr);
  TextStyle style;
  style.outlineWidth = 2;
  style.shadowOffset = 1.2;
  DrawTextCentered(cr, Font::Label, 13, "BOOK ONE", 52, 14, style, 76);
}

// The ropes end at y = 14 and the plate starts at 10, so drawing the plate second hides their
// lower ends. The nail heads then go on top, at the same x as the ropes.
void NameBoard(cairo_t* cr, int) {
  for (double x : {40.0, 318.0}) Rope(cr, x, 0, x, 14, 6);
  WoodPlate(cr, 3, 10, 350, 50, 14, 41, true);
  // A plain carved border inside the board.
  RoundedRect(cr, 11, 17, 334, 36, 9);
  // A dark line followed by a light one shifted by (1, 1.5) makes the border look cut into the
  // wood.
  SetColor(cr, Hex("#5a3418", 0.55));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundedRect(cr, 12, 18.5, 334, 36, 9);
  cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.3);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {40.0, 318.0}) {
    cairo_arc(cr, x, 16, 3.5, 0, 2 * M_PI);
    RoundFill(cr, Hex("#b8bcc4"), x, 16, 3.5);
    Outline(cr, 1);
    cairo_new_path(cr);
  }
}

// The number in each name is an index: 0 is the ribbon, 1 to 12 are the stones in the order of
// kPlaces, and 13 is the name board. The word itself takes numbers 3 to 10, with an ornament pair
// on either side.
void Letters(Output& out) {
  WritePicture(out, "title//letter_0", 104, 34, Ribbon);
  const struct {
    Stone stone;
    const char* letter;
    int ornament;  // 0 letter, 1 star, 2 leaf
  } kStones[12] = {{Stone::Blue, "", 1},     {Stone::Red, "", 2},      {Stone::Green, "V", 0},
                   {Stone::Yellow, "E", 0},  {Stone::Orange, "L", 0},  {Stone::BlueLight, "L", 0},
                   {Stone::Violet, "O", 0},  {Stone::Blue, "M", 0},    {Stone::Red, "I", 0},
                   {Stone::Green, "R", 0},   {Stone::Yellow, "", 2},   {Stone::Violet, "", 1}};
  for (int i = 0; i < 12; ++i) {
    WritePicture(out, "title//letter_" + std::to_string(i + 1), 60, 70, [&](cairo_t* cr, int) {
      LetterStone(cr, kStones[i].stone, kStones[i].letter, kStones[i].ornament);
    });
  }
  WritePicture(out, "title//letter_13", 358, 64, NameBoard);
}

// The filled bar: a vertical green-gold gradient, so pieces meet without a seam.
void BarFill(cairo_t* cr, double x0, double w) {
  // Fills the path the caller has already built. The gradient's limits of 0 and 20 are the full
  // height of the pieces, so equal rows get equal colours.
  VerticalFill(cr, Hex("#f4dc5a"), Hex("#4aa02e"), 0, 20);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_rectangle(cr, x0, 3, w, 5);
  cairo_set_source_rgba(cr, 1, 1, 0.85, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Writes the empty groove and three pieces of filling: a rounded left end, a middle tile and a
// rounded right end.
void LoadingBar(Output& out) {
  WritePicture(out, "title//loading_line00", 334, 24,
               [](cairo_t* cr, int) { Groove(cr, 1, 1, 332, 22); });
  WritePicture(out, "title//loading_line01", 16, 20, [](cairo_t* cr, int) {
    // The shape runs to x = 17 in a picture 16 px wide, so its straight side falls outside. The
    // negative arc goes round by the left, through (1, 10); cairo_arc with the same angles would
    // bulge to the right.
    cairo_move_to(cr, 17, 1);
    cairo_arc_negative(cr, 10, 10, 9, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 17, 19);
    cairo_close_path(cr);
    BarFill(cr, 3, 14);
    Outline(cr, 1.2);
    cairo_new_path(cr);
  });
  WritePicture(out, "title//loading_line02", 20, 20, [](cairo_t* cr, int) {
    cairo_rectangle(cr, -1, 1, 22, 18);
    BarFill(cr, -1, 22);
    cairo_new_path(cr);
    // Just the top and bottom edges are stroked, so tiles laid side by side show no upright lines
    // between them.
    for (double y : {1.6, 18.4}) {
      cairo_move_to(cr, -1, y);
      cairo_line_to(cr, 21, y);
    }
    SetColor(cr, kOutline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  });
  WritePicture(out, "title//loading_line03", 12, 20, [](cairo_t* cr, int) {
    // Mirrors the left end: the straight side lies off the picture at x = -1, and the arc bulges
    // right to x = 11.
    cairo_move_to(cr, -1, 1);
    cairo_line_to(cr, 2, 1);
    cairo_arc(cr, 2, 10, 9, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, -1, 19);
    cairo_close_path(cr);
    BarFill(cr, -1, 10);
    Outline(cr, 1.2);
    cairo_new_path(cr);
    Star(cr, 5, 9, 5.5, 1.3, 4);
    cairo_set_source_rgba(cr, 1, 1, 0.92, 1);
    cairo_fill(cr);
  });
}

// The logos are drawn by callbacks, while the title scene arrives as a finished canvas that writes
// itself.
void TitlePictures(Output& out) {
  WritePicture(out, "_logo1", kW, kH, Logo1);
  WritePicture(out, "_logo2", kW, kH, Logo2);
  WritePicture(out, "_logo3", kW, kH, Logo3);
  Title().WritePicture(out, "_title");
  Letters(out);
  LoadingBar(out);
}
}  // namespace

ASSETGEN_REGISTER("pictures/A_title", TitlePictures);

}  // namespace assetgen
