// The process: its description, the framework's flags, the entry point with the main loop,
// the window procedure, and the logic clock (80 ticks per second, at most one per frame).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/WindowMessage.h"

// What the window will be. InitBeforeWindow replaces these defaults.
struct ProcessDescription {
  std::string commandLine;
  std::string className = "VLIBCLASS";
  uint32_t classStyle = 0;
  std::string caption = "cowz pwnz rabbidz";
  uint32_t windowStyle = 0x80000000;
  int32_t x = 0, y = 0;
  int32_t width = 200, height = 200;
};

struct FrameworkState {
  bool windowDestroyed = false;
  bool appActive = false;
  bool idle = false;
  bool quitRequested = false;
  int32_t ticksPerSecond = 0;
  uint32_t lastTickTime = 0;
  int32_t tickCarry = 0;             // the due tick's overshoot, in ms x rate (see Tick)
  int32_t tickCount = 0;
  uint32_t wakeWithin = UINT32_MAX;  // the frame step wants the next pass this soon
  bool ambientBeat = true;           // see AmbientBeat
  float ambientPending = 0.0f;       // seconds since the last beat
  bool customCursor = false;
  bool fxLiveReload = false;
  bool debugTimeKeys = false;
  std::string fxPath = "./fx/";
  std::string picturesPath = "./pic/";
};

// The four callbacks the game registers once, before the entry point runs.
struct GameCallbacks {
  std::function<int()> initBeforeWindow, initAfterWindow, frameStep, shutdown;
};
// Adds each given callback with priority 0x10000000 and sets the description's defaults.
void RegisterGame(const GameCallbacks& callbacks);
bool HasProcessDescription();
ProcessDescription& Description();
FrameworkState& Framework();

// How the entry point ended.
enum class ProcessExit {
  NoDescription,    // "Problem with process description."
  PreWindowStopped, // a pre-window callback returned 0
  OtherInstance,    // another instance runs; it was asked to come forward
  NoWindow,         // "Internal-init process failed"
  Finished,         // the main loop ended and the shutdown list ran
  StartFailed,      // a post-window callback returned 0; the shutdown list ran
};
// The single-instance check between the two start-up lists: true = go on.
using InstanceCheck = std::function<bool()>;
ProcessExit RunEntryPoint(const std::string& commandLine, const InstanceCheck& instanceCheck);

// The window procedure: WM_DESTROY handling, then the window hooks, then the defaults.
intptr_t WindowProcedure(const platform::WindowMessage& message);
// Sends WM_DESTROY through the window procedure (the system window is released at the end).
void DestroyMainWindow();

void RequestQuit();
void SetIdle(bool idle);
bool IsAppActive();
void SetTicksPerSecond(int32_t n);
// The next pass of the main loop comes within ms even when no tick is due (a frame waits).
void WakeWithin(uint32_t ms);
int32_t GetTicks();
const std::string& FxPath();
const std::string& PicturesPath();
bool FxLiveReload();
bool DebugTimeKeys();

// The logic clock. Tick merges newborn actors on every frame and, when the time has come,
// runs one update pass and advances the particles by the real time since the last tick.
// A tick is due once (ms since the last tick) x rate plus the carry reaches 1000; what lies
// beyond 1000 is carried into the next tick while it is less than one millisecond (less
// than rate), so 80 a second alternate 13 and 12 ms. A larger overshoot (a late frame) is
// dropped: at most one tick per frame and no catching up.
using ParticleStepper = std::function<void(float seconds)>;
void SetParticleStepper(ParticleStepper stepper);
bool Tick();
// Milliseconds until the next tick is due at the current rate, carry included (0 when due
// now; never past the millisecond in which it falls due).
uint32_t MillisecondsUntilNextTick();

// Ambient motion (glows, sways, water, leaves) keeps its step every tick but shows a new
// state only on the ticks of this beat: the ticks on which the particles take a step, as
// their steps gather at least kAmbientBeatSeconds (about 27 a second at 80 ticks). So all
// that moves on a still-looking screen changes in the same frames and the frames between
// are equal and not presented. True for every tick not run by Tick (tests). The source
// answers, before a tick's update, whether the particles step in that tick of the given
// seconds; without one the beat gathers the seconds itself.
constexpr float kAmbientBeatSeconds = 0.03f;
bool AmbientBeat();
using AmbientBeatSource = std::function<bool(float seconds)>;
void SetAmbientBeatSource(AmbientBeatSource source);

// Back to the state before registration (tests).
void ResetProcess();
