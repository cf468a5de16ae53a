// The game's side of the script driver.
#include "app/ScriptGame.h"

#include "config/GameConfig.h"
#include "game/field/Geometry.h"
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
// Two numbers as a JSON array: 3 and 0 give [3,0].
std::string Pair(int32_t a, int32_t b) { return "[" + std::to_string(a) + "," + std::to_string(b) + "]"; }
}  // namespace

bool GameTakesInput() {
  // GameExists has to come first, because TheGame is used only once a game is known to exist.
  if (!GameExists() || Game::Paused()) return false;
  Game& game = TheGame();
  // A missing dispatcher doesn't block input; only one that is paused does.
  if (const Dispatcher* d = TheDispatcher(); d && d->Paused()) return false;
  // The state is compared by address with the game's own Selecting state, and the gun must also
  // allow a swap, so a turn that is open but locked still answers false.
  return game.CurrentState() == &game.Selecting() && game.Gun().SwapAllowed();
}

bool PlayerIsAsked() {
  // A waiting tip is enough by itself, even with no game or a paused one, so it is tested before
  // the game's own conditions.
  if (ToolTip::WaitingTip()) return true;
  return GameTakesInput();
}

// Rows and columns count from 0. The row limit comes from the level being played, the column limit
// is fixed. On failure x and y keep their old values and only error is set.
bool CellCentre(int32_t row, int32_t column, int32_t& x, int32_t& y, std::string& error) {
  if (!GameExists()) {
    error = "no level is being played";
    return false;
  }
  const int32_t rows = TheGame().Grid().Rows();
  if (row < 0 || row >= rows || column < 0 || column >= kFieldColumns) {
    error = "cell " + std::to_string(row) + " " + std::to_string(column) + " is outside the field of " +
            std::to_string(rows) + " rows and " + std::to_string(kFieldColumns) + " columns";
    return false;
  }
  x = CellCentreX(column);
  y = CellCentreY(row);
  return true;
}

std::string FieldJson() {
  std::string out = "{\"dump\":\"field\"";
  // Without a game the dump is still complete JSON with the same keys, so a reader needs no
  // special case beyond a null gun.
  if (!GameExists()) return out + ",\"rows\":0,\"cells\":[],\"gun\":null}";
  Game& game = TheGame();
  PlatformGrid& grid = game.Grid();
  out += ",\"rows\":" + std::to_string(grid.Rows()) + ",\"cells\":[";
  // Cells are written row by row in one flat array, so cell (row, column) is at index row *
  // kFieldColumns + column.
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    for (int32_t column = 0; column < kFieldColumns; ++column) {
      const Platform* p = grid.At(row, column);
      if (row > 0 || column > 0) out += ',';
      // A place without a platform is written as kEmpty with bonus 0, never skipped, which keeps
      // that index valid.
      out += p ? Pair(p->Kind(), p->Bonus()) : Pair(kEmpty, 0);
    }
  }
  PlatformShoot& gun = game.Gun();
  out += "],\"gun\":{\"current\":" + Pair(gun.CurrentKind(), gun.CurrentBonus()) +
         ",\"next\":" + Pair(gun.NextKind(), gun.NextBonus()) + "}}";
  return out;
}

std::string StateJson() {
  const Dispatcher* d = TheDispatcher();
  const PlayerRecord& p = Config().player;
  const bool game = GameExists();
  std::string out = "{\"dump\":\"state\",\"state\":\"";
  out += game ? TheGame().StateName() : "none";
  out += "\",\"screen\":\"" + (d ? d->CurrentName() : std::string("none")) + "\"";
  // Score, lives and coins come from the running game's counters when there is one, otherwise from
  // the player's record. Episode, level and session come from the record in both cases.
  out += ",\"score\":" + std::to_string(game ? TheGame().Score().Value() : p.score);
  out += ",\"lives\":" + std::to_string(game ? TheGame().Lives().Value() : p.lives);
  out += ",\"coins\":" + std::to_string(game ? TheGame().Gold().Value() : p.money);
  out += ",\"episode\":" + std::to_string(p.lastEpisode) + ",\"level\":" + std::to_string(p.lastLevel);
  out += ",\"levelSession\":" + std::to_string(p.levelSession);
  // A tip waiting to be closed: where its close button is.
  int32_t x = 0, y = 0;
  const ToolTip* tip = ToolTip::WaitingTip();
  // Three results are possible: [x,y] for a tip whose button has a place, [] for a waiting tip
  // that gives none, and null for no tip.
  if (tip && tip->ButtonCentre(x, y)) {
    out += ",\"tip\":[" + std::to_string(x) + "," + std::to_string(y) + "]}";
  } else {
    out += std::string(",\"tip\":") + (tip ? "[]" : "null") + "}";
  }
  return out;
}

}  // namespace app
