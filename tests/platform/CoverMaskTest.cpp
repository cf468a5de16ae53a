// Where a quad whose colour changes can change pixels: only around its texture's texels that
// are not transparent, mapped through upright quads; turned quads are not mapped.
#include <gtest/gtest.h>

#include <vector>

#include "platform/CoverMask.h"

namespace {

using platform::ClipRect;
using platform::CoverMask;
using platform::DrawVertex;

std::vector<DrawVertex> Quad(float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0, float u1 = 1,
                             float v1 = 1) {
  return {{x0, y0, 0.5f, 0xFFFFFFFFu, u0, v0}, {x1, y0, 0.5f, 0xFFFFFFFFu, u1, v0},
          {x1, y1, 0.5f, 0xFFFFFFFFu, u1, v1}, {x0, y1, 0.5f, 0xFFFFFFFFu, u0, v1}};
}

// A 64 x 32 texture, transparent but for one texel at (20, 10).
std::vector<uint32_t> OneTexel() {
  std::vector<uint32_t> p(64 * 32, 0x00FFFFFFu);
  p[10 * 64 + 20] = 0x01000000u;
  return p;
}

bool Inside(const std::vector<ClipRect>& rects, float x, float y) {
  for (const ClipRect& r : rects)
    if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return true;
  return false;
}

TEST(CoverMask, OnlyTheBlocksAroundVisibleTexelsAreCovered) {
  const auto texels = OneTexel();
  const CoverMask mask(64, 32, texels.data());
  struct Case {
    const char* what;
    std::vector<DrawVertex> quad;
    float x, y;  // where the texel lands on screen
  };
  const Case cases[] = {
      {"one to one", Quad(100, 200, 164, 232), 120.5f, 210.5f},
      {"twice the size", Quad(100, 200, 228, 264), 141, 221},
      {"mirrored", Quad(164, 200, 100, 232, 0, 0, 1, 1), 143.5f, 210.5f},
      {"between pixels", Quad(100.4f, 200.7f, 164.4f, 232.7f), 120.9f, 211.2f},
  };
  for (const Case& c : cases) {
    std::vector<ClipRect> rects;
    ASSERT_TRUE(mask.Covered(c.quad.data(), rects)) << c.what;
    ASSERT_FALSE(rects.empty()) << c.what;
    EXPECT_TRUE(Inside(rects, c.x, c.y)) << c.what;
    float covered = 0;
    for (const ClipRect& r : rects) covered += (r.right - r.left) * (r.bottom - r.top);
    const float quad = std::abs((c.quad[1].x - c.quad[0].x) * (c.quad[3].y - c.quad[0].y));
    EXPECT_LT(covered, 0.25f * quad) << c.what << ": far less than the whole quad";
    // Nothing far from the texel.
    EXPECT_FALSE(Inside(rects, c.quad[0].x + (c.quad[1].x - c.quad[0].x) * 0.9f, c.quad[0].y + 2)) << c.what;
  }
}

TEST(CoverMask, EdgesTurnedQuadsAndEmptyTexturesAreHandled) {
  // A texel on the texture's last column shows on all of the quad's part beyond it (clamped
  // sampling stretches it), here a quad reaching past the texture's edge.
  std::vector<uint32_t> edge(64 * 32, 0);
  edge[5 * 64 + 63] = 0xFF000000u;
  const CoverMask edgeMask(64, 32, edge.data());
  std::vector<ClipRect> rects;
  ASSERT_TRUE(edgeMask.Covered(Quad(0, 0, 128, 32, 0, 0, 2, 1).data(), rects));
  EXPECT_TRUE(Inside(rects, 127, 5));
  EXPECT_TRUE(Inside(rects, 70, 5));
  // A turned quad cannot be mapped: the caller marks its bounds.
  std::vector<DrawVertex> turned = Quad(0, 0, 64, 32);
  turned[1].y += 3;
  rects.clear();
  EXPECT_FALSE(edgeMask.Covered(turned.data(), rects));
  EXPECT_TRUE(rects.empty());
  // All transparent (made without pixels): nothing can change.
  const CoverMask empty(64, 32, nullptr);
  ASSERT_TRUE(empty.Covered(Quad(0, 0, 64, 32).data(), rects));
  EXPECT_TRUE(rects.empty());
  // Not a rectangle of any size.
  EXPECT_FALSE(empty.Covered(Quad(10, 10, 10, 40).data(), rects));
}

}  // namespace
