#include <numeric>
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

// 12.5 ms a tick on a millisecond clock: the half millisecond left over is carried, so the
// gaps alternate 13 and 12 ms; a late frame still ticks once and its overshoot is dropped.
TEST_F(TickTest, FastFramesKeepTheRateAndSlowFramesTickOncePerFrame) {
  Tick();  // the first call only sets the start time
  EXPECT_EQ(Run(1, 1250), 100);
  EXPECT_NEAR(std::accumulate(steps.begin(), steps.end(), 0.0), 1.25, 1e-4);
  std::vector<float> gaps(steps.begin(), steps.begin() + 4);
  EXPECT_NEAR(gaps[0], 0.013f, 1e-6);
  EXPECT_NEAR(gaps[1], 0.012f, 1e-6);
  EXPECT_NEAR(gaps[2], 0.013f, 1e-6);
  EXPECT_NEAR(gaps[3], 0.012f, 1e-6);
  EXPECT_EQ(Run(50, 1000), 20);  // no catching up
  EXPECT_EQ(GetTicks(), 120);

  Clock().Advance(100);  // a stall
  EXPECT_TRUE(Tick());
  EXPECT_FALSE(Tick()) << "one tick per frame, however late";
  EXPECT_EQ(Framework().tickCarry, 0) << "an overshoot of more than a millisecond is dropped";
  EXPECT_EQ(MillisecondsUntilNextTick(), 13u);
  EXPECT_EQ(Run(1, 1250), 100) << "the steady rate again right after the stall";
}

// Whatever the frames' rhythm, the carry stays under one millisecond (rate units); a loop
// that looks every millisecond meets the rate, one that looks less often loses the
// overshoot beyond a millisecond (14 ms a tick at a 2 or 7 ms rhythm, 15 ms at 3).
TEST_F(TickTest, TheCarryStaysUnderOneMillisecondAtEveryRate) {
  struct Case {
    int32_t rate;
    uint32_t stepMs;
    int expectedInASecond;  // from the second tick on
  };
  for (const Case c : {Case{80, 1, 80}, Case{80, 2, 71}, Case{80, 3, 66}, Case{80, 7, 71},
                       Case{60, 1, 60}, Case{800, 1, 800}, Case{3, 1, 3}, Case{1000, 1, 1000},
                       Case{1500, 1, 1000}}) {
    ResetAll();
    SetTicksPerSecond(c.rate);
    Tick();
    Clock().Advance(1000);
    Tick();  // a full second: one tick, no carry
    int ticks = 0;
    for (uint32_t t = 0; t < 1000; t += c.stepMs) {
      Clock().Advance(c.stepMs);
      if (Tick()) ++ticks;
      ASSERT_GE(Framework().tickCarry, 0);
      ASSERT_LT(Framework().tickCarry, c.rate) << "rate " << c.rate << " step " << c.stepMs;
    }
    EXPECT_EQ(ticks, c.expectedInASecond) << "rate " << c.rate << " step " << c.stepMs;
  }
}

// The wait the main loop takes ends in the millisecond the tick falls due, never earlier and
// never later, carry or not; 0 only when a tick is due.
TEST_F(TickTest, TheWaitUntilTheNextTickEndsWhenItIsDue) {
  struct Case {
    int32_t rate;
    std::vector<uint32_t> waits;  // waits before each tick of a loop that sleeps until due
  };
  for (const Case& c : {Case{80, {13, 12, 13, 12}}, Case{60, {17, 17, 16, 17, 17, 16}},
                        Case{800, {2, 1, 1, 1, 2}}, Case{1000, {1, 1, 1}}, Case{8, {125, 125}}}) {
    ResetAll();
    SetTicksPerSecond(c.rate);
    Tick();
    EXPECT_EQ(MillisecondsUntilNextTick(), c.waits[0]) << "rate " << c.rate;
    for (size_t i = 0; i < c.waits.size(); ++i) {
      const uint32_t wait = MillisecondsUntilNextTick();
      EXPECT_EQ(wait, c.waits[i]) << "rate " << c.rate << " tick " << i;
      for (uint32_t ms = 0; ms + 1 < wait; ++ms) {
        Clock().Advance(1);
        ASSERT_NE(MillisecondsUntilNextTick(), 0u);
        ASSERT_FALSE(Tick()) << "rate " << c.rate << " tick " << i << " after " << ms + 1 << " ms";
      }
      Clock().Advance(1);
      EXPECT_EQ(MillisecondsUntilNextTick(), 0u);
      ASSERT_TRUE(Tick()) << "rate " << c.rate << " tick " << i;
    }
  }
  SetTicksPerSecond(0);
  EXPECT_FALSE(Tick());
  EXPECT_EQ(MillisecondsUntilNextTick(), 20u) << "no rate: look again soon";
}

TEST_F(TickTest, ShiftKeysChangeTheRateOnlyWithTheDebugSetting) {
  Tick();
  platform::headless::Keyboard().SetKey(kScanLeftShift, true);
  KeyboardDeviceStart();
  KeyboardDevicePoll();
  EXPECT_EQ(Run(1, 1250), 100) << "ignored while ShiftEnable is off";
  Clock().Advance(13);
  ASSERT_TRUE(Tick());
  ASSERT_EQ(Framework().tickCarry, 40);  // half a millisecond at 80 a second
  Framework().debugTimeKeys = true;
  EXPECT_EQ(MillisecondsUntilNextTick(), 125u) << "half a millisecond is more than 8 a second can carry";
  EXPECT_EQ(Run(1, 1000), 8);
  platform::headless::Keyboard().SetKey(kScanLeftShift, false);
  platform::headless::Keyboard().SetKey(kScanRightShift, true);
  KeyboardDevicePoll();
  EXPECT_EQ(Run(2, 1000), 500) << "800 per second, still at most one per frame";
  EXPECT_NEAR(Run(1, 1000), 800, 1);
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
