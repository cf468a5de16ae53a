// The match rules: hooks, group search, the match pass and the preview's trial group.
#include "game/rules/Matching.h"

#include <algorithm>

#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "sound/Sound.h"

namespace {

// Neighbour order of every flood fill: right, left, down, up.
constexpr int32_t kStepRow[4] = {0, 0, 1, -1};
constexpr int32_t kStepColumn[4] = {1, -1, 0, 0};

// The linear index goes straight into the marks without a range check, so every caller makes sure
// the cell is valid first.
size_t Slot(CellIndex cell) { return static_cast<size_t>(cell.Linear()); }

// Depth-first fill. A cell is marked before its neighbours are visited, which is what ends the
// recursion: two touching members would otherwise call each other forever. Each neighbour is
// compared with the cell it was reached from, not with the seed.
void Visit(const PlatformGrid& grid, CellIndex cell, CellMarks& marks, CellList& group) {
  marks[Slot(cell)] = true;
  group.push_back(cell);
  for (int32_t i = 0; i < 4; ++i) {
    CellIndex next = grid.Cell(cell.row + kStepRow[i], cell.column + kStepColumn[i]);
    if (!next.IsValid() || marks[Slot(next)]) continue;
    if (grid.SameGroup(cell, next)) Visit(grid, next, marks, group);
  }
}

// Compares neighbours with the given kind instead of the start cell's own, because the stone being
// tried is not on the field yet. The caller marks the start cell and counts it; only cells found
// from there are added to count.
void VisitKind(const PlatformGrid& grid, CellIndex cell, StoneKind kind, CellMarks& marks,
               int32_t& count) {
  for (int32_t i = 0; i < 4; ++i) {
    CellIndex next = grid.Cell(cell.row + kStepRow[i], cell.column + kStepColumn[i]);
    if (!next.IsValid() || marks[Slot(next)]) continue;
    if (grid.KindAt(next.row, next.column) != kind) continue;
    marks[Slot(next)] = true;
    ++count;
    VisitKind(grid, next, kind, marks, count);
  }
}

// Positions off the field are ignored, so callers may run over its edges.
void MarkColour(const PlatformGrid& grid, int32_t row, int32_t column, CellMarks& marks) {
  CellIndex cell = grid.Cell(row, column);
  if (!cell.IsValid()) return;
  StoneKind kind = grid.KindAt(row, column);
  if (IsColour(kind)) marks[Slot(cell)] = true;
}

}  // namespace

void MarkHooks(PlatformGrid& grid) {
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    StoneKind prev = 1;
    for (int32_t c = 0; c < kFieldColumns; ++c) {
      Platform* platform = grid.At(row, c);
      if (!platform) continue;
      StoneKind kind = platform->Kind();
      // The black stone itself becomes the Hook and this place stays Empty: colour, black, Empty
      // turns into colour, Hook, Empty.
      if (kind == kEmpty && prev == kBlack) {
        if (Platform* black = grid.At(row, c - 1)) black->SetKind(kHook);
      } else if (kind == kEmpty && prev != kEmpty && prev != kBlack && prev != kHook && c > 0) {
        platform->SetKind(kHook);
      }
      // Read again after the change above, so the Empty after a new Hook sees kHook and does not
      // become a second one.
      prev = platform->Kind();
    }
  }
}

// A Hook that took a black stone's place becomes Empty as well; the black stone does not come
// back.
void UnmarkHooks(PlatformGrid& grid) {
  for (Platform* platform : grid.Platforms()) {
    if (platform->Kind() == kHook) platform->SetKind(kEmpty);
  }
}

void FindGroup(const PlatformGrid& grid, CellIndex seed, CellMarks& marks, CellList& group) {
  if (!seed.IsValid() || marks[Slot(seed)]) return;
  Visit(grid, seed, marks, group);
}

// Only the seed's bonus counts, and then even a group of one bursts. Otherwise move marks 101, 0,
// 0 burst, while 101, 101, 101 do not: those stones moved together and made no new contact.
bool GroupBursts(const PlatformGrid& grid, CellIndex seed, const CellList& group) {
  Platform* first = grid.At(seed);
  if (!first) return false;
  BonusKind bonus = first->Bonus();
  if (bonus == kBonusCol || bonus == kBonusRow || bonus == kBonusCluster) return true;
  bool mixed = std::any_of(group.begin(), group.end(), [&](CellIndex cell) {
    Platform* member = grid.At(cell);
    return member && member->MoveMark() != first->MoveMark();
  });
  return mixed && group.size() >= 3;
}

MatchResult FindMatches(PlatformGrid& grid, BonusEffects* effects) {
  MatchResult result;
  for (int32_t linear = 0; linear < grid.Rows() * kFieldColumns; ++linear) {
    CellIndex seed = CellFromLinear(linear, grid.Rows());
    Platform* platform = grid.At(seed);
    // Stones with mark 0 or 1 can belong to a group but cannot start one.
    if (!platform || platform->MoveMark() <= 1 || !IsColour(platform->Kind())) continue;
    if (result.toBurst[Slot(seed)]) continue;
    // Fresh marks for each seed: a group refused from one member can still burst from another that
    // carries a bonus.
    CellMarks marks{};
    CellList group;
    FindGroup(grid, seed, marks, group);
    if (!GroupBursts(grid, seed, group)) continue;
    if (effects) {
      // Bonuses may append cells; only the members found so far apply theirs.
      size_t members = group.size();
      for (size_t i = 0; i < members; ++i) effects->Apply(grid, group[i], group, marks);
    }
    // A bonus seed can burst alone or in a pair; such a group still bursts but adds no size unless
    // its bonus brought it to three cells.
    if (group.size() > 2) result.groupSizes.push_back(static_cast<int32_t>(group.size()));
    for (CellIndex cell : group) {
      if (cell.IsValid()) result.toBurst[Slot(cell)] = true;
    }
    result.any = true;
  }
  return result;
}

int32_t BurstMarked(PlatformGrid& grid, const CellMarks& toBurst,
                    const std::function<void(Platform&)>& beforeExplode) {
  std::array<bool, 9> soundPlayed{};
  int32_t count = 0;
  for (int32_t linear = 0; linear < grid.Rows() * kFieldColumns; ++linear) {
    if (!toBurst[static_cast<size_t>(linear)]) continue;
    Platform* platform = grid.At(CellFromLinear(linear, grid.Rows()));
    if (!platform) continue;
    StoneKind kind = platform->Kind();
    if (IsStone(kind) && !soundPlayed[static_cast<size_t>(kind)]) {
      soundPlayed[static_cast<size_t>(kind)] = true;
      PlaySound(BurstSoundOf(kind));
    }
    // Mark 1 is under the limit FindMatches sets for seeds, so a platform that has burst starts no
    // group until it moves again.
    platform->SetMoveMark(1);
    if (beforeExplode) beforeExplode(*platform);
    platform->Explode();
    ++count;
  }
  return count;
}

bool TrialGroup(const PlatformGrid& grid, CellIndex cell, StoneKind kind, BonusKind bonus,
                CellMarks& marks) {
  // Cleared before the checks, so a refused stone leaves no marks from the preview before it.
  marks.fill(false);
  if (kind >= kBlack || !cell.IsValid()) return false;
  marks[Slot(cell)] = true;
  int32_t count = 1;
  VisitKind(grid, cell, kind, marks, count);
  if (bonus == kBonusCol) {
    for (int32_t r = 0; r < grid.Rows(); ++r) MarkColour(grid, r, cell.column, marks);
    return true;
  }
  if (bonus == kBonusRow) {
    for (int32_t c = 0; c < kFieldColumns; ++c) MarkColour(grid, cell.row, c, marks);
    return true;
  }
  if (bonus == kBonusCluster) {
    // A square of 5 by 5 around the cell. At row 0 it starts at row -2, and MarkColour drops the
    // rows outside.
    for (int32_t r = cell.row - 2; r <= cell.row + 2; ++r) {
      for (int32_t c = cell.column - 2; c <= cell.column + 2; ++c) MarkColour(grid, r, c, marks);
    }
    return true;
  }
  // The tried stone is counted too, so two connected stones of its kind are enough. On false the
  // marks of the smaller group stay set.
  return count >= 3;
}
