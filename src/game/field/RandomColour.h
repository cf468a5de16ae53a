// The random colour rule, the colour-presence flags it may be restricted to, and keeping the
// gun's colours valid.
#pragma once
#include <array>
#include <cstdint>

#include "game/field/FieldTypes.h"

class PlatformGrid;

// One flag per kind 0-11: some platform of the grid holds that kind.
using ColourPresent = std::array<bool, 12>;

// Clears the flags and sets the one of every registered platform's kind (hooks and empties
// included).
void ComputeColourPresence(const PlatformGrid& grid, ColourPresent& present);

// A colour below `colors` (clamped to 1..8), or black with chance 1/15 when allowed; with
// onlyPresent, drawn again until a present kind comes up. When no allowed kind is present
// at all the restriction is dropped, so the draw always ends.
StoneKind RandomColour(bool onlyPresent, bool allowBlack, int32_t colors,
                       const ColourPresent& present);

// The colour stays when it is present or when no colour 0-7 is present; otherwise a present
// colour is drawn.
StoneKind KeepGunColourValid(StoneKind colour, int32_t colors, const ColourPresent& present);
