// The frame statistics: one line a second, the first one as soon as the clock runs, even
// while it still reads 0 ms.
#include <gtest/gtest.h>

#include <string>

#include "app/FrameStats.h"
#include "platform/headless/Headless.h"

namespace {

int Lines(const std::string& text) {
  int n = 0;
  for (size_t at = text.find("frame-stats "); at != std::string::npos; at = text.find("frame-stats ", at + 1)) ++n;
  return n;
}

TEST(FrameStats, OneLineASecondFromTheFirstMillisecondOn) {
  platform::headless::VirtualClock& clock = platform::headless::Clock();
  const uint32_t start = clock.Milliseconds();
  clock.Set(0);
  app::EnableFrameStats(true);
  testing::internal::CaptureStderr();
  for (int i = 0; i < 5; ++i) app::ReportFrameStats();  // the first frames, all at 0 ms
  clock.Set(999);
  app::ReportFrameStats();
  clock.Set(1000);
  app::ReportFrameStats();
  app::ReportFrameStats();
  const std::string out = testing::internal::GetCapturedStderr();
  app::EnableFrameStats(false);
  clock.Set(start);
  EXPECT_EQ(Lines(out), 2) << out;
}

}  // namespace
