// A frame of 2000 DrawImage quads over 20 textures, through the recording device and (when a
// display is there, e.g. under xvfb-run) the GL device. Reports quads per second and the draw
// calls a frame costs, for sprites grouped by texture and for textures alternating per quad.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/headless/RecordingDevice.h"
#include "render/CTextureBank.h"
#include "render/QDraw.h"

namespace {

constexpr int kQuads = 2000;
constexpr int kTextures = 20;

std::vector<std::string> MakeTextures() {
  std::vector<std::string> names;
  for (int t = 0; t < kTextures; ++t) {
    names.push_back("bench" + std::to_string(t));
    TextureBank().CreateBlankTexture(names.back(), 64, 64);
  }
  return names;
}

// Grouped: 100 quads of each texture in a row; otherwise the texture changes every quad.
void DrawFrame(const std::vector<std::string>& names, bool grouped) {
  Clear(0);
  if (!BeginScene()) return;
  for (int i = 0; i < kQuads; ++i) {
    const int t = grouped ? i / (kQuads / kTextures) : i % kTextures;
    DrawImage(static_cast<float>(i % 780), static_cast<float>(i / 780 * 8),
              names[static_cast<size_t>(t)], (i * 3) % 48, (i * 5) % 48, 16, 16, nullptr);
  }
  EndScene();
}

// still: every frame equals the last, which the screen's device leaves out; otherwise each
// frame is drawn in full, as when anything moves.
void RunFrames(benchmark::State& state, bool grouped, bool countDraws, bool still = false) {
  // Made again after a device change (creation of an existing name returns at once).
  const std::vector<std::string> names = MakeTextures();
  for (auto _ : state) {
    if (!still) InvalidateFrame();
    DrawFrame(names, grouped);
  }
  state.SetItemsProcessed(state.iterations() * kQuads);
  state.counters["quads/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kQuads,
                                                 benchmark::Counter::kIsRate);
  if (countDraws)
    state.counters["draws/frame"] =
        static_cast<double>(platform::headless::Recorder().Draws().size());
}

void BM_RecordingFrame(benchmark::State& state) {
  static const bool started = StartRenderer();
  if (!started) {
    state.SkipWithError("the recording renderer did not start");
    return;
  }
  RunFrames(state, state.range(0) != 0, true);
}
BENCHMARK(BM_RecordingFrame)->Arg(1)->Arg(0)->ArgNames({"grouped"})->Unit(benchmark::kMicrosecond);

bool StartGl() {
  if (!std::getenv("DISPLAY")) return false;
  ReleaseRenderer();
  platform::UseBackend(platform::Backend::Sdl);
  if (!platform::MainWindow().Create(platform::WindowParams{"vellomir", "render bench"}))
    return false;
  return StartRenderer();
}

void BM_GlFrame(benchmark::State& state) {
  static const bool started = StartGl();
  if (!started) {
    state.SkipWithError("no display (run under xvfb-run -a)");
    return;
  }
  RunFrames(state, state.range(0) != 0, false, state.range(1) != 0);
}
BENCHMARK(BM_GlFrame)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->ArgNames({"grouped", "still"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
