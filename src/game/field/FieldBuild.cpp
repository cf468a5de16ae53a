// The level's field build.
#include "game/field/FieldBuild.h"

#include <cstdlib>
#include <vector>

#include "config/GameConfig.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "sound/Sound.h"

namespace {

// blackobjects distinct rows (all of them when there are at least as many as rows).
std::vector<bool> ChooseBlackRows(int32_t blackObjects, int32_t rows) {
  std::vector<bool> black(static_cast<size_t>(rows), false);
  // The bound on rows keeps the redraw below finite: with 5 rows and 7 black objects it stops
  // after 5 picks, when no free row is left to draw.
  for (int32_t i = 0; i < blackObjects && i < rows; ++i) {
    int32_t row = std::rand() % rows;
    while (black[static_cast<size_t>(row)]) row = std::rand() % rows;
    black[static_cast<size_t>(row)] = true;
  }
  return black;
}

}  // namespace

int32_t BuildLevelField(PlatformGrid& grid, Actor& parent, const LevelParams& level,
                        int32_t rows, const ColourPresent& present, const BonusDrop& bonusDrop) {
  PlaySound("game_new");
  grid.SetRows(rows);
  // SetRows clamps to 1..11, so the count is read back: a request for 14 builds 11 rows.
  rows = grid.Rows();
  std::vector<bool> black = ChooseBlackRows(level.blackobjects, rows);
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < kFieldColumns; ++c) {
      CellIndex cell = grid.Cell(r, c);
      Platform* platform = grid.At(cell);
      if (platform) {
        // This also unregisters the platform; its cell stays vacant until SetStone's closing
        // message registers it again.
        platform->ClearLinks();
      } else {
        platform = new Platform(grid);
        platform->SetParent(&parent, kPlatformChildId);
      }
      platform->SetMoveMark(0);
      // Tested before startcolmax, so a black row keeps its stone even when startcolmax is 0.
      if (c == 0 && black[static_cast<size_t>(r)]) {
        platform->SetStone(cell, kBlack, kBonusNone);
      } else if (c >= level.startcolmax) {
        platform->SetStone(cell, kEmpty, kBonusNone);
      } else {
        StoneKind kind = RandomColour(false, false, level.colors, present);
        platform->SetStone(cell, kind, bonusDrop ? bonusDrop() : kBonusNone);
      }
    }
  }
  // Empty places queue a closing message too, so 5 rows owe 75 notifications.
  return rows * kFieldColumns;
}
