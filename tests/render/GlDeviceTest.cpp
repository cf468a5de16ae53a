// The GL device on a real display (tests/e2e/render_gl_xvfb.sh runs these under a virtual X
// server with software GL); skipped elsewhere. The reference scene must show the same pixels
// as on the recording device, read back from a window twice the logical size.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ReferenceScene.h"
#include "platform/Platform.h"
#include "platform/RenderDevice.h"
#include "platform/RendererChoice.h"
#include "platform/Letterbox.h"
#include "platform/headless/Headless.h"
#include "platform/sdl/RealWindowSize.h"
#include "platform/sdl/SdlBackend.h"
#include "support/TempDir.h"

namespace {

class GlDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("VM_LIVE_DISPLAY")) GTEST_SKIP() << "needs a display (VM_LIVE_DISPLAY)";
    platform::UseBackend(platform::Backend::Sdl);
    // The display is a virtual one without direct rendering: asked for, OpenGL still draws.
    platform::RequestRenderer(platform::RendererChoice::OpenGl);
    ASSERT_TRUE(platform::MainWindow().Create(platform::WindowParams{"vellomir", "render test"}));
    ASSERT_TRUE(StartRenderer());
  }
  void TearDown() override {
    if (!std::getenv("VM_LIVE_DISPLAY")) return;
    ReleaseRenderer();
    platform::MainWindow().Destroy();
    platform::UseBackend(platform::Backend::Headless);
    platform::RequestRenderer(platform::RendererChoice::Auto);
  }
};

TEST_F(GlDeviceTest, ReferenceSceneShowsTheSamePixels) {
  EXPECT_TRUE(platform::GraphicsDevice().IsOpen());
  testsupport::TempDir dir;
  const std::string keyed = reference::PrepareTextures(dir.Path());
  std::unique_ptr<RenderMesh> mesh = reference::MakeMesh();
  ASSERT_NE(mesh, nullptr);
  reference::Draw(keyed, mesh.get());
  const std::string shot = dir.File("gl.png");
  ASSERT_TRUE(SaveScreenshot(shot));
  reference::ExpectPixels(shot);
}

// Granted or refused (an X server without a window manager refuses it), a full-screen switch
// leaves a device that draws the same picture.
TEST_F(GlDeviceTest, FullscreenSwitchKeepsDrawing) {
  testsupport::TempDir dir;
  const std::string keyed = reference::PrepareTextures(dir.Path());
  const bool granted = SetFullscreen(true);
  reference::Draw(keyed, nullptr);
  if (granted) {
    ASSERT_TRUE(SetFullscreen(false));
  }
  reference::Draw(keyed, nullptr);
  const std::string shot = dir.File("after.png");
  ASSERT_TRUE(SaveScreenshot(shot));
  platform::ImageData image;
  std::string error;
  ASSERT_TRUE(platform::DecodeImage(*platform::fs::ReadFile(shot), image, error));
  EXPECT_EQ(image.argb[5], 0xFF0000FFu);
  EXPECT_EQ(image.argb[110 * 800 + 138], 0xFFFFFFFFu);
}

TEST_F(GlDeviceTest, ReleaseAndRestartGiveAWorkingDevice) {
  ReleaseRenderer();
  EXPECT_FALSE(platform::GraphicsDevice().IsOpen());
  ASSERT_TRUE(StartRenderer());
  testsupport::TempDir dir;
  const std::string keyed = reference::PrepareTextures(dir.Path());
  reference::Draw(keyed, nullptr);
  EXPECT_TRUE(SaveScreenshot(dir.File("again.png")));
}

// Left to choose, a GL context that turns out to be Mesa's software rasteriser hands the
// window to the software device, which draws the same scene on the window's surface.
TEST_F(GlDeviceTest, SoftwareGlHandsTheWindowToTheSoftwareDevice) {
  ReleaseRenderer();
  platform::RequestRenderer(platform::RendererChoice::Auto);
  ASSERT_TRUE(StartRenderer());
  EXPECT_TRUE(platform::UsesSoftwareDevice());
  EXPECT_NE(platform::SoftwareDeviceReason().find("llvmpipe"), std::string::npos) << platform::SoftwareDeviceReason();
  testsupport::TempDir dir;
  const std::string keyed = reference::PrepareTextures(dir.Path());
  std::unique_ptr<RenderMesh> mesh = reference::MakeMesh();
  ASSERT_NE(mesh, nullptr);
  reference::Draw(keyed, mesh.get());
  const std::string shot = dir.File("soft.png");
  ASSERT_TRUE(SaveScreenshot(shot));
  reference::ExpectPixels(shot);
  // The window (twice the logical size once the X server has applied it) shows the frame
  // scaled into its letterbox.
  std::vector<uint32_t> frame, shown;
  ASSERT_TRUE(platform::GraphicsDevice().ReadPixels(frame));
  int width = 0, height = 0;
  ASSERT_TRUE(platform::sdl::RealWindowSize(platform::sdl::NativeWindow(), width, height));
  ASSERT_TRUE(platform::sdl::ReadWindowPixels(platform::sdl::NativeWindow(), width, height, shown));
  const platform::Letterbox box = platform::Letterbox::Fit(width, height);
  int differing = 0;
  for (int y = box.y; y < box.y + box.height; ++y)
    for (int x = box.x; x < box.x + box.width; ++x) {
      const int lx = (x - box.x) * platform::kLogicalWidth / box.width;
      const int ly = (y - box.y) * platform::kLogicalHeight / box.height;
      differing += shown[static_cast<size_t>(y * width + x)] !=
                   frame[static_cast<size_t>(ly * platform::kLogicalWidth + lx)];
    }
  EXPECT_EQ(differing, 0);
  platform::UseSoftwareDevice(false, "");
}

}  // namespace
