// The software device's objects, clip, presents and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "SoftScene.h"
#include "platform/FrameSkipDevice.h"
#include "platform/soft/SoftRows.h"
#include "platform/soft/SoftShade.h"

namespace softtest {
namespace {

using platform::ClipRect;
using platform::DeviceError;
using platform::soft::SoftDevice;

// The presenter is declared before the device because members are built in declaration order and
// destroyed in reverse, so the device has a presenter for its whole life. Swapping the two would
// hand the device an object not yet constructed.
struct Opened {
  KeepingPresenter presenter;
  SoftDevice device{presenter};
  Opened() { EXPECT_EQ(device.Open(), DeviceError::None); }
  // A failed read is reported here but does not stop the test. The caller then gets whatever the
  // read left in the vector, so indexing into it is only valid after a successful read.
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> p;
    EXPECT_TRUE(device.ReadPixels(p));
    return p;
  }
  // Rows are 800 pixels long, so (1, 1) is element 801. Each call reads back the entire frame,
  // which is fine for single probes. Loops over many pixels should call Pixels() once and index
  // the copy.
  uint32_t At(int x, int y) { return Pixels()[static_cast<size_t>(y * 800 + x)]; }
};

// One device object goes through a failed open, a successful one and a close. While it is not
// open, reads and clears report false and creation gives handle 0. The failure must not be final:
// the same object opens once its presenter does.
TEST(SoftDevice, OpensOnlyOnAPresenterThatOpens) {
  KeepingPresenter presenter;
  presenter.opens = false;
  SoftDevice device(presenter);
  EXPECT_EQ(device.Open(), DeviceError::NoContext);
  EXPECT_FALSE(device.IsOpen());
  std::vector<uint32_t> p;
  EXPECT_FALSE(device.ReadPixels(p));
  EXPECT_FALSE(device.Clear(0));
  EXPECT_EQ(device.CreateTexture(2, 2, nullptr, "t"), 0u);
  presenter.opens = true;
  EXPECT_EQ(device.Open(), DeviceError::None);
  EXPECT_TRUE(device.IsOpen());
  device.Close();
  EXPECT_FALSE(device.IsOpen());
  // The count stays 0 to the end because no frame was ended while the device was open. Ending one
  // after closing must not reach the presenter.
  device.EndFrame();  // harmless once closed
  EXPECT_EQ(presenter.presents, 0);
}

TEST(SoftDevice, FramesArePresentedWholeOrInTheirAreasAndCounted) {
  Opened o;
  // The clear colour has alpha 0 on purpose, so the FF in the shown pixel can only come from the
  // device making the frame opaque.
  o.device.Clear(0x00123456u);
  o.device.EndFrame();
  ASSERT_EQ(o.presenter.presents, 1);
  EXPECT_EQ(o.presenter.shown[0], 0xFF123456u) << "the shown frame is opaque";
  EXPECT_TRUE(o.presenter.lastAreas.empty());
  const std::vector<ClipRect> areas = {{0, 0, 32, 32}, {64, 64, 128, 96}};
  o.device.EndFrameWithDamage(areas);
  EXPECT_EQ(o.presenter.lastAreas.size(), 2u);
  // An empty list means the whole frame, not that nothing changed. It therefore counts as
  // presented but not as partial, which is why one partial frame is expected out of three.
  o.device.EndFrameWithDamage({});
  EXPECT_TRUE(o.presenter.lastAreas.empty()) << "no areas: the whole frame";
  const platform::PresentCounters c = o.device.Counters();
  EXPECT_EQ(c.frames, 3u);
  EXPECT_EQ(c.presented, 3u);
  EXPECT_EQ(c.partial, 1u);
  EXPECT_EQ(c.pixels, 2u * 800 * 600 + 1);
}

TEST(SoftDevice, APictureIsShownAtOnceAndTheNextFrameWhole) {
  Opened o;
  o.device.EndFrame();
  const auto quad = Rect(100, 100, 200, 200, 0xFFFF0000u);
  // The count rises from 1 to 2 without another EndFrame, so ShowPicture presents by itself. The
  // probe at (150, 150) lies within the quad and the one at (50, 50) outside it, where black is
  // expected.
  ASSERT_TRUE(o.device.ShowPicture(quad.data(), 0, 2));
  EXPECT_EQ(o.presenter.presents, 2);
  EXPECT_EQ(o.presenter.shown[150 * 800 + 150], 0xFFFF0000u);
  EXPECT_EQ(o.presenter.shown[50 * 800 + 50], 0xFF000000u);
  // The window now holds the picture and not the previous frame. Showing just the 10 by 10 area
  // would leave the picture around it, so the device has to drop the damage list this once.
  o.device.EndFrameWithDamage({{0, 0, 10, 10}});
  EXPECT_TRUE(o.presenter.lastAreas.empty()) << "after a picture the next frame is shown whole";
}

TEST(SoftDevice, TexturesAreMadeReplacedAndRefused) {
  Opened o;
  EXPECT_EQ(o.device.CreateTexture(0, 4, nullptr, "t"), 0u);
  EXPECT_EQ(o.device.CreateTexture(4, -1, nullptr, "t"), 0u);
  // One texel beyond the largest side must be refused even though the other side is only 1, so
  // each side is limited and not just the area.
  EXPECT_EQ(o.device.CreateTexture(platform::kMaxTextureSide + 1, 1, nullptr, "t"), 0u);
  const platform::TextureHandle blank = o.device.CreateTexture(4, 4, nullptr, "blank");
  ASSERT_NE(blank, 0u);
  o.device.Clear(0xFF101010u);
  const auto quad = Rect(0, 0, 4, 4, 0xFFFFFFFFu);
  // Blend 2 lays the source over the frame by its alpha. Alpha 0 thus leaves 0x101010 as it was,
  // and the opaque red uploaded later replaces it completely.
  o.device.DrawQuads(quad.data(), 1, blank, 2);
  EXPECT_EQ(o.At(1, 1), 0xFF101010u) << "null pixels are transparent black";
  const std::vector<uint32_t> red(16, 0xFFFF0000u);
  EXPECT_TRUE(o.device.UpdateTexture(blank, red.data()));
  EXPECT_FALSE(o.device.UpdateTexture(blank, nullptr));
  o.device.DrawQuads(quad.data(), 1, blank, 2);
  EXPECT_EQ(o.At(1, 1), 0xFFFF0000u);
  o.device.DestroyTexture(blank);
  EXPECT_FALSE(o.device.UpdateTexture(blank, red.data()));
}

TEST(SoftDevice, UnknownHandlesAndBadMeshesDrawNothing) {
  Opened o;
  o.device.Clear(0xFF000000u);
  // This snapshot is compared once, after the whole run of bad calls. A mismatch there says that
  // one of them drew, not which one.
  const std::vector<uint32_t> before = o.Pixels();
  const auto quad = Rect(0, 0, 100, 100, 0xFFFFFFFFu);
  o.device.DrawQuads(quad.data(), 1, 999, 2);  // never made
  const platform::TextureHandle t = o.device.CreateTexture(1, 1, nullptr, "t");
  o.device.DestroyTexture(t);
  o.device.DrawQuads(quad.data(), 1, t, 2);  // destroyed
  o.device.DrawQuads(nullptr, 5, 0, 2);
  o.device.DrawQuads(quad.data(), -1, 0, 2);
  // Indices are 16 bits wide and can reach 65536 vertices at most, so a mesh of 70000 could not be
  // addressed in full.
  EXPECT_EQ(o.device.CreateMesh(70000, 3), 0u);
  EXPECT_EQ(o.device.CreateMesh(3, std::numeric_limits<int>::max()), 0u);
  EXPECT_EQ(o.device.CreateMesh(0, 3), 0u);
  const platform::MeshHandle mesh = o.device.CreateMesh(3, 6);
  ASSERT_NE(mesh, 0u);
  const DrawVertex v[3] = {V(0, 0, ~0u, 0, 0), V(100, 0, ~0u, 0, 0), V(0, 100, ~0u, 0, 0)};
  // With three vertices the valid indices are 0 to 2. The first triangle misses by one with 3, and
  // the second uses the largest value an index can hold.
  const uint16_t outOfRange[6] = {0, 1, 3, 0, 1, 65535};
  EXPECT_FALSE(o.device.UpdateMesh(mesh, v, 4, outOfRange, 6)) << "more vertices than made";
  EXPECT_FALSE(o.device.UpdateMesh(mesh, v, 3, outOfRange, 7));
  // The upload succeeds although the indices point past the vertices. Only the counts are refused
  // at this point, so DrawMesh has to do the range check on the indices.
  EXPECT_TRUE(o.device.UpdateMesh(mesh, v, 3, outOfRange, 6));
  o.device.DrawMesh(mesh, 0, 6, 0, 2);   // both triangles reach past the vertices
  // Starting at index 3 and taking 6 would end at 9, while the mesh holds 6.
  o.device.DrawMesh(mesh, 3, 6, 0, 2);   // past the indices
  o.device.DrawMesh(mesh, -3, 3, 0, 2);
  o.device.DrawMesh(mesh + 100, 0, 3, 0, 2);
  o.device.DrawMesh(mesh, 0, 3, 999, 2);
  EXPECT_EQ(o.Pixels(), before);
  const uint16_t good[3] = {0, 1, 2};
  // Null with a count of 0 leaves the vertices of the earlier upload in place and replaces only
  // the indices. The draw that follows depends on this: (10, 10) lies inside the triangle of the
  // old corners.
  EXPECT_TRUE(o.device.UpdateMesh(mesh, nullptr, 0, good, 3));
  o.device.DrawMesh(mesh, 0, 3, 0, 2);
  EXPECT_EQ(o.At(10, 10), 0xFFFFFFFFu);
  o.device.DestroyMesh(mesh);
  EXPECT_FALSE(o.device.UpdateMesh(mesh, v, 3, good, 3));
  // Not-a-number texture coordinates: drawn somehow, never outside the texture.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const platform::TextureHandle tex = o.device.CreateTexture(2, 2, nullptr, "t");
  // The large values are finite but far outside a 64-bit integer, and converting them or a
  // not-a-number directly to an integer is undefined in C++. The coordinates must be limited
  // before they become texel positions.
  const DrawVertex odd[4] = {V(0, 0, ~0u, nan, nan), V(9, 0, ~0u, 1e30f, 0), V(9, 9, ~0u, -1e30f, nan),
                             V(0, 9, ~0u, 0, 1e38f)};
  o.device.DrawQuads(odd, 1, tex, 2);
}

TEST(SoftDevice, DrawingAndClearingStayInsideTheClip) {
  // Drawn whole, then again inside a clip over a different frame: inside the clip the
  // pixels are those of the whole drawing, bit for bit; outside they are untouched.
  std::mt19937 random(3);
  Scene scene;
  scene.textures.push_back(Texture(16, 16, std::vector<uint32_t>(256, 0xA0FF8000u)));
  scene.Clear(0xFF203040u);
  for (int i = 0; i < 60; ++i) {
    const float x = static_cast<float>(random() % 800), y = static_cast<float>(random() % 600);
    scene.Quads(Rect(x - 30.3f, y - 20.6f, x + 41.1f, y + 33.3f, 0xFFFFFFFFu | (random() & 0xFFu)),
                static_cast<uint32_t>(random() % 2), static_cast<int>(random() % 4));
  }
  Opened whole;
  DrawOn(whole.device, scene);
  const std::vector<uint32_t> want = whole.Pixels();
  // The second clip has fractional sides. Column 0 is inside because 0.5 >= 0.4, row 0 is outside
  // because 0.5 < 0.6, and column 31 is outside because its centre is exactly on the right side.
  // The third reaches past the frame.
  const ClipRect clips[] = {{100, 50, 356, 300}, {0.4f, 0.6f, 31.5f, 599.4f}, {700, 500, 900, 700}};
  for (const ClipRect& clip : clips) {
    Opened part;
    // The green goes in before the clip is set and so fills the whole frame. The scene's own clear
    // comes after it and must stay inside the clip, as must every draw.
    part.device.Clear(0xFF00FF00u);
    part.device.SetClip(&clip);
    DrawOn(part.device, scene);
    part.device.SetClip(nullptr);
    const std::vector<uint32_t> got = part.Pixels();
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        // A pixel belongs to the clip by its centre, with left and top included and right and
        // bottom excluded. Two clips that share a side therefore never share a pixel.
        const bool inside = x + 0.5f >= clip.left && x + 0.5f < clip.right && y + 0.5f >= clip.top &&
                            y + 0.5f < clip.bottom;
        const size_t i = static_cast<size_t>(y * 800 + x);
        ASSERT_EQ(got[i], inside ? want[i] : 0xFF00FF00u) << x << "," << y;
      }
  }
  Opened none;
  const ClipRect nan{std::nanf(""), 0, 10, 10};
  none.device.SetClip(&nan);
  none.device.Clear(0xFFFFFFFFu);
  EXPECT_EQ(none.At(5, 5), 0xFF000000u) << "a clip of not-a-number holds nothing";
}

TEST(SoftDevice, PartialFramesThroughTheFrameSkipperEqualFullFrames) {
  // Sprites that move, fade and come and go between frames; with the check on, the skipper
  // compares each partial frame with a full redraw of it.
  Opened o;
  platform::FrameSkipDevice skip(o.device);
  skip.SetVerify(true);
  std::vector<uint32_t> pixels(32 * 32);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (static_cast<uint32_t>(i * 7) << 24) | static_cast<uint32_t>(i * 2654435761u);
  const platform::TextureHandle sprite = skip.CreateTexture(32, 32, pixels.data(), "sprite");
  // The temporary vector lives until the end of the full expression, so its data is valid during
  // the call but not after it.
  const platform::TextureHandle ground = skip.CreateTexture(8, 8, std::vector<uint32_t>(64, 0xFF405060u).data(), "ground");
  for (int frame = 0; frame < 30; ++frame) {
    skip.BeginFrame();
    skip.Clear(0xFF000000u);
    const auto back = Rect(0, 0, 800, 600, 0xFFFFFFFFu);
    skip.DrawQuads(back.data(), 1, ground, 2);
    std::vector<DrawVertex> v;
    for (int i = 0; i < 20; ++i) {
      // Every third sprite drifts sideways and every fourth downwards, by fractions of a pixel,
      // while the others stand still. Each frame thus has both changed and unchanged areas.
      const float x = 30.0f * i + (i % 3 == 0 ? frame * 1.3f : 0), y = 20.0f * i + (i % 4 == 0 ? frame * 0.7f : 0);
      const auto q = Rect(x, y, x + 32 + (i % 5 == 0 ? frame * 0.25f : 0), y + 32, 0xFFFFFFFFu - (i % 7 == 0 ? frame : 0));
      v.insert(v.end(), q.begin(), q.end());
    }
    // The blend is 0 for frames 0 to 9, 2 for 10 to 19 and 0 again after that, so at two points
    // the whole batch changes although many corners do not.
    skip.DrawQuads(v.data(), 20, sprite, (frame / 10) % 2 ? 2 : 0);
    if (frame % 4 < 2) {
      // The left side moves right until, in frame 29, it is at 429.5 and the quad is half a pixel
      // wide. In half of the frames the quad is absent, and the area it leaves must be redrawn.
      const auto extra = Rect(400.5f + frame, 300, 430, 340.5f, 0x80FF0000u);
      skip.DrawQuads(extra.data(), 1, 0, 2);
    }
    skip.EndFrame();
  }
  // Without this bound the other two checks would also pass if the skipper had drawn every frame
  // in full.
  EXPECT_GT(skip.PartialFrames(), 20);
  EXPECT_EQ(skip.VerifiedFrames(), skip.PartialFrames());
  EXPECT_EQ(skip.DifferingFrames(), 0);
}

}  // namespace
}  // namespace softtest

namespace softtest {
namespace {

TEST(SoftDevice, QuickRowKernelsGiveWhatThePixelRuleGives) {
  // Every texel alpha against a spread of texel and destination values.
  std::vector<uint32_t> texels, row;
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t v = 0; v < 256; v += 15)
      for (uint32_t d = 0; d < 256; d += 17) {
        // The loops give 256 alphas, 18 texel values and 16 destination values, 73728 pairs in
        // all. The channels are derived differently from the loop values, so a kernel that mixed
        // up two channels would show.
        texels.push_back((a << 24) | (v << 16) | ((255 - v) << 8) | (v / 2));
        row.push_back(0xFF000000u | (d << 16) | (((d * 7) & 0xFF) << 8) | (255 - d));
      }
  // The quick kernels take no vertex colour, so the pixel rule is given one in each channel to
  // make both compute the same thing.
  const uint32_t white[4] = {platform::soft::kOne, platform::soft::kOne, platform::soft::kOne, platform::soft::kOne};
  for (int blend : {0, 2}) {
    std::vector<uint32_t> quick = row, rule = row;
    if (blend == 2) {
      platform::soft::BlendRowOver(quick.data(), texels.data(), static_cast<int>(quick.size()));
    } else {
      platform::soft::BlendRowAdd(quick.data(), texels.data(), static_cast<int>(quick.size()));
    }
    for (size_t i = 0; i < rule.size(); ++i) {
      const uint32_t p = texels[i];
      // The rule takes channels in the order red, green, blue, alpha, scaled by 256: 0xFF becomes
      // 65280.
      const uint32_t t[4] = {((p >> 16) & 0xFF) * 256, ((p >> 8) & 0xFF) * 256, (p & 0xFF) * 256, (p >> 24) * 256};
      platform::soft::BlendPixel(rule[i], t, white, blend);
    }
    for (size_t i = 0; i < rule.size(); ++i)
      ASSERT_EQ(quick[i], rule[i]) << "blend " << blend << ", texel " << std::hex << texels[i] << " over " << row[i];
  }
}

}  // namespace
}  // namespace softtest
