// The slider: layout of knob, track and buttons, dragging with clamping, the plus and minus
// steps, set value and the adjusters.
#include "UiFixture.h"
#include "anim/SlideShow.h"
#include "ui/Button.h"
#include "ui/Slider.h"

namespace uitest {
namespace {

// Knob 30 x 40, track 331 x 24, buttons 26 x 26, at (100, 200): the knob stands at
// (100, 180), the track at (100, 188), and the track length is 331 - 30 = 301.
class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    slider = new Slider(knob.get(), track.get(), plus.get(), minus.get(), 100, 200, 10);
    slider->SetParent(owner, 4);
  }
  int32_t KnobX() const { return static_cast<int32_t>(slider->KnobShow()->sprite.X()); }
  int32_t KnobFrame() const { return slider->KnobShow()->sprite.Frame(); }
  // Counts all messages the owner has heard, so tests compare it before and after a step.
  size_t Notes() const { return owner->heard.size(); }

  std::unique_ptr<PckResource> knob = Frames(3, 30, 40);
  std::unique_ptr<PckResource> track = Frames(1, 331, 24);
  std::unique_ptr<PckResource> plus = Frames(3, 26, 26);
  std::unique_ptr<PckResource> minus = Frames(3, 26, 26);
  Slider* slider = nullptr;
};

TEST_F(SliderTest, PiecesStandAroundTheTrackOnTheirLayers) {
  const Sprite& k = slider->KnobShow()->sprite;
  const Sprite& t = slider->TrackShow()->sprite;
  EXPECT_EQ(k.X(), 100.0f);
  // Each piece is centred on y 200 by half its height: the knob at 200 - 20, the track at 200 - 12
  // and the buttons at 200 - 13.
  EXPECT_EQ(k.Y(), 180.0f);
  EXPECT_EQ(k.Layer(), 11);
  EXPECT_EQ(t.X(), 100.0f);
  EXPECT_EQ(t.Y(), 188.0f);
  EXPECT_EQ(t.Layer(), 9);
  // Both buttons overlap the track by 10 pixels: plus at 100 + 331 - 10 = 421, minus at 100 - 26 +
  // 10 = 84.
  EXPECT_EQ(slider->Plus()->GetSprite()->X(), 421.0f);
  EXPECT_EQ(slider->Plus()->GetSprite()->Y(), 187.0f);
  EXPECT_EQ(slider->Minus()->GetSprite()->X(), 84.0f);
  EXPECT_EQ(slider->Plus()->GetSprite()->Layer(), 10);
  // This is the way the knob's left edge can travel, not the width of the picture.
  EXPECT_EQ(slider->TrackLength(), 301);
  EXPECT_EQ(slider->Value(), 0);
}

TEST_F(SliderTest, DraggedKnobFollowsTheMouseAndStaysWithinTheEnds) {
  StartButtonSounds();
  slider->SetClickSound("button_click");
  MoveTo(110, 190);
  Down();
  EXPECT_EQ(KnobFrame(), 1);
  EXPECT_EQ(Plays("button_click"), 1);
  struct Case {
    int32_t mouseX, value, knobX;
  };
  // The knob's centre follows the mouse: p = x - 15 - 100, value = p * 100 / 301.
  const Case cases[] = {{700, 100, 401}, {-50, 0, 100}, {265, 49, 247}, {416, 100, 401}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mouseX);
    MoveTo(c.mouseX, 190);
    // Counted after the move, so the one new message must come from the tick.
    const size_t before = Notes();
    Tick();
    EXPECT_EQ(slider->Value(), c.value);
    EXPECT_EQ(KnobX(), c.knobX);
    EXPECT_EQ(Notes(), before + 1);
  }
  // Released away from the slider: this tick still follows the mouse, then the drag ends.
  MoveTo(200, 400);
  Up();
  Tick();
  // p = 200 - 115 = 85, and 8500 / 301 is cut to 28.
  EXPECT_EQ(slider->Value(), 28);
  MoveTo(300, 190);
  const size_t after = Notes();
  Tick(3);
  EXPECT_EQ(slider->Value(), 28);
  EXPECT_EQ(Notes(), after);
}

TEST_F(SliderTest, ReleaseOverTheTrackEndsTheDragWithClickAndNotification) {
  StartButtonSounds();
  slider->SetClickSound("button_click");
  MoveTo(110, 190);
  Down();
  MoveTo(250, 195);
  Tick();
  // Taken after the tick has sent its own message, so that only the one from the release is
  // counted.
  const size_t before = Notes();
  Up();
  EXPECT_FALSE(slider->IsPressed());
  EXPECT_EQ(KnobFrame(), 0);
  // One click sound for the press and one for the release.
  EXPECT_EQ(Plays("button_click"), 2);
  EXPECT_EQ(Notes(), before + 1);
  EXPECT_EQ(owner->heard.back(), (std::array<int32_t, 4>{4, 0, 0, 0}));
}

TEST_F(SliderTest, PressOnTheTrackBesideTheKnobOrOnADisabledSliderDoesNotDrag) {
  // On the track but clear of the knob, which covers x 100 to 129 while the value is 0.
  MoveTo(300, 195);
  Down();
  EXPECT_FALSE(slider->IsPressed());
  Up();
  slider->SetEnabled(false);
  MoveTo(110, 190);
  Down();
  EXPECT_FALSE(slider->IsPressed());
  MoveTo(300, 190);
  Tick();
  EXPECT_EQ(slider->Value(), 0);
}

TEST_F(SliderTest, PlusAndMinusStepByTenWithinTheRange) {
  for (int i = 0; i < 11; ++i) Click(440, 195);
  EXPECT_EQ(slider->Value(), 100);
  // The eleventh click finds the value already at 100 and is still reported to the owner.
  EXPECT_EQ(Notes(), 11u);
  EXPECT_EQ(KnobX(), 401);
  for (int i = 0; i < 3; ++i) Click(90, 195);
  EXPECT_EQ(slider->Value(), 70);
  // Seven clicks bring 70 down to 0, and the eighth must leave it there.
  for (int i = 0; i < 8; ++i) Click(90, 195);
  EXPECT_EQ(slider->Value(), 0);
}

TEST_F(SliderTest, SetValueClampsAndMovesTheKnob) {
  // Each row holds the value set, the value kept and the knob's x. For 37 the knob stands at 100 +
  // 37 * 301 / 100 = 211, cut to whole pixels.
  const int32_t cases[][3] = {{150, 100, 401}, {-5, 0, 100}, {37, 37, 211}};
  for (const auto& c : cases) {
    slider->SetValue(c[0]);
    EXPECT_EQ(slider->Value(), c[1]);
    EXPECT_EQ(KnobX(), c[2]);
  }
  // SetValue tells the owner too, also when the value had to be clamped.
  EXPECT_EQ(Notes(), 3u);
}

TEST_F(SliderTest, AdjustersNarrowTheTrackShiftTheKnobAndMoveTheButtons) {
  // Takes 32 pixels off each end: the left end moves to 100 + 32 = 132 and the length shrinks to
  // 301 - 64 = 237.
  slider->AdjustTrack(32, 32);
  slider->ShiftKnobY(-5);
  slider->MovePlus(5, -3);
  slider->MoveMinus(-4, 2);
  // Sends the knob to the right end, from which the drag below starts.
  slider->SetValue(100);
  EXPECT_EQ(KnobX(), 132 + 237);
  EXPECT_EQ(slider->KnobShow()->sprite.Y(), 175.0f);
  EXPECT_EQ(slider->Plus()->GetSprite()->X(), 426.0f);
  EXPECT_EQ(slider->Plus()->GetSprite()->Y(), 184.0f);
  EXPECT_EQ(slider->Minus()->GetSprite()->X(), 80.0f);
  EXPECT_EQ(slider->Minus()->GetSprite()->Y(), 189.0f);
  // Dragging uses the narrowed track: the left end is now x 132 + 15.
  MoveTo(369, 180);
  Down();
  MoveTo(147, 180);
  Tick();
  EXPECT_EQ(slider->Value(), 0);
}

TEST_F(SliderTest, KnobWiderThanTheTrackGivesZeroInsteadOfDividingByZero) {
  // The knob is exactly as wide as the track, so the length is 331 - 331 = 0.
  auto wide = Frames(3, 331, 40);
  auto* s = new Slider(wide.get(), track.get(), plus.get(), minus.get(), 100, 400, 10);
  EXPECT_EQ(s->TrackLength(), 0);
  MoveTo(120, 390);
  Down();
  // The drag would divide by the track length here, so a length of 0 has to be handled apart and
  // give the value 0.
  MoveTo(300, 390);
  Tick();
  EXPECT_EQ(s->Value(), 0);
}

}  // namespace
}  // namespace uitest
