// Quads: two triangles sharing the diagonal 0-2.
#include "platform/soft/SoftRaster.h"

namespace platform::soft {

void DrawQuad(const DrawTarget& target, const DrawVertex* v) {
  DrawTriangle(target, v[0], v[1], v[2]);
  DrawTriangle(target, v[2], v[3], v[0]);
}

}  // namespace platform::soft
