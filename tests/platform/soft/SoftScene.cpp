/*
 * Builds small scenes as lists of recorded draws and produces each one twice, once through the
 * software device and once through the reference rasteriser, so that the two frames can be
 * compared pixel by pixel. Both paths read the same draw list and number textures from 1, with 0
 * for none. The comparison goes back to the scene's geometry to excuse larger differences at
 * pixels whose centre is almost on an edge. Frames are taken to be 800 pixels wide.
 */
#include "SoftScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace softtest {

using platform::headless::RasteriseFrame;

void Scene::Quads(std::vector<DrawVertex> v, uint32_t texture, int blend) {
  RecordedDraw op;
  op.kind = RecordedDraw::Kind::Quads;
  op.texture = texture;
  op.blend = blend;
  op.vertices = std::move(v);
  ops.push_back(std::move(op));
}

void Scene::Triangles(std::vector<DrawVertex> v, uint32_t texture, int blend) {
  RecordedDraw op;
  op.kind = RecordedDraw::Kind::Mesh;
  op.texture = texture;
  op.blend = blend;
  op.vertices = std::move(v);
  ops.push_back(std::move(op));
}

void Scene::Clear(uint32_t argb) {
  RecordedDraw op;
  op.kind = RecordedDraw::Kind::Clear;
  op.clearColour = argb;
  ops.push_back(std::move(op));
}

void DrawOn(platform::soft::SoftDevice& device, const Scene& scene) {
  std::vector<platform::TextureHandle> handles;
  for (const RecordedTexture& t : scene.textures)
    handles.push_back(device.CreateTexture(t.width, t.height, t.pixels.data(), t.label));
  // The number in a draw is a position in the scene's list and not a device handle, so it is
  // mapped here. A number past the list throws instead of drawing with a wrong texture.
  auto handle = [&](uint32_t texture) { return texture == 0 ? 0u : handles.at(texture - 1); };
  std::vector<platform::MeshHandle> meshes;
  device.BeginFrame();
  for (const RecordedDraw& op : scene.ops) {
    if (op.kind == RecordedDraw::Kind::Clear) {
      device.Clear(op.clearColour);
    } else if (op.kind == RecordedDraw::Kind::Quads) {
      device.DrawQuads(op.vertices.data(), op.QuadCount(), handle(op.texture), op.blend);
    } else {
      const int n = static_cast<int>(op.vertices.size());
      const platform::MeshHandle mesh = device.CreateMesh(n, n);
      std::vector<uint16_t> indices(op.vertices.size());
      // The corners are already listed triangle by triangle, so index i is simply i. At 16 bits
      // this holds for up to 65536 corners.
      for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint16_t>(i);
      device.UpdateMesh(mesh, op.vertices.data(), n, indices.data(), n);
      device.DrawMesh(mesh, 0, n, handle(op.texture), op.blend);
      meshes.push_back(mesh);
    }
  }
  device.EndFrame();
  // Meshes and textures are released only after the frame has ended, so each handle stays valid
  // through all the draws that use it.
  for (platform::MeshHandle mesh : meshes) device.DestroyMesh(mesh);
  for (platform::TextureHandle t : handles) device.DestroyTexture(t);
}

std::vector<uint32_t> Reference(const Scene& scene) {
  std::map<platform::TextureHandle, RecordedTexture> textures;
  // The keys start at 1 to match the numbers in the draws, which go to the rasteriser unmapped.
  for (size_t i = 0; i < scene.textures.size(); ++i) textures[static_cast<uint32_t>(i + 1)] = scene.textures[i];
  std::vector<uint32_t> frame;
  RasteriseFrame(scene.ops, textures, frame);
  return frame;
}

namespace {

double SegmentDistance(double px, double py, const DrawVertex& a, const DrawVertex& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  // t is the nearest point's place along the edge. From (0, 0) to (10, 0), a point at x = 12.5
  // gives 1.25, is clamped to 1 and ends up 2.5 from the far end. An edge of no length uses its
  // first corner, which avoids dividing by zero.
  double t = length > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

// Edges of every draw count, including those later covered by others. A not-a-number corner gives
// a not-a-number distance, which is never below the reach, so such an edge excuses nothing.
bool NearAnEdge(const Scene& scene, int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  const double reach = 1.0 / 128 + scene.edgeSlack;
  auto near = [&](const DrawVertex& a, const DrawVertex& b) { return SegmentDistance(px, py, a, b) < reach; };
  for (const RecordedDraw& op : scene.ops) {
    const std::vector<DrawVertex>& v = op.vertices;
    if (op.kind == RecordedDraw::Kind::Quads) {
      // The fifth segment, from corner 0 to corner 2, is the diagonal along which the quad is
      // split into triangles.
      for (size_t q = 0; q + 3 < v.size(); q += 4)
        if (near(v[q], v[q + 1]) || near(v[q + 1], v[q + 2]) || near(v[q + 2], v[q + 3]) ||
            near(v[q + 3], v[q]) || near(v[q], v[q + 2]))
          return true;
    } else if (op.kind == RecordedDraw::Kind::Mesh) {
      for (size_t t = 0; t + 2 < v.size(); t += 3)
        if (near(v[t], v[t + 1]) || near(v[t + 1], v[t + 2]) || near(v[t + 2], v[t])) return true;
    }
  }
  return false;
}

}  // namespace

Difference Compare(const Scene& scene, const std::vector<uint32_t>& got, const std::vector<uint32_t>& want,
                   int tolerance) {
  Difference d;
  if (got.size() != want.size()) {
    d.differing = 1;
    d.first = "frames of different sizes";
    return d;
  }
  for (size_t i = 0; i < got.size(); ++i) {
    if (got[i] == want[i]) continue;
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(static_cast<int>((got[i] >> shift) & 0xFF) -
                                       static_cast<int>((want[i] >> shift) & 0xFF)));
    const int x = static_cast<int>(i % 800), y = static_cast<int>(i / 800);
    // Small differences are accepted without looking at the edges but still raise the worst value.
    // Larger ones near an edge are dropped entirely, so they appear in neither the count nor the
    // worst value.
    if (worst <= tolerance) {
      d.worst = std::max(d.worst, worst);
      continue;
    }
    if (NearAnEdge(scene, x, y)) continue;
    d.worst = std::max(d.worst, worst);
    // Every failing pixel is counted, but only the first in row order is described.
    if (d.differing++ == 0) {
      char text[96];
      std::snprintf(text, sizeof text, "at %d,%d: %08X, reference %08X", x, y, got[i], want[i]);
      d.first = text;
    }
  }
  return d;
}

DrawVertex V(float x, float y, uint32_t colour, float u, float v) { return {x, y, 0.5f, colour, u, v}; }

// Corners run top left, top right, bottom right, bottom left. Passing u0 = 1 and u1 = 0 mirrors
// the texture without moving the corners.
std::vector<DrawVertex> Rect(float x0, float y0, float x1, float y1, uint32_t colour, float u0, float v0,
                             float u1, float v1) {
  return {V(x0, y0, colour, u0, v0), V(x1, y0, colour, u1, v0), V(x1, y1, colour, u1, v1),
          V(x0, y1, colour, u0, v1)};
}

RecordedTexture Texture(int w, int h, std::vector<uint32_t> pixels) {
  RecordedTexture t;
  t.width = w;
  t.height = h;
  t.pixels = std::move(pixels);
  return t;
}

}  // namespace softtest
