/*
 * Lets vorbisfile read an Ogg stream from a string through stdio-like callbacks. Reading and
 * seeking share the reader's `at`, which seeking keeps between 0 and the size.
 */
#include "platform/OggMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Whole items only, as fread does.
size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
  auto* r = static_cast<OggMemoryReader*>(source);
  if (size == 0) return 0;
  // Division drops a partial item: with 10 bytes left, ten items of 4 give 2, moving `at` by 8.
  const size_t n = std::min(size * count, r->bytes->size() - r->at) / size;
  std::memcpy(out, r->bytes->data() + r->at, n * size);
  r->at += n * size;
  return n;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<OggMemoryReader*>(source);
  const auto size = static_cast<ogg_int64_t>(r->bytes->size());
  ogg_int64_t to = offset;
  if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(r->at);
  if (whence == SEEK_END) to += size;
  if (to < 0 || to > size) return -1;
  r->at = static_cast<size_t>(to);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<OggMemoryReader*>(source)->at); }

}  // namespace

// The null close callback leaves the reader and its bytes with the caller.
const ov_callbacks kOggMemoryCallbacks{ReadMemory, SeekMemory, nullptr, TellMemory};

}  // namespace platform
