// Spoilers: each plays its phases and removes itself, reporting at most once; the splash
// ends early on a click; the second praise texts stack; the level number's pieces meet.
#include <gtest/gtest.h>

#include <functional>

#include "framework/HitRegions.h"
#include "scene/Pictures.h"
#include "screens/HudFixture.h"
#include "overlays/Spoilers.h"

namespace {

using hudtest::HudTest;
using hudtest::Listener;

// Runs spoilers tick by tick against a Listener that stands as their parent and records what they
// report. SetUp makes pictures of known sizes, and the expected coordinates are worked out from
// those sizes. RunToEnd takes a live actor count of one to mean that the spoiler is gone, so the
// listener must be the sole other actor when it is called.
class SpoilerTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Picture("messages/msg_good", 120, 40);
    Picture("messages/msg_bonuslevel", 200, 100);
    Picture("messages/msg_level", 160, 50);
    Picture("level_no", 200, 30);  // ten digits of 20 x 30
    Picture("level_line", 16, 6);
    listener = new Listener();
    MergeNewborn();
  }
  // Ticks until only the listener is left; the number of ticks taken.
  int RunToEnd(int max = 500) {
    for (int t = 1; t <= max; ++t) {
      Tick();
      if (LiveActors() == 1) return t;
    }
    // Running out of ticks gives -1, which fails the callers' checks on the count.
    return -1;
  }
  Listener* listener = nullptr;
};

TEST_F(SpoilerTest, EachSpoilerPlaysItsPhasesAndEndsWithAtMostOneReport) {
  struct Case {
    const char* name;
    // A factory, so that each spoiler is built in its own turn; built together, the others would
    // keep RunToEnd from ever counting down to the listener.
    std::function<AbstractSpoiler*()> make;
    int ticks;    // the sum of its animations
    size_t reports;
  };
  const Case cases[] = {
      {"text", [] { return new BonusTextSpoiler(PicMessage(6), 400, 340, 300); }, 30 + 15, 0},
      {"plus", [] { return new BonusPlusTextSpoiler(PicMessage(6), 400, 340, 300); }, 15 + 45, 0},
      {"splash", [] { return new SplashSpoiler(PicMessage(13), 400); }, 50 + 30 + 30, 1},
      {"level", [] { return new BonusLevelSpoiler(PicMessage(0), 400, Pic("level_no"), 12); },
       25 + 55 + 40, 0},
  };
  for (const Case& c : cases) {
    listener->heard.clear();
    AbstractSpoiler* spoiler = c.make();
    spoiler->SetParent(listener, 1903);
    spoiler->Start();
    const int ticks = RunToEnd();
    EXPECT_GE(ticks, c.ticks) << c.name;
    // Up to three ticks of slack for starting and removal: the text case may take 45 to 48.
    EXPECT_LE(ticks, c.ticks + 3) << c.name;
    ASSERT_EQ(listener->heard.size(), c.reports) << c.name;
    if (c.reports) {
      EXPECT_EQ(listener->heard[0], (std::array<int32_t, 4>{1903, 0, 0, 0})) << c.name;
    }
  }
}

TEST_F(SpoilerTest, ClickOnTheSplashEndsItAtOnceWithOneReport) {
  auto* splash = new SplashSpoiler(PicMessage(13), 400);
  splash->SetParent(listener, 1903);
  splash->Start();
  Tick(10);
  EXPECT_TRUE(listener->heard.empty());
  RunButtonPass(400, 300, kEventLeftUp);
  DeliverInputEvents();
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(RunToEnd(5), 1);
  // Longer than the splash's full 110 ticks, so a second report from its normal end would show up
  // here.
  Tick(200);
  EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(SpoilerTest, SecondPraiseTextsStackBelowThenAbove) {
  const float expected[] = {300.0f, 500.0f, 200.0f, 500.0f};
  // Nothing ticks between the constructions, so no earlier text has ended when the next one picks
  // its height.
  for (float y : expected) {
    auto* text = new BonusPlusTextSpoiler(PicMessage(6), 400, 340, 300);
    EXPECT_EQ(text->Show().sprite.Y(), y);
  }
}

TEST_F(SpoilerTest, LevelNumberPiecesMeetOnTheCentreLine) {
  struct Case {
    int32_t number;
    float hundreds, tens, dash, ones;
  };
  // e = 20 (digit), f = 8 (half the dash).
  const Case cases[] = {
      {12, 0.0f, 400 - 8 - 20, 400 - 8, 400 + 8},
      {123, 400 - 10 - 8 - 20, 400 - 10 - 8, 400 + 10 - 8, 400 + 10 + 8},
  };
  // The pieces form one row centred on x 400. For 12 the widths 20 + 16 + 20 span 372 to 428; for
  // 123 another digit makes it 362 to 438.
  for (const Case& c : cases) {
    auto* spoiler = new BonusLevelSpoiler(PicMessage(0), 400, Pic("level_no"), c.number);
    spoiler->Start();
    EXPECT_EQ(spoiler->Show().sprite.X(), -160.0f) << "the title starts off the left edge";
    EXPECT_GE(spoiler->Part(0)->sprite.X(), 800.0f);
    // Past the first phase of 25 ticks and inside the next 55, when the pieces rest.
    Tick(30);
    // The title is 160 wide, so centring gives 400 - 80 = 320.
    EXPECT_EQ(spoiler->Show().sprite.X(), 320.0f);
    EXPECT_EQ(spoiler->Show().sprite.Y(), 250.0f) << "the title's bottom on the line";
    EXPECT_EQ(spoiler->Part(0)->sprite.X(), c.tens) << c.number;
    EXPECT_EQ(spoiler->Part(1)->sprite.X(), c.dash) << c.number;
    EXPECT_EQ(spoiler->Part(2)->sprite.X(), c.ones) << c.number;
    EXPECT_EQ(spoiler->Part(0)->sprite.Frame(), c.number / 10 % 10);
    EXPECT_EQ(spoiler->Part(2)->sprite.Frame(), c.number % 10);
    ASSERT_EQ(spoiler->HasHundreds(), c.number >= 100);
    if (spoiler->HasHundreds()) {
      EXPECT_EQ(spoiler->Part(3)->sprite.X(), c.hundreds);
      EXPECT_EQ(spoiler->Part(3)->sprite.Frame(), 1);
    } else {
      EXPECT_EQ(spoiler->Part(3), nullptr);
    }
    // Also clears the spoiler away before the next number is tried.
    EXPECT_GT(RunToEnd(), 0);
  }
}

}  // namespace
