// The per-kind tables of the field and the cell of a linear index.
#include "game/field/FieldTypes.h"

#include <array>
#include <cstddef>

namespace {

// Indexed by kind 0-12; 10 and 12 never hang on the field but keep white entries.
constexpr std::array<StoneTint, 13> kTints = {{
    {0, 0, 110}, {96, 0, 0}, {0, 67, 0}, {94, 94, 0}, {138, 20, 0}, {78, 78, 78},
    {0, 74, 74}, {84, 0, 84}, {4, 4, 4}, {255, 255, 255}, {255, 255, 255},
    {255, 255, 255}, {255, 255, 255},
}};

// Indexed by kind exactly: kind 4 is "pearl", kind 7 is "orange".
constexpr std::array<const char*, 9> kBurstSounds = {
    "ball_explode_blue",   "ball_explode_red",    "ball_explode_green",
    "ball_explode_yellow", "ball_explode_pearl",  "ball_explode_birusa",
    "ball_explode_fiolet", "ball_explode_orange", "ball_explode_black",
};

}  // namespace

CellIndex CellFromLinear(int32_t linear, int32_t rows) {
  if (linear < 0) return CellIndex(-1, -1, rows);
  return CellIndex(linear / kFieldColumns, linear % kFieldColumns, rows);
}

StoneTint TintOf(StoneKind kind) {
  if (kind < 0 || kind >= static_cast<StoneKind>(kTints.size())) return StoneTint{};
  return kTints[static_cast<std::size_t>(kind)];
}

const char* BurstSoundOf(StoneKind kind) {
  if (kind < 0 || kind > kBlack) return nullptr;
  return kBurstSounds[static_cast<std::size_t>(kind)];
}
