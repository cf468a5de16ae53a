// The saved level in a player's record, continued as the game screen continues it: the
// record loaded, the Game set up and sent to its load state (the checks and the restore), a
// few seconds played, and progress saved again as leaving the screen saves it.
#include "config/GameConfig.h"
#include "framework/Actor.h"
#include "framework/HitRegions.h"
#include "framework/InputHook.h"
#include "framework/Settings.h"
#include "game/save/SavedGame.h"
#include "game/states/Game.h"
#include "render/QDraw.h"
#include "support/FuzzSupport.h"

namespace {
// Hears the Game's messages as the dispatcher would.
class Listener : public Actor {
 public:
  int32_t OnNotify(int32_t, int32_t, int32_t, int32_t) override { return 1; }
};

void LogicTicks(int n) {
  for (int i = 0; i < n; ++i) {
    MergeNewborn();
    UpdatePass();
    MergeNewborn();
    Sweep();
  }
}

constexpr const char* kLevels =
    "[GameGlobal]\nepisodemax=1\n[episode1]\nrows=5\nlevelmax=2\nfonno=1\nmusic=0\n"
    "sorokade=1\n[level1-1]\nblackobjects=1\ncolors=4\nstartcolmax=4\ntimertoshift=20\n"
    "timer=60\ntiplines=0\ncoinswin=1\nbonuslvlenabled=0\ncoinsmax=2\nlifesmax=1\nicemax=2\n"
    "basketsmax=1\nblockermax=1\nblockerlimit=3\n[level1-2]\ncolors=3\n";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzsupport;
  Prepare();
  const EndOfInput end;
  static const bool started = StartRenderer();
  if (!started) __builtin_trap();
  // The fuzzed keys come first in the record, so that they win over the defaults after them.
  const std::string users = "[User]\nCountUser=1\nLastActiveUser=0\n[User0]\n" + Text(data, size) +
                            "\nName=Ann\nGameSession=1\nLevelSession=1\nLastEpisode=1\n"
                            "LastLevel=1\nLastScore=100\nMoney=3\nLifes=3\n";
  Put("user/vm_game.ini", kMainFile);
  Put("user/vm_levels.ini", kLevels);
  Put("user/vm_users.ini", users);
  DestroyAllActors();
  ClearRegions();
  ResetInputHook();
  ResetGameState();
  Game::SetPaused(false);
  Game::SetFixedSeed(true, 7);
  if (!Config().LoadAll()) return 0;
  InstallSavedGameWriter();
  if (Config().player.gameSession != 0) {
    auto* listener = new Listener();
    Game& game = TheGame();
    game.SetParent(listener, 2);
    game.ContinueGame();
    LogicTicks(160);
    Config().SaveProgress();
    game.TearDownField();
    DestroyGame();
    LogicTicks(1);
    listener->Kill();
  }
  DestroyAllActors();
  ClearRegions();
  DestroyConfig();
  return 0;
}
