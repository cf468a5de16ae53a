// The level's decorations: placing the pictures and ropes, the gun's region on the border,
// the swinging water, the two layouts, play mode and the level's end.
#include <gtest/gtest.h>

#include <cmath>

#include "config/GameConfig.h"
#include "framework/HitRegions.h"
#include "game/hud/Counters.h"
#include "game/hud/Decorations.h"
#include "game/hud/DecorationsLeaf.h"
#include "game/hud/Flares.h"
#include "game/field/Geometry.h"
#include "game/hud/Scoring.h"
#include "game/hud/Timers.h"
#include "platform/headless/HeadlessAudio.h"
#include "render/CTextureBank.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "screens/HudFixture.h"

namespace {

using hudtest::Listener;

class DecorationsTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Picture("bkg/summer_water", 800, 120);
    Picture("bkg/summer_border", 800, 600);
    Picture("_polosa", 640, 8);
    SetFieldOrigin(FieldOrigin{});
    Config().episode.rows = 4;
    listener = new Listener();
    decorations = new Decorations(listener);
  }
  Listener* listener = nullptr;
  Decorations* decorations = nullptr;
};

TEST_F(DecorationsTest, SetUpPlacesPicturesRopesAndTheGunsRegion) {
  Config().player.timerEnabled = 0;
  decorations->SetUp(2);
  // The water picture is 120 pixels high, so at y 480 it ends at 600, the bottom of the border
  // picture.
  EXPECT_EQ(decorations->Water().Y(), 480.0f);
  const MouseBinding& b = decorations->Border().Binding();
  EXPECT_EQ(b.listener, listener);
  EXPECT_EQ(b.regionId, kGunRegionId);
  const HitRegion* region = FindRegion(b.handle);
  ASSERT_NE(region, nullptr);
  EXPECT_TRUE(region->Contains(0, 0));
  EXPECT_TRUE(region->Contains(799, 599)) << "the border covers the screen";
  // Just the low nine bits of the flags are compared; higher bits may hold anything without
  // failing the test.
  EXPECT_EQ(region->flags & 0x1FF, kEventMove | kEventLeftDown | kEventRightUp);
  for (int32_t row = 0; row < kRopeCount; ++row) {
    DecorationRope& rope = decorations->Rope(row);
    // The fixture set four rows, so ropes 0 to 3 are flagged and visible and the rest are hidden,
    // yet hidden ropes are placed as well. Row 0 lies at 152 - 43 = 109 and row 3 at 238.
    EXPECT_EQ(rope.flagged, row < 4) << row;
    EXPECT_EQ(rope.sprite.IsVisible(), row < 4) << row;
    EXPECT_EQ(rope.sprite.Y(), 43.0f * static_cast<float>(row) + 152.0f - 43.0f);
  }
  EXPECT_TRUE(decorations->NoTimerPanel().IsVisible()) << "the player's timer is off";
  EXPECT_EQ(decorations->Glow(0)->State(), kFlareOn);
  EXPECT_EQ(decorations->Glow(1)->BaseX(), 11.0f);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(decorations->Leaf(i)->Running());

  Config().player.timerEnabled = 1;
  // The changed timer setting takes effect through this second SetUp, which also has to stop the
  // leaves that the first one started.
  decorations->SetUp(1);
  EXPECT_FALSE(decorations->NoTimerPanel().IsVisible());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(decorations->Leaf(i)->Running()) << "summer only";
}

TEST_F(DecorationsTest, OnlyTheSetShownStaysInMemory) {
  Picture("bkg/fire_back", 8, 8);
  Picture("bkg/summer_back", 8, 8);
  decorations->SetUp(2);
  // The name is copied while the picture is in use, so the texture can still be looked up after
  // the set has been freed.
  const std::string summer = PicBackground(2)->TextureName();
  decorations->SetUp(2);  // the next level of the same episode
  EXPECT_NE(TextureBank().FindTexture(summer), nullptr);
  decorations->SetUp(1);
  EXPECT_EQ(TextureBank().FindTexture(summer), nullptr) << "the last episode's set is freed";
  EXPECT_EQ(decorations->Back().GetPicture(), PicBackground(1));
  const std::string fire = PicBackground(1)->TextureName();
  decorations->Kill();
  // Called for its side effect, not its count: Kill alone does not finish the removal, and the
  // textures are checked after the sweep. The pointer is then cleared so that nothing uses the
  // dead object.
  LiveActors();  // swept
  decorations = nullptr;
  EXPECT_EQ(TextureBank().FindTexture(fire), nullptr) << "and the game screen's, when it goes";
}

TEST_F(DecorationsTest, WaterSwingsBetweenClearAndOpaque) {
  decorations->SetUp(2);
  int32_t highest = 0;
  int32_t lowestAfterPeak = 255;
  int32_t changes = 0;
  int32_t last = decorations->Water().Alpha();
  for (int i = 0; i < 170; ++i) {
    Tick();
    const int32_t a = decorations->Water().Alpha();
    if (a > highest) highest = a;
    // The low point is tracked only once the peak of 255 has been seen. A low alpha at the start
    // therefore cannot pass for the way back down.
    if (highest == 255 && a < lowestAfterPeak) lowestAfterPeak = a;
    if (a != last) ++changes;
    last = a;
  }
  EXPECT_EQ(highest, 255);
  EXPECT_EQ(lowestAfterPeak, 0);
  // Shown in steps the eye sees, not on every tick.
  EXPECT_LE(changes, 170 / 3 + 4);
  // 170 / 3 is 56 in whole numbers, so 52 to 60 changes are accepted, about one in three ticks.
  // The lower bound catches water that is redrawn too rarely.
  EXPECT_GE(changes, 170 / 3 - 4);
}

// A leaf falls a tenth of a pixel a tick: it is shown in whole pixels and in turns that move
// its edge by a pixel, and only on the ambient beat.
TEST_F(DecorationsTest, LeavesAreShownInStepsTheEyeSees) {
  Picture("leaf_test", 20, 30);
  auto* leaf = new CLeaf();
  leaf->Start(572, 284, Pic("leaf_test"), 0.1f, 350);
  // Half the diagonal of the 20 by 30 picture, about 18.03 pixels, is the distance from its centre
  // to a corner. Turning by 1 / 18.03 radian moves that corner by one pixel, so rotation times
  // reach must come out as a whole number.
  const float reach = 0.5f * std::hypot(20.0f, 30.0f);
  int moves = 0;
  float lastX = leaf->Sprite().X(), lastY = leaf->Sprite().Y(), lastTurn = leaf->Sprite().Rotation();
  for (int i = 0; i < 350; ++i) {
    // The beat is set before the tick that reads it and falls on ticks 2, 5, 8 and so on. A change
    // of position or turn on another tick fails the check below.
    Framework().ambientBeat = i % 3 == 2;
    Tick();
    const PckSprite& s = leaf->Sprite();
    ASSERT_EQ(s.X(), std::round(s.X()));
    ASSERT_EQ(s.Y(), std::round(s.Y()));
    const float steps = s.Rotation() * reach;
    ASSERT_NEAR(steps, std::round(steps), 1e-3f);
    if (s.X() != lastX || s.Y() != lastY || s.Rotation() != lastTurn) {
      ASSERT_EQ(i % 3, 2) << "changed off the beat at tick " << i;
      ++moves;
    }
    lastX = s.X();
    lastY = s.Y();
    lastTurn = s.Rotation();
  }
  // At 0.1 pixel a tick, 350 ticks make a fall of about 35 pixels, a little more than the 30 asked
  // for. Rounding what is shown must not swallow the slow movement.
  EXPECT_GT(leaf->Sprite().Y(), 284.0f + 30.0f) << "it still falls";
  // Without this a leaf that stands still would pass the checks in the loop.
  EXPECT_GT(moves, 20);
}

TEST_F(DecorationsTest, BonusLayoutAndBack) {
  Picture("panel_info", 300, 60);
  Picture("panel_info_shoot", 300, 60);
  // With the timer off its panel is visible in the normal layout, so the test can see the bonus
  // layout hide it and the normal layout bring it back.
  Config().player.timerEnabled = 0;
  decorations->SetUp(1);
  auto* score = new Scoring();
  auto* lives = new LifeCounter();
  auto* coins = new GoldCounter();
  auto* shift = new ShiftTimer();
  // The last two parts are null, so both layouts have to work without them.
  HudParts parts{decorations, score, lives, coins, shift, nullptr, nullptr};

  ApplyBonusLayout(parts);
  EXPECT_FALSE(lives->Label().IsVisible());
  EXPECT_FALSE(coins->Label().IsVisible());
  EXPECT_EQ(score->Label().X(), 200.0f);
  EXPECT_EQ(score->Label().Font(), PicFont("font2"));
  EXPECT_FALSE(shift->Clock().IsVisible());
  EXPECT_EQ(decorations->InfoPanel().GetPicture(), Pic("panel_info_shoot"));
  EXPECT_EQ(decorations->Glow(0)->State(), kFlareOff);
  EXPECT_FALSE(decorations->LifePanel().IsVisible());
  EXPECT_FALSE(decorations->NoTimerPanel().IsVisible());

  // Applied on top of the bonus layout, so it must undo what that changed: visibility, the score's
  // place and font, the info panel's picture and the glows.
  ApplyNormalLayout(parts);
  EXPECT_TRUE(lives->Label().IsVisible());
  EXPECT_EQ(score->Label().X(), 156.0f);
  EXPECT_EQ(score->Label().Y(), 13.0f);
  EXPECT_EQ(score->Label().Font(), PicFont("font1"));
  EXPECT_EQ(decorations->InfoPanel().GetPicture(), Pic("panel_info"));
  EXPECT_EQ(decorations->Glow(1)->State(), kFlareOn);
  EXPECT_TRUE(decorations->CoinPanel().IsVisible());
  EXPECT_TRUE(decorations->NoTimerPanel().IsVisible());
}

TEST_F(DecorationsTest, PlayModeAndLevelEndControlTheAmbientLoop) {
  StartSounds({});
  dir.Write("snd/birds.wav", hudtest::SilentWav(200));
  // The sound file and its name must be in place before SetUp, which already starts the loop.
  Config().level.ambientsound = "birds.wav";
  decorations->SetUp(2);
  const std::string loop = dir.Path() + "/snd/birds.wav";
  EXPECT_EQ(platform::headless::Audio().LoopPath(), loop);
  decorations->SetPlayMode(true);
  // Leaving play mode ends the loop, and entering it again must bring back the same file.
  decorations->SetPlayMode(false);
  EXPECT_EQ(platform::headless::Audio().LoopPath(), "");
  decorations->SetPlayMode(true);
  EXPECT_EQ(platform::headless::Audio().LoopPath(), loop);
  decorations->LevelEnd();
  EXPECT_EQ(platform::headless::Audio().LoopPath(), "");
  // Runs over each rope, including the first four that SetUp made visible.
  for (int32_t row = 0; row < kRopeCount; ++row) {
    EXPECT_FALSE(decorations->Rope(row).sprite.IsVisible());
  }
}

}  // namespace
