// Pictures (DDS, PNG, JPEG, TGA: the loader tells them apart by their bytes) loaded into the
// texture bank as the picture getters load them, with and without the colour key, and drawn.
#include "render/CTextureBank.h"
#include "render/QDraw.h"
#include "framework/Process.h"
#include "scene/PckResource.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzsupport;
  Prepare();
  static const bool started = StartRenderer();
  if (!started) __builtin_trap();
  Framework().picturesPath = Scratch() + "pic";
  // The first extension tried; a DDS, PNG, JPEG or TGA file loads under any of them.
  Put("pic/fuzz.dds", Text(data, size));
  TextureBank().ReleaseAll();
  const bool colourKey = size % 2 == 1;
  auto pck = LoadPicture("fuzz", colourKey, 4, 2);
  BeginScene();
  for (int32_t i = 0; i < pck->FrameCount(); ++i) pck->DrawPictureFrame(i, 1.0f, 2.0f, nullptr);
  EndScene();
  TextureBank().ReleaseAll();
  return 0;
}
