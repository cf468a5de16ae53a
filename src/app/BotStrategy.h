// The bot's fixed strategy, on a snapshot of the field as the player sees it (never the
// bag's future): the largest burst first (bonus stones in it count extra), then the swap
// that makes one, then the placement that is safest, on the shortest row; the gun's next
// stone is tried too, by exchanging it first.
#pragma once
#include <array>
#include <cstdint>

namespace app {

struct BotFieldView {
  static constexpr int kColumns = 15;
  static constexpr int kCells = 165;
  int32_t rows = 0;
  std::array<int32_t, kCells> kind{};    // the field model's kinds, row-major
  std::array<int32_t, kCells> bonus{};
  std::array<int32_t, kCells> basket{};  // 0: none; equal numbers: the same basket
  std::array<bool, kCells> ice{};
  std::array<bool, kColumns> blocked{};  // a blocker stands in the column
  int32_t currentKind = 11, currentBonus = 0;
  int32_t nextKind = 11, nextBonus = 0;
};

struct BotMove {
  int32_t cell = -1;            // linear index; -1: no move is possible
  bool exchangeFirst = false;   // exchange the gun's stones (right button) before the click
  bool bursts = false;
  int32_t value = 0;
};

// The stones of kind that would burst with a stone of kind and bonus at cell (0: none).
int32_t BurstSize(const BotFieldView& view, int32_t cell, int32_t kind, int32_t bonus);
BotMove ChooseMove(const BotFieldView& view);

}  // namespace app
