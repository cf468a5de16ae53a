// The bot's choice of a move.
#include "app/BotStrategy.h"

#include <cstddef>
#include <vector>

namespace app {

namespace {
constexpr int32_t kBlack = 8, kHook = 9, kEmpty = 11;
constexpr int32_t kBonusColumn = 7, kBonusRow = 8, kBonusCluster = 9;
constexpr int32_t kDangerColumn = 12;

bool IsColour(int32_t kind) { return kind >= 0 && kind < kBlack; }

// The group a stone of kind at cell would join, found as the match rule finds it.
int32_t GroupAround(const BotFieldView& v, int32_t cell, int32_t kind, int32_t& bonusStones) {
  std::array<bool, BotFieldView::kCells> seen{};
  std::vector<int32_t> stack = {cell};
  seen[static_cast<size_t>(cell)] = true;
  int32_t size = 0;
  bonusStones = 0;
  while (!stack.empty()) {
    const int32_t at = stack.back();
    stack.pop_back();
    ++size;
    if (at != cell && v.bonus[static_cast<size_t>(at)] != 0) ++bonusStones;
    const int32_t row = at / BotFieldView::kColumns, column = at % BotFieldView::kColumns;
    const int32_t next[4][2] = {{row, column + 1}, {row, column - 1}, {row + 1, column}, {row - 1, column}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[0] >= v.rows || n[1] < 0 || n[1] >= BotFieldView::kColumns) continue;
      const int32_t c = n[0] * BotFieldView::kColumns + n[1];
      const auto i = static_cast<size_t>(c);
      if (seen[i] || v.kind[i] != kind) continue;
      // Stones in a basket only join stones of the same basket.
      if (at != cell && v.basket[i] != v.basket[static_cast<size_t>(at)]) continue;
      if (at == cell && v.basket[i] != 0) continue;
      seen[i] = true;
      stack.push_back(c);
    }
  }
  return size;
}

// The colour stones a column, row or cluster bonus at cell takes with it.
int32_t BonusReach(const BotFieldView& v, int32_t cell, int32_t bonus) {
  const int32_t row = cell / BotFieldView::kColumns, column = cell % BotFieldView::kColumns;
  int32_t n = 0;
  for (int32_t r = 0; r < v.rows; ++r) {
    for (int32_t c = 0; c < BotFieldView::kColumns; ++c) {
      const bool in = (bonus == kBonusColumn && c == column) || (bonus == kBonusRow && r == row) ||
                      (bonus == kBonusCluster && r >= row - 2 && r <= row + 2 && c >= column - 2 &&
                       c <= column + 2);
      if (in && IsColour(v.kind[static_cast<size_t>(r * BotFieldView::kColumns + c)])) ++n;
    }
  }
  return n;
}

// The length of the row (its stones from column 0 up to its hook).
int32_t RowLength(const BotFieldView& v, int32_t row) {
  int32_t n = 0;
  for (int32_t c = 0; c < BotFieldView::kColumns; ++c) {
    const int32_t k = v.kind[static_cast<size_t>(row * BotFieldView::kColumns + c)];
    if (k != kEmpty && k != kHook) n = c + 1;
  }
  return n;
}

// What a click on cell with the given gun stone is worth; false when the click is refused
// or does nothing.
bool Value(const BotFieldView& v, int32_t cell, int32_t kind, int32_t bonus, BotMove& move) {
  const auto i = static_cast<size_t>(cell);
  const int32_t here = v.kind[i];
  const int32_t column = cell % BotFieldView::kColumns, row = cell / BotFieldView::kColumns;
  if (!IsColour(kind) || v.blocked[static_cast<size_t>(column)]) return false;
  const bool place = here == kHook;
  const bool swap = IsColour(here) && here != kind && !v.ice[i];
  if (!place && !swap) return false;
  move.cell = cell;
  int32_t bonusStones = 0;
  const int32_t group = GroupAround(v, cell, kind, bonusStones);
  const bool special = bonus == kBonusColumn || bonus == kBonusRow || bonus == kBonusCluster;
  move.bursts = group >= 3 || special;
  if (move.bursts) {
    // Bigger bursts first; a stone carrying a bonus is worth a few more.
    move.value = 100000 + group * 100 + bonusStones * 150 + (special ? BonusReach(v, cell, bonus) * 100 : 0);
    if (swap) move.value += 10;  // the same burst without lengthening a row
    return true;
  }
  if (!place) {
    move.value = -100000;  // a swap that bursts nothing: only when nothing else is left
    return true;
  }
  // No burst: every row moves right anyway; keep away from the right end, lengthen the
  // shortest row, and put the stone beside one of its colour for a later burst.
  move.value = -1000 * column - 100 * RowLength(v, row);
  if (column >= kDangerColumn) move.value -= 50000;
  if (group == 2) move.value += 700;
  return true;
}
}  // namespace

int32_t BurstSize(const BotFieldView& view, int32_t cell, int32_t kind, int32_t bonus) {
  BotMove m;
  if (!Value(view, cell, kind, bonus, m) || !m.bursts) return 0;
  int32_t bonusStones = 0;
  return GroupAround(view, cell, kind, bonusStones);
}

BotMove ChooseMove(const BotFieldView& view) {
  BotMove best;
  bool found = false;
  const int32_t cells = view.rows * BotFieldView::kColumns;
  for (int exchange = 0; exchange < 2; ++exchange) {
    const int32_t kind = exchange ? view.nextKind : view.currentKind;
    const int32_t bonus = exchange ? view.nextBonus : view.currentBonus;
    if (exchange && kind == view.currentKind && bonus == view.currentBonus) break;
    for (int32_t cell = 0; cell < cells; ++cell) {
      BotMove m;
      if (!Value(view, cell, kind, bonus, m)) continue;
      m.exchangeFirst = exchange != 0;
      if (m.exchangeFirst) m.value -= 5;  // the same move without the exchange is preferred
      if (!found || m.value > best.value) {
        best = m;
        found = true;
      }
    }
  }
  return best;
}

}  // namespace app
