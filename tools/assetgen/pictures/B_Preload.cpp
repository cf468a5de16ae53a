// Preload-only companions of the bonus emblems: bags//<bonus>_, bags//<bonus>_podves (copies
// of the emblem) and bags//<bonus>_glow (a golden halo), 44 x 44 each.
#include <string>

#include "Generators.h"
#include "pictures/A_Symbols.h"
#include "pictures/B_Art.h"

namespace assetgen::b {
namespace {

void PreloadPictures(Output& out) {
  for (int bonus = 1; bonus < kBonusCount; ++bonus) {
    const std::string name = std::string("bags//") + BonusName(bonus);
    for (const char* suffix : {"_", "_podves"}) {
      Canvas c(44, 44);
      BonusEmblem(c.Cr(), bonus, 22, 22, 44);
      c.Save(out, name + suffix);
    }
    Canvas glow(44, 44);
    Glow(glow.Cr(), 22, 22, 22, Hex(0xffd24a), 0.85);
    glow.Save(out, name + "_glow");
  }
}

}  // namespace
ASSETGEN_REGISTER("pictures/B_preload", PreloadPictures);
}  // namespace assetgen::b
