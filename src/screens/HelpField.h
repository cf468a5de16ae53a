// HelpField: the small field of 3 rows and 6 columns a help demonstration plays on, with a
// grid of its own addressed like the game's (cell index row * 15 + column). Its platforms
// are the game's own, drawn above the help plate and placed from the field's own origin.
// Each operation returns the number of notifications it brings to the platforms' owner.
#pragma once
#include <array>
#include <cstdint>

#include "game/field/FieldTypes.h"
#include "game/field/PlatformGrid.h"

class Actor;
class Platform;

class HelpField {
 public:
  static constexpr int32_t kRows = 3;
  static constexpr int32_t kColumns = 6;
  using Kinds = std::array<std::array<int32_t, kColumns>, kRows>;

  HelpField();
  // Marks every platform for removal.
  ~HelpField();
  HelpField(const HelpField&) = delete;
  HelpField& operator=(const HelpField&) = delete;

  // Every cell gets its kind (and the one bonus at (bonusRow, bonusColumn), if any); the
  // platforms are made on the first fill as children of owner with the given child id.
  int32_t Fill(Actor* owner, int32_t childId, const Kinds& kinds, int32_t originX,
               int32_t originY, int32_t bonusRow = -1, int32_t bonusColumn = -1,
               BonusKind bonus = kBonusNone);
  // The platforms of columns first .. end - 1 leave, those from end on move left by that
  // many places, and the ones that left come back at the row's end as Empty.
  int32_t CloseGap(int32_t row, int32_t endColumn, int32_t firstColumn);
  // Where the upper row holds a stone over an Empty place, the two change places.
  int32_t Drop(int32_t upperRow, int32_t distance);
  // The row moves one place right; a stone of the kind enters on the left.
  int32_t Push(int32_t row, StoneKind kind);
  // Every platform is marked for removal.
  void Clear();

  Platform* At(int32_t row, int32_t column) const { return grid_.At(row, column); }
  StoneKind KindAt(int32_t row, int32_t column) const { return grid_.KindAt(row, column); }
  // Screen centre of a column or row under this field's origin.
  int32_t CentreX(int32_t column) const;
  int32_t CentreY(int32_t row) const;
  int32_t OriginX() const { return originX_; }
  int32_t OriginY() const { return originY_; }
  PlatformGrid& Grid() { return grid_; }

 private:
  int32_t originX_ = 0;
  int32_t originY_ = 0;
  std::array<Platform*, kRows * kColumns> platforms_{};
  PlatformGrid grid_;
};

// Sets the field origin for the lifetime of the scope and restores the previous one.
class HelpOriginScope {
 public:
  HelpOriginScope(int32_t x, int32_t y);
  ~HelpOriginScope();
  HelpOriginScope(const HelpOriginScope&) = delete;
  HelpOriginScope& operator=(const HelpOriginScope&) = delete;

 private:
  int32_t savedX_ = 0;
  int32_t savedY_ = 152;
};

// Layers of the help platforms' stone, glow, icon and burst effect.
constexpr int32_t kHelpStoneLayer = 610;
