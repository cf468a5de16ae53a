// Buttons, complex buttons, text buttons and check boxes driven through the input hook:
// press, drag out and back, release outside, disabled widgets, sounds and looks.
#include <sstream>

#include "UiFixture.h"
#include "anim/AnimatedSprites.h"
#include "anim/SlideShow.h"
#include "ui/Button.h"
#include "ui/ButtonFlag.h"
#include "ui/ButtonLabel.h"

namespace uitest {
namespace {

using Heard = std::array<int32_t, 4>;
// The message of one click: the id given to SetParent, then 4 in third place as the click code.
// Widgets that are compared with it must therefore be made with id 7.
const Heard kClick{7, 0, 4, 0};

// A 40 x 20 button of three frames at (100, 100).
class ButtonTest : public UiTest {
 protected:
  Button* MakeButton() {
    auto* b = new Button(picture.get(), 100, 100, 10);
    b->SetParent(owner, 7);
    return b;
  }
  // Runs "in", "out", "down" and "up" in turn.
  void Run(const std::string& script) {
    // A word other than these four is passed over without an error, so a misspelt step would
    // simply not happen.
    std::istringstream words(script);
    for (std::string w; words >> w;) {
      // The button covers x 100 to 139 and y 100 to 119, so (110, 110) lies on it and (300, 300)
      // well off it.
      if (w == "in") MoveTo(110, 110);
      if (w == "out") MoveTo(300, 300);
      if (w == "down") Down();
      if (w == "up") Up();
    }
  }
  static int32_t Frame(Button* b) { return b->Show()->sprite.Frame(); }

  // One frame for each look, so that the frame number alone shows whether the button is normal,
  // hovered or pressed.
  std::unique_ptr<PckResource> picture = Frames(3, 40, 20);
};

TEST_F(ButtonTest, ClicksCountOnlyForPressAndReleaseOverTheButton) {
  // The clicks are those heard by the end of the script, and the frame is the look that the button
  // is left with.
  struct Case {
    const char* script;
    size_t clicks;
    int32_t frame;
  };
  const Case cases[] = {
      {"in", 0, kLookHovered},
      {"in down", 0, kLookPressed},
      {"in down up", 1, kLookHovered},
      {"in down out up", 0, kLookNormal},
      // Held while out and back in: still pressed.
      {"in down out in", 0, kLookPressed},
      {"in down out in up", 1, kLookHovered},
      // Released outside, then back: the press is forgotten.
      {"in down out up in up", 0, kLookHovered},
      // Pressed elsewhere and dragged onto the button.
      {"out down in up", 0, kLookHovered},
      {"in down up down up", 2, kLookHovered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Button* b = MakeButton();
    Run(c.script);
    EXPECT_EQ(owner->heard.size(), c.clicks);
    for (const Heard& h : owner->heard) EXPECT_EQ(h, kClick);
    EXPECT_EQ(Frame(b), c.frame);
    // Leave with the button up, ready for the next case.
    if (Mouse().leftDown) Up();
    MoveTo(300, 300);
    // The extra release above can itself be a click: after "in down" it happens over the pressed
    // button. The checks are done by then, so the message is dropped here to keep it out of the
    // next case's count.
    owner->heard.clear();
    b->Kill();
    // Completes the kill, so that the next case's button does not share its place with this one.
    Tick();
  }
}

// A screen change puts a new button under a mouse that does not move: the first click counts.
TEST_F(ButtonTest, AButtonMadeUnderARestingMouseTakesTheFirstClick) {
  // The mouse must be in place before the button is made. Moving it afterwards would bring the
  // hovered look first, and the case of a resting mouse would not be tested.
  MoveTo(110, 110);
  Button* b = MakeButton();
  EXPECT_EQ(Frame(b), kLookNormal);
  Down();
  EXPECT_EQ(Frame(b), kLookPressed);
  Up();
  EXPECT_EQ(owner->heard, (std::vector<Heard>{kClick}));
  // The button is hovered after the release although the mouse has not moved since it was made.
  EXPECT_EQ(Frame(b), kLookHovered);
}

TEST_F(ButtonTest, DisabledButtonShowsNormalLookStaysSilentAndSendsNothing) {
  StartButtonSounds();
  Button* b = MakeButton();
  // Both sounds are named before the button is disabled, so the zero counts below come from its
  // being disabled and not from a missing sound.
  b->SetPointSound("button_point");
  b->SetClickSound("button_click");
  b->SetEnabled(false);
  Run("in down up");
  EXPECT_EQ(Frame(b), kLookNormal);
  EXPECT_FALSE(b->IsHovered());
  EXPECT_TRUE(owner->heard.empty());
  EXPECT_EQ(Plays("button_point"), 0);
  EXPECT_EQ(Plays("button_click"), 0);

  // Enabled under the mouse: hovered at once, with the point sound.
  b->SetEnabled(true);
  EXPECT_EQ(Frame(b), kLookHovered);
  EXPECT_EQ(Plays("button_point"), 1);
  // Disabled while hovered: back to the normal look.
  b->SetEnabled(false);
  EXPECT_EQ(Frame(b), kLookNormal);
  Run("down up");
  EXPECT_TRUE(owner->heard.empty());
}

TEST_F(ButtonTest, PointSoundPlaysOncePerVisitAndClickSoundOncePerClick) {
  StartButtonSounds();
  Button* b = MakeButton();
  b->SetPointSound("button_point");
  b->SetClickSound("button_click");
  MoveTo(105, 105);
  MoveTo(110, 110);
  MoveTo(120, 115);
  // Only the first of the three moves enters the button; the other two stay inside it and count as
  // the same visit.
  EXPECT_EQ(Plays("button_point"), 1);
  Run("down up");
  EXPECT_EQ(Plays("button_point"), 1);
  EXPECT_EQ(Plays("button_click"), 1);
  Run("out in");
  EXPECT_EQ(Plays("button_point"), 2);
}

TEST_F(ButtonTest, ButtonWithoutPositionStandsAtTheOriginOnItsLayer) {
  auto* b = new Button(picture.get(), 42);
  EXPECT_EQ(b->GetSprite()->Layer(), 42);
  EXPECT_EQ(b->GetSprite()->X(), 0.0f);
  const HitRegion* region = FindRegion(b->GetSprite()->Binding().handle);
  // Stops the test here when no region is found, since the next lines read through the pointer.
  ASSERT_NE(region, nullptr);
  // Compares the low eleven bits only; whatever the region keeps in higher bits does not matter to
  // this test.
  EXPECT_EQ(region->flags & 0x7FF, kButtonEventMask);
  // The region takes the sprite's layer, 42, as its priority.
  EXPECT_EQ(region->priority, 42);
}

TEST_F(ButtonTest, ComplexButtonLooksOfMainOverlayAndHighlight) {
  auto main = Frames(3, 60, 56);
  auto overlay = Frames(2, 60, 56);
  auto highlight = Frames(2, 60, 56);
  auto* b = new ComplexButton(main.get(), overlay.get(), highlight.get(), 150);
  b->SetParent(owner, 7);
  Tick();
  const PckSprite& m = b->MainShow()->sprite;
  const PckSprite& o = b->OverlayShow()->sprite;
  const PckSprite& h = b->Highlight()->Show()->sprite;
  EXPECT_EQ(m.Layer(), 150);
  // The parts are stacked from the given layer: the main picture at 150, the highlight at 150 + 2
  // and the overlay on top at 150 + 3.
  EXPECT_EQ(o.Layer(), 153);
  EXPECT_EQ(h.Layer(), 152);

  struct Step {
    const char* action;
    int32_t main, overlay, highlight;
  };
  // The expected frames follow each action, and "none" matches no action, so it checks the looks
  // at the start. Pressing moves the main picture from 1 to 2 while the overlay, which has just
  // frames 0 and 1, stays at 1.
  const Step steps[] = {
      {"none", 0, 0, 0}, {"in", 1, 1, 1}, {"down", 2, 1, 2}, {"up", 1, 1, 1}, {"out", 0, 0, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.action);
    const std::string a = s.action;
    // The button was made without a position and so stands at the origin, where its 60 x 56
    // picture covers (10, 10).
    if (a == "in") MoveTo(10, 10);
    if (a == "out") MoveTo(300, 300);
    if (a == "down") Down();
    if (a == "up") Up();
    EXPECT_EQ(m.Frame(), s.main);
    EXPECT_EQ(o.Frame(), s.overlay);
    EXPECT_EQ(h.Frame(), s.highlight);
  }
  // One press and release gives one message, although three pictures lie under the mouse.
  ASSERT_EQ(owner->heard.size(), 1u);
  EXPECT_EQ(owner->heard[0], kClick);
}

TEST_F(ButtonTest, KilledButtonTakesItsSpritesAndRegionsWithIt) {
  const int32_t before = SpriteCount();
  auto main = Frames(3, 60, 56);
  auto* complex = new ComplexButton(main.get(), main.get(), main.get(), 1);
  Button* plain = MakeButton();
  // Three sprites for the complex button's main picture, overlay and highlight, and one for the
  // plain button.
  EXPECT_EQ(SpriteCount(), before + 4);
  complex->Kill();
  plain->Kill();
  // The sprites and regions are looked at only after a tick, since a kill is carried out there and
  // not in Kill itself.
  Tick();
  EXPECT_EQ(SpriteCount(), before);
  EXPECT_TRUE(RegionsInOrder().empty());
}

TEST_F(ButtonTest, ButtonLabelTakesTheHoveredColourAndClicks) {
  auto* b = new ButtonLabel(font.get(), "OK", 30, 200, 50, {1.0f, 1.0f, 1.0f, 1.0f},
                            {1.0f, 0.5f, 0.0f, 1.0f}, kAlignTopLeft);
  b->SetParent(owner, 7);
  const TextLabel& label = b->Label();
  EXPECT_EQ(label.Layer(), 30);
  EXPECT_EQ(label.Green(), 255);
  MoveTo(205, 55);
  EXPECT_EQ(label.Red(), 255);
  // Half of 255 is 127.5, cut to 127. Green is the telling channel here, as red is 255 in both
  // colours.
  EXPECT_EQ(label.Green(), 127);
  EXPECT_EQ(label.Blue(), 0);
  Down();
  Up();
  ASSERT_EQ(owner->heard.size(), 1u);
  EXPECT_EQ(owner->heard[0], kClick);
  MoveTo(300, 300);
  EXPECT_EQ(label.Green(), 255);
  EXPECT_EQ(label.Blue(), 255);
}

// Adds a check box of four 36 x 36 frames at the origin with id 3. Frame 0 is the unchecked end of
// its animation and frame 3 the checked end.
class FlagTest : public ButtonTest {
 protected:
  ButtonFlag* MakeFlag(bool checked) {
    auto* f = new ButtonFlag(box.get(), checked, 5);
    f->SetParent(owner, 3);
    return f;
  }
  // The frame after each of n ticks.
  static std::vector<int32_t> FramesOver(ButtonFlag* f, int n) {
    // Each entry is read after its tick, so the frame shown before the first tick is not in the
    // list.
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) {
      Tick();
      out.push_back(f->Show()->sprite.Frame());
    }
    return out;
  }
  std::unique_ptr<PckResource> box = Frames(4, 36, 36);
};

TEST_F(FlagTest, ToggleRunsThroughEveryFrameOnePerTick) {
  ButtonFlag* f = MakeFlag(false);
  // A new unchecked box also plays the run down from 3 to 0 before it comes to rest.
  EXPECT_EQ(FramesOver(f, 4), (std::vector<int32_t>{3, 2, 1, 0}));
  Click(10, 10);
  EXPECT_TRUE(f->IsChecked());
  ASSERT_EQ(owner->heard.size(), 1u);
  // A toggle is reported with 0 in third place, where a button's click has 4.
  EXPECT_EQ(owner->heard[0], (Heard{3, 0, 0, 0}));
  // The first tick still shows frame 0, and the run then stays at 3 once it gets there.
  EXPECT_EQ(FramesOver(f, 5), (std::vector<int32_t>{0, 1, 2, 3, 3}));
  // The mouse still rests on the box, so a release with no new press is enough to toggle it back.
  Up();
  EXPECT_FALSE(f->IsChecked());
  EXPECT_EQ(FramesOver(f, 4), (std::vector<int32_t>{3, 2, 1, 0}));

  ButtonFlag* checked = MakeFlag(true);
  EXPECT_TRUE(checked->IsChecked());
  EXPECT_EQ(FramesOver(checked, 4).back(), 3);
}

TEST_F(FlagTest, OnlyAReleaseInsideAnEnabledBoxToggles) {
  StartButtonSounds();
  ButtonFlag* f = MakeFlag(false);
  f->SetPointSound("button_point");
  f->SetClickSound("button_click");
  // Lets the opening run of four frames finish. Otherwise the idle check below could not tell that
  // run from one started by hovering or pressing.
  Tick(4);
  // Hovering and pressing neither toggle nor animate.
  MoveTo(10, 10);
  Down();
  EXPECT_FALSE(f->IsChecked());
  EXPECT_TRUE(f->Show()->IsIdle());
  // The point sound was set above, and hovering over a check box still does not play it.
  EXPECT_EQ(Plays("button_point"), 0);
  // Released outside: nothing.
  MoveTo(300, 300);
  Up();
  EXPECT_FALSE(f->IsChecked());
  // Pressed outside and released inside: toggles.
  Down();
  MoveTo(10, 10);
  Up();
  EXPECT_TRUE(f->IsChecked());
  EXPECT_EQ(Plays("button_click"), 1);
  f->SetEnabled(false);
  Down();
  Up();
  EXPECT_TRUE(f->IsChecked());
  // The one message is from the toggle that succeeded; the releases outside and on the disabled
  // box added none.
  EXPECT_EQ(owner->heard.size(), 1u);
}

}  // namespace
}  // namespace uitest
