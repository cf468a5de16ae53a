// Frames of the level screen on the real GL device in a window (or on the software device
// with VM_BENCH_RENDERER=software or auto): level 2-1 with seed 5, the
// start tip waiting for its click, then the tips clicked away and a stone placed every 120
// ticks. Each iteration is one tick and one frame drawn (partial, skipped or full, as on
// screen, without the pacer). Reported: frames per second of process CPU time (the GL
// driver's threads included), bytes presented a frame, and the shares of partial and
// skipped frames. It needs an X display and the generated game data (VELLOMIR_DATA, else
// the build's gamedata); run it under a virtual X server with `scripts/bench-frames.sh`.
// Without a display it says so and measures nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildPaths.h"
#include "support/LevelStart.h"
#include "app/GameProcess.h"
#include "app/HeadlessScript.h"
#include "app/Options.h"
#include "framework/PhaseList.h"
#include "framework/Process.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "platform/RenderDevice.h"
#include "platform/RendererChoice.h"
#include "platform/Window.h"

namespace {

constexpr int kTipTick = 400;    // the start tip is up and waits for its click
constexpr int kPlayTick = 800;   // the tips are gone; the moves begin
constexpr int kTicksPerMove = 120;

// The game process with its window, started once and shared by the benchmarks in order.
class Session {
 public:
  // Empty when the game runs; otherwise why it cannot.
  const std::string& Problem() const { return problem_; }

  // Passes until the game has ticked `tick` times (false when it stopped).
  bool RunTo(int tick) {
    while (GetTicks() < tick)
      if (!Pass()) return false;
    return true;
  }

  bool Pass() { return bench::PassWithTickDue(); }

  static Session& Get() {
    if (!instance_) instance_ = new Session();
    return *instance_;
  }
  // Shuts the game down and closes its window (after the benchmarks, before exit).
  static void Close() {
    delete instance_;
    instance_ = nullptr;
  }

 private:
  static inline Session* instance_ = nullptr;

  Session() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
      problem_ = "no X display (DISPLAY is not set): run it under xvfb-run, see scripts/bench-frames.sh";
      return;
    }
    const char* env = std::getenv("VELLOMIR_DATA");
    const std::string data = env && *env ? env : VM_BUILD_DATA_DIR;
    if (!platform::fs::ChangeDirectory(data)) {
      problem_ = "the game data is missing: " + data;
      return;
    }
    platform::UseBackend(platform::Backend::Sdl);
    if (std::string reason; !platform::MainWindow().CanOpenDisplay(reason)) {
      problem_ = "cannot open the display: " + reason;
      return;
    }
    user_ = (std::filesystem::temp_directory_path() / "vm_bench_level_frames").string();
    std::filesystem::remove_all(user_);
    app::Options o;
    o.level = std::pair{2, 1};
    o.seed = 5;
    o.noSound = true;
    o.userDir = user_;
    const char* renderer = std::getenv("VM_BENCH_RENDERER");
    o.renderer = renderer && *renderer ? renderer : "opengl";
    problem_ = bench::StartLevelGame(o, script_, kPlayTick, kTicksPerMove, windowMade_);
  }

  ~Session() {
    if (!windowMade_) return;
    RunPhaseListIgnoringResults(PhaseListId::Shutdown);
    DestroyMainWindow();
    platform::MainWindow().Destroy();
    std::error_code ignored;
    std::filesystem::remove_all(user_, ignored);
  }

  std::string problem_;
  std::string user_;
  app::HeadlessScript script_;
  bool windowMade_ = false;
};

// Frames from the session's current tick on; the figures of the device's counters.
void MeasureFrames(benchmark::State& state, int fromTick) {
  Session& session = Session::Get();
  if (!session.Problem().empty()) {
    state.SkipWithError(session.Problem().c_str());
    return;
  }
  if (!session.RunTo(fromTick)) {
    state.SkipWithError("the game stopped before the measured ticks");
    return;
  }
  const platform::PresentCounters before = platform::GraphicsDevice().Counters();
  for (auto _ : state) {
    if (!session.Pass()) {
      state.SkipWithError("the game stopped");
      return;
    }
  }
  const platform::PresentCounters after = platform::GraphicsDevice().Counters();
  const double frames = static_cast<double>(after.frames - before.frames);
  const double presented = static_cast<double>(after.presented - before.presented);
  state.counters["frames_per_cpu_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["bytes_per_presented_frame"] =
      presented > 0 ? static_cast<double>(after.pixels - before.pixels) * 4.0 / presented : 0.0;
  state.counters["presented_share"] = frames > 0 ? presented / frames : 0.0;
  state.counters["partial_share"] = frames > 0 ? static_cast<double>(after.partial - before.partial) / frames : 0.0;
  state.SetLabel(platform::UsesSoftwareDevice() ? "software device" : "OpenGL");
}

// The start tip waits for its click; behind it the level's ambient motion goes on.
void BM_TipWaiting(benchmark::State& state) { MeasureFrames(state, kTipTick); }
// In play: a stone placed every 120 ticks, bursts and the level's particles.
void BM_LevelInPlay(benchmark::State& state) { MeasureFrames(state, kPlayTick); }

}  // namespace

BENCHMARK(BM_TipWaiting)->Iterations(150)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelInPlay)->Iterations(1200)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Session::Close();
  return 0;
}
