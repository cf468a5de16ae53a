// Loading pictures: the extension order, frames from a ".map" file or an even grid, and
// blank pictures for composed textures.
#include <sstream>

#include "framework/Files.h"
#include "framework/Process.h"
#include "platform/FileSystem.h"
#include "platform/RenderDevice.h"
#include "render/CTextureBank.h"
#include "scene/PckResource.h"

namespace {

constexpr const char* kExtensions[] = {"dds", "png", "jpg", "tga"};
// More frames than any picture of the game has; a longer ".map" file is damaged.
constexpr int32_t kMaxFrames = 65536;

// No number of a frame can be larger than the largest texture the device holds; bigger ones
// are damage (and would overflow the sums of drawing).
bool FrameFitsTexture(const int32_t (&v)[4]) {
  for (int32_t n : v) {
    if (n < -platform::kMaxTextureSide || n > platform::kMaxTextureSide) return false;
  }
  return true;
}

// An even grid: c columns and ceil(n / c) rows when c < n, else n columns in one row.
void CutGrid(PckResource& picture, int32_t frameCount, int32_t columns) {
  if (frameCount <= 0) return;
  // Fewer than one column cannot be cut; such a picture is laid out in one row.
  if (columns < 1) columns = frameCount;
  int32_t cols = frameCount;
  int32_t rows = 1;
  if (columns < frameCount) {
    cols = columns;
    rows = (frameCount + columns - 1) / columns;
  }
  const int32_t w = picture.ImageWidth() / cols;
  const int32_t h = picture.ImageHeight() / rows;
  for (int32_t i = 0; i < frameCount; ++i) picture.AddFrame((i % cols) * w, (i / cols) * h, w, h);
}

}  // namespace

void ParseFrameMap(const std::string& text, PckResource& picture) {
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    if (word != "texture") continue;
    int32_t v[4] = {0, 0, 0, 0};
    if (!(in >> v[0] >> v[1] >> v[2] >> v[3])) return;
    if (picture.FrameCount() >= kMaxFrames) return;
    // A damaged frame stays in the list (the frames after it keep their numbers) but is
    // empty, so it draws nothing.
    if (FrameFitsTexture(v)) {
      picture.AddFrame(v[0], v[1], v[2], v[3]);
    } else {
      picture.AddFrame(0, 0, 0, 0);
    }
  }
}

std::unique_ptr<PckResource> LoadPicture(const std::string& name, bool colourKey,
                                         int32_t frameCount, int32_t columns) {
  auto picture = std::make_unique<PckResource>();
  const std::string& folder = PicturesPath();
  bool loaded = false;
  for (const char* ext : kExtensions) {
    const std::string file = FormatText("%s/%s.%s", folder.c_str(), name.c_str(), ext);
    int w = 0;
    int h = 0;
    picture->SetTexture(file, 0, 0);
    if (TextureBank().LoadTextureFile(file, colourKey, w, h) == kTextureOk) {
      picture->SetTexture(file, w, h);
      loaded = true;
      break;
    }
  }
  if (!loaded) {
    for (int32_t i = 0; i < frameCount; ++i) picture->AddFrame(0, 0, 0, 0);
    return picture;
  }
  const std::string mapFile = FormatText("%s/%s.map", folder.c_str(), name.c_str());
  if (const std::optional<std::string> map = platform::fs::ReadFile(mapFile)) {
    ParseFrameMap(*map, *picture);
  } else {
    CutGrid(*picture, frameCount, columns);
  }
  return picture;
}

std::unique_ptr<PckResource> CreateBlankPicture(const std::string& name, int32_t width,
                                                int32_t height) {
  auto picture = std::make_unique<PckResource>();
  const std::string file = FormatText("%s/%s.png", PicturesPath().c_str(), name.c_str());
  picture->SetTexture(file, width, height);
  if (TextureBank().CreateBlankTexture(file, width, height) == kTextureOk) {
    picture->AddFrame(0, 0, width, height);
  } else {
    picture->AddFrame(0, 0, 0, 0);
  }
  return picture;
}
