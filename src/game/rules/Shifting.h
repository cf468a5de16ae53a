// The field's moving rules: rows dropping into emptied rows, gaps closing to the left, black
// stones falling off a row's end, and pushing a row one place to the right. Each starts
// platform operations and returns how many notifications they will bring.
#pragma once
#include <cstdint>
#include <functional>

#include "game/field/FieldTypes.h"

class Decorations;
class PlatformGrid;
struct DecorationRope;

// True when all 15 places of the row are Empty (a missing platform counts as Empty).
bool RowIsEmpty(const PlatformGrid& grid, int32_t row);

// One batch of drops: the lowest empty row (not row 0) is filled from the nearest non-empty
// row above, and every row above that comes down by the same distance.
int32_t DropStep(PlatformGrid& grid);

// Closes the first gap of every row.
int32_t CloseGapsStep(PlatformGrid& grid);

// Removes each black stone that ends a row; onRemoved hears every removal (for the points).
int32_t KillBlackStones(PlatformGrid& grid, const std::function<void()>& onRemoved);

// Pushes a row one place right: column 14 is lost and comes back at column 0 with the new
// stone.
int32_t PushRow(PlatformGrid& grid, int32_t row, StoneKind kind, BonusKind bonus);

// The kind of the stone just before the row's first Empty place; -1 for a full row or a row
// that starts Empty.
StoneKind LastStoneKind(const PlatformGrid& grid, int32_t row);

// Burns a flagged rope from right to left in 80 ticks and removes it; false when the rope
// had no flag.
bool BurnRope(DecorationRope& rope);

// At a turn's start every row that holds a stone or a hook has its rope, and an empty row
// has none (its rope burnt when it was emptied in play; a restored field looks the same).
void MatchRopesToRows(const PlatformGrid& grid, Decorations& decorations);
