// Batching of quads into draw calls: limits, texture and blend changes, order, and the
// vertices DrawImage builds.
#include <gtest/gtest.h>

#include "RenderFixture.h"

using platform::headless::RecordedDraw;

namespace {

// Draws an unscaled image whose x position numbers the quad, so order can be checked.
void DrawNumbered(const std::string& texture, int number) {
  // The number ends up as the x of the quad's first vertex. A float holds integers this small
  // exactly, so the tests can compare it for equality.
  DrawImage(static_cast<float>(number), 0, texture, 0, 0, 4, 4, nullptr);
}

}  // namespace

TEST_F(RenderTest, MoreThanAThousandQuadsSplitIntoFullDrawCallsInOrder) {
  ASSERT_EQ(TextureBank().CreateBlankTexture("sheet", 8, 8), kTextureOk);
  const int framesBefore = Recorder().FramesPresented();
  ASSERT_TRUE(BeginScene());
  for (int i = 0; i < 1000; ++i) DrawNumbered("sheet", i);
  EXPECT_TRUE(Draws().empty()) << "a full batch is drawn only when the next quad arrives";
  // Quad 1000 pushes out the first full batch and quad 2000 the second. The last 500 stay pending
  // until EndScene, which gives 1000 + 1000 + 500.
  for (int i = 1000; i < 2500; ++i) DrawNumbered("sheet", i);
  EndScene();

  const auto draws = Draws();
  ASSERT_EQ(draws.size(), 3u);
  const int expected[3] = {1000, 1000, 500};
  // Runs on across the draw calls instead of restarting in each, so a quad lost, doubled or
  // reordered at a batch boundary fails the check. A quad has four vertices, so quad q starts at
  // vertex q * 4.
  int number = 0;
  for (size_t d = 0; d < draws.size(); ++d) {
    EXPECT_EQ(draws[d].QuadCount(), expected[d]);
    EXPECT_EQ(draws[d].textureName, "sheet");
    for (int q = 0; q < draws[d].QuadCount(); ++q, ++number)
      ASSERT_FLOAT_EQ(draws[d].vertices[static_cast<size_t>(q) * 4].x, static_cast<float>(number));
  }
  // Splitting a scene into several draw calls must not present it more than once.
  EXPECT_EQ(Recorder().FramesPresented(), framesBefore + 1);
}

TEST_F(RenderTest, AlternatingTexturesFlushEveryQuadAndKeepTheOrder) {
  ASSERT_EQ(TextureBank().CreateBlankTexture("a", 4, 4), kTextureOk);
  ASSERT_EQ(TextureBank().CreateBlankTexture("b", 4, 4), kTextureOk);
  ASSERT_TRUE(BeginScene());
  // Even numbers use "a" and odd ones "b", so quad 5 leaves a "b" batch open for quad 6 to join:
  // seven quads, six draw calls.
  for (int i = 0; i < 6; ++i) DrawNumbered(i % 2 ? "b" : "a", i);
  // Two quads of one texture in a row share a draw call.
  DrawNumbered("b", 6);
  EndScene();

  const auto draws = Draws();
  ASSERT_EQ(draws.size(), 6u);
  // Draw i starts with quad i, even the last one, whose extra quad 6 comes second in its batch.
  for (size_t i = 0; i < draws.size(); ++i) {
    EXPECT_EQ(draws[i].textureName, i % 2 ? "b" : "a");
    EXPECT_FLOAT_EQ(draws[i].vertices[0].x, static_cast<float>(i));
  }
  EXPECT_EQ(draws[5].QuadCount(), 2);
}

TEST_F(RenderTest, BlendChangeFlushesAndEachBatchKeepsItsMode) {
  ASSERT_TRUE(BeginScene());
  // The same four vertices and the same empty texture name serve each call, so the blend mode is
  // the only thing that can split the batches: 2, then 0 twice, then 3.
  const QuadVertex quad[4] = {{0, 0, 0.5f, 0xFFFFFFFF, 0, 0},
                              {1, 0, 0.5f, 0xFFFFFFFF, 1, 0},
                              {1, 1, 0.5f, 0xFFFFFFFF, 1, 1},
                              {0, 1, 0.5f, 0xFFFFFFFF, 0, 1}};
  RenderQuad(quad, "", 2);
  RenderQuad(quad, "", 0);
  RenderQuad(quad, "", 0);
  RenderQuad(quad, "", 3);
  EndScene();
  const auto draws = Draws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].blend, 2);
  EXPECT_EQ(draws[1].blend, 0);
  EXPECT_EQ(draws[1].QuadCount(), 2);
  EXPECT_EQ(draws[2].blend, 3);
}

TEST_F(RenderTest, DrawImageTakesTextureCoordinatesFromTheSubRectangle) {
  ASSERT_EQ(TextureBank().CreateBlankTexture("atlas", 64, 32), kTextureOk);
  ASSERT_TRUE(BeginScene());
  // The source rectangle spans 16 to 48 of 64 texels across and 8 to 24 of 32 down, so both
  // coordinates run from 0.25 to 0.75. Width and height differ in the texture and in the
  // rectangle, so swapping the axes would show in the corner positions.
  DrawImage(10, 20, "atlas", 16, 8, 32, 16, nullptr);
  EndScene();
  const auto draws = Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].blend, kBlendAlpha);
  // Corners go round the quad: top left, top right, bottom right, bottom left. Unscaled, the right
  // edge is 10 + 32 = 42 and the bottom 20 + 16 = 36.
  const float x[4] = {10, 42, 42, 10}, y[4] = {20, 20, 36, 36};
  const float u[4] = {0.25f, 0.75f, 0.75f, 0.25f}, v[4] = {0.25f, 0.25f, 0.75f, 0.75f};
  for (int i = 0; i < 4; ++i) {
    const auto& vx = draws[0].vertices[static_cast<size_t>(i)];
    EXPECT_FLOAT_EQ(vx.x, x[i]) << "corner " << i;
    EXPECT_FLOAT_EQ(vx.y, y[i]) << "corner " << i;
    EXPECT_FLOAT_EQ(vx.u, u[i]) << "corner " << i;
    EXPECT_FLOAT_EQ(vx.v, v[i]) << "corner " << i;
    // Depth 0.5 and opaque white are what an image gets when no corners are passed.
    EXPECT_FLOAT_EQ(vx.z, 0.5f);
    EXPECT_EQ(vx.colour, 0xFFFFFFFFu);
  }
}

TEST_F(RenderTest, UnknownTextureDrawsUntexturedWithTheSpritesCornersAndColour) {
  // An irregular shape with no two corners alike, so a swapped corner cannot go unnoticed.
  const ImageCorners corners{{1, 9, 8, 2}, {3, 4, 12, 11}, 0x80FF2010u};
  ASSERT_TRUE(BeginScene());
  DrawImage(0, 0, "never/loaded.png", 2, 1, 3, 2, &corners);
  EndScene();
  const auto draws = Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture, 0u);
  EXPECT_TRUE(draws[0].textureName.empty());
  for (int i = 0; i < 4; ++i) {
    const auto& vx = draws[0].vertices[static_cast<size_t>(i)];
    EXPECT_FLOAT_EQ(vx.x, corners.x[i]);
    EXPECT_FLOAT_EQ(vx.y, corners.y[i]);
    EXPECT_EQ(vx.colour, 0x80FF2010u);
  }
  // The missing texture counts as 1 x 1: coordinates are the source rectangle itself.
  EXPECT_FLOAT_EQ(draws[0].vertices[2].u, 5.0f);
  // The far corner of the source rectangle: 2 + 3 = 5 across and 1 + 2 = 3 down, each divided by
  // 1.
  EXPECT_FLOAT_EQ(draws[0].vertices[2].v, 3.0f);
}

TEST_F(RenderTest, SceneRules) {
  DrawNumbered("", 0);  // no scene open: dropped
  ASSERT_TRUE(BeginScene());
  // The refused call leaves the first scene open, which is why quad 1 below is still drawn.
  EXPECT_FALSE(BeginScene());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], "Error: GE_BeginScene: Scene is already being rendered");
  DrawNumbered("", 1);
  EndScene();
  EndScene();  // closing a closed scene does nothing
  const auto draws = Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].QuadCount(), 1);
  // An x of 1 shows that the quad sent before the scene was dropped, not held back for the next
  // batch.
  EXPECT_FLOAT_EQ(draws[0].vertices[0].x, 1.0f);
}

TEST_F(RenderTest, AnImageShownAtOnceIsAFrameOfItsOwnOverBlack) {
  ASSERT_EQ(TextureBank().CreateBlankTexture("logo", 8, 8), kTextureOk);
  const int framesBefore = Recorder().FramesPresented();
  // Called with no scene open: it draws and presents by itself, without BeginScene or EndScene.
  ASSERT_TRUE(ShowImageNow(10, 20, "logo", 2, 2, 4, 4, 0x80FFFFFFu));
  EXPECT_EQ(Recorder().FramesPresented(), framesBefore + 1);
  const auto draws = Draws();
  ASSERT_EQ(draws.size(), 1u);
  ASSERT_EQ(draws[0].QuadCount(), 1);
  EXPECT_EQ(draws[0].textureName, "logo");
  EXPECT_FLOAT_EQ(draws[0].vertices[2].x, 14.0f);
  EXPECT_FLOAT_EQ(draws[0].vertices[2].y, 24.0f);
  // The source rectangle ends at texel 2 + 4 = 6 of 8, hence 0.75.
  EXPECT_FLOAT_EQ(draws[0].vertices[2].u, 0.75f);
  EXPECT_EQ(draws[0].vertices[0].colour, 0x80FFFFFFu);
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(Recorder().ReadPixels(pixels));
  // Index 799 is the last pixel of the top row in a frame 800 wide, well away from the 4 x 4 image
  // at (10, 20).
  EXPECT_EQ(pixels[799], 0xFF000000u) << "black around it";
  // Not in the middle of a frame, and not without the picture.
  EXPECT_FALSE(ShowImageNow(0, 0, "missing", 0, 0, 4, 4, ~0u));
  ASSERT_TRUE(BeginScene());
  EXPECT_FALSE(ShowImageNow(0, 0, "logo", 0, 0, 4, 4, ~0u));
  EndScene();
  // One frame for the image and one for the empty scene; neither refused call presented anything.
  EXPECT_EQ(Recorder().FramesPresented(), framesBefore + 2);
}

TEST_F(RenderTest, ClearInsideASceneKeepsTheOrderOfEarlierQuads) {
  ASSERT_TRUE(BeginScene());
  EndScene();  // the start-up clear belongs to this first frame
  ASSERT_TRUE(BeginScene());
  DrawNumbered("", 0);
  // Both quads share texture and blend mode, so nothing but the clear separates them. It has to
  // send the pending quad first, or quad 0 would reach the device after the clear and stay visible
  // on top of it.
  Clear(0xFF102030u);
  DrawNumbered("", 1);
  EndScene();
  // Frame() is read here because the place of the clear among the draws is what matters.
  const auto& frame = Recorder().Frame();
  ASSERT_EQ(frame.size(), 3u);
  EXPECT_EQ(frame[0].kind, RecordedDraw::Kind::Quads);
  EXPECT_EQ(frame[1].kind, RecordedDraw::Kind::Clear);
  EXPECT_EQ(frame[1].clearColour, 0xFF102030u);
  EXPECT_EQ(frame[2].kind, RecordedDraw::Kind::Quads);
}
