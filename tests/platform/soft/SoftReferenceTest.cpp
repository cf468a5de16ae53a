// The software device against the reference rasteriser of recorded frames: chosen cases and
// thousands of random quads and triangles. Every channel of every pixel is within 2 of the
// reference: one draw on its own differs by at most 1 (before rounding, the device's integer
// result is within about 0.15 of the exact value), and a difference already in the frame is
// carried on by later draws at most unchanged (the random scenes stack up to 25 draws).
// Pixels whose centre lies within 1/128 pixel of an edge are left out: the device snaps
// corners to 1/256 pixel, as GL does, and the reference does not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "SoftScene.h"

namespace softtest {
namespace {

constexpr int kTolerance = 2;

// Textures of the cases: 1 opaque noise, 2 an alpha ramp inside a transparent border, 3 one
// texel, 4 a few spots on a transparent strip, 5 a checker of opaque and alpha-0 cells.
std::vector<RecordedTexture> Textures() {
  // The fixed seed makes each call return identical textures, so every scene can build its own
  // set. Drawing another random number early on changes the textures after it.
  std::mt19937 random(7);
  std::vector<RecordedTexture> out;
  std::vector<uint32_t> noise(32 * 32);
  for (uint32_t& p : noise) p = 0xFF000000u | (random() & 0xFFFFFFu);
  out.push_back(Texture(32, 32, noise));
  std::vector<uint32_t> ramp(24 * 40, 0);
  // The ramp fills columns 2 to 20 and rows 3 to 36. Alpha goes from 2 * 12 + 8 = 32 to 20 * 12 +
  // 8 = 248, which still fits its byte; everything around it stays 0.
  for (int y = 3; y < 37; ++y)
    for (int x = 2; x < 21; ++x)
      ramp[static_cast<size_t>(y * 24 + x)] = (static_cast<uint32_t>(x * 12 + 8) << 24) | (random() & 0xFFFFFFu);
  out.push_back(Texture(24, 40, ramp));
  out.push_back(Texture(1, 1, {0x80FF8040u}));
  // The transparent texels are white and not black, so filtering at the rim of a spot mixes in
  // their colour and a difference in how alpha-0 texels are treated becomes visible.
  std::vector<uint32_t> spots(64 * 16, 0x00FFFFFFu);
  for (int i = 0; i < 6; ++i) spots[static_cast<size_t>((3 + i) * 64 + 9 + i * 7)] = 0xFF20C0E0u;
  out.push_back(Texture(64, 16, spots));
  std::vector<uint32_t> checker(8 * 8);
  // i / 8 is the row, and row plus i has the parity of row plus column, so neighbours alternate in
  // both directions. The texel at (0, 0) is a transparent one.
  for (int i = 0; i < 64; ++i) checker[static_cast<size_t>(i)] = ((i / 8 + i) % 2) ? 0xFFFFFFFFu : 0x00000000u;
  out.push_back(Texture(8, 8, checker));
  return out;
}

// A background of varied pixels under each case.
void Background(Scene& scene) {
  // The noise covers only the square from (300, 200) to (500, 400), stretched from 32 to 200
  // pixels a side. A case drawn elsewhere lies over the flat clear colour.
  scene.Clear(0xFF304050u);
  scene.Quads(Rect(300, 200, 500, 400, 0xFFFFFFFFu), 1, 2);
}

// The scene is drawn on a fresh device and rasterised by the reference, and the two frames are
// compared. An ASSERT here leaves only this function, so a caller looping over cases goes on to
// the next one. The last check relies on DrawOn ending the frame, which is what fills the
// presenter's copy.
void ExpectLikeReference(const Scene& scene, const char* what) {
  KeepingPresenter presenter;
  platform::soft::SoftDevice device(presenter);
  ASSERT_EQ(device.Open(), platform::DeviceError::None);
  DrawOn(device, scene);
  std::vector<uint32_t> got;
  ASSERT_TRUE(device.ReadPixels(got));
  const Difference d = Compare(scene, got, Reference(scene), kTolerance);
  EXPECT_EQ(d.differing, 0) << what << ": " << d.first << " (worst " << d.worst << ")";
  EXPECT_EQ(presenter.shown, got) << what << ": the presented frame is the composed one";
}

// The corners are taken around the origin, turned by the angle in radians and then moved to the
// centre. At angle 0, a centre of (100, 100) with size 40 by 20 spans (80, 90) to (120, 110).
// Mirroring flips only u, so the covered shape is the same either way.
std::vector<DrawVertex> Turned(float cx, float cy, float w, float h, float angle, uint32_t colour,
                               bool mirrored) {
  const float c = std::cos(angle), s = std::sin(angle);
  const float corners[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<DrawVertex> v;
  for (int i = 0; i < 4; ++i) {
    const float u = mirrored ? 1 - uv[i][0] : uv[i][0];
    v.push_back(V(cx + corners[i][0] * c - corners[i][1] * s, cy + corners[i][0] * s + corners[i][1] * c,
                  colour, u, uv[i][1]));
  }
  return v;
}

struct Case {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing. A build
  // that needs a capture would not convert to it.
  void (*build)(Scene&);
};

// In each draw the last two arguments are the texture, numbered from 1 as in Textures() with 0 for
// none, and the blend. Reordering Textures() would silently change what the cases test.
const Case kCases[] = {
    {"texels one to one at an integer offset", [](Scene& s) { s.Quads(Rect(130, 90, 162, 122, 0xFFFFFFFFu), 1, 2); }},
    {"half-pixel offset", [](Scene& s) { s.Quads(Rect(130.5f, 90.5f, 154.5f, 130.5f, 0xFFFFFFFFu), 2, 2); }},
    {"enlarged, additive", [](Scene& s) { s.Quads(Rect(200, 150, 390, 300, 0xC0FFFFFFu), 2, 0); }},
    {"shrunk checker", [](Scene& s) { s.Quads(Rect(400, 300, 405.3f, 303.7f, 0xFFFFFFFFu), 5, 2); }},
    {"enlarged checker, colour added", [](Scene& s) { s.Quads(Rect(400, 100, 560, 260, 0xFF402000u), 5, 3); }},
    {"mirrored", [](Scene& s) { s.Quads(Rect(300, 400, 332, 432, 0xFFFFFFFFu, 1, 0, 0, 1), 1, 2); }},
    {"upside down", [](Scene& s) { s.Quads(Rect(350, 400, 374, 440, 0xFFFFFFFFu, 0, 1, 1, 0), 2, 2); }},
    {"turned 45 degrees", [](Scene& s) { s.Quads(Turned(420, 260, 90, 60, 0.785398f, 0xFFFFFFFFu, false), 1, 2); }},
    {"turned and mirrored", [](Scene& s) { s.Quads(Turned(220, 360, 40, 70, 2.1f, 0xE0FFC080u, true), 2, 2); }},
    {"corner colours", [](Scene& s) {
       // The sides are slightly slanted and each corner has its own colour and alpha, so the two
       // triangles of the quad interpolate differently and the result depends on which diagonal
       // splits it.
       s.Quads({V(500, 400, 0xFFFF0000u, 0, 0), V(640, 410, 0x8000FF00u, 1, 0), V(630, 500, 0x000000FFu, 1, 1),
                V(505, 490, 0xFFFFFFFFu, 0, 1)},
               0, 2);
     }},
    {"untextured additive particles", [](Scene& s) {
       std::vector<DrawVertex> v;
       for (int i = 0; i < 40; ++i) {
         // The steps of 13.3 and 0.7 put each small quad at another fraction of a pixel, so the
         // number of pixel centres it covers varies along the row.
         const auto q = Rect(120 + i * 13.3f, 500 + i * 0.7f, 124.5f + i * 13.3f, 504.25f + i * 0.7f, 0x80FFC060u);
         v.insert(v.end(), q.begin(), q.end());
       }
       s.Quads(v, 0, 0);
     }},
    {"one-texel texture", [](Scene& s) { s.Quads(Rect(10, 10, 60, 40, 0xFFFFFFFFu), 3, 2); }},
    {"transparent strip with spots", [](Scene& s) { s.Quads(Rect(600, 50, 728, 82, 0xFFFFFFFFu), 4, 2); }},
    {"partly off the frame", [](Scene& s) { s.Quads(Rect(-20.25f, 580, 40, 640, 0xFFFFFFFFu), 1, 2); }},
    {"huge quad far past the frame", [](Scene& s) {
       // The corners lie around 100000 pixels out, where neighbouring floats are 1/128 apart, as
       // much as the whole normal edge margin. The slack widens the margin to about 0.038 pixel
       // for this scene.
       s.edgeSlack = 0.03f;
       s.Quads(Turned(400, 300, 200000, 150000, 0.3f, 0x60FFFFFFu, false), 1, 2);
     }},
    {"huge triangle with one corner on the frame", [](Scene& s) {
       s.edgeSlack = 0.03f;
       s.Triangles({V(400.5f, 300.25f, 0xFFFF00FFu, 0.5f, 0.5f), V(90000, 1000, 0xFF00FF00u, 1, 0),
                    V(-3000, 70000, 0xFF0000FFu, 0, 1)},
                   1, 2);
     }},
    {"mesh of a fan", [](Scene& s) {
       std::vector<DrawVertex> v;
       for (int i = 0; i < 12; ++i) {
         // 0.5236 is about a twelfth of a full turn, so twelve triangles close the circle. The
         // centre is repeated in each one because Triangles() takes three corners per triangle and
         // shares none.
         const float a0 = i * 0.5236f, a1 = (i + 1) * 0.5236f;
         v.push_back(V(600, 300, 0xFFFFFFFFu, 0.5f, 0.5f));
         v.push_back(V(600 + 70 * std::cos(a0), 300 + 70 * std::sin(a0), 0x80FF8080u, 0.5f + 0.5f * std::cos(a0), 0.5f));
         v.push_back(V(600 + 70 * std::cos(a1), 300 + 70 * std::sin(a1), 0x80FF8080u, 0.5f + 0.5f * std::cos(a1), 0.5f));
       }
       s.Triangles(v, 2, 0);
     }},
    {"degenerate and not-a-number corners", [](Scene& s) {
       const float nan = std::numeric_limits<float>::quiet_NaN();
       const float inf = std::numeric_limits<float>::infinity();
       // This quad has no width, and the triangle at the end has its three corners on one line.
       // Neither encloses any area.
       s.Quads(Rect(300, 300, 300, 350, 0xFFFFFFFFu), 0, 2);
       s.Quads({V(nan, 10, ~0u, 0, 0), V(50, 10, ~0u, 1, 0), V(50, 50, ~0u, 1, 1), V(10, 50, ~0u, 0, 1)}, 1, 2);
       s.Quads({V(10, 100, ~0u, 0, 0), V(inf, 100, ~0u, 1, 0), V(50, 150, ~0u, 1, 1), V(10, 150, ~0u, 0, 1)}, 1, 2);
       s.Triangles({V(5, 5, ~0u, 0, 0), V(25, 25, ~0u, 1, 0), V(45, 45, ~0u, 1, 1)}, 0, 2);
     }},
};

TEST(SoftDeviceReference, ChosenCasesDrawLikeTheReference) {
  for (const Case& c : kCases) {
    Scene scene;
    scene.textures = Textures();
    // Each case starts from a new scene with the same background, so a failure belongs to the
    // named case and not to what was drawn before it.
    Background(scene);
    c.build(scene);
    ExpectLikeReference(scene, c.name);
  }
}

TEST(SoftDeviceReference, SharedEdgesAreDrawnOnce) {
  // Additive quads meeting at edges through pixel centres (rows, columns and diagonals) and
  // at fractional ones: a pixel drawn twice would be twice as bright, a pixel left out black.
  Scene scene;
  scene.Clear(0xFF000000u);
  std::vector<DrawVertex> v;
  for (int i = 0; i < 6; ++i) {
    // Neighbouring strips are placed one width apart, so their sides meet at fractional positions.
    // The grid below starts at .5 instead, which puts its shared sides exactly on pixel centres.
    const auto q = Turned(200 + i * 30.37f, 300, 30.37f, 80.5f, 0, 0x40FFFFFFu, false);
    v.insert(v.end(), q.begin(), q.end());
  }
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) {
      const float x = 100.5f + 20 * i, y = 400.5f + 20 * j;
      const auto q = Rect(x, y, x + 20, y + 20, 0x40FFFFFFu);
      v.insert(v.end(), q.begin(), q.end());
    }
  scene.Quads(v, 0, 0);
  // None of the shape groups overlap, so only a shared side or a quad's own diagonal could light a
  // pixel twice.
  scene.Quads(Turned(500, 300, 100, 100, 0.4f, 0x40FFFFFFu, false), 0, 0);
  // A square on its corner around a centre: all four sides and the diagonal through centres.
  scene.Quads({V(650.5f, 400.5f, 0x40FFFFFFu, 0, 0), V(700.5f, 450.5f, 0x40FFFFFFu, 0, 0),
               V(650.5f, 500.5f, 0x40FFFFFFu, 0, 0), V(600.5f, 450.5f, 0x40FFFFFFu, 0, 0)},
              0, 0);
  KeepingPresenter presenter;
  platform::soft::SoftDevice device(presenter);
  ASSERT_EQ(device.Open(), platform::DeviceError::None);
  DrawOn(device, scene);
  std::vector<uint32_t> got;
  ASSERT_TRUE(device.ReadPixels(got));
  int lit = 0;
  for (uint32_t p : got) {
    if (p == 0xFF000000u) continue;
    ++lit;
    // 0x40 added once to black gives 0x40 in each channel, and adding it twice would give 0x80. A
    // single exact value therefore catches both doubled and partial pixels.
    ASSERT_EQ(p, 0xFF404040u) << "a pixel drawn twice or partly";
  }
  // A lower bound from the areas: 14400 for the strips, 9000 of the turned square's 10000, 4800
  // for the grid and 5000 for the square on its corner, 33200 in all. It catches gaps, which the
  // loop above skips as black.
  EXPECT_GT(lit, 6 * 30 * 80 + 9000 + 12 * 400 + 5000);
  const std::vector<uint32_t> want = Reference(scene);
  size_t differing = 0;
  // The frames are compared directly and not through Compare(), which would excuse pixels near an
  // edge, the very ones this test is about.
  for (size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
  EXPECT_EQ(differing, 0u) << "exactly the reference's pixels, edges included";
}

// Random quads of every kind: whole texels at integer offsets, fractional, scaled, turned,
// mirrored, tiny particles, off the frame, huge; random triangles as meshes.
void AddRandomDraw(Scene& scene, std::mt19937& random) {
  // The order in which arguments of one call are evaluated is not fixed by C++, and neither are
  // the algorithms of the distributions. The same seed can therefore give other scenes with
  // another compiler or library.
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  auto integer = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const uint32_t texture = static_cast<uint32_t>(integer(0, static_cast<int>(scene.textures.size())));
  const int blend = integer(0, 3);
  // Opaque is listed twice, so it comes up in a third of the picks. The rest include the extremes
  // 0x00 and 0x01.
  const uint32_t alphas[] = {0xFF, 0xFF, 0x80, 0x01, 0x00, 0xC7};
  auto colour = [&] { return (alphas[integer(0, 5)] << 24) | (random() & 0xFFFFFFu); };
  const uint32_t uniform = integer(0, 1) ? 0xFFFFFFFFu : colour();
  const int kind = integer(0, 7);
  std::vector<DrawVertex> v;
  // When no texture was picked there is no size to copy, and kind 0 falls through to the last
  // branch.
  if (kind == 0 && texture != 0) {
    const RecordedTexture& t = scene.textures[texture - 1];
    const float x = static_cast<float>(integer(-40, 820)), y = static_cast<float>(integer(-40, 620));
    v = Rect(x, y, x + static_cast<float>(t.width), y + static_cast<float>(t.height), uniform);
  } else if (kind == 1) {
    const float x = real(-30, 800), y = real(-30, 600);
    v = Rect(x, y, x + real(0.2f, 6), y + real(0.2f, 6), uniform);
  } else if (kind == 2) {
    const float x = real(-50, 800), y = real(-50, 600);
    // The texture coordinates can run from -0.2 to 1.2, so part of a quad may sample outside the
    // texture.
    v = Rect(x, y, x + real(1, 150), y + real(1, 150), uniform, real(-0.2f, 0.5f), real(-0.2f, 0.5f),
             real(0.5f, 1.2f), real(0.5f, 1.2f));
  } else if (kind == 3) {
    v = Turned(real(0, 800), real(0, 600), real(1, 120), real(1, 120), real(-4, 4), uniform, integer(0, 1) == 1);
  } else if (kind == 4) {
    v = Turned(real(0, 800), real(0, 600), real(2, 90), real(2, 90), real(-4, 4), uniform, false);
    for (DrawVertex& corner : v) corner.colour = colour();
  } else if (kind == 5) {
    std::vector<DrawVertex> t;
    const float cx = real(0, 800), cy = real(0, 600);
    for (int i = 0; i < 3 * integer(1, 4); ++i)
      t.push_back(V(cx + real(-80, 80), cy + real(-80, 80), integer(0, 1) ? uniform : colour(), real(-0.1f, 1.1f),
                    real(-0.1f, 1.1f)));
    // Triangles are recorded as a mesh, so this branch returns before the common Quads() call at
    // the end.
    scene.Triangles(t, texture, blend);
    return;
  } else if (kind == 6) {
    v = Turned(real(-200, 1000), real(-200, 800), real(60, 200), real(60, 200), real(-4, 4), uniform, false);
  } else {
    const float x = real(-3, 10), y = real(-3, 10);
    // Width and height can be negative, which turns the quad inside out.
    v = Rect(x, y, x + real(-3, 60), y + real(-3, 60), uniform);
    // Each corner moves on its own by 0 or 100 across and 0 or 80 down. The result may be a
    // stretched, folded or self-crossing quad, not just a shifted rectangle.
    for (DrawVertex& corner : v) {
      corner.x += 100 * static_cast<float>(integer(0, 1));
      corner.y += 80 * static_cast<float>(integer(0, 1));
    }
  }
  scene.Quads(v, texture, blend);
}

TEST(SoftDeviceReference, RandomQuadsAndTrianglesDrawLikeTheReference) {
  // One generator runs through all the rounds, so a round cannot be replayed alone: its scene
  // depends on the numbers drawn by those before it.
  std::mt19937 random(20261220);
  int worst = 0;
  for (int round = 0; round < 120; ++round) {
    Scene scene;
    scene.textures = Textures();
    Background(scene);
    for (int i = 0; i < 25; ++i) AddRandomDraw(scene, random);
    KeepingPresenter presenter;
    platform::soft::SoftDevice device(presenter);
    ASSERT_EQ(device.Open(), platform::DeviceError::None);
    DrawOn(device, scene);
    std::vector<uint32_t> got;
    ASSERT_TRUE(device.ReadPixels(got));
    const Difference d = Compare(scene, got, Reference(scene), kTolerance);
    ASSERT_EQ(d.differing, 0) << "round " << round << ": " << d.first << " (worst " << d.worst << ")";
    // The assertion above has already passed, so this collects only differences within the
    // tolerance.
    worst = std::max(worst, d.worst);
    // The same shapes opaque white over black: exactly the same pixels covered.
    Scene shapes = scene;
    // With no texture, full alpha and white corners, every covered pixel becomes white and every
    // other stays black. Any difference left is then one of coverage, which is why the tolerance
    // below is 0. Pixels near an edge are still excused.
    for (RecordedDraw& op : shapes.ops) {
      if (op.kind == RecordedDraw::Kind::Clear) op.clearColour = 0xFF000000u;
      op.texture = 0;
      op.blend = 2;
      for (DrawVertex& corner : op.vertices) corner.colour = 0xFFFFFFFFu;
    }
    platform::soft::SoftDevice second(presenter);
    ASSERT_EQ(second.Open(), platform::DeviceError::None);
    DrawOn(second, shapes);
    ASSERT_TRUE(second.ReadPixels(got));
    const Difference covered = Compare(shapes, got, Reference(shapes), 0);
    ASSERT_EQ(covered.differing, 0) << "round " << round << ": coverage " << covered.first;
  }
  // The property goes into the test report, while the line printed after it shows the same number
  // on the console.
  RecordProperty("worst_channel_difference", worst);
  std::printf("worst channel difference: %d\n", worst);
}

}  // namespace
}  // namespace softtest
