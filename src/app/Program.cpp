// The program: options, backend, data folder, single instance, and the process run.
#include "app/Program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/BotLevels.h"
#include "app/BotPlayer.h"
#include "app/DataFolder.h"
#include "app/GameProcess.h"
#include "app/HeadlessScript.h"
#include "app/InstallationPlayers.h"
#include "app/LevelBounds.h"
#include "app/Options.h"
#include "framework/PhaseList.h"
#include "framework/Process.h"
#include "framework/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "platform/SingleInstance.h"
#include "render/QDraw.h"

namespace app {

namespace {
constexpr int32_t kRaisePollPriority = 0x7000;

platform::SingleInstance g_instance;
HeadlessScript g_script;
bool g_haveScript = false;

int ExitCodeFor(ProcessExit e) {
  switch (e) {
    case ProcessExit::Finished:
    case ProcessExit::OtherInstance: return 0;
    default: return 1;
  }
}

// Stops, screenshots and script commands, checked after every tick.
void AfterTick(const Options& o, int32_t tick) {
  if (g_haveScript) {
    std::string out;
    g_script.RunDue(tick, out);
    if (!out.empty()) {
      std::fputs(out.c_str(), stdout);
      std::fflush(stdout);
    }
    if (g_script.Failed()) {
      RequestQuit();
    } else if (o.script == "-" && g_script.Finished()) {
      RequestQuit();  // standard input has ended
    }
  }
  if (o.screenshotAt && tick == *o.screenshotAt && !SaveCurrentScreenshot(o.screenshotFile))
    std::fprintf(stderr, "vellomir: could not write the screenshot %s\n", o.screenshotFile.c_str());
  if ((o.quitAt && tick >= *o.quitAt) || (o.ticks && tick >= *o.ticks)) RequestQuit();
}

bool CheckSingleInstance() {
  switch (g_instance.Acquire(UserFolder())) {
    case platform::SingleInstance::Result::OtherRunning:
      std::fprintf(stderr, "vellomir: already running; its window was brought to the front\n");
      return false;
    case platform::SingleInstance::Result::First:
      // Alone now: what a write cut short by a crash left behind can go.
      RemoveInterruptedWrites();
      return true;
    default: return true;
  }
}

int RaiseWhenAsked() {
  if (g_instance.TakeRaiseRequest()) platform::MainWindow().Raise();
  return 1;
}

// "-": the lines come from standard input as the script runs; each dump is written at once.
void ReadScriptFromStandardInput() {
  g_script.SetLineSource([](std::string& line) { return static_cast<bool>(std::getline(std::cin, line)); });
  g_script.SetOutputSink([](const std::string& out) {
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
  });
  g_haveScript = true;
}

// The bot's levels and games; the game starts at the first level, in a per-user folder of
// its own unless one is named (a player's records are never touched by the bot).
bool PlanBot(const Options& o, Options& run, BotPlan& plan) {
  std::string error;
  if (o.level) {
    plan.levels = {*o.level};
  } else {
    plan.levels = LevelsToPlay(o.episode, error);
    if (plan.levels.empty()) {
      std::fprintf(stderr, "vellomir: --bot: %s\n", error.empty() ? "no level to play" : error.c_str());
      return false;
    }
  }
  plan.seed = o.seed.value_or(1);
  plan.games = o.games;
  run.level = plan.levels.front();
  run.seed = plan.seed;
  if (run.userDir.empty()) {
    std::string folder = (std::filesystem::temp_directory_path() / "vellomir-bot-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
      std::fprintf(stderr, "vellomir: --bot: cannot make a temporary folder\n");
      return false;
    }
    run.userDir = folder;
  }
  return true;
}

bool LoadScript(const std::string& file) {
  if (file == "-") {
    ReadScriptFromStandardInput();
    return true;
  }
  const auto text = platform::fs::ReadFile(file);
  std::string error;
  if (!text) {
    std::fprintf(stderr, "vellomir: cannot read the script %s\n", file.c_str());
    return false;
  }
  if (!g_script.Parse(*text, error)) {
    std::fprintf(stderr, "vellomir: %s: %s\n", file.c_str(), error.c_str());
    return false;
  }
  g_haveScript = true;
  return true;
}

// The program works inside its data folder; names given on the command line are meant from
// where it was started.
std::string FromStartFolder(const std::string& path, const std::string& start) {
  if (path.empty() || path == "-" || path[0] == '/' || start.empty()) return path;
  return start + "/" + path;
}
}  // namespace

int RunProgram(int argc, char** argv) {
  std::string error;
  auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "vellomir: %s\nTry 'vellomir --help'.\n", error.c_str());
    return 2;
  }
  const std::string start = platform::fs::CurrentDirectory();
  for (std::string* path : {&options->userDir, &options->dataDir, &options->script, &options->screenshotFile})
    *path = FromStartFolder(*path, start);
  g_script.SetStartFolder(start);
  const Options& o = *options;
  if (o.version) {
    std::printf("Vellomir - Book One %s\n", VM_VERSION);
    return 0;
  }
  const std::string data = FindDataFolder(o.dataDir);
  if (o.help) {
    std::fputs(HelpText().c_str(), stdout);
    std::printf("\nData folder: %s\nLooked in:\n%s", data.empty() ? "(none found)" : data.c_str(),
                DataFolderCandidates(o.dataDir).c_str());
    SetUserFolder(kUserFolderName);
    std::printf("Per-user folder: %s\n", o.userDir.empty() ? UserFolder().c_str() : o.userDir.c_str());
    return 0;
  }
  if (data.empty() || !platform::fs::ChangeDirectory(data)) {
    std::fprintf(stderr, "vellomir: the game's data was not found; looked in:\n%s",
                 DataFolderCandidates(o.dataDir).c_str());
    return 1;
  }
  platform::UseBackend(o.headless ? platform::Backend::Headless : platform::Backend::Sdl);
  if (const std::string problem = CheckDataFolder(data); !problem.empty()) {
    std::fprintf(stderr, "vellomir: %s\n", problem.c_str());
    if (!o.headless) platform::DesktopServices().MessageBox("Error", "Vellomir cannot start: " + problem);
    return 1;
  }
  if (o.listPlayers) {
    std::fputs(PlayerListText(ReadInstallationPlayers(o)).c_str(), stdout);
    return 0;
  }
  Options run = o;
  if (!o.player.empty()) {
    const InstallationPlayers players = ReadInstallationPlayers(o);
    run.playerIndex = FindPlayer(players, o.player);
    if (run.playerIndex < 0) {
      std::fprintf(stderr, "vellomir: no player \"%s\" in this installation; the players are:\n%s",
                   o.player.c_str(), players.names.empty() ? "  (none)\n" : PlayerListText(players).c_str());
      return 2;
    }
  }
  if (!o.script.empty() && !LoadScript(o.script)) return 2;

  // A level that does not exist is refused before anything is read or written.
  if (o.level) {
    const std::string wrong = CheckLevelExists(o.level->first, o.level->second);
    if (!wrong.empty()) {
      std::fprintf(stderr, "vellomir: %s\n", wrong.c_str());
      return 2;
    }
  }

  BotPlan bot;
  if (o.bot && !PlanBot(o, run, bot)) return 2;

  // Without a display there is nothing to play: say so before the lock is taken.
  if (std::string reason; !platform::MainWindow().CanOpenDisplay(reason)) {
    std::fprintf(stderr, "vellomir: cannot open a display (%s)\n", reason.c_str());
    return 1;
  }
  RegisterGameProcess(run);
  AddPhaseCallback(PhaseListId::Frame, kRaisePollPriority, RaiseWhenAsked);
  if (o.bot) {
    SetDrawFrames(false);
    // The bot plays; a script's dumps and --ticks still watch (a long soak samples that way).
    SetAfterTickHook([o, bot](int32_t tick, bool) {
      BotAfterTick(bot, tick);
      AfterTick(o, tick);
    });
  } else {
    SetAfterTickHook([o](int32_t tick, bool) { AfterTick(o, tick); });
  }
  const ProcessExit result = RunEntryPoint(o.commandLine, CheckSingleInstance);
  g_instance.Release();
  if (platform::MainWindow().DisplayLost()) {
    std::fprintf(stderr, "vellomir: the connection to the display was lost; the game saved and stopped\n");
    return 1;
  }
  if (o.bot && run.userDir != o.userDir) {
    std::error_code ignored;
    std::filesystem::remove_all(run.userDir, ignored);
  }
  if (o.bot && !BotFinishedCleanly()) return 1;
  if (g_haveScript && g_script.Failed()) {
    std::fprintf(stderr, "vellomir: %s\n", g_script.Error().c_str());
    return 2;
  }
  return ExitCodeFor(result);
}

}  // namespace app
