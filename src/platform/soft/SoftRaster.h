// The software device's rasteriser: triangles and quads drawn into the 800 x 600 logical frame
// (0xFFRRGGBB) inside a clip box, with the pixel rules of the GL shader: pixel centres at
// half-integers, a pixel centre on an edge shared by two triangles drawn once, bilinear
// clamped sampling with texel centres at half-integers, the alpha test, and the blend bits
// (bit 0: texture plus vertex colour, else times; bit 1: alpha blending, else additive).
#pragma once
#include <cstdint>

#include "platform/RenderDevice.h"
#include "platform/soft/SoftTexture.h"

namespace platform::soft {

// Pixels x0..x1 - 1, y0..y1 - 1 of the logical frame.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// Where and how a draw goes: the frame, the clip, the texture (null: untextured white) and
// the blend bits.
struct DrawTarget {
  uint32_t* frame = nullptr;
  PixelBox clip;
  const SoftTexture* texture = nullptr;
  int blend = 0;
};

void DrawTriangle(const DrawTarget& target, const DrawVertex& a, const DrawVertex& b,
                  const DrawVertex& c);
// One quad of corners TL, TR, BR, BL: the triangles 0,1,2 and 2,3,0, or a quicker way that
// gives the same pixels.
void DrawQuad(const DrawTarget& target, const DrawVertex* corners);
// Whether the quad covers every pixel of the box (within the target's clip) with a result
// that does not depend on what was there: opaque, alpha-blended, axis-aligned.
bool CoversOpaquely(const DrawTarget& target, const DrawVertex* corners, const PixelBox& box);
// Fills the box with one colour (made opaque).
void FillBox(uint32_t* frame, const PixelBox& box, uint32_t argb);

}  // namespace platform::soft
