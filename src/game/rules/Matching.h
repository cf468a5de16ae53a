// The match rules of the field: hooks after each row's last stone, the group search, the
// match pass with its new-contact condition, and the trial group of the move preview.
#pragma once
#include <functional>
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "game/field/FieldTypes.h"

class PlatformGrid;

using CellMarks = std::array<bool, kFieldCells>;
using CellList = std::deque<CellIndex>;

// What a bursting stone's bonus takes with it. Applied to every member of a bursting group
// in order; it may append further cells to the group and mark them.
class Platform;

class BonusEffects {
 public:
  virtual ~BonusEffects() = default;
  virtual void Apply(PlatformGrid& grid, CellIndex member, CellList& group, CellMarks& marks) = 0;
};

// Every row gets a Hook right after its last stone; a row ending in a black stone gets it in
// the black stone's place. Empty and full rows get none.
void MarkHooks(PlatformGrid& grid);
// Every Hook becomes Empty.
void UnmarkHooks(PlatformGrid& grid);

// Flood fill from seed through side neighbours of the same group (right, left, down, up);
// cells enter the list when first marked, so it starts with the seed.
void FindGroup(const PlatformGrid& grid, CellIndex seed, CellMarks& marks, CellList& group);

// A group bursts when it is mixed (some member's move mark differs from the seed's) and has
// at least 3 members, or when the seed carries a column, row or cluster bonus.
bool GroupBursts(const PlatformGrid& grid, CellIndex seed, const CellList& group);

struct MatchResult {
  CellMarks toBurst{};
  // Size of every bursting group after its bonuses (for the score).
  std::vector<int32_t> groupSizes;
  bool any = false;
};

// Finds the bursting groups among seeds with move mark > 1 (effects may be null).
MatchResult FindMatches(PlatformGrid& grid, BonusEffects* effects);

// Bursts every marked cell in row-major order: each kind's sound once, move mark 1,
// Explode. beforeExplode (optional) sees each platform just before it bursts (the bonus
// extras: burst effect, ice, basket). Returns how many platforms explode.
int32_t BurstMarked(PlatformGrid& grid, const CellMarks& toBurst,
                    const std::function<void(Platform&)>& beforeExplode = nullptr);

// Marks of the move preview: the cells the current stone (kind, bonus) would take with it
// when put at cell. True when that would burst.
bool TrialGroup(const PlatformGrid& grid, CellIndex cell, StoneKind kind, BonusKind bonus,
                CellMarks& marks);
