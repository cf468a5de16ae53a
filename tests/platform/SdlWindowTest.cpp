// The SDL window: the size rule, start-up without a display, and (when a display is there,
// as under tests/e2e/window_xvfb.sh) the real window and its queue.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/Letterbox.h"
#include "platform/RendererChoice.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/RealWindowSize.h"
#include "platform/sdl/SoftwareChoice.h"

namespace {

using namespace platform;

// Only X11 and Wayland show a window to a person, unless the user chose a driver.
TEST(SdlWindowTest, OnlyX11AndWaylandCountAsADisplayUnlessChosen) {
  EXPECT_TRUE(sdl::IsRealDisplayDriver("x11", false));
  EXPECT_TRUE(sdl::IsRealDisplayDriver("wayland", false));
  EXPECT_FALSE(sdl::IsRealDisplayDriver("offscreen", false));
  EXPECT_FALSE(sdl::IsRealDisplayDriver("dummy", false));
  EXPECT_FALSE(sdl::IsRealDisplayDriver("", false));
  EXPECT_TRUE(sdl::IsRealDisplayDriver("offscreen", true));
}

TEST(SdlWindowTest, ScaleIsTheLargestWholeMultipleThatFits) {
  const struct {
    int width, height, scale;
  } cases[] = {
      {1920, 1080, 1}, {1920, 1200, 2}, {1600, 1200, 2}, {1599, 1200, 1}, {3840, 2160, 3},
      {5120, 2880, 4}, {800, 600, 1},   {700, 500, 1},   {0, 0, 1},       {2560, 1400, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowScaleFor(c.width, c.height), c.scale) << c.width << "x" << c.height;
  }
}

// Without a usable video driver the window cannot be made; nothing crashes and the
// keyboard and message queue stay usable.
TEST(SdlWindowTest, NoDisplayMeansNoWindow) {
  const char* saved = std::getenv("SDL_VIDEODRIVER");
  const std::string previous = saved ? saved : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  Services services = sdl::GetServices();
  EXPECT_FALSE(services.window->Create(WindowParams{"vellomir", "Vellomir - Book One"}));
  EXPECT_FALSE(services.window->Exists());
  EXPECT_EQ(sdl::NativeWindow(), nullptr);
  EXPECT_FALSE(services.window->SetFullscreen(true));
  EXPECT_FALSE(services.keyboard->Open());
  uint8_t state[256];
  state[0x2A] = 0x80;
  EXPECT_FALSE(services.keyboard->ReadState(state));
  EXPECT_EQ(state[0x2A], 0);
  services.window->PostMessage({WM_QUIT, 0, 0});
  services.window->WaitMessage(-1);  // a message waits: returns at once
  WindowMessage message;
  ASSERT_TRUE(services.window->TakeMessage(message));
  EXPECT_EQ(message.msg, WM_QUIT);
  EXPECT_FALSE(services.window->HasMessage());
  if (saved) setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
  else unsetenv("SDL_VIDEODRIVER");
}

// An environment variable set for one test and put back as it was.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// With no display to reach, SDL falls back to a driver that shows nothing (as it also does
// while an X server resets): neither the start check nor a window may take it for a display.
TEST(SdlWindowTest, AFallbackDriverThatShowsNothingIsNoDisplay) {
  const ScopedEnv display("DISPLAY", nullptr);
  const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  const ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  Services services = sdl::GetServices();
  std::string reason;
  EXPECT_FALSE(services.window->CanOpenDisplay(reason));
  EXPECT_NE(reason.find("no X11 or Wayland display"), std::string::npos) << reason;
  EXPECT_FALSE(services.window->Create(WindowParams{"vellomir", "Vellomir - Book One"}));
  EXPECT_FALSE(services.window->Exists());
  EXPECT_EQ(sdl::NativeWindow(), nullptr);
}

// Runs only with a display (the window script sets VM_LIVE_DISPLAY); skipped elsewhere.
class SdlLiveWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("VM_LIVE_DISPLAY")) GTEST_SKIP() << "needs a display (VM_LIVE_DISPLAY)";
    services = sdl::GetServices();
    ASSERT_TRUE(services.window->Create(WindowParams{"vellomir", "Vellomir - Book One"}));
  }
  void TearDown() override {
    if (services.window) services.window->Destroy();
  }
  Services services;
};

TEST_F(SdlLiveWindowTest, WindowIsAWholeMultipleOfTheLogicalScreen) {
  SDL_Window* native = sdl::NativeWindow();
  ASSERT_NE(native, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(native), "Vellomir - Book One");
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  const int scale = WindowScaleFor(usable.w, usable.h);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(native, &width, &height);
  EXPECT_EQ(width, kLogicalWidth * scale);
  EXPECT_EQ(height, kLogicalHeight * scale);
  const uint32_t flags = SDL_GetWindowFlags(native);
  EXPECT_EQ((flags & SDL_WINDOW_OPENGL) != 0, !UsesSoftwareDevice());
  EXPECT_FALSE(flags & SDL_WINDOW_RESIZABLE);
  EXPECT_STREQ(std::getenv("SDL_VIDEO_X11_WMCLASS"), "org.kestrune.Vellomir");
  EXPECT_TRUE(services.keyboard->Open());
  uint8_t state[256];
  EXPECT_TRUE(services.keyboard->ReadState(state));
  services.keyboard->Close();
}

// The window is made for OpenGL only when OpenGL will draw: asked for, or left to choose on
// a display with direct rendering and nothing in the environment saying software.
TEST_F(SdlLiveWindowTest, OnlyAWindowForOpenGlLoadsGl) {
  const bool direct = sdl::XDirectRendering() == sdl::DirectRendering::Yes;
  const bool environment =
      !SoftwareGlFromEnvironment(std::getenv("LIBGL_ALWAYS_SOFTWARE"), std::getenv("GALLIUM_DRIVER")).empty();
  const struct {
    RendererChoice choice;
    bool openGl;
  } cases[] = {{RendererChoice::OpenGl, true},
               {RendererChoice::Software, false},
               {RendererChoice::Auto, direct && !environment}};
  for (const auto& c : cases) {
    RequestRenderer(c.choice);
    ASSERT_TRUE(services.window->Create(WindowParams{"vellomir", "Vellomir - Book One"}));
    const bool openGl = (SDL_GetWindowFlags(sdl::NativeWindow()) & SDL_WINDOW_OPENGL) != 0;
    EXPECT_EQ(openGl, c.openGl) << RendererChoiceName(c.choice);
    EXPECT_EQ(UsesSoftwareDevice(), !c.openGl) << RendererChoiceName(c.choice) << ": " << SoftwareDeviceReason();
  }
  RequestRenderer(RendererChoice::Auto);
}

// The X server applies size changes in its own time (slowly on a busy machine): the size the
// window settles on within a second, or the last one seen.
void SettledSize(SDL_Window* native, int wantW, int wantH, int& w, int& h) {
  for (int tries = 0; tries < 100; ++tries) {
    SDL_PumpEvents();
    if (sdl::RealWindowSize(native, w, h) && w == wantW && h == wantH) return;
    SDL_Delay(10);
  }
}

// A full-screen switch counts only when the window really took the desktop's size (on an X
// server without a window manager it does not): else the game stays in its window.
TEST_F(SdlLiveWindowTest, FullscreenIsGrantedOrTheWindowStaysAsItWas) {
  SDL_Window* native = sdl::NativeWindow();
  int windowedW = 0, windowedH = 0;
  ASSERT_TRUE(sdl::RealWindowSize(native, windowedW, windowedH));
  SDL_Rect desktop{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &desktop), 0);
  const bool granted = services.window->SetFullscreen(true);
  EXPECT_EQ(services.window->IsFullscreen(), granted);
  int w = 0, h = 0;
  if (granted) {
    SettledSize(native, desktop.w, desktop.h, w, h);
  } else {
    SettledSize(native, windowedW, windowedH, w, h);
  }
  if (granted) {
    EXPECT_EQ(w, desktop.w);
    EXPECT_EQ(h, desktop.h);
  } else {
    EXPECT_EQ(w, windowedW);
    EXPECT_EQ(h, windowedH);
    EXPECT_FALSE(SDL_GetWindowFlags(native) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  EXPECT_TRUE(services.window->SetFullscreen(false));
  EXPECT_FALSE(services.window->IsFullscreen());
  SettledSize(native, windowedW, windowedH, w, h);
  EXPECT_EQ(w, windowedW);
  EXPECT_EQ(h, windowedH);

  // A saved full-screen setting is tried when the window is made, by the same rule.
  WindowParams params{"vellomir", "Vellomir - Book One"};
  params.fullscreen = true;
  ASSERT_TRUE(services.window->Create(params));
  EXPECT_EQ(services.window->IsFullscreen(), granted);
}

// Posted messages and translated SDL events share one FIFO, and a wait without timeout
// returns once an event has become a message.
TEST_F(SdlLiveWindowTest, QueueKeepsOrderAndWaitReturnsOnAnEvent) {
  WindowMessage message;
  while (services.window->TakeMessage(message)) {
  }
  services.window->PostMessage({WM_PAINT, 1, 2});
  EXPECT_TRUE(services.window->HasMessage());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  ASSERT_TRUE(services.window->TakeMessage(message));
  EXPECT_EQ(message.msg, WM_PAINT);
  ASSERT_TRUE(services.window->TakeMessage(message));
  EXPECT_EQ(message.msg, WM_CLOSE);

  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  services.window->WaitMessage(-1);
  ASSERT_TRUE(services.window->TakeMessage(message));
  EXPECT_EQ(message.msg, WM_CLOSE);
}

TEST_F(SdlLiveWindowTest, DestroyEndsTheWindowButNotTheQueue) {
  services.window->Destroy();
  EXPECT_FALSE(services.window->Exists());
  EXPECT_EQ(sdl::NativeWindow(), nullptr);
  services.window->PostMessage({WM_QUIT, 0, 0});
  WindowMessage message;
  ASSERT_TRUE(services.window->TakeMessage(message));
  EXPECT_EQ(message.msg, WM_QUIT);
  // A second window can be made after the first is gone.
  EXPECT_TRUE(services.window->Create(WindowParams{"vellomir", "Again"}));
  EXPECT_STREQ(SDL_GetWindowTitle(sdl::NativeWindow()), "Again");
}

}  // namespace
