// Big bubbly message words shown over the field (level start, combos, wins) and the
// level-number digits with their dash, all in the same outlined letter style.
#include <cairo.h>

#include <string>

#include "Generators.h"
#include "draw/Draw.h"

namespace assetgen {
namespace {
using namespace draw;

// Draws the message words and the level-number glyphs and writes each as its own picture.
// MessagePictures walks a table that gives every word its canvas size and outline colour, then
// hands over to Digits for the ten number frames and the dash. Both take their text style from
// MessageStyle, so rim and shadow match everywhere while outline colour and width vary by caller.
TextStyle MessageStyle(const char* outline, double width) {
  TextStyle style;
  style.outline = Hex(outline);
  style.outlineWidth = width;
  style.rim = kOutline;
  style.rimWidth = 1.6;
  style.shadowAlpha = 0.45;
  style.shadowOffset = 3;
  return style;
}

struct Message {
  const char* name;
  int w, h;
  const char* word;
  const char* outline;
};

const Message kMessages[] = {
    {"level", 240, 90, "LEVEL", "#2f6fe0"},
    {"go", 200, 100, "GO!", "#3dbb45"},
    {"leveldone", 520, 100, "LEVEL COMPLETE!", "#3dbb45"},
    {"stagedone", 520, 100, "STAGE COMPLETE!", "#e8a81e"},
    {"gameover", 480, 100, "GAME OVER", "#e5392f"},
    {"fine", 220, 80, "FINE!", "#5ab8f0"},
    {"good", 240, 80, "GOOD!", "#3dbb45"},
    {"verygood", 380, 80, "VERY GOOD!", "#1aa89a"},
    {"great", 260, 80, "GREAT!", "#f68a1e"},
    {"excellent", 380, 80, "EXCELLENT!", "#9a4ee0"},
    {"super", 260, 80, "SUPER!", "#e5392f"},
    {"bonus", 260, 80, "BONUS!", "#e8a81e"},
    {"combo", 260, 80, "COMBO!", "#d83ab0"},
    {"bonuslevel", 480, 100, "BONUS LEVEL!", "#e8a81e"},
    {"congratulations", 520, 80, "CONGRATULATIONS!", "#e8a81e"},
    {"bonus_wear", 460, 80, "WEAR BONUS!", "#f06aa8"},
};

void Digits(Output& out) {
  const TextStyle style = MessageStyle("#2f6fe0", 4);
  const double size = 64;
  // One baseline for all digits, taken from the ink of "0", so the number reads level.
  const TextBox zero = MeasureText(Font::Title, size, "0");
  // Puts the middle of the ink of "0" at y 32, half the 64 px frame. With a top of -46 and a
  // height of 46, the baseline is 32 - 23 + 46 = 55.
  const double baseline = 32 - zero.height / 2 - zero.top;
  WriteFrames(out, "level_no", 48, 64, 10, [&](cairo_t* cr, int frame) {
    DrawTextOnBaseline(cr, Font::Title, size, std::string(1, static_cast<char>('0' + frame)),
                       23, baseline, style, 38);
  });
  WritePicture(out, "level_line", 32, 64, [&](cairo_t* cr, int) {
    auto dash = [](cairo_t* k) { RoundedRect(k, 6, 27, 18, 9, 4.5); };
    DropShadow(cr, dash, 0.45, 3, 2);
    cairo_new_path(cr);
    // Painted from the outside in: this dark shape reaches 1.2 px past the blue one on each side,
    // so the blue leaves it showing as a rim.
    RoundedRect(cr, 4.4, 25.4, 21.2, 12.2, 6);
    SetColor(cr, kOutline);
    cairo_fill(cr);
    RoundedRect(cr, 5.6, 26.6, 18.8, 9.8, 5);
    SetColor(cr, style.outline);
    cairo_fill(cr);
    dash(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 9, 29.5, 12, 4, 2);
    SetColor(cr, kCream);
    cairo_fill(cr);
  });
}

void MessagePictures(Output& out) {
  for (const Message& m : kMessages) {
    WritePicture(out, std::string("messages//msg_") + m.name, m.w, m.h, [&](cairo_t* cr, int) {
      // Pictures 90 px high or more get the thicker outline: "level" at 90 gets 5, "fine" at 80
      // gets 4.
      const double outline = m.h >= 90 ? 5 : 4;
      DrawTextCentered(cr, Font::Title, m.h * 0.62, m.word, m.w / 2.0 - 1, m.h / 2.0 - 1,
                       MessageStyle(m.outline, outline), m.w - 24);
    });
  }
  Digits(out);
}
}  // namespace

ASSETGEN_REGISTER("pictures/A_messages", MessagePictures);

}  // namespace assetgen
