// A small field for the bonus, ice, basket and blocker tests, built from text: one string per
// row, '0'-'7' a colour, 'B' black, 'H' a free hook, '.' an empty place. Platforms are
// registered at once, without waiting for their appear animations.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "support/LogicTick.h"
#include "support/SourcePaths.h"
#include "framework/Process.h"
#include "game/obstacles/Basket.h"
#include "game/bonuses/BonusEffects.h"
#include "game/field/FieldTypes.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "particles/EffectCache.h"
#include "framework/Actor.h"

namespace bonustest {

// Records what the bonuses give.
class Rewards : public BonusRewards {
 public:
  void AddLife() override { ++lives; }
  void AddBonusPoints(int32_t n) override { bonusPoints += n; }
  void AddCoins(int32_t n) override { coins += n; }
  int32_t lives = 0;
  int32_t bonusPoints = 0;
  int32_t coins = 0;
};

inline StoneKind KindOfChar(char c) {
  if (c >= '0' && c <= '7') return c - '0';
  if (c == 'B') return kBlack;
  if (c == 'H') return kHook;
  return kEmpty;
}

class BonusFieldTest : public ::testing::Test {
 protected:
  // Effects come from the shipped effect files.
  void SetUp() override {
    DestroyAllActors();
    savedFxPath_ = Framework().fxPath;
    Framework().fxPath = std::string(SourceDataDir()) + "/fx/";
    ClearEffectCache();
    LoadEffectCache();
  }
  void TearDown() override {
    DestroyAllActors();
    ClearEffectCache();
    Framework().fxPath = savedFxPath_;
  }

  // Rows shorter than 15 places are filled up with empty places.
  void Build(const std::vector<std::string>& rows) {
    grid.SetRows(static_cast<int32_t>(rows.size()));
    for (int32_t r = 0; r < grid.Rows(); ++r) {
      for (int32_t c = 0; c < kFieldColumns; ++c) {
        const std::string& text = rows[static_cast<size_t>(r)];
        char ch = c < static_cast<int32_t>(text.size()) ? text[static_cast<size_t>(c)] : '.';
        auto* platform = new Platform(grid);
        platform->SetStone(grid.Cell(r, c), KindOfChar(ch), kBonusNone);
        grid.Register(platform, grid.Cell(r, c));
      }
    }
  }

  Platform& At(int32_t row, int32_t column) {
    Platform* platform = grid.At(row, column);
    EXPECT_NE(platform, nullptr) << row << "," << column;
    return *platform;
  }

  // A basket over three places, referenced as PlaceBasket does.
  Basket* MakeBasket(int32_t row, int32_t column) {
    auto* basket = new Basket(grid.Cell(row, column), kBasketWidth);
    grid.baskets.push_back(basket);
    for (int32_t i = 0; i < kBasketWidth; ++i) At(row, column + i).SetBasket(basket, i > 0);
    return basket;
  }

  // One tick as the main loop runs it.
  static void Tick(int32_t n = 1) { testsupport::LogicTick(n); }

  // Actors alive once the appear animations of the build have ended.
  static int LiveActors() {
    MergeNewborn();
    Sweep();
    return CountActors();
  }
  static int SettledActors() {
    Tick(40);
    return LiveActors();
  }

  PlatformGrid grid;

 private:
  std::string savedFxPath_;
};

// A group of one seed cell, as the match pass hands it over.
struct Group {
  std::deque<CellIndex> list;
  std::array<bool, kFieldCells> marks{};
  BonusGroup View() { return BonusGroup{list, marks}; }
  void Seed(CellIndex cell) {
    list.push_back(cell);
    marks[static_cast<size_t>(cell.Linear())] = true;
  }
  // The cells added after the seeds, as (row, column) pairs in order.
  std::vector<std::pair<int32_t, int32_t>> Added(size_t seeds = 1) const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (size_t i = seeds; i < list.size(); ++i) out.emplace_back(list[i].row, list[i].column);
    return out;
  }
};

}  // namespace bonustest
