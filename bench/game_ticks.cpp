// Ticks and moves per second of a running level on the headless backend: an 11-row field
// whose rows are pushed by a one-second shift clock while a move is made as soon as it is
// the player's turn; a lost game starts again. With and without drawing each frame. The
// progress saves go to the background writer, as in the game: the CPU time measured is the
// whole process's, that thread's included.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/GameConfig.h"
#include "framework/HitRegions.h"
#include "framework/Settings.h"
#include "game/states/Game.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "render/QDraw.h"
#include "framework/Actor.h"
#include "scene/Sprite.h"

namespace {

const char* kLevels =
    "[GameGlobal]\nepisodemax=1\n[episode1]\nrows=11\nlevelmax=1\nfonno=1\nmusic=0\n"
    "sorokade=1\n[level1-1]\ncolors=5\nstartcolmax=8\ntimertoshift=1\ntimer=0\ntiplines=0\n";

// A per-user folder of its own and, when the generated data is known, its pictures.
bool SetUpGame() {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "vm_bench_game_ticks";
  fs::remove_all(root);
  fs::create_directories(root / "user");
  if (const char* data = std::getenv("VELLOMIR_DATA")) {
    platform::fs::ChangeDirectory(data);
  } else {
    platform::fs::ChangeDirectory(root.string());
  }
  SetUserFolderOverride((root / "user").string());
  std::ofstream(root / "user" / "vm_game.ini")
      << "[Game]\nIniLevels=vm_bench_levels.ini\nIniUsers=vm_bench_users.ini\n";
  std::ofstream(root / "user" / "vm_bench_levels.ini") << kLevels;
  ClearSettingsCache();
  if (!SetSettingsFile(kMainSettingsFile, false)) return false;
  SetBackgroundWrites(true);
  Config().LoadAll();
  Game::SetFixedSeed(true, 5);
  StartGameAt(1, 1);
  return true;
}

// Clicks the first free hook when it is the player's turn (true when it made a move);
// starts again after a lost game.
bool Play(Game& game) {
  if (Config().player.gameSession == 0) {
    StartGameAt(1, 1);
    return false;
  }
  if (std::string(game.StateName()) != "GS_Selecting") return false;
  for (Platform* p : game.Grid().Platforms()) {
    if (p->Kind() == kHook) {
      game.OnMouse(16, p->Cell().Linear());
      return true;
    }
  }
  return false;
}

void RunTicks(benchmark::State& state, bool draw) {
  platform::UseBackend(platform::Backend::Headless);
  if (draw && !StartRenderer()) {
    state.SkipWithError("renderer could not start");
    return;
  }
  if (!SetUpGame()) {
    state.SkipWithError("settings could not be selected");
    return;
  }
  Game& game = TheGame();
  int64_t ticks = 0, moves = 0;
  for (auto _ : state) {
    MergeNewborn();
    DeliverInputEvents();
    UpdatePass();
    MergeNewborn();
    Sweep();
    if (draw) DrawFrame();
    ++ticks;
    if (Play(game)) ++moves;
  }
  state.counters["ticks_per_second"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
  state.counters["moves_per_second"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
  state.counters["ticks_per_move"] = moves ? static_cast<double>(ticks) / static_cast<double>(moves) : 0.0;
  Config().FinishSaves();
  DestroyAllActors();
  DestroyConfig();
  if (draw) ReleaseRenderer();
}

void BM_LevelTicks(benchmark::State& state) { RunTicks(state, false); }
void BM_LevelTicksDrawn(benchmark::State& state) { RunTicks(state, true); }

}  // namespace

BENCHMARK(BM_LevelTicks)->MinTime(2.0)->MeasureProcessCPUTime();
BENCHMARK(BM_LevelTicksDrawn)->MinTime(2.0)->MeasureProcessCPUTime();
BENCHMARK_MAIN();
