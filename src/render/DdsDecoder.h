// Decoder for the DDS images of the game's data: the top level of uncompressed 24- and 32-bit
// RGB(A) images and of DXT1, DXT3 and DXT5 compressed ones.
#pragma once
#include <string>

#include "platform/Image.h"

// True when the bytes start like a DDS file ("DDS " magic).
bool IsDdsFile(const std::string& bytes);

// Decodes the top level into 0xAARRGGBB pixels. False (with a reason) for damaged, truncated
// or unsupported files; out is then empty.
bool DecodeDds(const std::string& bytes, platform::ImageData& out, std::string& error);
