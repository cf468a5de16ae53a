// Drawing and hit regions of sprites: drawing parameters through the recording device, the
// frame walk, the hit rectangle and its priority, and group sprites.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SceneFixture.h"
#include "scene/GroupSprite.h"
#include "scene/PckResource.h"
#include "scene/Sprite.h"

namespace {

using scenetest::SceneTest;

// Sprites are set up, drawn with DrawFrame and judged by the quads the recording device kept, or
// by their hit regions and the mouse events a listener hears. The shared picture has two frames of
// different size, so a test showing frame 1 can tell the sprite's own size, taken from frame 0,
// from the size of the frame drawn. Its lifetime lies inside that of the renderer and the
// temporary folder, both of which the base fixture provides.
class SpriteDrawTest : public SceneTest {
 protected:
  // A 40 x 20 texture with frame 0 (10 x 20) and frame 1 (4 x 2 at 12, 6).
  void SetUp() override {
    // This comes first because it starts the renderer and points the pictures path at the folder
    // LoadPicture reads.
    SceneTest::SetUp();
    WriteTga("two", 40, 20);
    dir.Write("two.map", "texture 0 0 10 20\ntexture 12 6 4 2\n");
    // The map file overrides the frame count of 1 passed here, which is how frame 1 comes to
    // exist.
    picture = LoadPicture("two", false, 1, 1);
  }
  void TearDown() override {
    // The picture goes while the renderer is still started; the base TearDown releases the
    // renderer.
    picture.reset();
    SceneTest::TearDown();
  }
  // The tolerance absorbs float rounding, since a quarter turn by a float pi does not give exact
  // whole numbers.
  static void ExpectCorner(const platform::DrawVertex& v, float x, float y) {
    EXPECT_NEAR(v.x, x, 1e-4);
    EXPECT_NEAR(v.y, y, 1e-4);
  }
  std::unique_ptr<PckResource> picture;
};

TEST_F(SpriteDrawTest, PlainFrameIsOneQuadWithItsTextureCoordinates) {
  PckSprite s;
  s.SetPicture(picture.get(), 1);
  s.SetPosition(100, 50);
  EXPECT_EQ(s.GetWidth(), 10);  // frame 0's size is the sprite's own
  EXPECT_EQ(s.GetHeight(), 20);
  DrawFrame();
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, picture->TextureName());
  ExpectCorner(quads[0].v[0], 100, 50);
  ExpectCorner(quads[0].v[2], 104, 52);
  // Corner 0 is the frame's top left, so u is its x of 12 over the image width; corner 2 is the
  // bottom right, so v is (6 + 2) / 20.
  EXPECT_FLOAT_EQ(quads[0].v[0].u, 12.0f / 40.0f);
  EXPECT_FLOAT_EQ(quads[0].v[2].v, 8.0f / 20.0f);
  EXPECT_EQ(quads[0].v[0].colour, 0xFFFFFFFFu);
}

TEST_F(SpriteDrawTest, RotationTurnsTheCornersAboutThePivot) {
  PckSprite s;
  s.SetPicture(picture.get(), 1);
  s.SetPosition(100, 100);
  // The pivot is an offset from the sprite's position, which puts the fixed point at (101, 101).
  s.SetPivot(1, 1);
  s.SetRotation(std::numbers::pi_v<float> / 2);
  DrawFrame();
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  // Offsets from P = (101, 101) turn by -r: (dx, dy) -> (dy, -dx).
  ExpectCorner(quads[0].v[0], 100, 102);  // (-1, -1)
  ExpectCorner(quads[0].v[1], 100, 98);   // (3, -1)
  // (3, 1) turns into (1, -3), and added to (101, 101) that gives (102, 98).
  ExpectCorner(quads[0].v[2], 102, 98);   // (3, 1)
  ExpectCorner(quads[0].v[3], 102, 102);  // (-1, 1)
}

TEST_F(SpriteDrawTest, ScaleAboutCentreUsesTheSpritesOwnSizeAndColourWraps) {
  PckSprite s;
  s.SetPicture(picture.get(), 1);
  s.SetPosition(100, 100);
  s.SetScale(2.0f, 3.0f);
  s.SetScaleAboutCentre(true);
  s.SetColor(300, 2, 3);  // only the low 8 bits count
  s.SetAlpha(128);
  DrawFrame();
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  // x += (1 - 2) * (10 div 2), y += (1 - 3) * (20 div 2); the frame is 4 x 2 scaled.
  ExpectCorner(quads[0].v[0], 95, 80);
  // From (95, 80) the frame spans 4 * 2 by 2 * 3 pixels. Centring on the frame's own 4 x 2 would
  // have started it at (98, 98) instead.
  ExpectCorner(quads[0].v[2], 103, 86);
  // 300 & 0xFF is 44, or 0x2C, and alpha 128 is the leading 0x80.
  EXPECT_EQ(quads[0].v[1].colour, 0x802C0203u);
}

TEST_F(SpriteDrawTest, FrameDrawsVisibleSpritesBottomToTopAfterABlackClear) {
  WriteTga("other", 8, 8);
  auto other = LoadPicture("other", false, 1, 15);
  PckSprite top;
  top.SetPicture(other.get(), 0);
  top.SetLayer(10);
  PckSprite hidden;
  hidden.SetPicture(other.get(), 0);
  hidden.SetLayer(5);
  hidden.SetVisible(false);
  // Built after the layer 10 sprite but left on layer 0, so its quad must still come first.
  PckSprite bottom;
  bottom.SetPicture(picture.get(), 0);
  PckSprite empty;  // no picture: nothing drawn
  DrawFrame();
  const auto& ops = Recorder().Frame();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().kind, platform::headless::RecordedDraw::Kind::Clear);
  EXPECT_EQ(ops.front().clearColour & 0xFFFFFFu, 0u);
  const auto quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].texture, picture->TextureName());
  EXPECT_EQ(quads[1].texture, other->TextureName());
}

TEST_F(SpriteDrawTest, NothingIsDrawnWhenTheSceneCannotBegin) {
  PckSprite s;
  s.SetPicture(picture.get(), 0);
  const int presented = Recorder().FramesPresented();
  // The base TearDown releases the renderer once more, so a second release has to stay harmless.
  ReleaseRenderer();
  DrawFrame();
  EXPECT_EQ(Recorder().FramesPresented(), presented);
}

TEST_F(SpriteDrawTest, HitRegionFollowsTheUnrotatedRectAndTheLayer) {
  PckSprite s;
  s.SetPicture(picture.get(), 1);
  // Bound before the scale, turn and move, so the region has to follow changes made later.
  s.BindMouse(kEventLeftUp, nullptr, 7);
  s.SetScale(2.0f, 2.0f);
  s.SetRotation(1.0f);
  s.SetPosition(30, 40);
  const HitRegion* region = FindRegion(s.Binding().handle);
  ASSERT_NE(region, nullptr);
  // Frame 1 doubled is 8 x 4, hence 38 and 44; the turn by 1.0 leaves the rectangle alone.
  EXPECT_EQ(s.GetRect(), (SpriteRect{30, 40, 38, 44}));
  EXPECT_EQ(region->left, 30);
  EXPECT_EQ(region->top, 40);
  // The region counts both edge pixels: 38 - 30 + 1 = 9, and 44 - 40 + 1 = 5 for the height.
  EXPECT_EQ(region->width, 9);
  EXPECT_EQ(region->height, 5);
  s.SetLayer(12);
  EXPECT_EQ(region->priority, 12);
  // The handle is copied before unbinding, so the lookup afterwards still asks for the old region.
  const int32_t handle = s.Binding().handle;
  s.UnbindMouse();
  EXPECT_EQ(FindRegion(handle), nullptr);
}

TEST_F(SpriteDrawTest, HiddenSpriteStillHearsTheMouse) {
  // Not deleted here: the base TearDown calls DestroyAllActors. It has to outlive the sprite, as
  // its events are read after the sprite is gone.
  auto* listener = new scenetest::MouseListener;
  {
    PckSprite s;
    s.SetPicture(picture.get(), 0);
    s.SetPosition(10, 10);
    s.BindMouse(kEventLeftUp, listener, 42);
    s.SetVisible(false);
    // The point lies inside the 10 x 20 frame placed at (10, 10). The listener's list is read only
    // after DeliverInputEvents has run.
    RunButtonPass(15, 15, kEventLeftUp);
    DeliverInputEvents();
    ASSERT_EQ(listener->events.size(), 1u);
    EXPECT_EQ(listener->events[0], std::make_pair(int32_t{kEventLeftUp}, int32_t{42}));
  }
  // The destroyed sprite took its region along.
  RunButtonPass(15, 15, kEventLeftUp);
  DeliverInputEvents();
  EXPECT_EQ(listener->events.size(), 1u);
}

TEST_F(SpriteDrawTest, GroupCarriesMembersOnlyWithWholePixelMoves) {
  PckSprite a;
  PckSprite b;
  // Declared after its members, the group is destroyed before the sprites whose pointers it was
  // given.
  GroupSprite group(20, 10);
  group.SetPosition(100, 200);
  group.AddMember(&a, 0, 0);
  group.AddMember(&b, 6, 4);
  EXPECT_EQ(b.X(), 106.0f);
  // The float move shifts the group alone, so the members keep the places they got from (100,
  // 200).
  group.SetPositionF(300.0f, 300.0f);
  EXPECT_EQ(a.X(), 100.0f);
  EXPECT_EQ(b.Y(), 204.0f);
  group.SetPosition(10, 20);
  EXPECT_EQ(a.X(), 10.0f);
  // Members are placed from their offsets, not by the distance moved: 10 + 6 = 16, whatever the
  // float move did before.
  EXPECT_EQ(b.X(), 16.0f);
  EXPECT_EQ(b.Y(), 24.0f);
  // Scaled about the centre (10, 5): 10 + (6 - 10) * 2 + 10 = 12, 20 + (4 - 5) * 2 + 5 = 23.
  group.SetScaleAboutCentre(true);
  group.SetScale(2.0f, 2.0f);
  EXPECT_EQ(b.X(), 12.0f);
  EXPECT_EQ(b.Y(), 23.0f);
  EXPECT_EQ(b.ScaleX(), 2.0f);
  group.SetAlpha(99);
  group.SetVisible(false);
  EXPECT_EQ(a.Alpha(), 99);
  EXPECT_FALSE(b.IsVisible());
}

TEST_F(SpriteDrawTest, GroupPivotIsOnePointForEveryMember) {
  PckSprite a;
  GroupSprite group(20, 10);
  group.AddMember(&a, 6, 4);
  group.SetPivot(10, 5);
  // The member's pivot is the group's less the member's offset: 10 - 6 = 4 and 5 - 4 = 1.
  EXPECT_EQ(a.PivotX(), 4.0f);
  EXPECT_EQ(a.PivotY(), 1.0f);
  // The centre of a 20 x 10 group is (10, 5), the pivot already set, so the members' values stay.
  group.CentrePivot();
  EXPECT_EQ(a.PivotX(), 4.0f);
  EXPECT_EQ(a.PivotY(), 1.0f);
}

}  // namespace
