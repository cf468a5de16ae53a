// The move preview of the player's turn: the hover glow on the cell under the mouse, the
// hint glows on the group the current stone would burst, the arrow glows on hooks that
// intelligent shifting would push, and the warning glows on hooks near the right end.
#pragma once
#include <cstdint>
#include <vector>

#include "game/states/GameState.h"
#include "game/rules/Matching.h"

class CAbstractFlare;
class Game;

class MovePreview : public SelectingPreview {
 public:
  explicit MovePreview(Game& game) : game_(game) {}
  ~MovePreview() override;

  void OnCellEvent(int32_t event, int32_t cell) override;
  void ClearHighlight() override;
  void HoverAt(int32_t cell) override;
  void ShowWarnings() override;
  void HideWarnings() override;

  int32_t HoverCount() const { return hover_; }
  int32_t GlowCount() const { return static_cast<int32_t>(glows_.size()); }
  int32_t WarningCount() const { return static_cast<int32_t>(warnings_.size()); }
  // Stones in columns 12 to 14 glowing red while the warning is on.
  int32_t DangerStoneCount() const { return dangerStones_; }

 private:
  void Highlight(int32_t cell);
  enum class Glow { HoverHook, HoverStone, Hint, Arrow, Warning, DangerStone };
  void AddGlow(std::vector<CAbstractFlare*>& list, Glow glow, CellIndex cell);

  Game& game_;
  std::vector<CAbstractFlare*> glows_;
  std::vector<CAbstractFlare*> warnings_;
  int32_t dangerStones_ = 0;
  CellMarks trial_{};
  int32_t hover_ = 0;
};
