// Putting a composed 800 x 600 frame into the window's pixels, as the software device's
// presenter does before it hands the rectangles to the window system (that part not timed):
//  - the logical size (rows copied), a whole 2x scale (nearest neighbour), and full screen
//    1920 x 1080 (a 1440 x 1080 box, scale 1.8: bilinear filtering);
//  - each whole, and inside a typical damage set of about 35 % of the screen in 32-pixel
//    tiles, each area covered and scaled on its own as the presenter does.
// Reported: milliseconds of CPU time a present and the window pixels written.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Letterbox.h"
#include "platform/RenderDevice.h"
#include "platform/sdl/SurfaceScale.h"
#include "support/TypicalDamage.h"

namespace {

using platform::ClipRect;
using platform::Letterbox;
using platform::sdl::SurfaceScaler;
using platform::sdl::WindowRect;

// A frame with gradients and hard edges (the filter's cost does not depend on it).
std::vector<uint32_t> Frame() {
  std::vector<uint32_t> frame(static_cast<size_t>(platform::kLogicalWidth) * platform::kLogicalHeight);
  for (int y = 0; y < platform::kLogicalHeight; ++y)
    for (int x = 0; x < platform::kLogicalWidth; ++x)
      frame[static_cast<size_t>(y) * platform::kLogicalWidth + static_cast<size_t>(x)] =
          0xFF000000u | static_cast<uint32_t>(x % 256) << 16 | static_cast<uint32_t>(y % 256) << 8 |
          static_cast<uint32_t>(((x / 16 + y / 16) % 2) * 255);
  return frame;
}


// Arguments: window width, height, and 1 for the damage set instead of the whole frame.
void BM_Present(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const bool damaged = state.range(2) != 0;
  const std::vector<uint32_t> frame = Frame();
  std::vector<uint32_t> window(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  SurfaceScaler scaler;
  scaler.SetBox(Letterbox::Fit(width, height));
  const Letterbox& box = scaler.Box();
  const std::vector<ClipRect> areas = damaged ? bench::TypicalDamage() : std::vector<ClipRect>{};
  uint64_t pixels = 0;
  for (auto _ : state) {
    pixels = 0;
    if (!damaged) {
      scaler.Scale(frame.data(), {box.x, box.y, box.width, box.height}, window.data(), width);
      pixels = static_cast<uint64_t>(box.width) * static_cast<uint64_t>(box.height);
    } else {
      for (const ClipRect& area : areas) {
        const WindowRect r = scaler.Cover(area);
        scaler.Scale(frame.data(), r, window.data(), width);
        pixels += static_cast<uint64_t>(r.width) * static_cast<uint64_t>(r.height);
      }
    }
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
  state.counters["window_pixels"] = static_cast<double>(pixels);
  state.counters["filtered"] = scaler.Filters() ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_Present)
    ->ArgNames({"width", "height", "damaged"})
    ->Args({800, 600, 0})
    ->Args({800, 600, 1})
    ->Args({1600, 1200, 0})
    ->Args({1600, 1200, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

BENCHMARK_MAIN();
