// HelpBonus: the bonuses demonstration on field B (origin (400, 320)). A stone flies in from
// the right onto a horizontal bomb (HelpBonusBOMBHOR), then next to a lightning
// (HelpBonusRCLRHOR); the two scenes alternate for ever, each one's code 153 starting the
// other.
#pragma once
#include <array>
#include <cstdint>

#include "framework/Actor.h"
#include "screens/HelpField.h"

class AnimateAbstract;
class Bag;
class TextLabel;

class HelpBonus : public Actor {
 public:
  HelpBonus();
  ~HelpBonus() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  HelpField& Field() { return field_; }
  Bag& Flying() { return *flying_; }
  // Fills field B with the scene's bonus at (row, column).
  void FillField(int32_t row, int32_t column, BonusKind bonus);
  // The flying stone waits the ticks, then reports code.
  void WaitThen(int32_t ticks, int32_t code);
  // The flying stone shows kind from (660, row's height) and flies in 100 ticks to the
  // cell's stone place, then code 151.
  void FlyTo(int32_t kind, int32_t fromRow, int32_t row, int32_t column);
  // The flying stone vanishes back at (660, row's height).
  void Land(int32_t row);

  int32_t SceneIndex() const { return index_; }
  AnimateAbstract& Scene() { return *scenes_[static_cast<size_t>(index_)]; }

 private:
  HelpField field_;
  Bag* flying_ = nullptr;
  std::array<AnimateAbstract*, 2> scenes_{};
  int32_t index_ = 0;
  TextLabel* label_ = nullptr;
};
