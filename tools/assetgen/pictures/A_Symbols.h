// The bonus symbols (arrows, bolts, heart, coin, snowflake...) shared by the white stone
// icons, their halos and the full-colour bonus emblems.
#pragma once
#include "draw/Color.h"

namespace assetgen {

// Bonus 0 is "no bonus" (podves); 1..12 are the bonuses in the game's order.
constexpr int kBonusCount = 13;
const char* BonusName(int bonus);
// Draws the symbol of `bonus` in one flat colour, fitting a box of `size` at (cx, cy).
void SymbolShape(cairo_t* cr, int bonus, double cx, double cy, double size,
                 const draw::Rgba& color);
// The symbol in pure white with a 1 px light-grey inner shade on its lower right edges.
void EngravedSymbol(cairo_t* cr, int bonus, double cx, double cy, double size);
// The full-colour round badge of a bonus (bombs, discs), fitting a box of `size`.
void BonusEmblem(cairo_t* cr, int bonus, double cx, double cy, double size);

}  // namespace assetgen
