// Screen geometry of the field: the field origin and the centre of a cell's stone.
#pragma once
#include <cstdint>

struct FieldOrigin {
  int32_t x = 0;
  int32_t y = 152;
};

// The origin in use; (0, 152) unless changed.
FieldOrigin GetFieldOrigin();
void SetFieldOrigin(FieldOrigin origin);

// Centre of the stone of a column / row with the current origin.
int32_t CellCentreX(int32_t column);
int32_t CellCentreY(int32_t row);

// A cell picture is 42 x 43 with the stone body centred at (21, 28): the offset from the
// stone's centre to the picture's top-left corner.
constexpr int32_t kStonePictureOffsetX = -21;
constexpr int32_t kStonePictureOffsetY = -28;
