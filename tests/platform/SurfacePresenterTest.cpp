// The logical frame on a window's pixel surface: the letterbox scaling of changed areas, and
// the presenter on a window of SDL's memory-only video driver (no display needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Letterbox.h"
#include "platform/sdl/SurfacePresenter.h"
#include "platform/sdl/SurfaceScale.h"

namespace {

using namespace platform;
using sdl::SurfaceScaler;
using sdl::WindowRect;

// A frame whose every pixel differs from its neighbours (and from the black bars).
std::vector<uint32_t> Pattern(uint32_t seed) {
  std::vector<uint32_t> frame(static_cast<size_t>(kLogicalWidth) * kLogicalHeight);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = 0xFF000000u | ((static_cast<uint32_t>(i) * 2654435761u + seed) & 0xFFFFFF) | 1;
  return frame;
}

// Every box size the window can have: the logical size, whole multiples, odd full screens.
TEST(SurfaceScaleTest, PartsScaledAloneMatchTheWholeFrameScaled) {
  const struct {
    int width, height;
  } sizes[] = {{800, 600}, {1600, 1200}, {1920, 1080}, {1366, 768}, {1000, 1000}, {640, 480}};
  const std::vector<uint32_t> frame = Pattern(7);
  const ClipRect areas[] = {{0, 0, 32, 32}, {100.5f, 40.2f, 333.7f, 90.9f}, {768, 568, 800, 600}, {-20, -5, 10, 700}};
  for (const auto& size : sizes) {
    SurfaceScaler scaler;
    scaler.SetBox(Letterbox::Fit(size.width, size.height));
    std::vector<uint32_t> whole(static_cast<size_t>(size.width) * static_cast<size_t>(size.height), 0x12345678u);
    scaler.FillBars(whole.data(), size.width, size.width, size.height);
    const Letterbox& box = scaler.Box();
    scaler.Scale(frame.data(), {box.x, box.y, box.width, box.height}, whole.data(), size.width);
    for (size_t i = 0; i < whole.size(); ++i) {
      const int x = static_cast<int>(i % static_cast<size_t>(size.width)), y = static_cast<int>(i / static_cast<size_t>(size.width));
      const bool inBox = x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
      if (inBox) {
        ASSERT_NE(whole[i], 0x12345678u) << "box at " << x << "," << y << " of " << size.width;
      } else {
        ASSERT_EQ(whole[i], 0xFF000000u) << "bar at " << x << "," << y << " of " << size.width;
      }
    }
    for (const ClipRect& area : areas) {
      std::vector<uint32_t> part(whole.size(), 0x12345678u);
      const WindowRect r = scaler.Cover(area);
      ASSERT_FALSE(r.Empty());
      scaler.Scale(frame.data(), r, part.data(), size.width);
      for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
          const size_t i = static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x);
          const bool inside = x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
          ASSERT_EQ(part[i], inside ? whole[i] : 0x12345678u) << x << "," << y << " of " << size.width;
        }
      // The rectangle covers the window pixels of every logical pixel the area touches.
      int lx = 0, ly = 0;
      box.ToLogical(r.x, r.y, lx, ly);
      EXPECT_LE(lx, std::max(0, static_cast<int>(area.left)));
      EXPECT_LE(ly, std::max(0, static_cast<int>(area.top)));
    }
  }
}

TEST(SurfaceScaleTest, AreasOffTheFrameCoverNothingAndBrokenOnesCoverAll) {
  SurfaceScaler scaler;
  scaler.SetBox(Letterbox::Fit(1600, 1200));
  EXPECT_TRUE(scaler.Cover({800, 0, 900, 10}).Empty());
  EXPECT_TRUE(scaler.Cover({10, 10, 10, 20}).Empty());
  EXPECT_TRUE(scaler.Cover({-50, -50, -1, -1}).Empty());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const WindowRect all = scaler.Cover({nan, nan, nan, nan});
  EXPECT_EQ(all.x, 0);
  EXPECT_EQ(all.y, 0);
  EXPECT_EQ(all.width, 1600);
  EXPECT_EQ(all.height, 1200);
  const WindowRect one = scaler.Cover({3.2f, 4.9f, 3.4f, 5.1f});  // two logical rows, one column
  EXPECT_EQ(one.x, 6);
  EXPECT_EQ(one.y, 8);
  EXPECT_EQ(one.width, 2);
  EXPECT_EQ(one.height, 4);
}

// SDL's dummy video driver keeps a window's surface in memory, as the X11 one would in
// shared memory: what the presenter leaves there is what the window would show.
class SurfacePresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("surface test", 0, 0, kLogicalWidth, kLogicalHeight, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  }
  uint32_t Shown(int x, int y) const {
    const SDL_Surface* s = SDL_GetWindowSurface(window_);
    return static_cast<const uint32_t*>(s->pixels)[static_cast<size_t>(y) * static_cast<size_t>(s->pitch / 4) + static_cast<size_t>(x)] | 0xFF000000u;
  }
  SDL_Window* window_ = nullptr;
};

TEST_F(SurfacePresenterTest, FirstPresentIsWholeThenOnlyTheAreasChange) {
  sdl::SurfacePresenter presenter(window_);
  ASSERT_TRUE(presenter.Open()) << presenter.LastError();
  const std::vector<uint32_t> first = Pattern(1), second = Pattern(2);
  // Areas are ignored while the surface holds nothing yet.
  EXPECT_EQ(presenter.Present(first.data(), {{10, 10, 20, 20}}), 800u * 600u);
  EXPECT_EQ(Shown(0, 0), first[0]);
  EXPECT_EQ(Shown(799, 599), first.back());
  EXPECT_EQ(presenter.Present(second.data(), {{100, 50, 132, 82}, {700, 500, 710.5f, 600}}), 32u * 32u + 11u * 100u);
  EXPECT_EQ(Shown(100, 50), second[50 * 800 + 100]);
  EXPECT_EQ(Shown(710, 599), second[599 * 800 + 710]);
  EXPECT_EQ(Shown(99, 50), first[50 * 800 + 99]);
  EXPECT_EQ(Shown(132, 82), first[82 * 800 + 132]);
  // After an expose the window may have lost everything: whole again.
  presenter.Invalidate();
  EXPECT_EQ(presenter.Present(second.data(), {{0, 0, 1, 1}}), 800u * 600u);
  EXPECT_EQ(Shown(0, 599), second[599 * 800]);
  EXPECT_EQ(presenter.Present(first.data(), {}), 800u * 600u);  // no areas: whole
}

TEST_F(SurfacePresenterTest, ANewSizeGetsANewSurfaceWithTheFrameBetweenBars) {
  sdl::SurfacePresenter presenter(window_);
  ASSERT_TRUE(presenter.Open());
  const std::vector<uint32_t> frame = Pattern(3);
  presenter.Present(frame.data(), {});
  SDL_SetWindowSize(window_, 1000, 600);
  EXPECT_EQ(presenter.Present(frame.data(), {{0, 0, 8, 8}}), 1000u * 600u);
  EXPECT_EQ(Shown(99, 300), 0xFF000000u);
  EXPECT_EQ(Shown(900, 300), 0xFF000000u);
  EXPECT_EQ(Shown(100, 0), frame[0]);
  EXPECT_EQ(Shown(899, 599), frame.back());
  SDL_SetWindowSize(window_, 1600, 1200);
  EXPECT_EQ(presenter.Present(frame.data(), {{0, 0, 8, 8}}), 1600u * 1200u);
  EXPECT_EQ(Shown(1599, 1199), frame.back());
  EXPECT_EQ(Shown(3, 3), frame[1 * 800 + 1]);
  // Later presents are partial again, scaled.
  const std::vector<uint32_t> next = Pattern(4);
  EXPECT_EQ(presenter.Present(next.data(), {{400, 300, 401, 301}}), 4u);
  EXPECT_EQ(Shown(801, 601), next[300 * 800 + 400]);
  EXPECT_EQ(Shown(802, 601), frame[300 * 800 + 401]);
  // The dummy driver has no X window to read back.
  std::vector<uint32_t> shown;
  EXPECT_FALSE(presenter.ReadPresented(shown));
}

TEST(SurfacePresenterNoWindowTest, OpenFailsWithAReason) {
  sdl::SurfacePresenter presenter;  // the main window, which does not exist here
  EXPECT_FALSE(presenter.Open());
  EXPECT_FALSE(presenter.LastError().empty());
  const std::vector<uint32_t> frame = Pattern(5);
  EXPECT_EQ(presenter.Present(frame.data(), {}), 0u);
}

}  // namespace
