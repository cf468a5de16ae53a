// The title: letters, then the sixteen loading steps one per tick with the bar following
// them, a continue button, and finishing by button, click or key only while it waits.
#include <gtest/gtest.h>

#include <vector>

#include "anim/SlideShow.h"
#include "framework/HitRegions.h"
#include "render/CTextureBank.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "screens/HudFixture.h"
#include "screens/TitleScreenv2.h"
#include "ui/Button.h"

namespace {

// Runs a title screen tick by tick and checks its phases: letters, loading, the bar fading,
// waiting, finishing. A hook put in by SetUp writes each loading step and its tick number to the
// two vectors here, which is how the tests see the order and pace of the work. Tests move on with
// Tick or TicksUntil and read phase, bar pieces and button from the title; what the title reports
// to its parent is read from the listener.
std::vector<int32_t> g_steps;
// The tick of each step, to show that one runs per tick.
std::vector<int32_t> g_stepTicks;

class TitleScreenTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    g_steps.clear();
    g_stepTicks.clear();
    SetTitleLoadingStep([](int32_t step) {
      g_steps.push_back(step);
      g_stepTicks.push_back(Framework().tickCount);
    });
    Picture("title//letter_13", 360, 60);
    Picture("_title", 8, 8);
    listener = new hudtest::Listener();
    title = new TitleScreenv2();
    title->SetParent(listener, 3);
  }
  void TearDown() override {
    // Without this the hook would outlive the test, and a title made later would go on filling
    // these vectors.
    SetTitleLoadingStep(nullptr);
    HudTest::TearDown();
  }
  // Looks before it ticks, so a phase already reached gives 0. The result is -1 when max ticks
  // pass, and also when the phase begins on the very last of them, since it is not looked at
  // again.
  int TicksUntil(int32_t phase, int max = 1000) {
    for (int i = 0; i < max; ++i) {
      if (title->CurrentPhase() == phase) return i;
      Tick();
    }
    return -1;
  }
  hudtest::Listener* listener = nullptr;
  TitleScreenv2* title = nullptr;
};

TEST_F(TitleScreenTest, LoadingRunsSixteenStepsInOrderOnePerTickWithTheBarFollowing) {
  ASSERT_GE(TicksUntil(TitleScreenv2::kLoading), 0);
  EXPECT_TRUE(g_steps.empty()) << "nothing loads while the letters fly in";
  Tick();
  // Reaching kLoading runs no step yet; the next tick runs step 0. After step s the tip of the bar
  // is piece s + 1 at x = 267 + 20 * s, so here piece 1 is at 267.
  ASSERT_EQ(g_steps, std::vector<int32_t>{0});
  EXPECT_EQ(title->BarPiece(0)->sprite.X(), 251);
  EXPECT_EQ(title->BarPiece(1)->sprite.X(), 267);
  EXPECT_EQ(title->BarPiece(1)->sprite.GetPicture(), PicLoadingLine(3));
  Tick(5);
  // Steps 0 to 5 have run, so the counter is 6. Piece 5 was the tip at 347 one tick ago; it keeps
  // its place but changes from picture 3 to picture 2 when piece 6 takes over at 367.
  EXPECT_EQ(title->LoadingStep(), 6);
  EXPECT_EQ(title->BarPiece(5)->sprite.X(), 247 + 20 * 5);
  EXPECT_EQ(title->BarPiece(5)->sprite.GetPicture(), PicLoadingLine(2));
  EXPECT_EQ(title->BarPiece(6)->sprite.X(), 267 + 20 * 5);
  EXPECT_EQ(title->BarPiece(6)->sprite.Y(), 523);
  Tick(10);
  std::vector<int32_t> expected;
  for (int32_t s = 0; s < 16; ++s) expected.push_back(s);
  EXPECT_EQ(g_steps, expected);
  for (size_t i = 1; i < g_stepTicks.size(); ++i)
    EXPECT_EQ(g_stepTicks[i], g_stepTicks[i - 1] + 1);
  EXPECT_EQ(title->BarPiece(16)->sprite.X(), 267 + 20 * 15);
  EXPECT_EQ(title->CurrentPhase(), TitleScreenv2::kBarGone);
  // The bar fades out in 10 ticks; then the continue button appears.
  ASSERT_GT(TicksUntil(TitleScreenv2::kWaiting), 8);
  ASSERT_NE(title->ContinueButton(), nullptr);
  EXPECT_EQ(g_steps.size(), 16u) << "no step runs twice";
}

TEST_F(TitleScreenTest, KeysAndClicksFinishOnlyOnceTheContinueButtonWaits) {
  // The phase is tested before each round of input, so the loop ends without sending anything to a
  // title that already waits.
  for (int i = 0; i < 300 && title->CurrentPhase() != TitleScreenv2::kWaiting; ++i) {
    title->Skip();
    title->OnMouse(kEventLeftUp, 0);
    title->OnNotify(10, 0, 4, 0);
    Tick();
  }
  ASSERT_EQ(title->CurrentPhase(), TitleScreenv2::kWaiting);
  EXPECT_TRUE(listener->heard.empty()) << "nothing finishes the title before it waits";
  EXPECT_EQ(g_steps.size(), 16u);

  title->Skip();
  title->Skip();
  title->OnMouse(kEventLeftUp, 0);
  // Three finishing inputs in the same tick give one message, whose leading 3 is the number passed
  // to SetParent.
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0], (std::array<int32_t, 4>{3, 0, 0, 0}));
  EXPECT_EQ(title->CurrentPhase(), TitleScreenv2::kFinishing);
  EXPECT_EQ(title->ContinueButton(), nullptr);
  EXPECT_EQ(title->Background()->sprite.Binding().handle != 0, true);
  // The title fades out for 80 ticks and then goes by itself, and its background with it.
  const std::string background = title->Background()->sprite.GetPicture()->TextureName();
  // Alive after 79 ticks and gone after 82. From then on the title pointer must not be used, which
  // is why the texture name was copied beforehand.
  Tick(79);
  EXPECT_FALSE(title->IsDead());
  EXPECT_NE(TextureBank().FindTexture(background), nullptr);
  Tick(3);
  EXPECT_EQ(LiveActors(), 1) << "only the listener is left";
  EXPECT_EQ(TextureBank().FindTexture(background), nullptr);
}

TEST_F(TitleScreenTest, TheContinueButtonFinishesTheTitle) {
  ASSERT_GE(TicksUntil(TitleScreenv2::kWaiting), 0);
  Button* button = title->ContinueButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetSprite()->X(), 258);
  EXPECT_EQ(button->GetSprite()->Y(), 554);
  button->Notify(0, 4, 0);
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(title->CurrentPhase(), TitleScreenv2::kFinishing);
}

}  // namespace
