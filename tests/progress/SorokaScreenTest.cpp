// The magpie's screen: its tips from the episode, the fade, the two answers.
#include <gtest/gtest.h>

#include "progress/ProgressFixture.h"
#include "progress/SorokaScreen.h"

namespace {

class SorokaScreenTest : public progresstest::ProgressTest {
 protected:
  // mainExtra has to be filled before the base SetUp, which writes it into the main settings file.
  // Set later, the tips' sections would be missing there.
  void SetUp() override {
    mainExtra = "[Tip201]\nx=560\ny=120\nw=12\nh=3\ntl0=One\n"
                "[Tip203]\nx=560\ny=400\nw=12\nh=3\ntl0=Three\n";
    ProgressTest::SetUp();
  }
  // The three entries are the screen's tip places, and -1 leaves a place empty.
  SorokaScreen* Open(std::array<int32_t, 3> tips) {
    Config().episode.sorokatips = tips;
    auto* s = new SorokaScreen(520);
    s->SetParent(listener, 500);
    return s;
  }
};

TEST_F(SorokaScreenTest, ShowsTheEpisodesTipsShownAndFadesInWithThem) {
  SorokaScreen* s = Open({201, -1, 203});
  EXPECT_EQ(s->TipCount(), 2);
  ASSERT_NE(s->Tip(0), nullptr);
  // An empty place is kept as null and the later tips don't move up: tip 203 stays at index 2,
  // while TipCount counts just the two that exist.
  EXPECT_EQ(s->Tip(1), nullptr);
  EXPECT_EQ(s->Tip(0)->State(), ToolTip::kShown) << "no fade-in of its own";
  EXPECT_EQ(s->Tip(0)->Line(0).Alpha(), 0) << "faded with the screen";
  Tick(5);
  EXPECT_EQ(s->State(), SorokaScreen::kShown);
  EXPECT_EQ(s->AlphaValue(), 255);
  EXPECT_EQ(s->Tip(2)->Line(0).Alpha(), 255);
  EXPECT_TRUE(listener->heard.empty());
}

TEST_F(SorokaScreenTest, AClosedTipLeavesTheOthers) {
  SorokaScreen* s = Open({201, 203, -1});
  Tick(5);
  s->Tip(0)->Close();
  // Closing is not immediate; the tip is given 30 ticks to go before the count is checked.
  Tick(30);
  EXPECT_EQ(s->TipCount(), 1);
  EXPECT_TRUE(listener->heard.empty()) << "the tips report to the screen only";
}

TEST_F(SorokaScreenTest, StoreStaysOpenNextStageFadesOut) {
  SorokaScreen* s = Open({-1, -1, -1});
  EXPECT_EQ(s->TipCount(), 0);
  Tick(5);
  ProgressTest::Press(*s, 11);
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0][1], SorokaScreen::kAnswerStore);
  EXPECT_EQ(s->State(), SorokaScreen::kShown);
  ProgressTest::Press(*s, 10);
  // The first press of 10 starts the fade-out, and from then on both buttons are ignored. With the
  // earlier store answer that makes two reports, not four.
  ProgressTest::Press(*s, 10);
  ProgressTest::Press(*s, 11);
  ASSERT_EQ(listener->heard.size(), 2u) << "nothing after the fade-out began";
  EXPECT_EQ(listener->heard[1][0], 500);
  EXPECT_EQ(listener->heard[1][1], SorokaScreen::kAnswerNextStage);
  // The screen removes itself when its fade-out is over, leaving the listener.
  Tick(11);
  EXPECT_EQ(LiveActors(), 1);
}

}  // namespace
