// The field's cell table, hit-region registration and the queries over the used rows.
#include "game/field/PlatformGrid.h"

#include <algorithm>

#include "framework/HitRegions.h"
#include "game/field/Platform.h"
#include "scene/Sprite.h"

PlatformGrid::PlatformGrid() = default;

void PlatformGrid::SetRows(int32_t rows) { rows_ = std::clamp(rows, 1, kFieldRowCapacity); }

Platform* PlatformGrid::At(CellIndex cell) const {
  int32_t linear = cell.Linear();
  if (linear < 0) return nullptr;
  return cells_[static_cast<size_t>(linear)];
}

StoneKind PlatformGrid::KindAt(int32_t row, int32_t column) const {
  Platform* platform = At(row, column);
  return platform ? platform->Kind() : -1;
}

void PlatformGrid::Register(Platform* platform, CellIndex cell) {
  if (!platform) return;
  Unregister(platform);
  int32_t linear = cell.Linear();
  if (linear >= 0) {
    Platform*& at = cells_[static_cast<size_t>(linear)];
    if (at && Own(at)) at->filedAt_ = -1;  // whoever stood there loses the cell
    at = platform;
  }
  if (Own(platform)) platform->filedAt_ = linear;
  platform->StoneSprite().BindMouse(kCellEventMask, listener_, linear);
}

// A platform stands in at most one cell of a grid (Register takes it out first). A platform of
// this grid notes that cell (-1 while it has none), so that it is cleared without a search;
// a platform of another grid filed here is searched for in the whole table.
void PlatformGrid::Unregister(Platform* platform) {
  if (!platform) return;
  const int32_t filed = platform->filedAt_;
  if (!Own(platform) || (filed >= 0 && cells_[static_cast<size_t>(filed)] != platform)) {
    std::replace(cells_.begin(), cells_.end(), platform, static_cast<Platform*>(nullptr));
  } else if (filed >= 0) {
    cells_[static_cast<size_t>(filed)] = nullptr;
  }
  if (Own(platform)) platform->filedAt_ = -1;
  platform->StoneSprite().UnbindMouse();
}

bool PlatformGrid::Own(const Platform* platform) const { return &platform->grid_ == this; }

int32_t PlatformGrid::CellUnderMouse() const {
  for (size_t linear = 0; linear < cells_.size(); ++linear) {
    Platform* platform = cells_[linear];
    if (!platform) continue;
    const HitRegion* region = FindRegion(platform->StoneSprite().Binding().handle);
    if (region && (region->flags & kRegionInside) && !(region->flags & kRegionDisabled))
      return static_cast<int32_t>(linear);
  }
  return -1;
}

void PlatformGrid::ClearCells() {
  for (Platform* platform : cells_)
    if (platform && Own(platform)) platform->filedAt_ = -1;
  cells_.fill(nullptr);
}

bool PlatformGrid::RowHasStones(int32_t row) const {
  for (int32_t c = 0; c < kFieldColumns; ++c) {
    Platform* platform = At(row, c);
    if (platform && platform->Kind() != kEmpty) return true;
  }
  return false;
}

bool PlatformGrid::FieldEmpty() const {
  for (int32_t r = 0; r < rows_; ++r) {
    if (RowHasStones(r)) return false;
  }
  return true;
}

bool PlatformGrid::OneColourLeft() const {
  StoneKind seen = -1;
  for (Platform* platform : Platforms()) {
    StoneKind kind = platform->Kind();
    if (kind >= kBlack) continue;
    if (seen >= 0 && kind != seen) return false;
    seen = kind;
  }
  return true;
}

bool PlatformGrid::ColumnClear(int32_t column) const {
  for (int32_t r = 0; r < rows_; ++r) {
    Platform* platform = At(r, column);
    if (platform && platform->Kind() != kEmpty && platform->Kind() != kHook) return false;
  }
  return true;
}

bool PlatformGrid::SameGroup(CellIndex a, CellIndex b) const {
  Platform* first = At(a);
  Platform* second = At(b);
  if (!first || !second) return false;
  StoneKind kind = first->Kind();
  if (kind != second->Kind() || kind == kEmpty || kind == kHook) return false;
  return first->Basket() == second->Basket();
}

void PlatformGrid::ClearAllMarks() {
  for (Platform* platform : Platforms()) platform->SetMoveMark(0);
}

PlatformGrid::~PlatformGrid() {
  // Platforms in flight belong to no cell; they go with the field.
  for (Platform* p : members_) {
    p->ForgetGrid();
    p->Kill();
  }
}

void PlatformGrid::AddMember(Platform* platform) { members_.push_back(platform); }

// A platform is listed once (by its constructor), and a field goes mostly in the order it
// was made: the search ends at the first match, near the front.
void PlatformGrid::RemoveMember(Platform* platform) {
  const auto at = std::find(members_.begin(), members_.end(), platform);
  if (at != members_.end()) members_.erase(at);
}

PlatformList PlatformGrid::Platforms() const {
  PlatformList result;
  for (int32_t i = 0; i < rows_ * kFieldColumns; ++i) {
    if (cells_[static_cast<size_t>(i)]) result.push_back(cells_[static_cast<size_t>(i)]);
  }
  return result;
}
