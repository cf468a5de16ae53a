// vorbisfile reading an Ogg stream held in memory (the sound files are read whole first).
#pragma once
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <string>

namespace platform {

// Where vorbisfile stands in the bytes; the bytes must outlive the open stream.
struct OggMemoryReader {
  const std::string* bytes = nullptr;
  size_t at = 0;
};

// Read, seek and tell over an OggMemoryReader, for ov_open_callbacks.
extern const ov_callbacks kOggMemoryCallbacks;

}  // namespace platform
