// Small fields written as text, one string per row: B blue, R red, G green, Y yellow,
// O orange, W white, L bluelight, V violet, K black, h hook, . empty. The platforms run on
// the real actor loop; Settle ticks until every animation has reported.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/LogicTick.h"
#include "framework/HitRegions.h"
#include "game/field/FieldTypes.h"
#include "game/field/Geometry.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "framework/Actor.h"

namespace fieldtest {

inline StoneKind KindOf(char c) {
  static const std::string kLetters = "BRGYOWLVKh";
  size_t at = kLetters.find(c);
  return at == std::string::npos ? kEmpty : static_cast<StoneKind>(at);
}

inline char LetterOf(StoneKind kind) {
  static const std::string kLetters = "BRGYOWLVKh";
  if (kind == kEmpty) return '.';
  if (kind < 0 || kind > kHook) return '?';
  return kLetters[static_cast<size_t>(kind)];
}

// Hears the platforms' notifications as the Game would.
class Listener : public Actor {
 public:
  int32_t OnNotify(int32_t, int32_t, int32_t, int32_t) override {
    ++heard;
    return 1;
  }
  int32_t heard = 0;
};

class FieldTest : public ::testing::Test {
 public:
  void SetUp() override {
    DestroyAllActors();
    ClearRegions();
    SetFieldOrigin(FieldOrigin{});
    listener = new Listener();
    grid.SetListener(listener);
  }
  void TearDown() override {
    grid.ClearCells();
    DestroyAllActors();
    ClearRegions();
  }

  // Rows shorter than 15 are padded with empty places.
  void Build(const std::vector<std::string>& rows) {
    grid.SetRows(static_cast<int32_t>(rows.size()));
    for (int32_t r = 0; r < grid.Rows(); ++r) {
      std::string text = rows[static_cast<size_t>(r)];
      text.resize(kFieldColumns, '.');
      for (int32_t c = 0; c < kFieldColumns; ++c) {
        auto* platform = new Platform(grid);
        platform->SetParent(listener, 1900);
        platform->SetStone(grid.Cell(r, c), KindOf(text[static_cast<size_t>(c)]), kBonusNone);
        platforms.push_back(platform);
      }
    }
    Settle();
    listener->heard = 0;
  }

  static void Tick() { testsupport::LogicTick(); }

  // Every animation of the field lasts well under 120 ticks.
  static void Settle() {
    for (int i = 0; i < 120; ++i) Tick();
  }

  // The used rows as text, trailing empty places cut; '?' where no platform is registered.
  std::vector<std::string> Text() const {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < grid.Rows(); ++r) {
      std::string text;
      for (int32_t c = 0; c < kFieldColumns; ++c) {
        Platform* p = grid.At(r, c);
        text += p ? LetterOf(p->Kind()) : '?';
      }
      text.erase(text.find_last_not_of('.') + 1);
      rows.push_back(text);
    }
    return rows;
  }

  Platform& At(int32_t row, int32_t column) { return *grid.At(row, column); }

  PlatformGrid grid;
  Listener* listener = nullptr;
  std::vector<Platform*> platforms;
};

using Rows = std::vector<std::string>;

}  // namespace fieldtest
