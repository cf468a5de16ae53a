// The Game's state dumps for the headless driver's scripts and for bug reports.
#include "game/states/GameDump.h"

#include <cstdio>

#include "config/GameConfig.h"
#include "framework/StateDumps.h"
#include "game/hud/Counters.h"
#include "game/states/Game.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "game/hud/Scoring.h"
#include "game/hud/Timers.h"

// Renders the Game's live state as plain text. The field dump walks the grid row by row, writing
// each stone as a kind letter and a bonus mark, then adds the gun's two stones; the score dump
// formats the counters, timers and player record. Both are registered as callbacks that build
// their text when called. They hold a plain pointer to the Game, so they have to be unregistered
// before it is destroyed.
char KindLetter(int kind) {
  static const char kLetters[] = "BRGYOWLVK_?.";
  if (kind < 0 || kind > 11) return '?';
  return kLetters[kind];
}

// The bonus number indexes the string: 0 gives a space, 9 gives '9', 10 gives 'a' and 12 gives
// 'c'. Anything outside 0..12 gives '?'.
char BonusMark(int bonus) {
  static const char kMarks[] = " 123456789abc";
  if (bonus < 0 || bonus > 12) return '?';
  return kMarks[bonus];
}

std::string DumpField(Game& game) {
  PlatformGrid& grid = game.Grid();
  std::string out = "state " + std::string(game.StateName()) + "\n";
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    std::string line;
    for (int32_t column = 0; column < kFieldColumns; ++column) {
      const Platform* p = grid.At(row, column);
      // A missing platform still takes two characters, so the columns stay aligned: column 5
      // starts at character 10 in each row.
      line += p ? KindLetter(p->Kind()) : '?';
      line += p ? BonusMark(p->Bonus()) : ' ';
    }
    out += line + "\n";
  }
  PlatformShoot& gun = game.Gun();
  out += "gun ";
  out += KindLetter(gun.CurrentKind());
  out += BonusMark(gun.CurrentBonus());
  out += " next ";
  out += KindLetter(gun.NextKind());
  out += BonusMark(gun.NextBonus());
  out += "\n";
  return out;
}

std::string DumpScore(Game& game) {
  const PlayerRecord& p = Config().player;
  char text[512] = {};
  // The arguments must keep the order of the format's fields; the timers print as
  // remaining/period.
  std::snprintf(text, sizeof text,
                "score %d\nlives %d\ncoins %d\nlevel_coins %d\nshift_timer %d/%d\n"
                "level_timer %d/%d\nlevel %d-%d\nsession %d\n",
                game.Score().Value(), game.Lives().Value(), game.Gold().Value(),
                game.Gold().CoinsThisLevel(), game.Shift().Remaining(), game.Shift().Period(),
                game.LevelClock().Remaining(), game.LevelClock().Period(), p.lastEpisode,
                p.lastLevel, p.levelSession);
  return text;
}

void RegisterGameDumps(Game& game) {
  Game* g = &game;
  RegisterStateDump("field", [g] { return DumpField(*g); });
  RegisterStateDump("score", [g] { return DumpScore(*g); });
}

void UnregisterGameDumps() {
  UnregisterStateDump("field");
  UnregisterStateDump("score");
}
