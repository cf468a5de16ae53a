// The recurring characters and objects of the B pictures. Each draws itself about a centre
// point at a scale (1 = its natural size, given with each function) with the house style.
#pragma once
#include "pictures/B_Art.h"

namespace assetgen::b {

enum class Mood { Smile, Sad, Wink, Wave };
// The hero bird, blue-green with a cream belly and an orange crest, about 120 x 120 at
// scale 1, centred on its body; facing left unless facingRight.
void HeroBird(cairo_t* cr, double cx, double cy, double scale, Mood mood,
              bool facingRight = false);

struct SongbirdLook {
  Rgb body, belly, wing, beak;
  bool longTail = false;  // swallow-like
  bool crest = false;
  bool rainbow = false;   // the thirteenth bird
};
extern const SongbirdLook kSongbirds[13];
// A small sitting songbird, feet on (cx, feetY), about 60 x 70 at scale 1, facing right
// unless facingLeft; flying spreads the wings and hides the feet.
void Songbird(cairo_t* cr, double cx, double feetY, double scale, const SongbirdLook& look,
              bool facingLeft = false, bool flying = false);
// The black-and-white magpie with a blue sheen, sitting, about 120 x 150 at scale 1,
// feet on (cx, feetY), facing right.
void Magpie(cairo_t* cr, double cx, double feetY, double scale);
// A wise owl head and shoulders, about 90 x 90 at scale 1.
void Owl(cairo_t* cr, double cx, double cy, double scale, bool worried);
// The genie of the bottle rising from a wisp, about 90 x 90 at scale 1.
void Genie(cairo_t* cr, double cx, double cy, double scale, bool wink);
// The cute purple spider, about 80 x 70 at scale 1.
void Spider(cairo_t* cr, double cx, double cy, double scale);
// The holy cow's body and head facing right, about 90 x 64 at scale 1; halo optional.
void HolyCow(cairo_t* cr, double cx, double cy, double scale, bool halo, double bob = 0);
// Small white feathered wing (angel), about 30 x 22 at scale 1, root at (x, y).
void AngelWing(cairo_t* cr, double x, double y, double scale, double lift);

// A stone of kind 0-8 (blue, red, green, yellow, orange, white, bluelight, violet, black)
// in its own cut, radius r.
void Stone(cairo_t* cr, double cx, double cy, double r, int kind);
Rgb StoneColour(int kind);
// A bonus symbol 1-12 in one colour, fitting a size x size square.
void BonusSymbol(cairo_t* cr, double cx, double cy, double size, int bonus, Rgb colour);
// The full colour round badge of bonus 1-12, radius r (about 20 for the 44 x 44 pictures).
void BonusEmblem(cairo_t* cr, double cx, double cy, double r, int bonus);
// A shiny gold coin, radius r; star adds an embossed star.
void Coin(cairo_t* cr, double cx, double cy, double r, bool star = false);
// A fairy-tale castle with blue roofs and flags, about 140 x 130 at scale 1, (x, y) its
// top-left.
void Castle(cairo_t* cr, double x, double y, double scale);
// A leafy tree crown (cluster of soft circles) in the colour, about 2r wide.
void Crown(cairo_t* cr, double cx, double cy, double r, Rgb colour, unsigned seed);
// A fluffy cloud about w x 0.45w.
void Cloud(cairo_t* cr, double cx, double cy, double w, double alpha = 1.0);
// A branch from (x0, y0) to (x1, y1) thinning to its tip.
void Branch(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
// A small red pennant on a pole, pole foot at (x, y), about 28 x 40 at scale 1.
void Pennant(cairo_t* cr, double x, double y, double scale, double wave = 0);

}  // namespace assetgen::b
