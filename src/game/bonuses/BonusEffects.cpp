// The bonus effects: cell offsets per bonus, lightning draws, the ice bonus and rewards.
#include "game/bonuses/BonusEffects.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "config/GameConfig.h"
#include "game/hud/Counters.h"
#include "game/states/Game.h"
#include "game/obstacles/Ice.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "game/hud/Scoring.h"
#include "sound/Sound.h"

namespace {

// Rows come before columns; negative rows point up and negative columns left.
struct Offset {
  int32_t rows;
  int32_t columns;
};

// One run handles one bonus stone. A stone it adds gets a run of its own on the same context and
// group, so chains go depth first, and the shared marks are what ends them.
class BonusRun {
 public:
  BonusRun(BonusContext& context, BonusGroup& group, CellIndex source)
      : context_(context), group_(group), source_(source),
        sourcePlatform_(context.grid.At(source)) {}

  void Apply();

 private:
  int32_t Power(BonusKind bonus) const {
    // The clamp matters for levels of -2 and below, where BonusPower turns negative.
    return std::max(0, BonusPower(context_.levels[static_cast<size_t>(bonus)]));
  }
  bool Add(Offset offset);
  bool AddCell(CellIndex cell);
  void Line(std::initializer_list<Offset> directions, int32_t reach);
  void Lightning(int32_t count, int32_t mark, bool sameKind);
  void Cluster();
  void IceAround();

  BonusContext& context_;
  BonusGroup& group_;
  CellIndex source_;
  Platform* sourcePlatform_;
};

bool BonusRun::Add(Offset offset) {
  int32_t row = source_.row + offset.rows;
  int32_t column = source_.column + offset.columns;
  // Checked before Cell is asked for, so callers may aim past the edge freely.
  if (row < 0 || row >= context_.grid.Rows() || column < 0 || column >= kFieldColumns) {
    return false;
  }
  return AddCell(context_.grid.Cell(row, column));
}

// Adds a cell to the group when the blast may reach it; its own bonus follows at once.
bool BonusRun::AddCell(CellIndex cell) {
  Platform* platform = context_.grid.At(cell);
  if (!platform || group_.marks[static_cast<size_t>(cell.Linear())]) return false;
  // A blast stays on its side: from inside a basket it reaches only that basket's places, from
  // outside only stones without one.
  if (platform->Basket() != sourcePlatform_->Basket()) return false;
  if (platform->Kind() == kEmpty) return false;
  // The mark must be set before the nested run; otherwise two bombs facing each other would add
  // one another without end.
  group_.marks[static_cast<size_t>(cell.Linear())] = true;
  group_.list.push_back(cell);
  BonusRun(context_, group_, cell).Apply();
  return true;
}

// Works outwards ring by ring and ignores what Add returns, so a gap or an already marked stone
// does not stop the blast behind it. Up and down with reach 2 try rows -1, +1, -2 and +2.
void BonusRun::Line(std::initializer_list<Offset> directions, int32_t reach) {
  for (int32_t k = 1; k <= reach; ++k) {
    for (Offset d : directions) Add(Offset{d.rows * k, d.columns * k});
  }
}

// Strikes up to count stones outside baskets, drawn without repetition.
void BonusRun::Lightning(int32_t count, int32_t mark, bool sameKind) {
  // The candidates are gathered once. A struck stone's own bonus may mark others still in the
  // list; drawing one of those later uses up a strike without effect, so fewer than count stones
  // may be marked.
  std::vector<Platform*> candidates;
  for (Platform* platform : context_.grid.Platforms()) {
    CellIndex cell = platform->Cell();
    if (group_.marks[static_cast<size_t>(cell.Linear())]) continue;
    if (platform->Kind() == kEmpty || platform->Basket()) continue;
    if (sameKind && platform->Kind() != sourcePlatform_->Kind()) continue;
    candidates.push_back(platform);
  }
  for (int32_t i = 0; i < count && !candidates.empty(); ++i) {
    size_t pick = static_cast<size_t>(std::rand()) % candidates.size();
    Platform* struck = candidates[pick];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    // A stone the blast cannot reach (the bonus stone sits in a basket) is not marked.
    if (AddCell(struck->Cell())) struck->lightningMark = mark;
  }
}

// The loop takes the eight directions at distances 1 and 2, which makes 16 cells; the eight
// offsets after it fill the gaps, so all 24 neighbours of the 5 x 5 square are tried.
void BonusRun::Cluster() {
  for (int32_t k = 1; k <= 2; ++k) {
    for (Offset d : {Offset{0, -1}, Offset{0, 1}, Offset{-1, 0}, Offset{1, 0}, Offset{-1, -1},
                     Offset{-1, 1}, Offset{1, -1}, Offset{1, 1}}) {
      Add(Offset{d.rows * k, d.columns * k});
    }
  }
  for (Offset d : {Offset{1, -2}, Offset{-1, -2}, Offset{1, 2}, Offset{-1, 2}, Offset{-2, -1},
                   Offset{-2, 1}, Offset{2, -1}, Offset{2, 1}}) {
    Add(d);
  }
}

// Ice on up to "icepower" colour stones of the 5 x 5 square that stay on the field.
void BonusRun::IceAround() {
  PlatformGrid& grid = context_.grid;
  std::vector<CellIndex> candidates;
  for (int32_t dr = -2; dr <= 2; ++dr) {
    for (int32_t dc = -2; dc <= 2; ++dc) {
      // Unlike Add, nothing tests the bounds first, so At has to cope with positions up to two
      // cells outside the field.
      Platform* platform = grid.At(source_.row + dr, source_.column + dc);
      // Only the marks set so far count; stones that later group members add are not yet known
      // here.
      if (!platform || group_.marks[static_cast<size_t>(platform->Cell().Linear())]) continue;
      if (!IsColour(platform->Kind()) || platform->Ice() || platform->Basket()) continue;
      candidates.push_back(platform->Cell());
    }
  }
  for (int32_t i = 0; i < context_.icePower && !candidates.empty(); ++i) {
    size_t pick = static_cast<size_t>(std::rand()) % candidates.size();
    AddIce(grid, candidates[pick]);
    // Removing the pick keeps a stone from being iced twice.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }
}

void BonusRun::Apply() {
  if (!sourcePlatform_) return;
  BonusKind bonus = sourcePlatform_->Bonus();
  // Levels 1 to 3 reach one cell, 4 to 6 two and 7 to 9 three.
  int32_t reach = Power(bonus) + 1;
  const Offset up{-1, 0}, down{1, 0}, left{0, -1}, right{0, 1};
  switch (bonus) {
    case kBonusBombVer:
      PlaySound("bonus_bombver");
      Line({up, down}, reach);
      break;
    case kBonusBombHor:
      PlaySound("bonus_bombhor");
      Line({left, right}, reach);
      break;
    case kBonusBombT:
      PlaySound("bonus_bombt");
      Line({up, down, left, right}, reach);
      break;
    case kBonusBombX:
      PlaySound("bonus_bombx");
      Line({Offset{-1, -1}, Offset{1, 1}, Offset{1, -1}, Offset{-1, 1}}, reach);
      break;
    case kBonusMoln:
      PlaySound("bonus_bombmoln");
      // Two strikes at levels 1 to 3, up to four at 7 to 9. The mark, 1 here and 2 for the
      // same-kind lightning, later selects the bolt in ReplaceBurstEffect.
      Lightning(Power(bonus) + 2, 1, false);
      break;
    case kBonusMolnColor:
      PlaySound("bonus_bombmolncolor");
      Lightning(Power(bonus) + 2, 2, true);
      break;
    case kBonusCol:
      PlaySound("bonus_col");
      // Inside a basket the column bonus clears the basket's row instead.
      if (sourcePlatform_->Basket()) {
        Line({left, right}, kFieldColumns);
      } else {
        // A reach of the full row count covers the column from any starting row; Add drops what
        // falls outside.
        Line({up, down}, context_.grid.Rows());
      }
      break;
    case kBonusRow:
      PlaySound("bonus_row");
      Line({left, right}, kFieldColumns);
      break;
    case kBonusCluster:
      PlaySound("bonus_cluster");
      Cluster();
      break;
    case kBonusLife:
      PlaySound("bonus_life");
      context_.rewards.AddLife();
      break;
    case kBonusCoins:
      // No PlaySound here, as the bonus points come with the bonus sound.
      context_.rewards.AddBonusPoints(10);
      context_.rewards.AddCoins(3);
      break;
    case kBonusIce:
      PlaySound("bonus_ice");
      IceAround();
      break;
    default:
      break;
  }
}

}  // namespace

void ApplyBonus(BonusContext& context, BonusGroup& group, CellIndex cell) {
  // A negative index would read outside the marks and the grid.
  if (cell.Linear() < 0) return;
  BonusRun(context, group, cell).Apply();
}

void ApplyGroupBonuses(BonusContext& context, BonusGroup& group) {
  // Only the members found by the search; added stones had their bonus applied when added.
  size_t found = group.list.size();
  for (size_t i = 0; i < found; ++i) ApplyBonus(context, group, group.list[i]);
}

void ApplyGroupBonuses(Game& game, std::deque<CellIndex>& list,
                       std::array<bool, kFieldCells>& marks) {
  GameBonusRewards rewards(game);
  // The initialisers follow the order of BonusContext's fields.
  BonusContext context{game.Grid(), rewards, Config().player.bonusStatus, Config().level.icepower};
  BonusGroup group{list, marks};
  ApplyGroupBonuses(context, group);
  // By now the list includes the chained stones, so their bonuses count too. This must run while
  // the stones still carry their bonuses, before they burst.
  for (const CellIndex& cell : list) {
    const Platform* p = game.Grid().At(cell);
    if (p && p->Bonus() != 0) ++game.bonusesFired;
  }
}

void GameBonusRewards::AddLife() { game_.Lives().Add(1); }
void GameBonusRewards::AddBonusPoints(int32_t n) { game_.Score().BonusPoints(n); }
void GameBonusRewards::AddCoins(int32_t n) { game_.Gold().Add(n); }
