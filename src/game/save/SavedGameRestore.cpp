// Continuing a saved level: the checked keys are applied to the Game (statistics, coins,
// clocks, drop counts, and while the player was to move the field, blockers and gun), and the
// baskets and ice are made again once the platforms stand.
#include <algorithm>
#include <sstream>

#include "config/FileSelection.h"
#include "config/GameConfig.h"
#include "framework/Files.h"
#include "framework/Settings.h"
#include "game/obstacles/Basket.h"
#include "game/obstacles/BlockerBar.h"
#include "game/hud/Counters.h"
#include "game/states/Game.h"
#include "game/obstacles/Ice.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "game/save/SavedGame.h"
#include "game/save/SavedGameInternal.h"
#include "game/hud/Timers.h"

namespace {
std::string& Fault() {
  static std::string fault;
  return fault;
}

// What was saved stays in the buffers until the next snapshot, so that progress saved before
// then writes it back unchanged.
void KeepSavedTexts(Game& game, const SavedKeyReader& read) {
  PlatformGrid& grid = game.Grid();
  grid.saveTexts[kSaveTextField] = read("Game_Field");
  grid.saveTexts[kSaveTextBaskets] = read("Game_Field_baskets");
  grid.saveTexts[kSaveTextIces] = read("Game_Field_ices");
  const std::vector<int32_t> current = SavedNumbers(read("Game_balltoshoot_cm"));
  const std::vector<int32_t> next = SavedNumbers(read("Game_balltoshoot_cn"));
  SavedGunSnapshot() = SavedGunKinds{current.empty() ? 0 : current[0], next.empty() ? 0 : next[0]};
}

// The coins of this level without changing the coin count the profile gave.
void RestoreLevelCoins(GoldCounter& gold, int32_t coinsThisLevel) {
  const int32_t coins = gold.Value();
  gold.ResetLevelCoins();
  gold.Add(coinsThisLevel);
  gold.Set(coins);
  Config().player.money = coins;
}

void ApplyCommon(Game& game, const SavedLevel& level) {
  game.Score().Stats() = level.stats;
  RestoreLevelCoins(game.Gold(), level.coinsThisLevel);
  game.Shift().Restore(level.shiftRemaining);
  game.LevelClock().Restore(level.levelRemaining);
  game.coinDrops = level.moneyDropped;
  game.lifeDrops = level.lifesDropped;
  game.iceDrops = level.iceDropped;
  const auto& status = Config().player.bonusStatus;
  const bool stored =
      status[kBonusCol] == 1 || status[kBonusRow] == 1 || status[kBonusCluster] == 1;
  if (stored && game.MenuLink()) game.MenuLink()->EnableSuperBonus(true);
}

int32_t ApplyField(Game& game, const SavedLevel& level) {
  PlatformGrid& grid = game.Grid();
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    for (int32_t c = 0; c < kFieldColumns; ++c) {
      const CellIndex cell = grid.Cell(r, c);
      Platform* platform = grid.At(cell);
      if (platform) {
        platform->ClearLinks();
      } else {
        platform = new Platform(grid);
        platform->SetParent(&game, kChildPlatform);
      }
      platform->SetMoveMark(0);
      const SavedStone& stone = level.field[static_cast<size_t>(r * kFieldColumns + c)];
      platform->SetStone(cell, stone.kind, stone.bonus);
    }
  }
  return grid.Rows() * kFieldColumns;
}

// A saved blocker comes back with its full life and starts counting its turns again.
void ApplyBlockers(PlatformGrid& grid, const SavedLevel& level) {
  int32_t standing = 0;
  for (int32_t c = 0; c < kFieldColumns; ++c) {
    BlockerSlot& slot = grid.Blockers()[static_cast<size_t>(c)];
    if (level.blocked[static_cast<size_t>(c)] && !slot.standing) {
      slot.standing = 1;
      slot.bar = new BlockerBar(BlockerX(c), Config().level.blockerlife, grid.Rows());
    }
    standing += slot.standing ? 1 : 0;
  }
  // The count follows the bars that stand, whatever the saved count says, so that the spawn
  // limits never work from a number the field does not show.
  grid.activeBlockers = standing;
  grid.blockersSpawned = std::max(level.blockerCounter, standing);
}

int32_t ApplyToMove(Game& game, const SavedLevel& level) {
  int32_t notifications = 0;
  if (level.hasField) notifications += ApplyField(game, level);
  ApplyBlockers(game.Grid(), level);
  // The kinds first: a stone drops a bonus that reaches it while it is still empty, and a new
  // Game's gun holds empty stones.
  PlatformShoot& gun = game.Gun();
  gun.GiveStones(level.gunCurrentKind, level.gunNextKind);
  gun.SetCurrentBonus(level.gunCurrentBonus);
  gun.SetNextBonus(level.gunNextBonus);
  SavedGunSnapshot() = SavedGunKinds{level.gunCurrentKind, level.gunNextKind};
  return notifications + 1;
}

// The level starts again as if restarted: score and coins as they were at its start.
void StartAfresh(Game& game) {
  PlayerRecord& p = Config().player;
  p.levelSession = 0;
  game.Score().Set(p.lastResetScore);
  p.score = p.lastResetScore;
  game.Gold().Set(p.resetMoney);
  p.money = p.resetMoney;
}
}  // namespace

std::vector<int32_t> SavedNumbers(const std::string& text) {
  std::vector<int32_t> numbers;
  std::istringstream in(text);
  long long n = 0;
  while (in >> n && n >= INT32_MIN && n <= INT32_MAX) numbers.push_back(static_cast<int32_t>(n));
  return numbers;
}

const std::string& LastSavedGameFault() { return Fault(); }

int32_t RestoreSavedGame(Game& game) {
  InstallSavedGameWriter();
  Fault().clear();
  GameConfig& config = Config();
  const bool toMove = config.player.levelSession == 1;
  const SavedLevelLimits limits{game.Grid().Rows(), game.Shift().Period(),
                                game.LevelClock().Period()};
  SavedLevel level;
  std::string fault;
  bool ok = false;
  {
    FileSelection selection(config.usersFile, false);
    if (!selection.Ok()) return 0;
    const std::string section = FormatText("User%d", config.currentPlayer);
    const SavedKeyReader read = [&section](const std::string& key) {
      return ReadText(section, key, "");
    };
    KeepSavedTexts(game, read);
    ok = ReadSavedLevel(read, limits, toMove, level, fault);
  }
  // Without a saved field a new Game has none either: the empty field would win the level.
  if (ok && toMove && !level.hasField && game.Grid().Platforms().empty()) {
    ok = false;
    fault = "Game_Field: missing";
  }
  if (!ok) {
    Fault() = fault;
    if (toMove) {
      StartAfresh(game);
      return 0;
    }
    // Away from the field only counts and clocks are read: they take their defaults.
    level = SavedLevel{};
    level.shiftRemaining = limits.shiftPeriod;
    level.levelRemaining = limits.levelPeriod;
  }
  ApplyCommon(game, level);
  return toMove ? ApplyToMove(game, level) : 0;
}

namespace {
void ReattachBaskets(PlatformGrid& grid) {
  const std::vector<int32_t> n = SavedNumbers(grid.saveTexts[kSaveTextBaskets]);
  const int32_t count = n.empty() ? 0 : n[0];
  for (int32_t b = 0; b < count; ++b) {
    const size_t at = 1 + static_cast<size_t>(b) * 2;
    if (at >= n.size()) break;
    const int32_t cell = n[at];
    const int32_t width = at + 1 < n.size() ? n[at + 1] : kBasketWidth;
    if (cell < 0 || cell >= grid.Rows() * kFieldColumns) continue;
    const int32_t row = cell / kFieldColumns;
    const int32_t column = cell % kFieldColumns;
    if (width < 1 || column + width > kFieldColumns) continue;
    Platform* head = grid.At(row, column);
    if (!head || !IsColour(head->Kind())) continue;
    bool free = true;
    for (int32_t i = 0; i < width; ++i) {
      const Platform* p = grid.At(row, column + i);
      free = free && p && !p->Basket();
    }
    if (!free) continue;
    auto* basket = new Basket(grid.Cell(row, column), width);
    grid.baskets.push_back(basket);
    for (int32_t i = 0; i < width; ++i) grid.At(row, column + i)->SetBasket(basket, i > 0);
  }
}

void ReattachIces(PlatformGrid& grid) {
  const std::vector<int32_t> n = SavedNumbers(grid.saveTexts[kSaveTextIces]);
  const int32_t count = n.empty() ? 0 : n[0];
  for (int32_t i = 1; i <= count && static_cast<size_t>(i) < n.size(); ++i) {
    const int32_t cell = n[static_cast<size_t>(i)];
    if (cell < 0 || cell >= grid.Rows() * kFieldColumns) continue;
    AddIce(grid, grid.Cell(cell / kFieldColumns, cell % kFieldColumns));
  }
}
}  // namespace

// The texts were checked when they were read; the checks here only keep a field that changed
// since then from receiving an impossible attachment.
void ReattachSavedObjects(Game& game) {
  ReattachBaskets(game.Grid());
  ReattachIces(game.Grid());
}
