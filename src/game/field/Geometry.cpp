// The field origin and the cell centre formulas.
#include "game/field/Geometry.h"

namespace {
FieldOrigin gOrigin;
}  // namespace

FieldOrigin GetFieldOrigin() { return gOrigin; }
void SetFieldOrigin(FieldOrigin origin) { gOrigin = origin; }

// About 41.4 pixels per column, column 0 at 20 (integer division truncating toward zero).
int32_t CellCentreX(int32_t column) { return (580 * column + 280) / 14 + gOrigin.x; }

// 43 pixels per row, row 0 at 99 with the default origin.
int32_t CellCentreY(int32_t row) { return 43 * row + gOrigin.y - 53; }
