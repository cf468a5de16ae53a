// Palette values and colour arithmetic.
#include "draw/Color.h"

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace assetgen::draw {

// Turns hex strings into colours, mixes them, and supplies the named stone and scenery values plus
// a repeatable number source. Everything shares one form, an Rgba with channels from 0 to 1 that
// SetColor passes to cairo. StoneAt checks an index before it becomes a Stone, and the name and
// colour tables are then indexed by that value.
Rgba Hex(const char* hex, double alpha) {
  if (!hex || hex[0] != '#' || (std::strlen(hex) != 7 && std::strlen(hex) != 9))
    throw std::invalid_argument("draw: bad colour");
  // Two hex digits starting at the given position become a fraction of 255: 2f is 47, or about
  // 0.184.
  auto byte = [&](int at) {
    const char pair[3] = {hex[at], hex[at + 1], 0};
    return std::strtol(pair, nullptr, 16) / 255.0;
  };
  Rgba c{byte(1), byte(3), byte(5), std::strlen(hex) == 9 ? byte(7) : 1.0};
  if (alpha >= 0) c.a = alpha;
  return c;
}

Rgba Mix(const Rgba& a, const Rgba& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The target carries c's own alpha, so only the colour moves: 0.2 lightened by 0.5 gives 0.6.
Rgba Lighter(const Rgba& c, double f) { return Mix(c, {1, 1, 1, c.a}, f); }
Rgba Darker(const Rgba& c, double f) { return Mix(c, {0, 0, 0, c.a}, f); }
Rgba WithAlpha(const Rgba& c, double a) { return {c.r, c.g, c.b, a}; }

void SetColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

const char* StoneName(Stone s) {
  static const char* const kNames[kStoneCount] = {"blue",  "red",   "green",     "yellow", "orange",
                                                  "white", "bluelight", "violet", "black"};
  return kNames[static_cast<int>(s)];
}

Rgba StoneColor(Stone s) {
  static const char* const kHex[kStoneCount] = {"#2f6fe0", "#e5392f", "#3dbb45",
                                                "#f7cf2a", "#f68a1e", "#efeee8",
                                                "#38c9dd", "#9a4ee0", "#2b2b33"};
  return Hex(kHex[static_cast<int>(s)]);
}

Stone StoneAt(int index) {
  if (index < 0 || index >= kStoneCount) throw std::out_of_range("draw: stone index");
  return static_cast<Stone>(index);
}

// These are computed by Hex at program start, so static initialisers in other source files must
// not read them.
const Rgba kOutline = Hex("#3a2416", 0.9);
const Rgba kCream = Hex("#fff6dc");
const Rgba kWoodLight = Hex("#c98b4a");
const Rgba kWoodDark = Hex("#8a5428");
const Rgba kWoodGrain = Hex("#6e3f1c", 0.45);
const Rgba kGold = Hex("#f4c542");
const Rgba kLeaf = Hex("#4caf3c");
const Rgba kSkyTop = Hex("#5aa9ec");
const Rgba kSkyLow = Hex("#cfeaf7");
const Rgba kRope = Hex("#c9a46a");

// A state of 0 would stay 0 for ever, which is why the constructor replaces it.
uint32_t Rng::Next() {
  // xorshift32: small, fast and the same on every platform.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() / 4294967296.0); }

}  // namespace assetgen::draw
