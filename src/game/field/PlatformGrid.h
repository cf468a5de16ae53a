// PlatformGrid: the 11 x 15 cells of the field mapped to their platforms, the per-column
// blocker slots, the baskets and ice pieces, and the queries the rules ask of the field.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/field/FieldTypes.h"

class Actor;
class Bag;
class Platform;
class FieldAttachment;
class BlockerBar;

struct BlockerSlot {
  uint8_t standing = 0;
  BlockerBar* bar = nullptr;
};

// Platforms taken from the cell table, at most one per cell; held by value so that the
// caller may change the field while walking them, and without a heap allocation (the rules
// ask for them many times a move).
class PlatformList {
 public:
  void push_back(Platform* platform) { items_[count_++] = platform; }
  Platform* const* begin() const { return items_.data(); }
  Platform* const* end() const { return items_.data() + count_; }
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }

 private:
  std::array<Platform*, kFieldCells> items_{};
  size_t count_ = 0;
};

class PlatformGrid {
 public:
  PlatformGrid();
  // Platforms still alive when the grid goes (the Game's parts are deleted in any order by
  // the sweep) are told so, and leave it alone in their own destructor.
  ~PlatformGrid();
  PlatformGrid(const PlatformGrid&) = delete;
  PlatformGrid& operator=(const PlatformGrid&) = delete;
  // A fresh grid in place (tests), once the old grid's platforms are gone.
  PlatformGrid& operator=(PlatformGrid&&) = default;
  // Every platform built on this grid, on the field or not.
  void AddMember(Platform* platform);
  void RemoveMember(Platform* platform);

  // The episode's row count (clamped to 1..11); cells are made with it.
  void SetRows(int32_t rows);
  int32_t Rows() const { return rows_; }
  CellIndex Cell(int32_t row, int32_t column) const { return CellIndex(row, column, rows_); }

  // Who hears the cells' mouse events (the Game) and the flying stone that swaps use.
  void SetListener(Actor* listener) { listener_ = listener; }
  Actor* Listener() const { return listener_; }
  void SetFlyingBag(Bag* bag) { flyingBag_ = bag; }
  Bag* FlyingBag() const { return flyingBag_; }

  // Null for an invalid cell or where nothing is registered.
  Platform* At(CellIndex cell) const;
  Platform* At(int32_t row, int32_t column) const { return At(Cell(row, column)); }
  // The kind at a cell, or -1 where no platform is registered.
  StoneKind KindAt(int32_t row, int32_t column) const;

  // Stores the platform at its cell and binds its stone sprite as a hit region of the
  // listener (mask 1110, the cell's linear index as region id).
  void Register(Platform* platform, CellIndex cell);
  // Clears whichever cell holds the platform and removes its hit region.
  void Unregister(Platform* platform);
  // Forgets every cell without touching the platforms (the field is torn down).
  void ClearCells();

  bool RowHasStones(int32_t row) const;
  bool FieldEmpty() const;
  bool OneColourLeft() const;
  bool ColumnClear(int32_t column) const;
  bool SameGroup(CellIndex a, CellIndex b) const;
  void ClearAllMarks();

  // The linear cell whose stone's hit region has the mouse inside, or -1.
  int32_t CellUnderMouse() const;
  // Every registered platform in row-major order.
  PlatformList Platforms() const;

  std::array<BlockerSlot, kFieldColumns>& Blockers() { return blockers_; }
  int32_t activeBlockers = 0;
  int32_t blockersSpawned = 0;
  std::array<std::string, 3> saveTexts;
  std::vector<FieldAttachment*> baskets;
  std::vector<FieldAttachment*> ices;

 private:
  // Whether the platform was built on this grid (the only ones that note their cell).
  bool Own(const Platform* platform) const;
  std::vector<Platform*> members_;
  std::array<Platform*, kFieldCells> cells_{};
  std::array<BlockerSlot, kFieldColumns> blockers_{};
  int32_t rows_ = 5;
  Actor* listener_ = nullptr;
  Bag* flyingBag_ = nullptr;
};

// The hit-region mask of a cell: enter, leave, left up, right up, opaque.
constexpr uint32_t kCellEventMask = 1110;
