// Process description, flags, entry point, main loop and window procedure.
#include "framework/Process.h"

#include <algorithm>
#include <optional>

#include "framework/PhaseList.h"
#include "platform/Platform.h"

namespace {
constexpr int32_t kGamePriority = 0x10000000;
std::optional<ProcessDescription> g_description;
FrameworkState g_state;

bool TakeAndDispatchUntilQuit() {
  platform::Window& window = platform::MainWindow();
  platform::WindowMessage m;
  while (window.TakeMessage(m)) {
    if (m.msg == platform::WM_QUIT) return true;
    WindowProcedure(m);
  }
  return false;
}

// Runs the main loop: messages first; with none waiting, the frame list; then waits for
// the next message or the next due tick instead of spinning.
bool MainLoop() {
  platform::Window& window = platform::MainWindow();
  for (;;) {
    platform::WindowMessage m;
    if (window.HasMessage() && window.TakeMessage(m)) {
      if (m.msg == platform::WM_QUIT) return true;
      WindowProcedure(m);
      continue;
    }
    if (!RunPhaseList(PhaseListId::Frame)) return false;
    if (!g_state.idle) {
      const uint32_t wait = std::min(MillisecondsUntilNextTick(), g_state.wakeWithin);
      g_state.wakeWithin = UINT32_MAX;
      window.WaitMessage(static_cast<int>(wait));
    }
  }
}

void RunShutdown() {
  RunPhaseListIgnoringResults(PhaseListId::Shutdown);
  if (!g_state.windowDestroyed) {
    DestroyMainWindow();
    // Deliver what is left until the quit message that WM_DESTROY posted.
    TakeAndDispatchUntilQuit();
  }
}
}  // namespace

void RegisterGame(const GameCallbacks& c) {
  if (c.initBeforeWindow) AddPhaseCallback(PhaseListId::PreWindow, kGamePriority, c.initBeforeWindow);
  if (c.initAfterWindow) AddPhaseCallback(PhaseListId::PostWindow, kGamePriority, c.initAfterWindow);
  if (c.frameStep) AddPhaseCallback(PhaseListId::Frame, kGamePriority, c.frameStep);
  if (c.shutdown) AddPhaseCallback(PhaseListId::Shutdown, kGamePriority, c.shutdown);
  g_description = ProcessDescription{};
}

bool HasProcessDescription() { return g_description.has_value(); }
ProcessDescription& Description() { return *g_description; }
FrameworkState& Framework() { return g_state; }

ProcessExit RunEntryPoint(const std::string& commandLine, const InstanceCheck& instanceCheck) {
  if (!g_description) {
    platform::DesktopServices().MessageBox("Fatal Error", "Problem with process description.");
    return ProcessExit::NoDescription;
  }
  g_description->commandLine = commandLine;
  if (!RunPhaseList(PhaseListId::PreWindow)) return ProcessExit::PreWindowStopped;
  if (instanceCheck && !instanceCheck()) return ProcessExit::OtherInstance;

  platform::WindowParams params;
  params.className = g_description->className;
  params.caption = g_description->caption;
  params.width = g_description->width;
  params.height = g_description->height;
  if (!platform::MainWindow().Create(params)) {
    platform::DesktopServices().MessageBox("Error", "Internal-init process failed");
    return ProcessExit::NoWindow;
  }
  g_state.windowDestroyed = false;

  bool started = RunPhaseList(PhaseListId::PostWindow);
  if (started) MainLoop();
  RunShutdown();
  // The system window goes last, so that the shutdown steps still have its drawing context.
  platform::MainWindow().Destroy();
  return started ? ProcessExit::Finished : ProcessExit::StartFailed;
}

intptr_t WindowProcedure(const platform::WindowMessage& message) {
  if (message.msg == platform::WM_DESTROY) {
    g_state.windowDestroyed = true;
    platform::MainWindow().PostMessage({platform::WM_QUIT, 0, 0});
  }
  intptr_t result = 0;
  if (RunWindowHooks(message, result)) return result;
  // The default handling: closing the window destroys it.
  if (message.msg == platform::WM_CLOSE) DestroyMainWindow();
  return 0;
}

// For the program the window is gone once WM_DESTROY went through; the system window itself
// is released when the entry point ends.
void DestroyMainWindow() {
  if (g_state.windowDestroyed || !platform::MainWindow().Exists()) {
    g_state.windowDestroyed = true;
    return;
  }
  WindowProcedure({platform::WM_DESTROY, 0, 0});
}

void RequestQuit() { g_state.quitRequested = true; }
void SetIdle(bool idle) { g_state.idle = idle; }
bool IsAppActive() { return g_state.appActive; }
void SetTicksPerSecond(int32_t n) { g_state.ticksPerSecond = n; }
void WakeWithin(uint32_t ms) { g_state.wakeWithin = std::min(g_state.wakeWithin, ms); }
int32_t GetTicks() { return g_state.tickCount; }
const std::string& FxPath() { return g_state.fxPath; }
const std::string& PicturesPath() { return g_state.picturesPath; }
bool FxLiveReload() { return g_state.fxLiveReload; }
bool DebugTimeKeys() { return g_state.debugTimeKeys; }

void ResetProcess() {
  ClearPhaseLists();
  g_description.reset();
  g_state = FrameworkState{};
  SetParticleStepper(nullptr);
  SetAmbientBeatSource(nullptr);
}
