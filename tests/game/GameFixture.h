// A Game on the real actor loop, with a small levels file of its own, a player, and a parent
// that records the Game's messages. Fields are set cell by cell from text rows (the letters
// of fieldtest::KindOf) once the level has been built.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/LogicTick.h"
#include "config/GameConfig.h"
#include "framework/HitRegions.h"
#include "framework/InputHook.h"
#include "framework/Process.h"
#include "framework/Settings.h"
#include "game/field/Bag.h"
#include "game/states/Game.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "platform/FileSystem.h"
#include "framework/Actor.h"
#include "support/TempDir.h"
#include "game/FieldFixture.h"

namespace gametest {

// Hears what the Game sends its parent (the Dispatcher's place).
class MessageLog : public Actor {
 public:
  int32_t OnNotify(int32_t, int32_t v1, int32_t v2, int32_t) override {
    messages.push_back(v1);
    values.push_back(v2);
    return 1;
  }
  int Count(int32_t message) const {
    int n = 0;
    for (int32_t m : messages) n += m == message;
    return n;
  }
  std::vector<int32_t> messages;
  std::vector<int32_t> values;
};

// The level keys every test level shares; a test adds or overrides lines after them.
inline std::string LevelSection(int episode, int level, const std::string& extra) {
  // The first of two equal keys counts, so the test's own lines come first.
  return "[level" + std::to_string(episode) + "-" + std::to_string(level) + "]\n" + extra +
         "\nblackobjects=0\ncolors=3\nstartcolmax=4\ntimertoshift=0\ntimer=0\ntiplines=0\n"
         "coinswin=1\nbonuslvlenabled=0\ncoinsmax=0\nlifesmax=0\nicemax=0\n";
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedCwd_ = platform::fs::CurrentDirectory();
    DestroyAllActors();
    ClearRegions();
    ResetInputHook();
    ResetSettings();
    DestroyConfig();
    Game::SetPaused(false);
    Game::SetFixedSeed(true, 11);
    platform::fs::CreateDirectories(dir_.File("program"));
    platform::fs::ChangeDirectory(dir_.File("program"));
    SetUserFolderOverride(dir_.File("user"));
    dir_.Write("user/vm_game.ini",
               "[Game]\nIniLevels=vm_levels.ini\nIniUsers=vm_users.ini\n[Sound]\npath=sound\n");
    ClearSettingsCache();
    ASSERT_TRUE(SetSettingsFile(kMainSettingsFile, false));
  }

  void TearDown() override {
    SetInputMode(0);
    DestroyAllActors();
    ClearRegions();
    Game::SetPaused(false);
    Game::SetFixedSeed(false, 0);
    DestroyConfig();
    ResetSettings();
    platform::fs::ChangeDirectory(savedCwd_);
  }

  // Writes the levels file (one episode of `rows` rows and two levels unless told
  // otherwise), loads the configuration and starts a new game at 1-1.
  void Start(int rows, const std::string& level1 = "", const std::string& more = "") {
    // The levels file is copied to the per-user folder on first use: both are written.
    const std::string levels =
               "[GameGlobal]\nepisodemax=1\n[episode1]\nrows=" + std::to_string(rows) +
                   "\nlevelmax=2\nfonno=1\nmusic=0\nsorokade=1\n" + LevelSection(1, 1, level1) +
                   LevelSection(1, 2, "") + more;
    dir_.Write("program/vm_levels.ini", levels);
    dir_.Write("user/vm_levels.ini", levels);
    ClearSettingsCache();
    DestroyConfig();
    ASSERT_TRUE(SetSettingsFile(kMainSettingsFile, false));
    ASSERT_TRUE(Config().LoadAll());
    log = new MessageLog();
    TheGame().SetParent(log, 2);
    StartGameAt(1, 1);
    Settle();
  }

  static void Tick() { testsupport::LogicTick(); }
  static void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }
  // Every animation of a move lasts well under 150 ticks; a move's chain a few of them.
  static void Settle() { Ticks(600); }

  // Ticks until the state is the one named (at most max ticks); true when it was reached.
  bool RunUntilState(const std::string& name, int max = 2000) {
    for (int i = 0; i < max; ++i) {
      if (State() == name) return true;
      Tick();
    }
    return State() == name;
  }

  Game& game() { return TheGame(); }
  PlatformShoot& gun() { return game().Gun(); }

  // Sets every cell's kind (no animation); rows shorter than 15 are padded with empties.
  void SetField(const std::vector<std::string>& rows) {
    PlatformGrid& grid = game().Grid();
    ASSERT_EQ(static_cast<int32_t>(rows.size()), grid.Rows());
    for (int32_t r = 0; r < grid.Rows(); ++r) {
      std::string text = rows[static_cast<size_t>(r)];
      text.resize(kFieldColumns, '.');
      for (int32_t c = 0; c < kFieldColumns; ++c) {
        Platform* p = grid.At(r, c);
        ASSERT_NE(p, nullptr) << r << "," << c;
        p->SetKind(fieldtest::KindOf(text[static_cast<size_t>(c)]));
      }
    }
  }
  // The used rows as text with trailing empties cut.
  std::vector<std::string> FieldText() {
    PlatformGrid& grid = game().Grid();
    std::vector<std::string> rows;
    for (int32_t r = 0; r < grid.Rows(); ++r) {
      std::string text;
      for (int32_t c = 0; c < kFieldColumns; ++c) {
        Platform* p = grid.At(r, c);
        text += p ? fieldtest::LetterOf(p->Kind()) : '?';
      }
      text.erase(text.find_last_not_of('.') + 1);
      rows.push_back(text);
    }
    return rows;
  }
  void SetGun(StoneKind current, BonusKind currentBonus, StoneKind next, BonusKind nextBonus) {
    gun().CurrentStone().SetStone(current, currentBonus);
    gun().NextStone().SetStone(next, nextBonus);
  }
  void MoveMouse(int32_t x, int32_t y) {
    intptr_t result = 0;
    SetInputMode(kInputMouse);
    InputHook(platform::WindowMessage{platform::WM_MOUSEMOVE, 0,
                                      static_cast<intptr_t>((y << 16) | x)},
              result);
  }
  static int32_t CellId(int32_t row, int32_t column) { return row * kFieldColumns + column; }
  std::string State() { return game().StateName(); }

  MessageLog* log = nullptr;

 private:
  testsupport::TempDir dir_;
  std::string savedCwd_;
};

}  // namespace gametest
