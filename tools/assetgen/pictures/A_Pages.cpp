// Full-screen pages: the credits scroll, the saved-game question, the new-game options and
// the five story pages of the comic.
#include <cairo.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "Generators.h"
#include "draw/Draw.h"
#include "pictures/A_Characters.h"

namespace assetgen {
namespace {
using namespace draw;


// Paints the full-screen pages, each by layering scenery from back to front and then plates and
// text over it. PagePictures runs the whole set: the credits are drawn through a callback, the two
// question pages are built as finished canvases, and Comic loops over the five story pages. The
// small style functions at the top set the look of headings, captions and ink text, and Wrap
// breaks the story captions into lines. Many helpers share one cairo context, whose current path,
// dash and fill rule outlast a call, so they clear or reset these before the next shape.
TextStyle PageHeading(double outline = 3) {
  TextStyle style;
  style.outlineWidth = outline;
  return style;
}

TextStyle PageCaption() {
  TextStyle style;
  style.outlineWidth = 2;
  style.shadowAlpha = 0.3;
  style.shadowOffset = 1.5;
  return style;
}

// Brown ink on parchment: no outline, no shadow.
TextStyle Ink(const char* color = "#5a3418") {
  TextStyle style;
  style.fill = Hex(color);
  style.outlineWidth = 0;
  style.shadowAlpha = 0;
  return style;
}

// Splits text into lines no wider than maxWidth at `size`.
std::vector<std::string> Wrap(Font font, double size, const std::string& text, double maxWidth) {
  std::vector<std::string> lines;
  std::string line, word;
  // Greedy step, run at each space and once at the end: the finished word joins the current line
  // if the whole candidate still fits, otherwise the line is stored and the word starts a new one.
  // An empty word returns at once, so double spaces add nothing. A word that is too wide by itself
  // still gets a line, which then exceeds maxWidth.
  auto flush = [&]() {
    if (word.empty()) return;
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && MeasureText(font, size, candidate).advance > maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    word.clear();
  };
  for (char c : text) {
    if (c == ' ')
      flush();
    else
      word += c;
  }
  // The last word has no space after it, so it is flushed here, and the line still being built is
  // stored next. Empty text gives an empty list.
  flush();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void Scroll(cairo_t* cr) {
  // Parchment from (150, 40) to (650, 560) with rolled ends at top and bottom.
  auto sheet = [](cairo_t* k) { RoundedRect(k, 165, 52, 470, 496, 8); };
  DropShadow(cr, sheet, 0.35, 3, 3);
  cairo_new_path(cr);
  sheet(cr);
  SoftFill(cr, Hex("#f4e2b8"), 165, 52, 470, 496, 0.1);
  // Shades the edge of the sheet. The 18 px stroke is centred on the border, and the clip hides
  // its outer half, leaving a 9 px band inside. The restore lifts the clip but not the path, which
  // cairo keeps outside its saved state, so the outline below still has the sheet to follow.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, 18);
  SetColor(cr, Hex("#c89a5a", 0.35));
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  Outline(cr, 2);
  cairo_new_path(cr);
  // The rolls cover y 40 to 64 and 536 to 560. The sheet runs from 52 to 548, so both of its ends
  // lie hidden beneath them.
  for (double y : {40.0, 536.0}) {
    RoundedRect(cr, 150, y, 500, 24, 12);
    VerticalFill(cr, Hex("#f8ecd0"), Hex("#c8a070"), y, y + 24);
    Outline(cr, 2);
    cairo_new_path(cr);
    // Each end cap is 12 px wide, so starting at 150 and 638 they finish flush with the roll's
    // edges at 150 and 650.
    for (double x : {150.0, 638.0}) {
      Ellipse(cr, x + 6, y + 12, 6, 12);
      SoftFill(cr, Hex("#b8864a"), x, y, 12, 24);
      Outline(cr, 1.5);
      cairo_new_path(cr);
    }
  }
}

// One credit row: the name at the left margin, its licence ending at the right one, a
// dotted leader between them.
void CreditRow(cairo_t* cr, const char* name, const char* licence, double baseline) {
  constexpr double kLeft = 200, kRight = 600, kSize = 15;
  DrawText(cr, Font::Label, kSize, name, kLeft, baseline, Ink());
  const double licenceWidth = MeasureText(Font::Label, kSize, licence).advance;
  // Starting one text width before the right margin makes the licence end at it: an advance of 90
  // starts at 510.
  DrawText(cr, Font::Label, kSize, licence, kRight - licenceWidth, baseline, Ink("#7a4a24"));
  const double from = kLeft + MeasureText(Font::Label, kSize, name).advance + 8;
  const double to = kRight - licenceWidth - 8;
  SetColor(cr, Hex("#a07850", 0.7));
  // The leader keeps 8 px clear of both texts. A name 40 wide and a licence 90 wide give dots from
  // 248 up to 500, one every 6 px. If the texts come too close, from is not below to and no dot is
  // drawn.
  for (double x = from; x < to; x += 6) {
    cairo_new_path(cr);
    cairo_arc(cr, x, baseline - 3, 0.9, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void CreditHeading(cairo_t* cr, const char* text, double baseline) {
  DrawTextOnBaseline(cr, Font::Title, 19, text, 400, baseline, Ink("#8a3a1a"));
}

// The game's real credits: who made it, the libraries it runs on and the generator of its
// art and sound uses, and the fonts, each with its licence as its package states it.
void Credits(cairo_t* cr, int) {
  Scroll(cr);
  DrawTextCentered(cr, Font::Title, 40, "CREDITS", 400, 90, PageHeading());
  DrawTextOnBaseline(cr, Font::Label, 15, "Design and programming: the Vellomir team", 400, 130, Ink(), 420);
  DrawTextOnBaseline(cr, Font::Label, 15, "Pictures, sounds and music: made by our own generator", 400, 148, Ink(), 420);
  struct Row {
    const char* name;
    const char* licence;
  };
  const Row game[] = {{"SDL2", "zlib licence"},
                      {"SDL2_mixer", "zlib licence"},
                      {"libopenmpt", "BSD 3-clause"},
                      {"libepoxy", "MIT"},
                      {"stb_image", "public domain or MIT"},
                      {"libvorbis, libogg", "BSD 3-clause"}};
  const Row generator[] = {{"cairo", "LGPL 2.1 or MPL 1.1"}, {"FreeType", "FreeType License"}};
  const Row fonts[] = {{"DejaVu Sans", "Bitstream Vera licence"},
                       {"Comfortaa", "SIL Open Font License 1.1"},
                       {"Cherry Bomb", "SIL Open Font License 1.1"}};
  // Running baseline, moved on by each section: 20 for the heading, 18 for each row and 8 of space
  // after. The three sections start at 178, 314 and 378 and leave y at 460 for the FreeType line.
  // The closing thanks stand fixed at 481, so one more row would push that line to 478, almost
  // onto them.
  double y = 178;
  auto section = [&](const char* title, const Row* rows, size_t n) {
    CreditHeading(cr, title, y);
    y += 20;
    for (size_t i = 0; i < n; ++i, y += 18) CreditRow(cr, rows[i].name, rows[i].licence, y);
    y += 8;
  };
  section("Made with", game, std::size(game));
  section("Art and sound generated with", generator, std::size(generator));
  section("Fonts", fonts, std::size(fonts));
  DrawTextOnBaseline(cr, Font::Label, 12, "FreeType: portions copyright The FreeType Project.", 400, y, Ink("#7a4a24"), 420);
  DrawTextOnBaseline(cr, Font::Label, 14, "Thank you for playing!", 400, 481, Ink(), 420);
}

// A landscape for the question pages; dusk tones when `dusk`.
void Valley(Canvas& canvas, bool dusk) {
  cairo_t* cr = canvas.Cr();
  if (dusk) {
    Sky(cr, kW, 420, Hex("#3a3a7a"), Hex("#f4a070"));
    Stars(cr, 0, 0, kW, 200, 50, 5);
    Sun(cr, 640, 380, 50, Hex("#ffb060"), 4);
  } else {
    Sky(cr, kW, 420, Hex("#5aa9ec"), Hex("#d8f0fa"));
    Sun(cr, 660, 100, 40, Hex("#fff2a8"), 4);
    Cloud(cr, 120, 110, 1.0);
    Cloud(cr, 700, 230, 0.8);
  }
  // One set of hill and tree calls serves both times of day: dusk passes a muted purple at a
  // weight of 0.45, day passes a weight of 0.
  const Rgba tint = dusk ? Hex("#6a4a6a") : Hex("#ffffff");
  const double mix = dusk ? 0.45 : 0;
  // Far ridges come first and nearer ones paint over them. The tree goes in before the last ridge,
  // so that ridge can cover its foot.
  Hills(cr, kW, kH, 380, 40, Mix(Hex("#9ad48a"), tint, mix), 71);
  Hills(cr, kW, kH, 470, 30, Mix(Hex("#6abf4e"), tint, mix), 72);
  Tree(cr, TreeKind::Round, 80, 600, 480, Mix(Hex("#4cae3c"), tint, mix), 73);
  Hills(cr, kW, kH, 550, 14, Mix(Hex("#4ea63c"), tint, mix), 74, 2);
  Vignette(cr, kW, kH, 0.45);
}

// Builds the whole page and returns the canvas by value; PagePictures then writes it through the
// canvas itself, not through the drawing callback that the credits use.
Canvas Saved() {
  Canvas canvas(kW, kH);
  Valley(canvas, true);
  cairo_t* cr = canvas.Cr();
  WoodPlate(cr, 200, 60, 415, 260, 16, 111, true);
  DrawTextCentered(cr, Font::Title, 26, "You have a game in progress", 400, 100, PageHeading(), 330);
  return canvas;
}

Canvas Advanced() {
  Canvas canvas(kW, kH);
  Valley(canvas, false);
  cairo_t* cr = canvas.Cr();
  WoodPlate(cr, 120, 60, 560, 380, 16, 121, true);
  DrawTextCentered(cr, Font::Title, 36, "NEW GAME OPTIONS", 400, 100, PageHeading());
  // Captions end a little left of their check boxes.
  const struct {
    const char* text;
    double boxY;
  } kRows[] = {{"Level timer", 155}, {"Statistics after each level", 229}, {"Show hints", 304}};
  for (const auto& row : kRows) {
    const double size = 21;
    const TextBox box = MeasureText(Font::Label, size, row.text);
    // Uses the measured ink box to end every caption at x 560: ink 100 wide with a left offset of
    // 2 starts at 458 and covers 460 to 560. Vertically the middle of the ink lands on boxY + 18,
    // so the first row centres on 173.
    DrawText(cr, Font::Label, size, row.text, 560 - box.width - box.left,
             row.boxY + 18 - box.height / 2 - box.top, PageCaption());
  }
  return canvas;
}

// --- The comic -------------------------------------------------------------------------

void CaptionBox(cairo_t* cr, const std::string& text) {
  // Bottom-left, clear of the NEXT button's spot at (616, 533)-(776, 585).
  auto box = [](cairo_t* k) { RoundedRect(k, 24, 500, 570, 84, 14); };
  DropShadow(cr, box, 0.35, 3, 2.5);
  cairo_new_path(cr);
  box(cr);
  SoftFill(cr, Hex("#f8ecd0"), 24, 500, 570, 84, 0.08);
  Outline(cr, 2.5);
  cairo_new_path(cr);
  const double size = 20;
  // The text starts at x 44, so 530 lets it run to 574 and leaves 20 px on either side of the box.
  const auto lines = Wrap(Font::Label, size, text, 530);
  // Lines are 26 px apart, so moving up 13 for each extra line keeps the block centred on 542, the
  // middle of the box. One line has its baseline at 549, two have theirs at 536 and 562.
  const double top = 542 - (lines.size() - 1) * 13.0;
  for (size_t i = 0; i < lines.size(); ++i)
    DrawText(cr, Font::Label, size, lines[i], 44, top + 26.0 * i + 7, Ink());
}

void PanelFrame(cairo_t* cr) {
  // The page is one painted panel inside a cream paper margin.
  cairo_rectangle(cr, 0, 0, kW, kH);
  RoundedRect(cr, 12, 12, kW - 24, kH - 24, 14);
  // The page rectangle and the rounded panel are in one path. Under the even-odd rule the area
  // inside both counts as outside, so only the margin is painted and the picture stays visible.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(cr, Hex("#f6ead0"));
  cairo_fill(cr);
  // The fill rule stays set on the context after this function, and the caption box is drawn next,
  // so the usual rule is put back.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The fill used up the path, so the panel's edge is built again for its outline.
  RoundedRect(cr, 12, 12, kW - 24, kH - 24, 14);
  Outline(cr, 3);
  cairo_new_path(cr);
}

// The callback draws around its own origin. Translating before scaling keeps x and y in page
// pixels whatever the scale is, and a negative horizontal scale flips the figure left to right
// about x.
void Figure(cairo_t* cr, double x, double y, double scale, void (*draw)(cairo_t*),
            bool mirror = false) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, mirror ? -scale : scale, scale);
  // A figure of its own layer: the see-through parts a sprite cuts out of itself (the gun's
  // mouth and window) must show the scene behind, not punch holes through the page.
  cairo_push_group(cr);
  draw(cr);
  // The finished group becomes the source and is painted while the same transform is in force, so
  // it lands where it was drawn.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Everything is measured from the rope's height and the radius: with r 20 the ring is placed 2 px
// below the rope and the stone's centre 27 px below it, so the stone's top is at 7 px.
void HangingGem(cairo_t* cr, Stone s, double x, double ropeY, double r) {
  RingHook(cr, x, ropeY + 2, r * 0.25);
  DrawStone(cr, s, x, ropeY + r * 1.35, r, true, 2);
}

void Page0(cairo_t* cr) {
  Sky(cr, kW, 420, Hex("#4aa0ea"), Hex("#e8f6fb"));
  Sun(cr, 640, 110, 50, Hex("#fff2a8"), 5);
  Cloud(cr, 200, 100, 1.1);
  Hills(cr, kW, kH, 380, 40, Hex("#9ad48a"), 81);
  Hills(cr, kW, kH, 470, 30, Hex("#6abf4e"), 82);
  Tree(cr, TreeKind::Round, 70, 520, 420, Hex("#4cae3c"), 83);
  RopeCurve(cr, 60, 210, 260, 280, 520, 280, 790, 200, 7);
  const Stone kGems[] = {Stone::Red, Stone::Yellow, Stone::Blue, Stone::Green, Stone::Violet,
                         Stone::BlueLight};
  for (int i = 0; i < 6; ++i) {
    const double x = 170 + i * 100.0;
    // Evaluates the rope's cubic curve to find the height at which a gem hangs. The heights 210,
    // 280, 280 and 200 repeat those in the RopeCurve call above and must change with it. Taking t
    // from x as if x ran evenly along the curve is an approximation, which suits a rope this flat.
    // At x 370, t is about 0.42 and y about 260.
    const double t = (x - 60) / 730, u = 1 - t;
    const double y = u * u * u * 210 + 3 * u * u * t * 280 + 3 * u * t * t * 280 + t * t * t * 200;
    HangingGem(cr, kGems[i], x, y, 20);
    // Sun sparkles on each stone.
    cairo_new_path(cr);
    Star(cr, x + 12, y + 14, 7, 1.5, 4);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.95);
    cairo_fill(cr);
  }
  LittleBird(cr, 220, 228, 30, Hex("#2f9fb0"), false);
  LittleBird(cr, 470, 256, 28, Hex("#e5392f"));
  LittleBird(cr, 690, 224, 30, Hex("#f7cf2a"));
}

void Page1(cairo_t* cr) {
  Sky(cr, kW, 500, Hex("#0a1230"), Hex("#2a3a6a"));
  Stars(cr, 0, 0, kW, 300, 120, 9);
  Sun(cr, 660, 90, 30, Hex("#e8eeff"), 3);
  Hills(cr, kW, kH, 400, 40, Hex("#2a3a5a"), 91);
  Hills(cr, kW, kH, 480, 30, Hex("#1e2c44"), 92);
  // Tangled ropes all over, and the spider carrying off a bundle of birds.
  Rng rng(93);
  for (int i = 0; i < 7; ++i) {
    RopeCurve(cr, rng.Uniform(-20, 200), rng.Uniform(60, 420), rng.Uniform(100, 700),
              rng.Uniform(0, 500), rng.Uniform(100, 700), rng.Uniform(0, 500),
              rng.Uniform(600, 820), rng.Uniform(60, 420), 5);
  }
  // The spider hangs from its thread, which runs up out of the picture.
  cairo_move_to(cr, 300 + 27 * 4.2, -2);
  // The spider is drawn at 300 with a scale of 4.2, so x 27 in its own units is 413.4 on the page,
  // where the thread must run. The thread ends 6 px below the figure's origin and is painted
  // first, so the spider covers its end.
  cairo_line_to(cr, 300 + 27 * 4.2, 156);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgba(cr, 0.92, 0.94, 1, 0.9);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 300, 150);
  cairo_scale(cr, 4.2, 4.2);
  DrawSpiderFigure(cr, true);
  cairo_restore(cr);
  // A web sack with little birds peeking out.
  Ellipse(cr, 560, 380, 80, 60);
  cairo_set_source_rgba(cr, 0.9, 0.92, 1, 0.25);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 0.9, 0.92, 1, 0.7);
  cairo_stroke(cr);
  const Rgba kBirds[] = {Hex("#2f9fb0"), Hex("#e5392f"), Hex("#f7cf2a"), Hex("#3dbb45")};
  // The birds stand 30 px apart, and i % 2 drops every second one by 18 px, giving heights 370,
  // 388, 370, 388.
  for (int i = 0; i < 4; ++i) LittleBird(cr, 515 + i * 30, 370 + (i % 2) * 18, 26, kBirds[i]);
  // These threads are painted after the birds, which makes the birds look caught inside the sack.
  // All six form one path with a single stroke, so the translucent white does not build up where
  // lines meet.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 490 + i * 28, 330);
    cairo_line_to(cr, 480 + i * 30, 435);
  }
  cairo_set_line_width(cr, 1.2);
  cairo_set_source_rgba(cr, 0.9, 0.92, 1, 0.6);
  cairo_stroke(cr);
}

// x and y are the sheet's top left corner, and the path and castle are placed relative to it, so
// the map moves as one piece.
void MapScroll(cairo_t* cr, double x, double y) {
  RoundedRect(cr, x, y, 150, 100, 6);
  SoftFill(cr, Hex("#f4e2b8"), x, y, 150, 100, 0.12);
  Outline(cr, 2);
  cairo_new_path(cr);
  // A dotted path to a little castle.
  cairo_move_to(cr, x + 18, y + 80);
  cairo_curve_to(cr, x + 50, y + 40, x + 90, y + 90, x + 120, y + 35);
  const double dash[] = {4, 4};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 2.5);
  SetColor(cr, Hex("#a8321e"));
  cairo_stroke(cr);
  // Dashes stay set on the context, so they are switched off here; otherwise the castle's outlines
  // could come out dotted.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_rectangle(cr, x + 112, y + 14, 18, 20);
  SetColor(cr, Hex("#8a6a5a"));
  cairo_fill_preserve(cr);
  Outline(cr, 1.4);
  cairo_new_path(cr);
  cairo_move_to(cr, x + 108, y + 15);
  cairo_line_to(cr, x + 121, y + 4);
  cairo_line_to(cr, x + 134, y + 15);
  cairo_close_path(cr);
  SetColor(cr, Hex("#c8402a"));
  cairo_fill_preserve(cr);
  Outline(cr, 1.4);
  cairo_new_path(cr);
}

void Page2(cairo_t* cr) {
  Sky(cr, kW, 460, Hex("#f6c27a"), Hex("#fbeccb"));
  Hills(cr, kW, kH, 440, 30, Hex("#c8a060"), 101);
  Hills(cr, kW, kH, 520, 16, Hex("#a8803e"), 102, 2);
  Sun(cr, 150, 120, 44, Hex("#fff0b0"), 5);
  Figure(cr, 300, 110, 2.4, DrawBirdFigure);
  MapScroll(cr, 80, 330);
}

// The origin is the centre of the body, and the beak points left. Parts are painted from back to
// front: the tail goes under the body, the belly and wing on top of it, then the head, beak and
// eye.
void Magpie(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 14, 4);
  cairo_line_to(cr, 70, 34);
  cairo_line_to(cr, 66, 42);
  cairo_line_to(cr, 10, 16);
  cairo_close_path(cr);
  SoftFill(cr, Hex("#2a3a5a"), 10, 4, 60, 38);
  Outline(cr, 1.6);
  cairo_new_path(cr);
  Ellipse(cr, 0, 0, 22, 18);
  RoundFill(cr, Hex("#2b2b33"), 0, 0, 22);
  Outline(cr, 2);
  cairo_new_path(cr);
  Ellipse(cr, -2, 8, 14, 8);
  SetColor(cr, Hex("#ffffff"));
  cairo_fill(cr);
  Ellipse(cr, 6, 0, 10, 6);
  SetColor(cr, Hex("#3a5a9a"));
  cairo_fill(cr);
  cairo_arc(cr, -12, -20, 12, 0, 2 * M_PI);
  RoundFill(cr, Hex("#2b2b33"), -12, -20, 12);
  Outline(cr, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, -22, -22);
  cairo_line_to(cr, -36, -18);
  cairo_line_to(cr, -22, -15);
  cairo_close_path(cr);
  SetColor(cr, Hex("#3a3a40"));
  cairo_fill_preserve(cr);
  Outline(cr, 1.4);
  // cairo_arc draws a line from the current point if there is one, so the path is emptied before
  // the eye.
  cairo_new_path(cr);
  cairo_arc(cr, -15, -23, 3.2, 0, 2 * M_PI);
  SetColor(cr, Hex("#ffffff"));
  cairo_fill(cr);
  cairo_arc(cr, -15.8, -23, 1.6, 0, 2 * M_PI);
  SetColor(cr, Hex("#1e140c"));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Genie(cairo_t* cr, double x, double y) {
  // A glass bottle with a friendly blue genie curling out of it.
  cairo_save(cr);
  // Moving to (x, y), scaling and moving back enlarges everything about that point, so the code
  // below can use page coordinates. The head, 180 above y, ends up 252 px above it.
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1.4, 1.4);
  cairo_translate(cr, -x, -y);
  // The wisp starts at y - 30, inside the bottle's neck. It is painted before the translucent
  // glass, so its lower end shows through.
  cairo_move_to(cr, x, y - 30);
  cairo_curve_to(cr, x - 40, y - 80, x + 50, y - 110, x + 10, y - 160);
  cairo_set_line_width(cr, 26);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Hex("#6ab8f0", 0.85));
  cairo_stroke(cr);
  cairo_arc(cr, x + 10, y - 180, 26, 0, 2 * M_PI);
  RoundFill(cr, Hex("#6ab8f0"), x + 10, y - 180, 26);
  Outline(cr, 2);
  cairo_new_path(cr);
  // The eyes sit at x and x + 18, evenly about x + 9, which is also the centre of the smile.
  for (double ex : {0.0, 18.0}) {
    cairo_arc(cr, x + ex, y - 184, 3.5, 0, 2 * M_PI);
    SetColor(cr, Hex("#1e140c"));
    cairo_fill(cr);
  }
  // Angles grow clockwise on the page because y points down, so 0.2 to 0.8 pi runs through the
  // bottom of the circle and gives a smile.
  cairo_arc(cr, x + 9, y - 174, 8, 0.2 * M_PI, 0.8 * M_PI);
  cairo_set_line_width(cr, 2);
  SetColor(cr, kOutline);
  cairo_stroke(cr);
  auto bottle = [&](cairo_t* k) {
    cairo_move_to(k, x - 10, y - 40);
    cairo_line_to(k, x + 10, y - 40);
    cairo_line_to(k, x + 12, y - 20);
    cairo_curve_to(k, x + 40, y - 10, x + 40, y + 40, x + 30, y + 50);
    cairo_line_to(k, x - 30, y + 50);
    cairo_curve_to(k, x - 40, y + 40, x - 40, y - 10, x - 12, y - 20);
    cairo_close_path(k);
  };
  bottle(cr);
  cairo_set_source_rgba(cr, 0.6, 0.9, 0.8, 0.55);
  cairo_fill_preserve(cr);
  Outline(cr, 2.5);
  cairo_new_path(cr);
  Highlight(cr, x - 16, y + 6, 6, 18, 0.6);
  cairo_restore(cr);
}

void Page3(cairo_t* cr) {
  Sky(cr, kW, 460, Hex("#7ac0ee"), Hex("#e8f6fb"));
  Hills(cr, kW, kH, 430, 30, Hex("#8ccc78"), 111);
  Hills(cr, kW, kH, 510, 16, Hex("#5aa848"), 112, 2);
  Tree(cr, TreeKind::Round, 150, 520, 460, Hex("#4cae3c"), 113);
  cairo_move_to(cr, 150, 240);
  cairo_curve_to(cr, 230, 230, 300, 226, 360, 214);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The same path is stroked twice, 16 px dark and then 12 px brown, which leaves a dark edge of 2
  // px along both sides of the branch.
  cairo_set_line_width(cr, 16);
  SetColor(cr, kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 12);
  SetColor(cr, Hex("#7a4a26"));
  cairo_stroke(cr);
  // At a scale of 1.6 the body's lowest point is 190 + 18 * 1.6 = 218.8, which meets the branch
  // passing beneath it.
  Magpie(cr, 290, 190, 1.6);
  Genie(cr, 590, 370);
}

void Page4(cairo_t* cr) {
  Sky(cr, kW, 420, Hex("#5aa9ec"), Hex("#fbe8c4"));
  Cloud(cr, 260, 90, 1.0);
  Hills(cr, kW, kH, 330, 30, Hex("#a8c8d8"), 121);
  // The castle far away on the blue hills.
  const double cx = 610, cy = 300;
  for (int i = 0; i < 3; ++i) {
    // Towers stand at x 580, 610 and 640; each is 18 px wide, which leaves gaps of 12, and the
    // middle one is 20 px taller.
    const double tx = cx - 30 + i * 30, th = i == 1 ? 70 : 50;
    cairo_rectangle(cr, tx - 9, cy - th, 18, th);
    SetColor(cr, Hex("#8a9ab8"));
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    cairo_new_path(cr);
    cairo_move_to(cr, tx - 12, cy - th);
    cairo_line_to(cr, tx, cy - th - 20);
    cairo_line_to(cr, tx + 12, cy - th);
    cairo_close_path(cr);
    SetColor(cr, Hex("#c8504a"));
    cairo_fill_preserve(cr);
    Outline(cr, 1.5);
    cairo_new_path(cr);
  }
  Hills(cr, kW, kH, 420, 30, Hex("#8ccc78"), 122);
  Hills(cr, kW, kH, 500, 18, Hex("#5aa848"), 123, 2);
  // A winding path from the front towards the castle.
  cairo_move_to(cr, 160, 600);
  // One edge runs up to the castle and the other comes back down. The path is 180 px wide at the
  // bottom of the page and 15 px at the far end, which makes it recede.
  cairo_curve_to(cr, 300, 480, 420, 470, 600, 330);
  cairo_line_to(cr, 615, 330);
  cairo_curve_to(cr, 470, 480, 380, 520, 340, 600);
  cairo_close_path(cr);
  SoftFill(cr, Hex("#e8cf96"), 160, 330, 450, 270, 0.12);
  cairo_new_path(cr);
  Figure(cr, 200, 250, 1.6, DrawBirdFigure);
}

void Comic(Output& out) {
  const char* const kCaptions[5] = {
      "In the Valley of Ropes the birds hang their shining stones to catch the sun.",
      "One night a grumpy spider tangled the ropes and carried off the thirteen songbirds.",
      "Vell the bird found an old stone gun and a map to the castle.",
      "A magpie and a genie in a bottle promised to help.",
      "Match the stones, free the birds, reach the castle!",
  };
  // Paired with kCaptions by index, so a page and its caption must be moved together.
  void (*const kPages[5])(cairo_t*) = {Page0, Page1, Page2, Page3, Page4};
  for (int i = 0; i < 5; ++i) {
    WritePicture(out, "bkg//comix_" + std::to_string(i), kW, kH, [&](cairo_t* cr, int) {
      kPages[i](cr);
      // The order matters: the frame goes over the darkened picture, so the paper margin stays
      // bright and hides any paint that runs past the panel. The caption box comes last, on top of
      // both.
      Vignette(cr, kW, kH, 0.3);
      PanelFrame(cr);
      CaptionBox(cr, kCaptions[i]);
    });
  }
}

void PagePictures(Output& out) {
  WritePicture(out, "credits_plate", kW, kH, Credits);
  Saved().WritePicture(out, "saved");
  Advanced().WritePicture(out, "advanced");
  Comic(out);
}
}  // namespace

ASSETGEN_REGISTER("pictures/A_pages", PagePictures);

}  // namespace assetgen
