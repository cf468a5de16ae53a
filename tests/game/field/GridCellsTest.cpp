// The grid's cell table against a model: whatever order platforms are registered, moved,
// unregistered and the cells cleared in, each platform stands in at most one cell of a grid,
// the cell it was last registered at, and a second grid keeps its own table.
#include <map>
#include <random>

#include "game/FieldFixture.h"

using fieldtest::FieldTest;

TEST_F(FieldTest, CellTableFollowsRegistrationsInAnyOrder) {
  PlatformGrid other;
  other.SetRows(11);
  grid.SetRows(11);
  std::vector<Platform*> pool;
  for (int i = 0; i < 24; ++i) pool.push_back(new Platform(grid));
  // Model: for each grid, cell -> platform.
  std::map<int32_t, Platform*> mine, theirs;
  auto drop = [](std::map<int32_t, Platform*>& model, Platform* p) {
    for (auto it = model.begin(); it != model.end();) it = it->second == p ? model.erase(it) : std::next(it);
  };
  std::mt19937 random(11);
  for (int step = 0; step < 4000; ++step) {
    Platform* p = pool[random() % pool.size()];
    const int32_t linear = static_cast<int32_t>(random() % kFieldCells);
    const bool second = random() % 5 == 0;
    PlatformGrid& g = second ? other : grid;
    auto& model = second ? theirs : mine;
    switch (random() % 7) {
      case 0: case 1: case 2:
        g.Register(p, g.Cell(linear / kFieldColumns, linear % kFieldColumns));
        drop(model, p);
        model[linear] = p;  // whoever stood there loses the cell
        break;
      case 3: case 4:
        g.Unregister(p);
        drop(model, p);
        break;
      case 5:
        g.Register(p, CellIndex(-1, -1, 11));  // off the field: only taken out
        drop(model, p);
        break;
      default:
        if (random() % 20 == 0) {
          g.ClearCells();
          model.clear();
        }
        break;
    }
    for (int32_t cell = 0; cell < kFieldCells; ++cell) {
      const auto a = mine.find(cell);
      const auto b = theirs.find(cell);
      ASSERT_EQ(grid.At(CellIndex(cell / kFieldColumns, cell % kFieldColumns, 11)),
                a == mine.end() ? nullptr : a->second) << "step " << step << " cell " << cell;
      ASSERT_EQ(other.At(CellIndex(cell / kFieldColumns, cell % kFieldColumns, 11)),
                b == theirs.end() ? nullptr : b->second) << "step " << step << " cell " << cell;
    }
  }
  other.ClearCells();
}
