// The saved level on the real loop: written at a turn start with baskets, ice and a blocker,
// read back into a new Game, a truncated field, the level time on the statistics screen, and
// saves that cannot be trusted starting the level afresh.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "config/FileSelection.h"
#include "framework/Files.h"
#include "game/obstacles/Basket.h"
#include "game/obstacles/BlockerBar.h"
#include "game/hud/Counters.h"
#include "game/GameFixture.h"
#include "game/obstacles/Ice.h"
#include "game/save/SavedGame.h"
#include "game/hud/Scoring.h"
#include "game/hud/Timers.h"

namespace {

// What GS_Load does with the saved level: restore, wait for the notifications, then by
// LevelSession either start the level (0) or re-attach baskets and ice and mark (1).
class RestoreProbe : public GameState {
 public:
  RestoreProbe(Game& game, bool toMark) : GameState(game), toMark_(toMark) {}
  void Enter() override {
    game_.LockInput();
    game_.Gun().SetFollowMouse(false);
    Wait(RestoreSavedGame(game_));
    if (pending_ == 0) Finish();
  }
  void OnNotify(int32_t, int32_t, int32_t, int32_t) override {
    if (CountDown()) Finish();
  }
  bool finished = false;

 private:
  void Finish() {
    finished = true;
    if (Config().player.levelSession == 0) {
      game_.UnlockInput();
      game_.SetState(game_.Start());
    } else if (Config().player.levelSession == 1) {
      game_.Gun().SetFollowMouse(true);
      ReattachSavedObjects(game_);
      if (toMark_) game_.SetState(game_.Mark());
    }
  }
  bool toMark_ = true;
};

class SavedGameTest : public gametest::GameTest {
 protected:
  void TearDown() override {
    gametest::GameTest::TearDown();
    probe_.reset();
  }

  // A 3-row level with both clocks, a field with a bonus, a basket, an ice and a blocker.
  void StartDressedLevel() {
    Start(3, "timertoshift=10\ntimer=60\n");
    ASSERT_EQ(State(), "GS_Selecting");
    SetField({"RGBRh", "GBRGBh", "BRh"});
    PlatformGrid& grid = game().Grid();
    grid.At(0, 1)->SetBonus(kBonusBombHor);
    auto* basket = new Basket(grid.Cell(1, 1), kBasketWidth);
    grid.baskets.push_back(basket);
    for (int32_t i = 0; i < kBasketWidth; ++i) grid.At(1, 1 + i)->SetBasket(basket, i > 0);
    ASSERT_NE(AddIce(grid, grid.Cell(0, 3)), nullptr);
    grid.Blockers()[4] = BlockerSlot{1, new BlockerBar(BlockerX(4), 5, grid.Rows())};
    grid.activeBlockers = 1;
    grid.blockersSpawned = 2;
    SetGun(2, kBonusLife, 1, kBonusNone);
    game().Score().Add(250);
    game().Score().Stats().max_hit = 5;
    game().Score().Stats().max_goodshots = 4;
    game().Gold().Add(7);
    game().coinDrops = 2;
    game().iceDrops = 1;
    Ticks(100);
  }

  // Takes the turn-start snapshot and saves the player's progress as leaving the screen does.
  void SaveNow() {
    TakeSavedGameSnapshot(game());
    ASSERT_TRUE(Config().SaveProgress());
  }

  std::string SavedKey(const std::string& key) {
    FileSelection selection(Config().usersFile, false);
    return ReadText(FormatText("User%d", Config().currentPlayer), key, "<none>");
  }
  void OverwriteKey(const std::string& key, const std::string& value) {
    FileSelection selection(Config().usersFile, false);
    ASSERT_TRUE(WriteText(FormatText("User%d", Config().currentPlayer), key, value));
  }

  // Leaves the game as the game screen does, then continues in a new Game through the probe.
  void Continue(bool toMark = true) {
    game().TearDownField();
    DestroyGame();
    Tick();
    ASSERT_TRUE(Config().LoadCurrentPlayer());
    Game& fresh = TheGame();
    fresh.SetParent(log, 2);
    // The set-up of a continued game before its load state.
    Config().ReadEpisode();
    fresh.Grid().SetRows(Config().episode.rows);
    fresh.ResetLevel();
    fresh.Gun().Prepare();
    fresh.Score().Set(Config().player.score);
    fresh.Gold().Set(Config().player.money);
    fresh.Lives().Set(Config().player.lives);
    probe_ = std::make_unique<RestoreProbe>(fresh, toMark);
    fresh.SetState(*probe_);
  }

  std::unique_ptr<RestoreProbe> probe_;
};

TEST_F(SavedGameTest, ALevelWithBasketsIceAndABlockerComesBackAsItWasSaved) {
  StartDressedLevel();
  const std::vector<std::string> field = FieldText();
  const int32_t shiftLeft = game().Shift().Remaining();
  const int32_t levelLeft = game().LevelClock().Remaining();
  const int32_t coins = game().Gold().Value();
  ASSERT_LT(shiftLeft, game().Shift().Period());
  SaveNow();
  // The gun's kinds are those of the turn start even after the player exchanges the stones.
  game().Gun().OnGunInput(kEventRightUp);
  Tick();
  ASSERT_EQ(gun().CurrentKind(), 1);
  ASSERT_TRUE(Config().SaveProgress());

  Continue();
  ASSERT_TRUE(RunUntilState("GS_Selecting")) << State() << " " << LastSavedGameFault();
  EXPECT_EQ(LastSavedGameFault(), "");
  EXPECT_EQ(FieldText(), field);
  PlatformGrid& grid = game().Grid();
  EXPECT_EQ(grid.At(0, 1)->Bonus(), kBonusBombHor);
  ASSERT_EQ(grid.baskets.size(), 1u);
  EXPECT_EQ(dynamic_cast<Basket*>(grid.baskets[0])->Cell(), grid.Cell(1, 1));
  EXPECT_EQ(grid.At(1, 1)->Basket(), grid.baskets[0]);
  EXPECT_FALSE(grid.At(1, 1)->BasketTail());
  EXPECT_TRUE(grid.At(1, 3)->BasketTail());
  ASSERT_EQ(grid.ices.size(), 1u);
  EXPECT_EQ(grid.At(0, 3)->Ice(), grid.ices[0]);
  // The blocker stands again with its full life and counts its turns from the start.
  for (size_t c = 0; c < kFieldColumns; ++c) {
    EXPECT_EQ(grid.Blockers()[c].standing != 0, c == 4) << c;
  }
  ASSERT_NE(grid.Blockers()[4].bar, nullptr);
  EXPECT_EQ(grid.Blockers()[4].bar->Life(), Config().level.blockerlife);
  EXPECT_EQ(grid.activeBlockers, 1);
  EXPECT_EQ(grid.blockersSpawned, 2);
  EXPECT_EQ(gun().CurrentKind(), 2);
  EXPECT_EQ(gun().NextKind(), 1);
  // The bonuses are those of the moment of writing: the exchange moved the life bonus.
  EXPECT_EQ(gun().CurrentBonus(), kBonusNone);
  EXPECT_EQ(gun().NextBonus(), kBonusLife);
  EXPECT_NEAR(game().Shift().Remaining(), shiftLeft, 1);
  EXPECT_NEAR(game().LevelClock().Remaining(), levelLeft, 1);
  EXPECT_EQ(game().Score().Value(), 250);
  EXPECT_EQ(game().Score().Stats().max_hit, 5);
  // The turn start after the restore counted one more turn.
  EXPECT_EQ(game().Score().Stats().max_goodshots, 5);
  EXPECT_EQ(game().Gold().Value(), coins);
  EXPECT_EQ(game().Gold().CoinsThisLevel(), 7);
  EXPECT_EQ(game().coinDrops, 2);
  EXPECT_EQ(game().iceDrops, 1);
  EXPECT_EQ(Config().player.levelSession, 1);
}

TEST_F(SavedGameTest, KeysAreWrittenInOrderAndTheLevelTimeIsZeroOnTheStatisticsScreen) {
  StartDressedLevel();
  SaveNow();
  const std::vector<std::pair<std::string, std::string>> entries = SavedGameEntries(game());
  ASSERT_EQ(entries.size(), 25u);
  std::ifstream in(UserPath(Config().usersFile));
  std::stringstream file;
  file << in.rdbuf();
  size_t last = 0;
  for (const auto& [key, value] : entries) {
    const size_t at = file.str().find("\n" + key + "=");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key << " out of order";
    last = at;
    // Values are read back trimmed.
    EXPECT_EQ(SavedKey(key), value.substr(0, value.find_last_not_of(' ') + 1)) << key;
  }
  EXPECT_EQ(SavedKey("Game_Field").substr(0, 24), "0 1 0 1 2 2 2 0 0 3 1 0 ");
  EXPECT_EQ(SavedKey("Game_Field_baskets"), "1 16 3");
  EXPECT_EQ(SavedKey("Game_Field_ices"), "1 3");
  EXPECT_EQ(SavedKey("Game_Field_blocked"), "0 0 0 0 1 0 0 0 0 0 0 0 0 0 0");
  EXPECT_NE(SavedKey("Game_lvTimer"), "0");

  Config().player.levelSession = 3;
  ASSERT_TRUE(Config().SaveProgress());
  EXPECT_EQ(SavedKey("Game_lvTimer"), "0");
  EXPECT_EQ(SavedKey("LevelSession"), "3");
}

// Every place of the field in turn as cell, kind and bonus, each followed by one space; a
// place without a platform (taken off the grid) as an empty place.
TEST_F(SavedGameTest, TheFieldSnapshotNamesCellKindAndBonusOfEveryPlace) {
  StartDressedLevel();
  PlatformGrid& grid = game().Grid();
  grid.At(1, 0)->SetBonus(kBonusLife);
  Platform* taken = grid.At(2, 1);
  grid.Unregister(taken);
  std::string expected;
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    for (int32_t c = 0; c < kFieldColumns; ++c) {
      const Platform* p = grid.At(r, c);
      for (int32_t n : {r * kFieldColumns + c, p ? p->Kind() : kEmpty, p ? p->Bonus() : kBonusNone})
        expected += std::to_string(n) + " ";
    }
  }
  EXPECT_EQ(FieldSnapshotText(grid), expected);
  EXPECT_NE(expected.find(" 31 11 0 "), std::string::npos);  // the place taken off
  grid.Register(taken, grid.Cell(2, 1));
}

TEST_F(SavedGameTest, ATruncatedFieldFillsTheRestWithBlueStones) {
  StartDressedLevel();
  SaveNow();
  const std::string full = SavedKey("Game_Field");
  // Row 2 is cut inside the triple of its column 2 (the hook).
  const size_t cut = full.find(" 30 0 0 31 1 0 32 ");
  ASSERT_NE(cut, std::string::npos);
  OverwriteKey("Game_Field", full.substr(0, cut) + " 30 0 0 31 1 0 32");
  Continue(false);
  Settle();
  ASSERT_TRUE(probe_->finished);
  EXPECT_EQ(LastSavedGameFault(), "");
  EXPECT_EQ(FieldText()[0], "RGBRh");
  EXPECT_EQ(FieldText()[2], "BRBBBBBBBBBBBBB");
  EXPECT_EQ(game().Grid().At(2, 14)->Bonus(), kBonusNone);
}

// A save that cannot be trusted is not applied at all: the level starts again with the score
// and coins of its start, and the game reaches the player's turn on a new field.
TEST_F(SavedGameTest, UntrustedSavesStartTheLevelAfresh) {
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"Game_Field_ices", "1 999 "},
      {"Game_Field", ""},
      {"Game_Field_baskets", "1 14 3 "},
      {"Game_shTimer", "-80"},
  };
  for (const auto& [key, value] : broken) {
    SCOPED_TRACE(key + " = '" + value + "'");
    StartDressedLevel();
    const int32_t startScore = Config().player.lastResetScore;
    const int32_t startCoins = Config().player.resetMoney;
    SaveNow();
    OverwriteKey(key, value);
    Continue();
    Settle();
    EXPECT_EQ(LastSavedGameFault().rfind(key, 0), 0u) << LastSavedGameFault();
    EXPECT_EQ(State(), "GS_Selecting");
    EXPECT_EQ(Config().player.levelSession, 1);
    EXPECT_EQ(game().Score().Value(), startScore);
    EXPECT_EQ(game().Gold().Value(), startCoins);
    // A fresh level of this file: four stones and a hook in every row, nothing attached.
    for (const std::string& row : FieldText()) EXPECT_EQ(row.size(), 5u) << row;
    EXPECT_TRUE(game().Grid().baskets.empty());
    EXPECT_TRUE(game().Grid().ices.empty());
    EXPECT_EQ(game().Grid().activeBlockers, 0);
    TearDown();
    SetUp();
  }
}

}  // namespace
