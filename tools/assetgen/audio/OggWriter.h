// Encodes float sample buffers as an Ogg Vorbis file, byte-identical on every run.
#pragma once
#include <string>
#include <vector>

#include "audio/Synth.h"

namespace assetgen::audio {

// One buffer per channel (1 or 2, of equal length), samples in [-1, 1], 44.1 kHz.
// The stream's serial number is fixed and no date or time goes into the file.
std::string EncodeOgg(const std::vector<Buffer>& channels, float quality = 0.5f);

}  // namespace assetgen::audio
