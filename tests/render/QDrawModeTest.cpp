// Start-up, the full-screen switch with its particle release and recreation, particle layers
// between quads, and screenshots of the logical frame.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ReferenceScene.h"
#include "RenderFixture.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "support/TempDir.h"

using platform::headless::RecordedDraw;

namespace {

// A particle manager stand-in with one mesh holding a single quad.
class FakeParticles : public ParticleRenderer {
 public:
  // DrawParticleLayer asks this first and skips the layer while it is false.
  bool HasAdvanced() const override { return advanced; }
  // The layer is noted before the mesh is looked at, so a call is recorded even while the mesh is
  // released.
  void DrawLayer(int layer) override {
    layers.push_back(layer);
    if (mesh) mesh->Draw(0, 6, TextureBank().FindTexture("spark"), 0);
  }
  // The log keeps the order of the calls, which lets a test see that the release came before the
  // recreation.
  void ReleaseDeviceResources() override {
    log += "release;";
    mesh.reset();
  }
  // Logs before it may throw. On a throw the mesh stays as the release left it, empty.
  void RecreateDeviceResources() override {
    log += "recreate;";
    if (failRecreate) throw std::runtime_error("ParticleSystem : Can't create mesh!");
    Build();
  }
  // Returns void because ASSERT_NE needs that. A failed assertion leaves only this method, and the
  // calling test runs on.
  void Build() {
    mesh = CreateRenderMesh(4, 6);
    ASSERT_NE(mesh, nullptr);
    QuadVertex* v = mesh->LockVertices();
    // Each vertex carries its own index in x, 100 to 103, so a recorded draw shows which vertex an
    // index picked. The quad has no height and covers no area; only the recorded values matter.
    for (int i = 0; i < 4; ++i) v[i] = QuadVertex{100.0f + i, 0, 0.5f, 0xFFFFFFFFu, 0, 0};
    mesh->UnlockVertices();
    uint16_t* idx = mesh->LockIndices();
    // Two triangles, 0-1-3 and 0-3-2, sharing the diagonal from 0 to 3.
    const uint16_t pattern[6] = {0, 1, 3, 0, 3, 2};
    for (int i = 0; i < 6; ++i) idx[i] = pattern[i];
    mesh->UnlockIndices();
  }
  bool advanced = true;
  bool failRecreate = false;
  std::vector<int> layers;
  std::string log;
  // Owned here: dropped on release and built anew on recreation.
  std::unique_ptr<RenderMesh> mesh;
};

}  // namespace

TEST_F(RenderTest, ParticleLayerDrawsBetweenQuadsOnlyOnceAdvanced) {
  ASSERT_EQ(TextureBank().CreateBlankTexture("spark", 4, 4), kTextureOk);
  FakeParticles particles;
  particles.Build();
  SetParticleRenderer(&particles);
  ASSERT_TRUE(BeginScene());
  DrawImage(0, 0, "", 0, 0, 1, 1, nullptr);
  // Layer 3 is asked for while nothing has advanced, so DrawLayer is never reached and only layer
  // 5 is recorded.
  particles.advanced = false;
  DrawParticleLayer(3);
  particles.advanced = true;
  DrawParticleLayer(5);
  DrawImage(1, 0, "", 0, 0, 1, 1, nullptr);
  EndScene();

  EXPECT_EQ(particles.layers, std::vector<int>{5});
  const auto draws = Draws();
  // The two quads share texture and blend mode and would make one draw call. The layer between
  // them forces the first out early, giving quads, mesh, quads.
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].kind, RecordedDraw::Kind::Quads);
  EXPECT_EQ(draws[1].kind, RecordedDraw::Kind::Mesh);
  EXPECT_EQ(draws[1].textureName, "spark");
  EXPECT_EQ(draws[1].blend, 0);
  ASSERT_EQ(draws[1].vertices.size(), 6u);  // two triangles, indices resolved
  // The third index is 3, so x is 100 + 3. Vertices copied in plain order would give 102 here.
  EXPECT_FLOAT_EQ(draws[1].vertices[2].x, 103.0f);
  // The batch after the layer keeps the quads' own state.
  EXPECT_EQ(draws[2].kind, RecordedDraw::Kind::Quads);
  EXPECT_EQ(draws[2].blend, kBlendAlpha);
  EXPECT_FLOAT_EQ(draws[2].vertices[0].x, 1.0f);
}

TEST_F(RenderTest, FullscreenSwitchReleasesAndRecreatesParticles) {
  FakeParticles particles;
  SetParticleRenderer(&particles);
  EXPECT_FALSE(IsFullscreen());
  EXPECT_TRUE(SetFullscreen(true));
  EXPECT_TRUE(IsFullscreen());
  EXPECT_TRUE(platform::headless::Window().IsFullscreen());
  EXPECT_EQ(particles.log, "release;recreate;");
  // The test never called Build itself, so this mesh can only come from the recreation during the
  // switch.
  EXPECT_NE(particles.mesh, nullptr);
  EXPECT_TRUE(SetFullscreen(true));  // no change, no switch
  EXPECT_EQ(particles.log, "release;recreate;");
  EXPECT_TRUE(SetFullscreen(false));
  EXPECT_FALSE(platform::headless::Window().IsFullscreen());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(RenderTest, FailedSwitchesReportTheirMessages) {
  FakeParticles particles;
  SetParticleRenderer(&particles);
  // A window that refuses makes the whole switch fail, and the renderer goes on reporting windowed
  // mode.
  platform::headless::Window().SetFullscreenFails(true);
  EXPECT_FALSE(SetFullscreen(true));
  EXPECT_FALSE(IsFullscreen());
  platform::headless::Window().SetFullscreenFails(false);
  particles.failRecreate = true;
  // The particle failure comes after the window has switched, so the call still succeeds. The
  // exception is caught on the way, and the box shows a general message instead of its text.
  EXPECT_TRUE(SetFullscreen(true));
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{
                "Error: Can't find appropriate full screen video mode",
                "Error: Error in particle system. Please contact support to obtain more info."}));
}

TEST_F(RenderTest, StartReadsTheFullscreenSetting) {
  // The setting is read when the renderer starts, so the one already running has to go before the
  // new settings file is set.
  ReleaseRenderer();
  testsupport::TempDir dir;
  ASSERT_TRUE(SetSettingsFile(dir.Write("game.ini", "[Game]\nFullscreen=1\n"), false));
  ASSERT_TRUE(StartRenderer());
  EXPECT_TRUE(IsFullscreen());
  EXPECT_TRUE(platform::headless::Window().IsFullscreen());
}

TEST_F(RenderTest, AFullScreenTheDesktopCannotGiveStartsInAWindow) {
  ReleaseRenderer();
  testsupport::TempDir dir;
  ASSERT_TRUE(SetSettingsFile(dir.Write("game.ini", "[Game]\nFullscreen=1\n"), false));
  platform::headless::Window().SetFullscreenFails(true);
  testing::internal::CaptureStderr();
  const bool started = StartRenderer();
  // The capture ends and the window's refusal is lifted before the first ASSERT, since a failing
  // ASSERT leaves the test at once and would skip both.
  const std::string said = testing::internal::GetCapturedStderr();
  platform::headless::Window().SetFullscreenFails(false);
  ASSERT_TRUE(started);
  EXPECT_FALSE(IsFullscreen());
  EXPECT_FALSE(platform::headless::Window().IsFullscreen());
  EXPECT_TRUE(BeginScene());
  EndScene();
  // At start-up the refusal goes to stderr and not into a message box, unlike a refused switch
  // later on.
  EXPECT_NE(said.find("Can't find appropriate full screen video mode"), std::string::npos) << said;
  EXPECT_TRUE(Boxes().empty());
  // The fallback value is 0, so reading 1 proves that starting in a window did not overwrite the
  // setting.
  EXPECT_EQ(ReadInt("Game", "Fullscreen", 0), 1);  // the player's choice stays for another desktop
}

TEST_F(RenderTest, StartFailuresShowTheirBoxAndFail) {
  ReleaseRenderer();
  struct Case {
    platform::DeviceError error;
    const char* box;
  } cases[] = {
      {platform::DeviceError::NoContext,
       "Error: Video mode initialization error. Please contact your video card vendor to obtain "
       "latest video drivers."},
      {platform::DeviceError::NoBuffers, "Error: Can't create D3D vertex buffer"},
  };
  for (const Case& c : cases) {
    // Boxes pile up on the desktop, so they are emptied for each case to compare against exactly
    // one message.
    platform::headless::Desktop().boxes.clear();
    Recorder().SetOpenFails(c.error);
    EXPECT_FALSE(StartRenderer());
    // A failed start leaves no scene to open, and this refusal adds no box of its own.
    EXPECT_FALSE(BeginScene());
    EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
  }
  Recorder().SetOpenFails(platform::DeviceError::None);
  // Failed starts must not block a later one: once the device opens again, so does the renderer.
  EXPECT_TRUE(StartRenderer());
}

TEST_F(RenderTest, ScreenshotShowsTheDrawnPixels) {
  testsupport::TempDir dir;
  const std::string keyed = reference::PrepareTextures(dir.Path());
  std::unique_ptr<RenderMesh> mesh = reference::MakeMesh();
  ASSERT_NE(mesh, nullptr);
  // Draw closes its scene before returning, so the screenshot is taken from a finished frame.
  reference::Draw(keyed, mesh.get());
  const std::string shot = dir.File("shot.png");
  ASSERT_TRUE(SaveScreenshot(shot));
  reference::ExpectPixels(shot);
}

TEST_F(RenderTest, ScreenshotFailsWithoutARenderer) {
  ReleaseRenderer();
  testsupport::TempDir dir;
  EXPECT_FALSE(SaveScreenshot(dir.File("none.png")));
  // The refusal must also leave no file behind, not even an empty one.
  EXPECT_FALSE(platform::fs::Exists(dir.File("none.png")));
}
