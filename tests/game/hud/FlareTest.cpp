// Glow flares: element creation and states, the random pulse kept within its ranges, a fade
// that only shrinks and then switches off, and the smooth flare's fade-in and sway.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "game/hud/Flares.h"
#include "scene/Pictures.h"
#include "screens/HudFixture.h"

namespace {

// Tests flares, which are sets of elements that each hold animated values and a sprite showing
// them. A test fills in the parameters, calls Create and Start, and lets Tick step the values;
// FadeOut then lets the flare run down until it turns itself off, while SwitchOff ends it
// directly. Element values and sprite values are compared separately because the sprites follow
// only on the ambient beat. The random generator gets a fixed seed before each test, so a failing
// pulse can be repeated.
class FlareTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Picture("panel_info_glow", 40, 30);
    std::srand(7);
  }
};

TEST_F(FlareTest, CreatePlaceStartAndSwitchOff) {
  auto* flare = new CFlare();
  flare->Create(3, Pic("panel_info_glow"), 151);
  flare->Create(2, Pic("panel_info_glow"), 151);
  ASSERT_EQ(flare->Elements().size(), 2u) << "creating again replaces the elements";
  flare->Place(76, 25);
  for (const FlareElement& e : flare->Elements()) {
    const PckSprite& s = e.show->sprite;
    // Before Start an element has a place, layer and pivot but no picture and alpha 0, so nothing
    // is seen. The pivot of 20 is half the picture's width of 40.
    EXPECT_EQ(s.GetPicture(), nullptr);
    EXPECT_EQ(s.Alpha(), 0);
    EXPECT_EQ(s.Layer(), 151);
    EXPECT_FLOAT_EQ(s.ScaleX(), 0.8f);
    EXPECT_EQ(s.PivotX(), 20.0f);
    EXPECT_EQ(s.X(), 76.0f);
    // The element's own scale is 0.5 while its sprite still has 0.8: the two are separate values
    // until a step is shown.
    EXPECT_EQ(e.scale, 0.5f);
  }
  flare->FadeOut();
  EXPECT_EQ(flare->State(), kFlareOff) << "an off flare does not start fading";
  flare->Start();
  EXPECT_EQ(flare->State(), kFlareOn);
  // Start puts the picture on at once, without a tick.
  EXPECT_EQ(flare->Elements()[0].show->sprite.GetPicture(), Pic("panel_info_glow"));
  flare->SwitchOff();
  Tick();
  EXPECT_EQ(flare->Elements()[1].show->sprite.GetPicture(), nullptr);
  flare->SetLayer(600);
  EXPECT_EQ(flare->Elements()[1].show->sprite.Layer(), 600);
}

TEST_F(FlareTest, PulseStaysWithinItsRangesAndAFadeOnlyShrinks) {
  auto* flare = new CFlare();
  FlareParams& p = flare->Params();
  // While on, the scale stays between 1.2 and 1.5. The lower minimum of 0.2 counts only during a
  // fade and gives it room to shrink.
  p.scaleMinOn = 1.2f;
  p.scaleMax = 1.5f;
  p.scaleMinFading = 0.2f;
  p.alphaMin = 128.0f;
  p.alphaMax = 196.0f;
  flare->Create(3, Pic("panel_info_glow"), 100);
  flare->Start();
  for (int i = 0; i < 400; ++i) {
    Tick();
    for (const FlareElement& e : flare->Elements()) {
      ASSERT_GE(e.scale, 1.2f);
      ASSERT_LE(e.scale, 1.5f);
      ASSERT_GE(e.alpha, 128.0f);
      ASSERT_LE(e.alpha, 196.0f);
      ASSERT_LE(std::fabs(e.rotation), 3.1415927f);
      ASSERT_LE(std::fabs(e.turnSpeed), 0.03f + 1e-6f);
      // The sprite takes the alpha with its fraction cut off, so 195.9 is shown as 195.
      ASSERT_EQ(e.show->sprite.Alpha(), static_cast<int32_t>(e.alpha));
      ASSERT_EQ(e.show->sprite.ScaleX(), e.scale);
    }
  }
  flare->FadeOut();
  int ticks = 0;
  // The limit of 2000 ticks turns a fade that does not end into a failed state check below instead
  // of a hanging test.
  while (flare->State() == kFlareFading && ticks < 2000) {
    std::vector<float> before;
    // The scales are copied before the tick because the elements are changed in place.
    for (const FlareElement& e : flare->Elements()) before.push_back(e.scale);
    Tick();
    ++ticks;
    for (size_t i = 0; i < before.size(); ++i) {
      ASSERT_LE(flare->Elements()[i].scale, before[i] + 1e-6f) << "a fading flare only shrinks";
    }
  }
  EXPECT_EQ(flare->State(), kFlareOff);
  // The flare goes off once its elements are below the fading minimum; the extra 0.05 leaves room
  // for the last step.
  for (const FlareElement& e : flare->Elements()) EXPECT_LT(e.scale, 0.2f + 0.05f);
}

// Off the ambient beat the pulse goes on stepping (and drawing its random numbers) while
// the sprites keep what they showed; on the beat they show the latest step.
TEST_F(FlareTest, ThePulseIsShownOnTheAmbientBeatOnly) {
  auto* flare = new CFlare();
  flare->Create(2, Pic("panel_info_glow"), 100);
  flare->Start();
  Tick();
  // This is a reference and follows the sprite, while scale, rotation and alpha below are copies
  // of what it showed after the first tick.
  const PckSprite& s = flare->Elements()[0].show->sprite;
  const float scale = s.ScaleX(), rotation = s.Rotation();
  const int32_t alpha = s.Alpha();
  Framework().ambientBeat = false;
  Tick(4);
  const FlareElement& e = flare->Elements()[0];
  EXPECT_NE(e.scale, scale) << "the pulse steps";
  EXPECT_EQ(s.ScaleX(), scale);
  EXPECT_EQ(s.Rotation(), rotation);
  EXPECT_EQ(s.Alpha(), alpha);
  Framework().ambientBeat = true;
  // The element reference also stays live, so the sprite is compared with the step made by this
  // tick and not with the one read before it.
  Tick();
  EXPECT_EQ(s.ScaleX(), e.scale);
  EXPECT_EQ(s.Rotation(), e.rotation);
  EXPECT_EQ(s.Alpha(), static_cast<int32_t>(e.alpha));
}

// The hook glow keeps scale 1 also while fading, so its fade ends on the next step.
TEST_F(FlareTest, FixedScaleFadeEndsAtOnce) {
  auto* flare = new CFlare();
  FlareParams& p = flare->Params();
  // With equal bounds the scale cannot move from 1, and it already stands at the fading minimum.
  // The fade therefore has nothing to shrink and is over after one tick.
  p.scaleMinOn = p.scaleMax = p.scaleMinFading = 1.0f;
  p.rotationMin = p.rotationMax = p.turnSpeedMin = p.turnSpeedMax = 0.0f;
  flare->Create(1, Pic("panel_info_glow"), 105);
  flare->Start();
  Tick(5);
  EXPECT_EQ(flare->Elements()[0].rotation, 0.0f);
  flare->FadeOut();
  Tick();
  EXPECT_EQ(flare->State(), kFlareOff);
}

TEST_F(FlareTest, TintColoursEveryElement) {
  auto* flare = new CFlare();
  flare->Create(2, Pic("panel_info_glow"), 100);
  flare->Tint(255, 39, 3);
  for (const FlareElement& e : flare->Elements()) {
    EXPECT_EQ(e.show->sprite.Red(), 255);
    EXPECT_EQ(e.show->sprite.Green(), 39);
    EXPECT_EQ(e.show->sprite.Blue(), 3);
  }
}

// The intelli-shift arrow: alpha climbs by growing steps, x sways by 10 * sin(phase).
TEST_F(FlareTest, SmoothFlareFadesInAndSways) {
  auto* flare = new CSmoothFlare();
  FlareParams& p = flare->Params();
  p.alphaMin = 0.0f;
  p.alphaMax = 255.0f;
  p.alphaSpeedMin = 1.0f;
  p.alphaSpeedMax = 10.0f;
  p.alphaJitter = 10.0f;  // the alpha step
  p.xSwayMin = -10.0f;
  p.xSwayMax = 10.0f;
  p.xPhaseStart = 0.0f;
  p.xPhaseEnd = 6.28f;
  p.xPhaseStep = 0.3f;
  flare->Create(1, Pic("panel_info_glow"), 105);
  flare->Place(100, 50);
  flare->Start();
  Tick(3);
  const FlareElement& e = flare->Elements()[0];
  // Three ticks bring alpha to 30 and the phase to 3 * 0.3 = 0.9, so x is 100 + 10 * sin(0.9),
  // about 107.83. No sway was set for y, which stays at 50.
  EXPECT_EQ(e.alpha, 30.0f);
  EXPECT_NEAR(e.show->sprite.X(), 100.0f + 10.0f * std::sin(0.9f), 1e-4f);
  EXPECT_EQ(e.show->sprite.Y(), 50.0f);
  Tick(30);
  // After 33 ticks alpha is held at its maximum. The phase has advanced by 9.9 in total, more than
  // 6.28, so it must have wrapped.
  EXPECT_EQ(e.alpha, 255.0f);
  EXPECT_GE(e.xPhase, 0.0f);
  EXPECT_LT(e.xPhase, 6.28f) << "the phase wraps at its end";
  flare->FadeOut();
  Tick();
  EXPECT_EQ(flare->State(), kFlareOff);
}

}  // namespace
