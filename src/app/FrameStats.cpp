// The frame statistics line.
#include "app/FrameStats.h"

#include <cstdio>
#include <ctime>

#include "framework/Process.h"
#include "platform/Platform.h"
#include "platform/RenderDevice.h"
#include "platform/RendererChoice.h"

namespace app {

namespace {
bool g_on = false;
bool g_reported = false;  // a line was written (the clock may well read 0 then)
uint32_t g_lastLine = 0;
}  // namespace

void EnableFrameStats(bool on) { g_on = on; }

void ReportFrameStats() {
  if (!g_on) return;
  const uint32_t now = platform::SystemClock().Milliseconds();
  if (g_reported && now - g_lastLine < 1000) return;
  if (!g_reported && platform::Get().backend == platform::Backend::Sdl) {
    if (platform::UsesSoftwareDevice()) {
      std::fprintf(stderr, "vellomir: drawing with the software device (%s)\n", platform::SoftwareDeviceReason().c_str());
    } else {
      std::fprintf(stderr, "vellomir: drawing with OpenGL\n");
    }
  }
  g_reported = true;
  g_lastLine = now;
  // The CPU time of every thread of the process (the GL driver's own threads included).
  const double cpuMs = static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
  const platform::PresentCounters c = platform::GraphicsDevice().Counters();
  std::fprintf(stderr,
               "frame-stats ms=%u ticks=%d frames=%llu presented=%llu partial=%llu pixels=%llu "
               "cpu_ms=%.1f\n",
               now, GetTicks(), static_cast<unsigned long long>(c.frames),
               static_cast<unsigned long long>(c.presented), static_cast<unsigned long long>(c.partial),
               static_cast<unsigned long long>(c.pixels), cpuMs);
}

}  // namespace app
