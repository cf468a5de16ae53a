// VorbisLoop: vorbisfile on a memory reader; the same decoder and sample conversion SDL2_mixer
// uses when it decodes a whole Ogg file, so the samples are the ones a decoded copy holds.
#include "platform/sdl/VorbisLoop.h"

#include <SDL_endian.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/OggMemory.h"

namespace platform::sdl {

namespace {

constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
// Holes (lost pages) are skipped; a stream that keeps giving nothing but errors is silent.
constexpr int kMostErrorsInARow = 8;

}  // namespace

bool IsVorbisStream(const std::string& bytes, int& channels, int& rate) {
  OggMemoryReader reader{&bytes, 0};
  OggVorbis_File vf;
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, kOggMemoryCallbacks) != 0) return false;
  const vorbis_info* info = ov_info(&vf, -1);
  const bool usable = info && info->channels > 0 && info->rate > 0;
  if (usable) {
    channels = info->channels;
    rate = static_cast<int>(info->rate);
  }
  ov_clear(&vf);
  return usable;
}

struct VorbisLoop::State {
  OggMemoryReader reader;
  OggVorbis_File vf{};
  int channels = 0;
  int rate = 0;
  bool anythingSinceStart = false;
};

VorbisLoop::VorbisLoop() = default;

VorbisLoop::~VorbisLoop() { Close(); }

bool VorbisLoop::Open(const std::string& bytes) {
  Close();
  auto state = std::make_unique<State>();
  state->reader = OggMemoryReader{&bytes, 0};
  if (ov_open_callbacks(&state->reader, &state->vf, nullptr, 0, kOggMemoryCallbacks) != 0)
    return false;
  const vorbis_info* info = ov_info(&state->vf, -1);
  if (!info || info->channels <= 0 || info->rate <= 0) {
    ov_clear(&state->vf);
    return false;
  }
  state->channels = info->channels;
  state->rate = static_cast<int>(info->rate);
  state_ = std::move(state);
  return true;
}

void VorbisLoop::Close() {
  if (!state_) return;
  ov_clear(&state_->vf);
  state_.reset();
}

bool VorbisLoop::IsOpen() const { return state_ != nullptr; }
int VorbisLoop::Channels() const { return state_ ? state_->channels : 0; }
int VorbisLoop::Rate() const { return state_ ? state_->rate : 0; }

void VorbisLoop::Fill(uint8_t* out, size_t bytes) {
  size_t done = 0;
  int errors = 0;
  while (state_ && done < bytes && errors < kMostErrorsInARow) {
    const int want = static_cast<int>(std::min<size_t>(bytes - done, 1 << 16));
    int section = 0;
    const long got = ov_read(&state_->vf, reinterpret_cast<char*>(out + done), want, kBigEndian,
                             2, 1, &section);
    if (got > 0) {
      done += static_cast<size_t>(got);
      state_->anythingSinceStart = true;
      errors = 0;
    } else if (got == 0) {
      // The end: start over, unless the stream gave nothing at all since its start.
      if (!state_->anythingSinceStart || ov_pcm_seek(&state_->vf, 0) != 0) break;
      state_->anythingSinceStart = false;
    } else {
      ++errors;
    }
  }
  if (done < bytes) std::memset(out + done, 0, bytes - done);
}

}  // namespace platform::sdl
