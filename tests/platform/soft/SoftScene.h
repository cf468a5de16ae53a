// Scenes drawn both by the software device and by the reference rasteriser of recorded frames,
// and the comparison of the two frames.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless/RecordingDevice.h"
#include "platform/soft/FramePresenter.h"
#include "platform/soft/SoftDevice.h"

namespace softtest {

using platform::DrawVertex;
using platform::headless::RecordedDraw;
using platform::headless::RecordedTexture;

// Keeps what was presented.
struct KeepingPresenter : platform::soft::FramePresenter {
  bool opens = true;
  int presents = 0;
  std::vector<uint32_t> shown;
  std::vector<platform::ClipRect> lastAreas;
  bool Open() override { return opens; }
  void Close() override {}
  uint64_t Present(const uint32_t* frame, const std::vector<platform::ClipRect>& areas) override {
    ++presents;
    shown.assign(frame, frame + 800 * 600);
    lastAreas = areas;
    return areas.empty() ? 800u * 600u : 1u;
  }
};

// Textures (scene handle = index + 1; 0 is untextured) and operations of one frame.
struct Scene {
  std::vector<RecordedTexture> textures;
  std::vector<RecordedDraw> ops;
  // Extra distance from edges within which coverage may differ (huge coordinates: the
  // reference's own float error).
  float edgeSlack = 0;

  void Quads(std::vector<DrawVertex> v, uint32_t texture, int blend);
  void Triangles(std::vector<DrawVertex> v, uint32_t texture, int blend);
  void Clear(uint32_t argb);
};

// Draws the scene as one frame on the device (textures made first, meshes for triangles).
void DrawOn(platform::soft::SoftDevice& device, const Scene& scene);
std::vector<uint32_t> Reference(const Scene& scene);

struct Difference {
  int worst = 0;         // the largest channel difference away from edges
  int differing = 0;     // pixels beyond the tolerance away from edges
  std::string first;     // where the first of them is, and its values
};
// Compares two frames channel by channel; pixels whose centre lies within 1/128 pixel (plus
// the scene's slack) of a triangle's edge are left out: there the corners' snapping to 1/256
// of a pixel decides coverage.
Difference Compare(const Scene& scene, const std::vector<uint32_t>& got,
                   const std::vector<uint32_t>& want, int tolerance);

DrawVertex V(float x, float y, uint32_t colour, float u, float v);
// An axis-aligned quad from (x0, y0) to (x1, y1) showing texture coordinates u0..u1, v0..v1.
std::vector<DrawVertex> Rect(float x0, float y0, float x1, float y1, uint32_t colour, float u0 = 0,
                             float v0 = 0, float u1 = 1, float v1 = 1);
RecordedTexture Texture(int w, int h, std::vector<uint32_t> pixels);

}  // namespace softtest
