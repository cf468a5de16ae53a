// ".map" frame files: a small picture loaded with its frames as the picture getters load it,
// every frame measured, the glyph trimming of the fonts applied and frames drawn.
#include "render/CTextureBank.h"
#include "render/QDraw.h"
#include "framework/Process.h"
#include "scene/PckResource.h"
#include "support/FuzzSupport.h"

namespace {
// An 8 x 8 uncompressed 32-bit TGA, half transparent.
std::string SmallTga() {
  std::string s = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 8, 0, 32, 0x28};
  for (int i = 0; i < 64; ++i) s += std::string{(char)0xFF, (char)0xFF, (char)0xFF, (char)(i % 2 ? 0xFF : 0)};
  return s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzsupport;
  Prepare();
  static const bool started = StartRenderer();
  if (!started) __builtin_trap();
  Framework().picturesPath = Scratch() + "pic";
  static const std::string picture = Put("pic/frames.tga", SmallTga());
  Put("pic/frames.map", Text(data, size));
  TextureBank().ReleaseAll();
  auto pck = LoadPicture("frames", false, 4, 2);
  const int32_t frames = pck->FrameCount();
  for (int32_t i = -1; i <= frames && i < 4096; ++i) {
    (void)pck->FrameRect(i, 10, 10);
    (void)pck->FrameRect(i, -5, 7, 2.5f, 0.5f);
  }
  pck->TrimGlyphs();
  BeginScene();
  for (int32_t i = 0; i < frames && i < 256; ++i) pck->DrawPictureFrame(i, 3.0f, 4.0f, nullptr);
  EndScene();
  return 0;
}
