// The game's start-up, frame and shutdown steps.
#include "app/GameProcess.h"
#include "app/FrameStats.h"
#include "app/StillScreenPace.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "bonuslevel/ShootingGame.h"
#include "framework/Cursor.h"
#include "game/states/Game.h"
#include "game/save/SavedGame.h"
#include "framework/Files.h"
#include "framework/HitRegions.h"
#include "framework/InputHook.h"
#include "framework/Keyboard.h"
#include "framework/PhaseList.h"
#include "framework/Process.h"
#include "framework/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "overlays/NoticeBoard.h"
#include "overlays/ToolTip.h"
#include "progress/ProgressScreens.h"
#include "platform/RenderDevice.h"
#include "platform/RendererChoice.h"
#include "particles/ParticlesDemo.h"
#include "particles/veParticleSystem.h"
#include "render/FramePacer.h"
#include "render/QDraw.h"
#include "config/GameConfig.h"
#include "config/PlayerNotices.h"
#include "framework/Actor.h"
#include "screens/Dispatcher.h"
#include "screens/LogoScreen.h"
#include "screens/ScreenLayer.h"
#include "screens/ScreensDemo.h"
#include "scene/Localisation.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "scene/SceneDemo.h"
#include "scene/Sprite.h"
#include "scene/SpriteCursor.h"
#include "framework/StateDumps.h"
#include "sound/Sound.h"
#include "sound/SoundSystem.h"
#include "ui/WidgetsDemo.h"

namespace app {

namespace {
constexpr int32_t kGameHookPriority = 0x8800;
constexpr uint32_t kIdlePauseMs = 20;
constexpr const char* kGameTitle = "Vellomir - Book One";
constexpr const char* kFirstLogo = "_logo1";
constexpr const char* kTitleBackground = "_title";

Options g_options;
PhaseEntry* g_gameHookEntry = nullptr;
SpriteCursor* g_cursor = nullptr;
NoticeBoard* g_notices = nullptr;
std::function<void(int32_t, bool)> g_afterTick;
FramePacer g_pacer;
bool g_frameStale = false;  // a tick changed the scene since the last frame drawn
bool g_paced = true;        // off: every tick is drawn on screen too (benchmarks)
StillScreenPace g_stillPace;
PlayerActivity g_activity;

// On screen a frame is drawn when the pacer allows, the scene as the last tick left it (on a
// still screen only on its beats); headless, after every tick, so that runs are the same
// whatever the machine's speed.
void DrawWhenDue() {
  if (!g_frameStale) return;
  if (platform::Get().backend != platform::Backend::Sdl || !g_paced) {
    DrawGameFrame();
    return;
  }
  if (!g_stillPace.Due()) return;
  platform::Clock& clock = platform::SystemClock();
  const uint32_t now = clock.Milliseconds();
  if (!g_pacer.Due(now)) {
    WakeWithin(g_pacer.MillisecondsUntilDue(now));
    return;
  }
  DrawGameFrame();
  g_pacer.Drawn(now, clock.Milliseconds());
  g_stillPace.Drawn();
}
bool g_drawFrames = true;

// The current player's record as a new game at episode e, level l leaves it, so that the
// game screen starts that level as it continues any game.
void PrepareNewGameAt(int episode, int level) {
  GameConfig& config = Config();
  config.ResetForNewGame();
  config.player.lastEpisode = static_cast<uint8_t>(episode);
  config.player.lastLevel = static_cast<uint8_t>(level);
  config.player.gameSession = 1;
  config.player.levelSession = 0;
}

// A per-user folder that cannot be written: the game plays from the shipped data and keeps
// nothing. The player hears it once, with the reason.
void WarnWhenProgressCannotBeKept() {
  const std::string why = platform::fs::WhyNotWritable(UserFolder());
  if (why.empty()) return;
  std::fprintf(stderr, "vellomir: progress will not be kept: cannot write to %s (%s)\n", UserFolder().c_str(),
               why.c_str());
  PostPlayerNotice({LocaliseOr("NOTICE_READONLY_STRING_1", "Your progress will not be kept."),
                    LocaliseOr("NOTICE_READONLY_STRING_2", "The game cannot write to its folder"),
                    UserFolder(), "(" + why + ")."});
}

// The first picture, as soon as the renderer runs and before the slower start-up steps: the
// first logo as its screen will show it on its first tick, or the title's background when a
// shortcut skips the logos. Demonstrations start with their own scene.
void ShowStartPicture(bool shortcut) {
  if (!g_options.demo.empty()) return;
  if (!shortcut) {
    ShowLogoNow(Pic(kFirstLogo));
    return;
  }
  const PckResource* title = Pic(kTitleBackground);
  if (title && title->FrameCount() > 0)
    ShowImageNow(0.0f, 0.0f, title->TextureName(), title->FrameX(0), title->FrameY(0), title->FrameWidth(0),
                 title->FrameHeight(0), 0xFFFFFFFFu);
  // Past the title, nothing shows it again: it is not kept.
  ReleasePicture(kTitleBackground);
}

void SeedRandom() {
  const uint32_t seed = g_options.seed ? *g_options.seed : platform::SystemClock().Milliseconds();
  std::srand(seed);
}
}  // namespace

void RegisterGameProcess(const Options& options) {
  g_options = options;
  EnableFrameStats(options.frameStats);
  RegisterKeyboardDevice();
  RegisterGame({InitBeforeWindow, InitAfterWindow, FrameStep, Shutdown});
}

int InitBeforeWindow() {
  std::setlocale(LC_CTYPE, "C");
  ProcessDescription& d = Description();
  d.classStyle = 0x000B;
  d.className = "org.kestrune.Vellomir";  // the desktop entry, icon and metainfo carry it too
  d.caption = kGameTitle;
  d.windowStyle = 0x000A0000;
  d.x = d.y = static_cast<int32_t>(0x80000000);
  d.width = kScreenWidth;
  d.height = kScreenHeight;
  if (g_options.userDir.empty()) {
    SetUserFolder(kUserFolderName);
  } else {
    SetUserFolderOverride(g_options.userDir);
  }
  SetSettingsFile(kMainSettingsFile, true);
  // Progress saves made in play are written by a thread of their own (the tick never waits
  // for the disk); Shutdown waits for them.
  SetBackgroundWrites(true);
  // Before the window, whose kind depends on it.
  platform::RequestRenderer(ChosenRenderer(g_options.renderer));
  LoadLocalisationFromSettings();
  WarnWhenProgressCannotBeKept();
  return 1;
}

void FrameworkStart() {
  SetInputMode(kInputMouse | kInputKeyboard);
  g_gameHookEntry = AddWindowHook(kGameHookPriority, GameWindowHook);
  FrameworkState& s = Framework();
  s.appActive = true;
  s.idle = false;
  s.quitRequested = false;
  s.customCursor = ReadInt("Game", "CustomCursor", 0) != 0;
  s.fxPath = NormalisePath(ReadText("Game", "FXSystemPath", "./fx/"));
  s.picturesPath = NormalisePath(ReadText("Game", "PicturesPath", "./pic/"));
  s.fxLiveReload = ReadInt("Debug", "psLiveUpdate", 0) != 0;
  s.debugTimeKeys = ReadInt("Debug", "ShiftEnable", 0) != 0;
}

int InitAfterWindow() {
  if (g_options.fullscreen) OverrideStartMode(*g_options.fullscreen ? 1 : 0);
  if (!StartRenderer()) {
    platform::DesktopServices().MessageBox("Error", "DirectX initialization error.");
    return 0;
  }
  if (!StartParticleSystem()) {
    platform::DesktopServices().MessageBox(
        "Error", "Error in particle system. Please contact support to obtain more info.");
    return 0;
  }
  SetParticleStepper(StepParticles);
  SetAmbientBeatSource(ParticleStepDue);
  g_pacer.SetRefreshRate(platform::GraphicsDevice().RetraceRate());
  SeedRandom();
  FrameworkStart();
  const bool shortcut = g_options.level || g_options.continueGame;
  ShowStartPicture(shortcut);
  SetTicksPerSecond(80);
  GameConfig& config = Config();
  config.LoadAll();
  if (g_options.playerIndex >= 0 && g_options.playerIndex < config.playerCount) {
    config.currentPlayer = g_options.playerIndex;
    config.LoadCurrentPlayer();
  }
  InstallSavedGameWriter();
  InstallProgressScreens();
  if (!g_options.noSound) StartSound();
  RegisterStateDump("sound", [] {
    return std::string("enabled ") + (GameSound().Enabled() ? "1" : "0") + "\n";
  });
  RegisterStateDump("input", [] {
    const MouseState& m = Mouse();
    return std::string("focus ") + (KeyboardFocus() ? "edit" : "none") + "\nmouse " +
           std::to_string(m.x) + " " + std::to_string(m.y) + (m.inWindow ? " in" : " out") + "\n";
  });
  RegisterStateDump("player", [] {
    const PlayerRecord& p = Config().player;
    return "name " + p.name + "\nepisode " + std::to_string(p.lastEpisode) + "\nlevel " +
           std::to_string(p.lastLevel) + "\n";
  });
  LoadMusic(kMusicFile);
  PlayMusic();
  SetMusicPosition(ReadInt("Sound", "intro", 0));
  SetMusicVolume(config.player.musicVolume);
  SetEffectsVolume(config.player.soundVolume);
  SetPreloadHook(10, PreloadSoundFolder);
  SeedRandom();
  // A demonstration scene stands alone; otherwise the screen flow starts.
  if (g_options.demo == "scene") {
    BuildSceneDemo();
  } else if (g_options.demo == "particles") {
    BuildParticlesDemo();
  } else if (g_options.demo == "widgets") {
    BuildWidgetsDemo();
  } else if (IsScreenDemo(g_options.demo)) {
    BuildScreenDemo(g_options.demo);
  } else {
    if (g_options.seed) Game::SetFixedSeed(true, *g_options.seed);
    InstallScreenLayer();
    // The developer's shortcuts need a player; a plain start asks for a name instead.
    if (shortcut && Config().playerCount == 0) {
      Config().ApplyPlayerList({PlayerListEntry{"Player", -1}}, 0);
      std::fprintf(stderr, "vellomir: no player yet; created the player \"Player\"\n");
    }
    if (g_options.level) {
      const PlayerRecord& p = Config().player;
      if (p.gameSession != 0)
        std::fprintf(stderr, "vellomir: --level replaces the saved game of %s (episode %d, level %d)\n",
                     p.name.c_str(), p.lastEpisode, p.lastLevel);
      PrepareNewGameAt(g_options.level->first, g_options.level->second);
    }
    // The game screen continues a saved game by itself; say so when there is none.
    if (g_options.continueGame && Config().player.gameSession == 0)
      std::fprintf(stderr, "vellomir: no game to continue for this player; a new game starts\n");
    // Past the title, its loading steps have not read the particle textures (8) and the
    // effect files (9) that bursts, hits and the level's own effect need; the pictures load
    // on first use.
    if (shortcut) {
      PreloadPictures(8);
      PreloadPictures(9);
    }
    InstallBonusLevel();
    CreateDispatcher(shortcut ? FlowStart::Game : FlowStart::Logos);
    g_notices = new NoticeBoard();
  }
  g_cursor = new SpriteCursor(Pic("_cursor"));
  InstallCursor(g_cursor, 0, 0);
  return 1;
}

void DrawGameFrame() {
  if (g_drawFrames) DrawFrame();
  g_frameStale = false;
}

void SetDrawFrames(bool draw) { g_drawFrames = draw; }

void SetFramePacing(bool on) { g_paced = on; }

bool SaveCurrentScreenshot(const std::string& pngPath) {
  if (g_frameStale) DrawGameFrame();
  return SaveScreenshot(pngPath);
}

int FrameStep() {
  FrameworkState& s = Framework();
  Config().TellAboutFailedSaves();
  if (s.idle) {
    MoveCursor();
    DrawGameFrame();
    platform::SystemClock().Sleep(kIdlePauseMs);
  } else {
    MoveCursor();
    CheckSpriteChain();
    const bool ticked = Tick();
    Sweep();
    RefreshMouseInside();
    DeliverInputEvents();
    if (ticked) {
      g_frameStale = true;
      g_stillPace.Ticked(ToolTip::WaitingTip() != nullptr, AmbientBeat(), g_activity.Changed());
    }
    DrawWhenDue();
    if (ticked && g_afterTick) g_afterTick(GetTicks(), g_drawFrames);
  }
  ReportFrameStats();
  return s.quitRequested ? 0 : 1;
}

void FrameworkStop() {
  // Whatever still lives at the end (the screen last shown, its buttons, their sprites) is
  // deleted, and with the sprites go their hit regions; regions bound to no sprite go last.
  DestroyAllActors();
  ClearRegions();
  if (g_gameHookEntry) RemovePhaseCallback(g_gameHookEntry);
  g_gameHookEntry = nullptr;
}

int Shutdown() {
  platform::DesktopServices().OpenUrl(ReadText("Game", "StatsPage", ""));
  ForceDispatcherQuit();
  if (g_notices) g_notices->Kill();
  g_notices = nullptr;
  UninstallCursor();
  delete g_cursor;
  g_cursor = nullptr;
  Config().FinishSaves();  // every save is on the disk before the program ends
  DestroyConfig();
  DestroyDispatcher();
  StopSound();
  FrameworkStop();
  if (g_options.demo == "scene") DestroySceneDemo();
  if (g_options.demo == "particles") DestroyParticlesDemo();
  SetParticleStepper(nullptr);
  SetAmbientBeatSource(nullptr);
  ReleaseParticleSystem();
  ReleaseRenderer();
  StopBackgroundWrites();
  return 1;
}

platform::RendererChoice ChosenRenderer(const std::string& fromCommandLine) {
  const std::string name = fromCommandLine.empty() ? ReadText("Game", "Renderer", "auto") : fromCommandLine;
  return platform::ParseRendererChoice(name).value_or(platform::RendererChoice::Auto);
}

bool ToggleFullscreen() {
  const bool wanted = !IsFullscreen();
  if (!SetFullscreen(wanted)) return false;
  WriteText("Game", "Fullscreen", wanted ? "1" : "0");
  return true;
}

std::string SaveUserScreenshot() {
  for (int n = 1; n < 10000; ++n) {
    const std::string path = UserPath(FormatText("screenshot%04d.png", n));
    if (platform::fs::Exists(path)) continue;
    return SaveCurrentScreenshot(path) ? path : std::string();
  }
  return {};
}

void SetAfterTickHook(std::function<void(int32_t, bool)> hook) { g_afterTick = std::move(hook); }

int GameWindowHook(const platform::WindowMessage& m, intptr_t&) {
  using namespace platform;
  FrameworkState& s = Framework();
  switch (m.msg) {
    case WM_ACTIVATE: {
      const bool active = (m.wparam & 0xFFFF) != 0;
      const bool minimised = ((m.wparam >> 16) & 0xFFFF) != 0;
      s.appActive = active && !minimised;
      if (active) {
        s.idle = false;
        InvalidateFrame();
        DrawGameFrame();
        ResumeOutput();
      } else {
        PauseOutput();
      }
      break;
    }
    case WM_PAINT:
      InvalidateFrame();
      DrawGameFrame();
      break;
    case WM_NCMOUSEMOVE: UpdateCursor(false); break;
    case WM_MOUSEMOVE:
      if (s.customCursor) UpdateCursor(true);
      break;
    case WM_VM_TOGGLE_FULLSCREEN: ToggleFullscreen(); break;
    case WM_VM_SCREENSHOT: {
      const std::string path = SaveUserScreenshot();
      new ShortNotice(path.empty() ? LocaliseOr("NOTICE_SCREENSHOT_FAILED", "Screenshot failed: cannot write to ") +
                                         UserFolder()
                                   : LocaliseOr("NOTICE_SCREENSHOT_SAVED", "Screenshot saved"));
      break;
    }
    default: break;
  }
  return 1;
}

}  // namespace app
