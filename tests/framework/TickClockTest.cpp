#include <vector>

#include "FrameworkFixture.h"

namespace {
using platform::headless::Clock;

struct TickTest : FrameworkTest {
  void SetUp() override {
    FrameworkTest::SetUp();
    SetTicksPerSecond(80);
    SetParticleStepper([this](float s) { steps.push_back(s); });
  }
  // Runs a frame every `stepMs` for `totalMs` and counts the ticks.
  int Run(uint32_t stepMs, uint32_t totalMs) {
    int ticks = 0;
    for (uint32_t t = 0; t < totalMs; t += stepMs) {
      Clock().Advance(stepMs);
      ticks += Tick() ? 1 : 0;
    }
    return ticks;
  }
  std::vector<float> steps;
};
}  // namespace

TEST_F(TickTest, FastFramesTickOncePer13MillisecondsAndSlowFramesOncePerFrame) {
  Tick();  // the first call only sets the start time
  // 12.5 ms are needed; on a millisecond clock that means 13 ms between ticks.
  EXPECT_EQ(Run(1, 1300), 100);
  EXPECT_EQ(Run(50, 1000), 20);  // no catching up
  EXPECT_EQ(GetTicks(), 120);
}

TEST_F(TickTest, ShiftKeysChangeTheRateOnlyWithTheDebugSetting) {
  Tick();
  platform::headless::Keyboard().SetKey(kScanLeftShift, true);
  KeyboardDeviceStart();
  KeyboardDevicePoll();
  EXPECT_EQ(Run(1, 1300), 100) << "ignored while ShiftEnable is off";
  Framework().debugTimeKeys = true;
  EXPECT_EQ(Run(1, 1000), 8);
  platform::headless::Keyboard().SetKey(kScanLeftShift, false);
  platform::headless::Keyboard().SetKey(kScanRightShift, true);
  KeyboardDevicePoll();
  EXPECT_EQ(Run(2, 1000), 500) << "800 per second, still at most one per frame";
  platform::headless::Keyboard().SetKey(kScanRightShift, false);
}

TEST_F(TickTest, TheFirstTickAfterALongPauseStepsParticlesByTheWholePause) {
  Tick();
  Clock().Advance(13);
  ASSERT_TRUE(Tick());
  Clock().Advance(60000);
  ASSERT_TRUE(Tick());
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_NEAR(steps[0], 0.013f, 1e-6);
  EXPECT_NEAR(steps[1], 60.0f, 1e-3);
  EXPECT_EQ(MillisecondsUntilNextTick(), 13u);
  Clock().Advance(5);
  EXPECT_EQ(MillisecondsUntilNextTick(), 8u);
}

namespace {
struct Counter : Actor {
  std::vector<int>* log;
  int name;
  std::function<void()> onUpdate;
  Counter(std::vector<int>* l, int n) : log(l), name(n) {}
  void Update() override {
    log->push_back(name);
    if (onUpdate) onUpdate();
  }
};
}  // namespace

TEST_F(TickTest, UpdatesRunInConstructionOrderAndNewbornWaitForTheNextTick) {
  std::vector<int> log;
  auto* a = new Counter(&log, 1);
  auto* b = new Counter(&log, 2);
  auto* c = new Counter(&log, 3);
  a->onUpdate = [&] {
    b->Kill();  // before b's turn: b gets no update in this pass
    if (log.size() == 1) new Counter(&log, 4);
  };
  Tick();
  Clock().Advance(13);
  ASSERT_TRUE(Tick());
  EXPECT_EQ(log, (std::vector<int>{1, 3}));
  Sweep();
  EXPECT_EQ(CountActors(), 3);  // a, c and the newborn
  log.clear();
  a->onUpdate = nullptr;
  Clock().Advance(13);
  ASSERT_TRUE(Tick());
  EXPECT_EQ(log, (std::vector<int>{1, 3, 4}));
  (void)c;
}

TEST_F(TickTest, FramesWithoutATickStillMergeAndSweep) {
  std::vector<int> log;
  Tick();
  auto* born = new Counter(&log, 1);
  auto* shortLived = new Counter(&log, 2);
  shortLived->Kill();
  EXPECT_FALSE(Tick());  // no time passed
  EXPECT_EQ(CountActors(), 2);
  Sweep();
  EXPECT_EQ(CountActors(), 1);
  EXPECT_TRUE(log.empty());
  born->Kill();
  Sweep();
  EXPECT_EQ(CountActors(), 0);
}

// Ambient motion shows on the ticks the particles step: the source decides before the
// tick's update; without a source the beat gathers 0.03 s itself (every third 13 ms tick).
TEST_F(TickTest, TheAmbientBeatFollowsTheParticleStepsOrGathersItsOwn) {
  std::vector<bool> seenInUpdate;
  struct Watcher : Actor {
    std::vector<bool>* seen = nullptr;
    void Update() override { seen->push_back(AmbientBeat()); }
  };
  auto* watcher = new Watcher();
  watcher->seen = &seenInUpdate;
  Tick();
  for (int i = 0; i < 6; ++i) {
    Clock().Advance(13);
    ASSERT_TRUE(Tick());
  }
  EXPECT_EQ(seenInUpdate, (std::vector<bool>{false, false, true, false, false, true}));

  std::vector<float> asked;
  SetAmbientBeatSource([&asked](float seconds) {
    asked.push_back(seconds);
    return asked.size() % 2 == 0;
  });
  seenInUpdate.clear();
  for (int i = 0; i < 4; ++i) {
    Clock().Advance(20);
    ASSERT_TRUE(Tick());
  }
  EXPECT_EQ(seenInUpdate, (std::vector<bool>{false, true, false, true}));
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_NEAR(asked[0], 0.020f, 1e-6);
  watcher->Kill();
  SetAmbientBeatSource(nullptr);
}
