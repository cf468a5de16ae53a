// Colour presence and the random colour draws of the field and the gun.
#include "game/field/RandomColour.h"

#include <algorithm>
#include <cstdlib>

#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"

void ComputeColourPresence(const PlatformGrid& grid, ColourPresent& present) {
  present.fill(false);
  for (Platform* platform : grid.Platforms()) {
    StoneKind kind = platform->Kind();
    // The array has twelve entries, so a kind outside 0 to 11 is skipped instead of indexing past
    // it.
    if (kind >= 0 && kind < static_cast<StoneKind>(present.size())) {
      present[static_cast<size_t>(kind)] = true;
    }
  }
}

namespace {

// The lower bound of 1 also keeps the draw's modulo from dividing by zero.
int32_t ClampColours(int32_t colors) { return std::clamp(colors, 1, kColourCount); }

// Checks exactly the kinds the draw can return, so colors must already be clamped.
bool AnyAllowedPresent(int32_t colors, bool allowBlack, const ColourPresent& present) {
  for (int32_t k = 0; k < colors; ++k) {
    if (present[static_cast<size_t>(k)]) return true;
  }
  return allowBlack && present[kBlack];
}

}  // namespace

StoneKind RandomColour(bool onlyPresent, bool allowBlack, int32_t colors,
                       const ColourPresent& present) {
  colors = ClampColours(colors);
  // A field holding none of the drawable kinds would make the restricted draw endless.
  if (onlyPresent && !AnyAllowedPresent(colors, allowBlack, present)) onlyPresent = false;
  for (;;) {
    StoneKind result = 0;
    // Black is decided first, and the colours share the remaining 14/15: with 7 colours each comes
    // up about 2 times in 15.
    if (allowBlack && std::rand() % 15 == 0) {
      result = kBlack;
    } else {
      result = std::rand() % colors;
    }
    if (!onlyPresent || present[static_cast<size_t>(result)]) return result;
  }
}

// Any kind from 0 to 11 whose flag is set is kept, black included, but a replacement is drawn with
// black disallowed.
StoneKind KeepGunColourValid(StoneKind colour, int32_t colors, const ColourPresent& present) {
  if (colour >= 0 && colour < static_cast<StoneKind>(present.size()) &&
      present[static_cast<size_t>(colour)]) {
    return colour;
  }
  bool anyColour = std::any_of(present.begin(), present.begin() + kColourCount,
                               [](bool flag) { return flag; });
  // With no colour on the field there is nothing to restrict a draw to, so the gun keeps what it
  // has.
  if (!anyColour) return colour;
  return RandomColour(true, false, colors, present);
}
