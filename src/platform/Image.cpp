// Image decoding and encoding through stb_image and stb_image_write, limited to the formats
// the game's data uses.
#include "platform/Image.h"

#include <limits>

#include "platform/FileSystem.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wextra"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform {

bool DecodeImage(const std::string& bytes, ImageData& out, std::string& error) {
  out = ImageData{};
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
    error = "empty or oversized file";
    return false;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "unknown image format";
    return false;
  }
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) {
    error = "image size out of range";
    return false;
  }
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (!pixels) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "damaged image";
    return false;
  }
  out.width = w;
  out.height = h;
  const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
  out.argb.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const stbi_uc* p = pixels + i * 4;
    out.argb[i] = (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
                  (static_cast<uint32_t>(p[1]) << 8) | p[2];
  }
  stbi_image_free(pixels);
  return true;
}

namespace {
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<size_t>(size));
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const uint32_t* argb) {
  if (!argb || width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
    return false;
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  for (size_t i = 0; i < rgb.size() / 3; ++i) {
    rgb[i * 3] = static_cast<unsigned char>(argb[i] >> 16);
    rgb[i * 3 + 1] = static_cast<unsigned char>(argb[i] >> 8);
    rgb[i * 3 + 2] = static_cast<unsigned char>(argb[i]);
  }
  std::string encoded;
  if (!stbi_write_png_to_func(AppendBytes, &encoded, width, height, 3, rgb.data(), width * 3))
    return false;
  return !encoded.empty() && fs::WriteFileAtomic(path, encoded);
}

}  // namespace platform
