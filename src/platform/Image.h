// Image files in and out: PNG, JPEG and TGA decoding and PNG encoding (stb underneath).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Decoded pixels, 0xAARRGGBB row by row, top row first.
struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;
};

// Largest side of an image the game reads; bigger ones are refused before decoding.
constexpr int kMaxImageSide = 8192;

// Decodes a PNG, JPEG or TGA file held in memory. False (with a reason) when it is none of
// them, is damaged, or is larger than kMaxImageSide on a side.
bool DecodeImage(const std::string& bytes, ImageData& out, std::string& error);

// Encodes pixels (alpha dropped) as a PNG file, written atomically. False on any failure.
bool WritePng(const std::string& path, int width, int height, const uint32_t* argb);

}  // namespace platform
