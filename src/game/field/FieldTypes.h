// The field's vocabulary: stone and bonus kinds, the cell coordinate, and the per-kind
// tables (picture colour names, tints, burst sounds).
#pragma once
#include <cstdint>

// A stone's kind: 0-7 colours, 8 black, 9 a free hook, 11 an empty place.
using StoneKind = int32_t;
// The bonus a stone carries; 0 means none.
using BonusKind = int32_t;

constexpr StoneKind kBlack = 8;
// A free place right after a row's last stone, where the gun's stone may be put.
constexpr StoneKind kHook = 9;
constexpr StoneKind kEmpty = 11;
// Kinds below this are colours.
constexpr StoneKind kColourCount = 8;

constexpr BonusKind kBonusNone = 0;
constexpr BonusKind kBonusBombVer = 1;
constexpr BonusKind kBonusBombHor = 2;
constexpr BonusKind kBonusBombT = 3;
constexpr BonusKind kBonusBombX = 4;
constexpr BonusKind kBonusMoln = 5;
constexpr BonusKind kBonusMolnColor = 6;
constexpr BonusKind kBonusCol = 7;
constexpr BonusKind kBonusRow = 8;
constexpr BonusKind kBonusCluster = 9;
constexpr BonusKind kBonusLife = 10;
constexpr BonusKind kBonusCoins = 11;
constexpr BonusKind kBonusIce = 12;
constexpr BonusKind kBonusKindCount = 13;

constexpr int32_t kFieldColumns = 15;
constexpr int32_t kFieldRowCapacity = 11;
constexpr int32_t kFieldCells = kFieldColumns * kFieldRowCapacity;

inline bool IsColour(StoneKind kind) { return kind >= 0 && kind < kColourCount; }
// Any kind that occupies its place (colours, black); hooks and empties do not.
inline bool IsStone(StoneKind kind) { return kind >= 0 && kind <= kBlack; }

// Row, column and the episode's row count, so that validity needs no lookup.
struct CellIndex {
  int8_t row = -1;
  int8_t column = -1;
  int8_t rows = 0;

  CellIndex() = default;
  CellIndex(int32_t r, int32_t c, int32_t rowCount)
      : row(static_cast<int8_t>(r)), column(static_cast<int8_t>(c)),
        rows(static_cast<int8_t>(rowCount)) {}

  bool IsValid() const {
    return row >= 0 && row < rows && static_cast<uint8_t>(column) <= kFieldColumns - 1;
  }
  // row * 15 + column, or -1 for an invalid cell.
  int32_t Linear() const { return IsValid() ? row * kFieldColumns + column : -1; }
  bool operator==(const CellIndex&) const = default;
};

// The cell of a linear index with the given row count (invalid when out of range).
CellIndex CellFromLinear(int32_t linear, int32_t rows);

struct StoneTint {
  int32_t red = 255;
  int32_t green = 255;
  int32_t blue = 255;
};

// Tint of a kind (0-12); other values give white.
StoneTint TintOf(StoneKind kind);
// The burst sound of kinds 0-8; null for the others.
const char* BurstSoundOf(StoneKind kind);
