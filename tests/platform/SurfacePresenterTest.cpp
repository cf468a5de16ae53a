// The logical frame on a window's pixel surface: the letterbox scaling of changed areas, and
// the presenter on a window of SDL's memory-only video driver (no display needed).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

// Bilinear filtering as a textbook would write it: the window pixel's centre mapped to the
// frame, the four logical pixels around it weighted by distance, edges clamped.
uint32_t BilinearReference(const std::vector<uint32_t>& frame, const Letterbox& box, int bx, int by) {
  const double u = (bx + 0.5) * kLogicalWidth / box.width - 0.5, v = (by + 0.5) * kLogicalHeight / box.height - 0.5;
  const double cu = std::clamp(u, 0.0, kLogicalWidth - 1.0), cv = std::clamp(v, 0.0, kLogicalHeight - 1.0);
  const int x0 = static_cast<int>(std::floor(cu)), y0 = static_cast<int>(std::floor(cv));
  const int x1 = std::min(x0 + 1, kLogicalWidth - 1), y1 = std::min(y0 + 1, kLogicalHeight - 1);
  const double fx = cu - x0, fy = cv - y0;
  auto at = [&](int x, int y, int shift) {
    return static_cast<double>((frame[static_cast<size_t>(y) * kLogicalWidth + static_cast<size_t>(x)] >> shift) & 0xFF);
  };
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double top = at(x0, y0, shift) * (1 - fx) + at(x1, y0, shift) * fx;
    const double bottom = at(x0, y1, shift) * (1 - fx) + at(x1, y1, shift) * fx;
    out |= static_cast<uint32_t>(std::lround(top * (1 - fy) + bottom * fy)) << shift;
  }
  return out;
}

// Smooth pictures (gradients and soft edges) as well as the hardest case, every pixel unlike
// its neighbours.
TEST(SurfaceScaleTest, ScalesThatAreNotWholeFilterLikeTheTextbookBilinear) {
  std::vector<uint32_t> gradient(static_cast<size_t>(kLogicalWidth) * kLogicalHeight);
  for (int y = 0; y < kLogicalHeight; ++y)
    for (int x = 0; x < kLogicalWidth; ++x)
      gradient[static_cast<size_t>(y) * kLogicalWidth + static_cast<size_t>(x)] =
          0xFF000000u | static_cast<uint32_t>(x * 255 / 799) << 16 | static_cast<uint32_t>(y * 255 / 599) << 8 |
          static_cast<uint32_t>(((x / 40 + y / 40) % 2) * 255);
  const struct {
    int width, height;
  } sizes[] = {{1920, 1080}, {1366, 768}, {1000, 1000}, {1024, 768}, {640, 480}, {801, 601}};
  const std::vector<uint32_t> busy = Pattern(3);
  for (const std::vector<uint32_t>* frame : {static_cast<const std::vector<uint32_t>*>(&gradient), &busy}) {
    for (const auto& size : sizes) {
      SurfaceScaler scaler;
      scaler.SetBox(Letterbox::Fit(size.width, size.height));
      const Letterbox& box = scaler.Box();
      ASSERT_TRUE(scaler.Filters()) << size.width;
      std::vector<uint32_t> window(static_cast<size_t>(size.width) * static_cast<size_t>(size.height), 0);
      scaler.Scale(frame->data(), {box.x, box.y, box.width, box.height}, window.data(), size.width);
      int worst = 0;
      for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x) {
          const uint32_t got = window[static_cast<size_t>(box.y + y) * static_cast<size_t>(size.width) +
                                      static_cast<size_t>(box.x + x)];
          const uint32_t want = BilinearReference(*frame, box, x, y);
          ASSERT_EQ(got >> 24, 0xFFu);
          for (int shift = 0; shift <= 16; shift += 8)
            worst = std::max(worst, std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)));
        }
      // Weights in 256ths and two roundings: within 2 of the exact value, as the device.
      EXPECT_LE(worst, 2) << size.width << "x" << size.height;
    }
  }
}

// The logical size itself and its whole multiples are copied pixel for pixel.
TEST(SurfaceScaleTest, WholeScalesStayNearestNeighbour) {
  const std::vector<uint32_t> frame = Pattern(11);
  for (const int factor : {1, 2, 3}) {
    const int width = kLogicalWidth * factor, height = kLogicalHeight * factor;
    SurfaceScaler scaler;
    scaler.SetBox(Letterbox::Fit(width, height));
    EXPECT_FALSE(scaler.Filters());
    std::vector<uint32_t> window(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    scaler.Scale(frame.data(), {0, 0, width, height}, window.data(), width);
    for (int y = 0; y < height; y += 7)
      for (int x = 0; x < width; x += 5)
        ASSERT_EQ(window[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)],
                  frame[static_cast<size_t>(y / factor) * kLogicalWidth + static_cast<size_t>(x / factor)])
            << x << "," << y << " at " << factor << "x";
  }
  // A wider window letterboxes the logical size unscaled.
  SurfaceScaler wide;
  wide.SetBox(Letterbox::Fit(1000, 600));
  EXPECT_FALSE(wide.Filters());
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
