// The bot's games: starting each level, closing tips, choosing and sending the moves,
// telling how each game ended.
#include "app/BotPlayer.h"

#include <cstdio>

#include "app/BotStrategy.h"
#include "app/ScriptGame.h"
#include "config/GameConfig.h"
#include "framework/HitRegions.h"
#include "framework/Process.h"
#include "game/field/FieldAttachment.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "game/hud/Counters.h"
#include "game/hud/Scoring.h"
#include "game/states/Game.h"
#include "overlays/ToolTip.h"
#include "screens/Dispatcher.h"

namespace app {

namespace {
// A game that has not ended after this many ticks (an hour of play) is given up.
constexpr int32_t kTickLimit = 80 * 3600;
// How long the bot waits for the gun's stones to show an exchange.
constexpr int32_t kExchangeWait = 200;
// Ticks after a game's end before the next starts (the field's flight off the screen).
constexpr int32_t kWindDown = 40;

struct Run {
  size_t level = 0;
  int game = 0;
  bool playing = false;
  int32_t endTick = 0;  // when the last game ended
  // The score when the game's first turn opened: points that reach the counter from the
  // screens after the last game do not count for this one.
  int32_t baseScore = 0;
  bool firstTurn = true;
  bool done = false;
  bool clean = true;
  int32_t startTick = 0;
  int32_t moves = 0;
  int32_t livesLost = 0;
  const GameState* lastState = nullptr;
  // An exchange of the gun's stones under way: the kind the current stone will show.
  bool exchanging = false;
  int32_t exchangeKind = 0;
  int32_t exchangeBonus = 0;
  int32_t exchangeTick = 0;
  int32_t exchangeCell = -1;
};
Run g_run;

BotFieldView ViewOf(Game& game) {
  BotFieldView v;
  PlatformGrid& grid = game.Grid();
  v.rows = grid.Rows();
  std::vector<const FieldAttachment*> baskets;
  for (int32_t cell = 0; cell < v.rows * BotFieldView::kColumns; ++cell) {
    const auto i = static_cast<size_t>(cell);
    const Platform* p = grid.At(cell / BotFieldView::kColumns, cell % BotFieldView::kColumns);
    v.kind[i] = p ? p->Kind() : kEmpty;
    v.bonus[i] = p ? p->Bonus() : 0;
    v.ice[i] = p && p->Ice();
    if (p && p->Basket()) {
      size_t n = 0;
      while (n < baskets.size() && baskets[n] != p->Basket()) ++n;
      if (n == baskets.size()) baskets.push_back(p->Basket());
      v.basket[i] = static_cast<int32_t>(n + 1);
    }
  }
  for (size_t c = 0; c < v.blocked.size(); ++c) v.blocked[c] = grid.Blockers()[c].standing;
  PlatformShoot& gun = game.Gun();
  v.currentKind = gun.CurrentKind();
  v.currentBonus = gun.CurrentBonus();
  v.nextKind = gun.NextKind();
  v.nextBonus = gun.NextBonus();
  return v;
}

// The first game is the one the program starts by itself (at the plan's first level, with
// its seed); the others start afresh here.
void StartGame(const BotPlan& plan, int32_t tick) {
  const auto [episode, level] = plan.levels[g_run.level];
  if (g_run.level != 0 || g_run.game != 0) {
    Game::SetFixedSeed(true, plan.seed + static_cast<uint32_t>(g_run.game));
    StartGameAt(episode, level);
  }
  g_run.playing = true;
  g_run.startTick = tick;
  g_run.moves = 0;
  g_run.livesLost = 0;
  g_run.lastState = nullptr;
  g_run.exchanging = false;
  g_run.firstTurn = true;
  TheGame().bonusesFired = 0;
}

void Report(const BotPlan& plan, bool won, int32_t tick, bool timedOut) {
  Game& game = TheGame();
  const auto [episode, level] = plan.levels[g_run.level];
  std::printf("{\"bot\":\"level\",\"level\":\"%d-%d\",\"seed\":%u,\"won\":%s,\"livesLost\":%d,"
              "\"moves\":%d,\"score\":%d,\"coins\":%d,\"bonuses\":%d,\"ticks\":%d%s}\n",
              episode, level, plan.seed + static_cast<uint32_t>(g_run.game), won ? "true" : "false",
              g_run.livesLost, g_run.moves, game.Score().Value() - g_run.baseScore, game.Gold().Value(),
              game.bonusesFired, tick - g_run.startTick,
              timedOut ? (",\"timedOut\":true,\"state\":\"" + std::string(game.StateName()) +
                          "\",\"screen\":\"" + (TheDispatcher() ? TheDispatcher()->CurrentName() : "none") + "\"").c_str()
                       : "");
  std::fflush(stdout);
  if (timedOut) g_run.clean = false;
  g_run.playing = false;
  g_run.endTick = tick;
  // Every level is played once, then every level again with the next seed.
  if (++g_run.level >= plan.levels.size()) {
    g_run.level = 0;
    if (++g_run.game >= plan.games) g_run.done = true;
  }
}

// One move, or the exchange of the gun's stones that comes before it.
void Play(Game& game, int32_t tick) {
  PlatformShoot& gun = game.Gun();
  if (g_run.exchanging) {
    const bool shown = gun.CurrentKind() == g_run.exchangeKind && gun.CurrentBonus() == g_run.exchangeBonus;
    if (!shown && tick - g_run.exchangeTick < kExchangeWait) return;
    g_run.exchanging = false;
    if (shown) {
      game.OnMouse(kEventLeftUp, g_run.exchangeCell);
      ++g_run.moves;
      return;
    }
  }
  const BotMove move = ChooseMove(ViewOf(game));
  if (move.cell < 0) return;
  if (move.exchangeFirst) {
    g_run.exchanging = true;
    g_run.exchangeKind = gun.NextKind();
    g_run.exchangeBonus = gun.NextBonus();
    g_run.exchangeTick = tick;
    g_run.exchangeCell = move.cell;
    game.OnMouse(kEventRightUp, kRegionGun);
    return;
  }
  game.OnMouse(kEventLeftUp, move.cell);
  ++g_run.moves;
}
}  // namespace

void BotAfterTick(const BotPlan& plan, int32_t tick) {
  if (g_run.done) {
    RequestQuit();
    return;
  }
  Game& game = TheGame();
  const GameState* state = game.CurrentState();
  if (!g_run.playing) {
    // The next game starts once the last one has wound down: the won level's splash has
    // told the game it is over, the lost field has flown away.
    if (g_run.game == 0 && g_run.level == 0) {
      StartGame(plan, tick);
    } else if (state != &game.SplashLevel() && tick - g_run.endTick > kWindDown) {
      StartGame(plan, tick);
    }
    return;
  }
  if (state != g_run.lastState) {
    g_run.lastState = state;
    if (state == &game.Gamelostlife()) ++g_run.livesLost;
    if (state == &game.Gameover()) ++g_run.livesLost;
  }
  if (state == &game.SplashLevel() || state == &game.Gamewin()) {
    // The bot plays levels, not the shooting game that may follow one: the won level goes on
    // to its statistics, where the next game starts.
    Config().level.bonuslvlenabled = 0;
    Report(plan, true, tick, false);
  } else if (state == &game.Gameover()) {
    Report(plan, false, tick, false);
  } else if (tick - g_run.startTick > kTickLimit) {
    Report(plan, false, tick, true);
  } else if (GameTakesInput()) {
    if (g_run.firstTurn) {
      g_run.firstTurn = false;
      g_run.baseScore = game.Score().Value();
    }
    Play(game, tick);
  } else if (ToolTip* tip = ToolTip::WaitingTip()) {
    tip->Close();  // the player has read the tip and closes it
  }
  if (g_run.done) RequestQuit();
}

bool BotFinishedCleanly() { return g_run.clean; }

}  // namespace app
