// Colours of the game's look (stone palette, wood, outline, text cream) and a seeded
// random source, so every picture is drawn from the same small set of values.
#pragma once
#include <cstdint>
#include <string>

typedef struct _cairo cairo_t;

namespace assetgen::draw {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// "#rrggbb" (or "#rrggbbaa") to a colour; alpha may be overridden.
Rgba Hex(const char* hex, double alpha = -1);
// Mixes c towards white by f (0..1): "15 % lighter" is Lighter(c, 0.15).
Rgba Lighter(const Rgba& c, double f);
// Mixes c towards black by f (0..1).
Rgba Darker(const Rgba& c, double f);
// Linear mix of a and b: t = 0 gives a, t = 1 gives b.
Rgba Mix(const Rgba& a, const Rgba& b, double t);
// Same colour with another alpha.
Rgba WithAlpha(const Rgba& c, double a);
// Sets c as the cairo source colour.
void SetColor(cairo_t* cr, const Rgba& c);

// The nine stone colours, in the game's colour index order.
enum class Stone { Blue, Red, Green, Yellow, Orange, White, BlueLight, Violet, Black };
constexpr int kStoneCount = 9;
// File-name word of a stone colour: "blue", "red", ... "bluelight", "violet", "black".
const char* StoneName(Stone s);
// Body colour of a stone (black is a glossy obsidian grey, never pure black).
Rgba StoneColor(Stone s);
Stone StoneAt(int index);

// Fixed colours of the look.
extern const Rgba kOutline;    // #3a2416 at 90 %: every dark outline
extern const Rgba kCream;      // #fff6dc: baked text fill
extern const Rgba kWoodLight;  // #c98b4a: lit side of honey wood
extern const Rgba kWoodDark;   // #8a5428: shaded side of honey wood
extern const Rgba kWoodGrain;  // darker grain lines
extern const Rgba kGold;       // warm gold for rings, cups, glows
extern const Rgba kLeaf;       // leaf green
extern const Rgba kSkyTop;     // sky gradient, top
extern const Rgba kSkyLow;     // sky gradient, near the horizon
extern const Rgba kRope;       // rope fibre colour

// Deterministic pseudo-random numbers (fixed seed, same sequence everywhere).
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 12345u) {
    if (state_ == 0) state_ = 1;
  }
  uint32_t Next();
  // Uniform in [lo, hi).
  double Uniform(double lo, double hi);

 private:
  uint32_t state_ = 0;
};

}  // namespace assetgen::draw
