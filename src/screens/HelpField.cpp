// The help demonstrations' small field.
#include "screens/HelpField.h"

#include <vector>

#include "anim/SlideShow.h"
#include "game/field/Geometry.h"
#include "game/field/Platform.h"

// Runs a small field of platforms for the help demonstrations at an origin of its own. Cell
// positions depend on a global field origin, so the scope object saves it, sets the local one and
// restores it on leaving. Fill creates the platforms on first use and later reuses them, and it
// must come before the moves because it stores the origin they work with. CloseGap, Drop and Push
// start animations and return the number of them for the caller to wait on.
HelpOriginScope::HelpOriginScope(int32_t x, int32_t y) {
  const FieldOrigin saved = GetFieldOrigin();
  savedX_ = saved.x;
  savedY_ = saved.y;
  SetFieldOrigin(FieldOrigin{x, y});
}

HelpOriginScope::~HelpOriginScope() { SetFieldOrigin(FieldOrigin{savedX_, savedY_}); }

HelpField::HelpField() { grid_.SetRows(kRows); }

HelpField::~HelpField() { Clear(); }

// Each platform is taken out of the grid and told to forget it before Kill, since the grid belongs
// to this field and may go first. Emptied slots are skipped, so a second call does no harm.
void HelpField::Clear() {
  for (Platform*& p : platforms_) {
    if (!p) continue;
    grid_.Unregister(p);
    grid_.RemoveMember(p);
    p->ForgetGrid();
    p->Kill();
    p = nullptr;
  }
  grid_.ClearCells();
}

int32_t HelpField::CentreX(int32_t column) const {
  HelpOriginScope scope(originX_, originY_);
  return CellCentreX(column);
}

int32_t HelpField::CentreY(int32_t row) const {
  HelpOriginScope scope(originX_, originY_);
  return CellCentreY(row);
}

int32_t HelpField::Fill(Actor* owner, int32_t childId, const Kinds& kinds, int32_t originX,
                        int32_t originY, int32_t bonusRow, int32_t bonusColumn,
                        BonusKind bonus) {
  originX_ = originX;
  originY_ = originY;
  HelpOriginScope scope(originX_, originY_);
  // Earlier moves have left platforms in other cells; clearing lets each one be registered again
  // at its home cell.
  grid_.ClearCells();
  int32_t count = 0;
  for (int32_t r = 0; r < kRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) {
      // Slots run row by row: with six columns, row 2 and column 3 give slot 15.
      Platform*& p = platforms_[static_cast<size_t>(r * kColumns + c)];
      if (!p) {
        p = new Platform(grid_);
        p->SetParent(owner, childId);
        p->StoneShow().sprite.SetLayer(kHelpStoneLayer);
        p->GlowShow().sprite.SetLayer(kHelpStoneLayer + 1);
        p->IconShow().sprite.SetLayer(kHelpStoneLayer + 2);
        p->BurstShow().sprite.SetLayer(kHelpStoneLayer + 3);
      }
      p->SetOriginOverride(originX_, originY_);
      const BonusKind b = r == bonusRow && c == bonusColumn ? bonus : kBonusNone;
      p->SetStone(grid_.Cell(r, c), static_cast<StoneKind>(kinds[static_cast<size_t>(r)]
                                                               [static_cast<size_t>(c)]),
                  b);
      grid_.Register(p, grid_.Cell(r, c));
      ++count;
    }
  }
  return count;
}

int32_t HelpField::CloseGap(int32_t row, int32_t endColumn, int32_t firstColumn) {
  HelpOriginScope scope(originX_, originY_);
  const int32_t d = endColumn - firstColumn;
  if (d <= 0) return 0;
  // Both groups are collected before anything moves, so a move cannot change which platform a
  // later lookup finds.
  std::vector<Platform*> taken;
  for (int32_t c = firstColumn; c < endColumn; ++c) taken.push_back(grid_.At(row, c));
  std::vector<Platform*> moving;
  for (int32_t c = endColumn; c < kColumns; ++c) moving.push_back(grid_.At(row, c));
  int32_t count = 0;
  for (Platform* p : taken) {
    if (p) p->ClearLinks();
  }
  for (Platform* p : moving) {
    if (!p) continue;
    p->MoveLeft(d);
    ++count;
  }
  for (size_t i = 0; i < taken.size(); ++i) {
    if (!taken[i]) continue;
    // Burst platforms are reused as empty cells at the right end. For columns 1 and 2 of six, d is
    // 2 and they go to columns 4 and 5.
    taken[i]->SetStone(grid_.Cell(row, kColumns - d + static_cast<int32_t>(i)), kEmpty,
                       kBonusNone);
    ++count;
  }
  return count;
}

int32_t HelpField::Drop(int32_t upperRow, int32_t distance) {
  HelpOriginScope scope(originX_, originY_);
  int32_t count = 0;
  for (int32_t c = 0; c < kColumns; ++c) {
    Platform* stone = grid_.At(upperRow, c);
    Platform* empty = grid_.At(upperRow + distance, c);
    // Only a real stone above an empty cell moves; other columns add nothing to the count.
    if (!stone || !empty || stone->Kind() == kEmpty || empty->Kind() != kEmpty) continue;
    stone->DropDown(distance);
    // The empty platform trades places with the stone, so both cells stay occupied. The pair
    // counts as one.
    empty->LiftEmpty(distance);
    ++count;
  }
  return count;
}

// Shifts the row right by one and recycles the last platform as the new stone at column 0, so no
// platform is created or lost. A full row of six returns 6: five shifts and one entry.
int32_t HelpField::Push(int32_t row, StoneKind kind) {
  HelpOriginScope scope(originX_, originY_);
  std::vector<Platform*> row_;
  for (int32_t c = 0; c < kColumns; ++c) row_.push_back(grid_.At(row, c));
  int32_t count = 0;
  for (int32_t c = 0; c < kColumns - 1; ++c) {
    if (!row_[static_cast<size_t>(c)]) continue;
    row_[static_cast<size_t>(c)]->ShiftRight();
    ++count;
  }
  if (Platform* last = row_.back()) {
    last->ClearLinks();
    last->EnterFromLeft(grid_.Cell(row, 0), kind, kBonusNone);
    ++count;
  }
  return count;
}
