// Software replay of a recorded frame: the same pixel rules as the GL shader (pixel centres at
// half-integers, bilinear clamped sampling, alpha test, the two blend modes and colour add).
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Letterbox.h"
#include "platform/headless/RecordingDevice.h"

namespace platform::headless {

namespace {

using Rgba = std::array<float, 4>;

// Paints a list of recorded operations into an image on the CPU. RasteriseFrame takes the
// operations in order and passes their triangles to Triangle, which finds the covered pixels and
// interpolates colour and texture coordinates. Shade then samples the texture, tests alpha and
// blends the result into the frame. Colours are worked on as floats from 0 to 1 in red, green,
// blue, alpha order and packed back to bytes after each blend, so a later draw starts from the
// rounded result of earlier ones.
Rgba Unpack(uint32_t argb) {
  return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f,
          static_cast<float>((argb >> 8) & 0xFF) / 255.0f, static_cast<float>(argb & 0xFF) / 255.0f,
          static_cast<float>(argb >> 24) / 255.0f};
}

// Additive blending can exceed 1, so values are clamped before they become bytes. Rounding is to
// nearest: 0.5 gives 127.5 and is stored as 128.
uint32_t Pack(const Rgba& c) {
  auto byte = [](float f) {
    return static_cast<uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
  };
  return (byte(c[3]) << 24) | (byte(c[0]) << 16) | (byte(c[1]) << 8) | byte(c[2]);
}

// Bilinear sample with clamped edges; texel centres at half-integers as in GL.
Rgba Sample(const RecordedTexture& t, float u, float v) {
  // With width 4, u = 0.5 gives fx = 1.5, an even mix of texels 1 and 2. At u = 0, fx is -0.5, and
  // texels -1 and 0 both clamp to 0, so the edge colour is not mixed with the opposite side.
  const float fx = u * static_cast<float>(t.width) - 0.5f;
  const float fy = v * static_cast<float>(t.height) - 0.5f;
  const float x0f = std::floor(fx), y0f = std::floor(fy);
  const float ax = fx - x0f, ay = fy - y0f;
  auto texel = [&](float xf, float yf) {
    const int x = std::clamp(static_cast<int>(xf), 0, t.width - 1);
    const int y = std::clamp(static_cast<int>(yf), 0, t.height - 1);
    return Unpack(
        t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)]);
  };
  const Rgba a = texel(x0f, y0f), b = texel(x0f + 1, y0f);
  const Rgba c = texel(x0f, y0f + 1), d = texel(x0f + 1, y0f + 1);
  Rgba out{};
  for (int i = 0; i < 4; ++i) {
    const float top = a[i] + (b[i] - a[i]) * ax;
    const float bottom = c[i] + (d[i] - c[i]) * ax;
    out[i] = top + (bottom - top) * ay;
  }
  return out;
}

struct Target {
  std::vector<uint32_t>& frame;
  const RecordedTexture* texture;
  int blend;
};

void Shade(Target& target, int px, int py, const Rgba& vertexColour, float u, float v) {
  // No texture counts as white: multiplying leaves the vertex colour, while adding saturates to
  // white.
  const Rgba tex = target.texture ? Sample(*target.texture, u, v) : Rgba{1, 1, 1, 1};
  Rgba src{};
  for (int i = 0; i < 3; ++i) {
    src[i] =
        (target.blend & 1) ? std::min(tex[i] + vertexColour[i], 1.0f) : tex[i] * vertexColour[i];
  }
  src[3] = tex[3] * vertexColour[3];
  if (src[3] < 0.5f / 255.0f) return;  // alpha test: an alpha byte of 0 draws nothing
  uint32_t& pixel = target.frame[static_cast<size_t>(py) * kLogicalWidth + static_cast<size_t>(px)];
  const Rgba dst = Unpack(pixel);
  Rgba out{};
  for (int i = 0; i < 3; ++i) {
    // Bit 2 chooses mixing over adding. For source 1, alpha 0.25 and destination 0.5, mixing gives
    // 0.25 + 0.375 = 0.625 and adding gives 0.75.
    out[i] =
        (target.blend & 2) ? src[i] * src[3] + dst[i] * (1 - src[3]) : src[i] * src[3] + dst[i];
  }
  // glBlendFunc applies its factors to alpha as well as colour, so the source alpha is multiplied
  // by itself here.
  out[3] = (target.blend & 2) ? src[3] * src[3] + dst[3] * (1 - src[3]) : src[3] * src[3] + dst[3];
  pixel = Pack(out);
}

// Twice the signed area of the triangle a, b, (x, y); the sign tells the side of the edge. For a
// (0,0), b (10,0) and point (0,10) it is 100.
float Edge(const DrawVertex& a, const DrawVertex& b, float x, float y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// A pixel centre exactly on an edge belongs to one side only: edges shared by two triangles
// run in opposite directions, and this rule takes exactly one of the two directions.
bool OwnsEdge(const DrawVertex& from, const DrawVertex& to) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  // An edge from (0,0) to (0,10) is owned, while the neighbour's (0,10) to (0,0) is not, so a
  // shared pixel is blended once.
  return dy > 0 || (dy == 0 && dx < 0);
}

bool Inside(float w, bool ownsEdge) { return w > 0 || (w == 0 && ownsEdge); }

void Triangle(Target& target, const DrawVertex& a, const DrawVertex& b0, const DrawVertex& c0) {
  float area = Edge(a, b0, c0.x, c0.y);
  // The area is the divisor for the weights below, so zero or a non-finite value cannot be used.
  if (area == 0.0f || !std::isfinite(area)) return;
  // Same winding for every triangle so that the edge rule holds across quads.
  const DrawVertex& b = area > 0 ? b0 : c0;
  const DrawVertex& c = area > 0 ? c0 : b0;
  // Swapping two corners only flips the sign, so the absolute value is the area of the reordered
  // triangle.
  area = std::fabs(area);
  // Each flag belongs to the edge opposite its corner, in the same pairing as ea, eb and ec below.
  const bool ownA = OwnsEdge(b, c), ownB = OwnsEdge(c, a), ownC = OwnsEdge(a, b);
  // The bounding box is rounded outward and cut to the frame, which keeps Shade's pixel index in
  // range. A triangle wholly outside leaves at least one loop empty.
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 =
      std::min(kLogicalWidth - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 =
      std::min(kLogicalHeight - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  const Rgba ca = Unpack(a.colour), cb = Unpack(b.colour), cc = Unpack(c.colour);
  for (int py = y0; py <= y1; ++py) {
    for (int px = x0; px <= x1; ++px) {
      const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;
      const float ea = Edge(b, c, x, y), eb = Edge(c, a, x, y), ec = Edge(a, b, x, y);
      if (!Inside(ea, ownA) || !Inside(eb, ownB) || !Inside(ec, ownC)) continue;
      // The weights sum to 1. At corner a, ea equals the area, so wa is 1 and the others are 0.
      const float wa = ea / area, wb = eb / area, wc = ec / area;
      Rgba colour{};
      for (int i = 0; i < 4; ++i) colour[i] = ca[i] * wa + cb[i] * wb + cc[i] * wc;
      Shade(target, px, py, colour, a.u * wa + b.u * wb + c.u * wc, a.v * wa + b.v * wb + c.v * wc);
    }
  }
}

}  // namespace

void RasteriseFrame(const std::vector<RecordedDraw>& ops,
                    const std::map<TextureHandle, RecordedTexture>& textures,
                    std::vector<uint32_t>& frame) {
  // Starts opaque black, so a recording without a Clear still has a defined background.
  frame.assign(static_cast<size_t>(kLogicalWidth) * kLogicalHeight, 0xFF000000u);
  for (const RecordedDraw& op : ops) {
    if (op.kind == RecordedDraw::Kind::Clear) {
      std::fill(frame.begin(), frame.end(), op.clearColour);
      continue;
    }
    // An unknown or since destroyed texture is drawn as untextured.
    auto it = textures.find(op.texture);
    Target target{frame, it == textures.end() ? nullptr : &it->second, op.blend};
    const std::vector<DrawVertex>& v = op.vertices;
    if (op.kind == RecordedDraw::Kind::Quads) {
      // The two triangles run along the diagonal between corners 0 and 2 in opposite directions,
      // as the edge rule needs. Leftover vertices short of a full quad are ignored.
      for (size_t q = 0; q + 3 < v.size(); q += 4) {
        Triangle(target, v[q], v[q + 1], v[q + 2]);
        Triangle(target, v[q + 2], v[q + 3], v[q]);
      }
    } else {
      for (size_t t = 0; t + 2 < v.size(); t += 3) Triangle(target, v[t], v[t + 1], v[t + 2]);
    }
  }
  // The shown frame is opaque.
  for (uint32_t& p : frame) p |= 0xFF000000u;
}

}  // namespace platform::headless
