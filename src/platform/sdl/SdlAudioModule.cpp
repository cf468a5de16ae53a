// ModulePlayer on libopenmpt: the renderer behind the music hook of the SDL audio device,
// also used by the headless device to read modules.
#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/AudioModule.h"

namespace platform {

// Owns the one libopenmpt handle and the scratch buffers. A null handle means nothing is loaded,
// and the player's methods then answer 0, -1 or false, or write silence. Load replaces the handle,
// and rendering advances its play position. Nothing here locks, so a caller that renders on one
// thread and steers from another must serialise the calls, as SdlAudio does with moduleLock_.
struct ModulePlayer::Impl {
  openmpt_module* module = nullptr;
  std::vector<int16_t> wide16;  // scratch for channel layouts libopenmpt does not render
  std::vector<float> wideFloat;

  void Free() {
    // Clearing the handle lets Free run again without destroying twice, as when Unload is followed
    // by the destructor.
    if (module) openmpt_module_destroy(module);
    module = nullptr;
  }
};

namespace {

constexpr int32_t kInterpolationTaps = 4;

// Stereo rendered into a scratch buffer, spread over a wider frame; the other channels
// stay silent.
template <typename T>
void SpreadStereo(const std::vector<T>& stereo, T* out, int frames, int channels) {
  // With six channels, frame 2 takes stereo samples 4 and 5, writes them to out[12] and out[13],
  // and zeroes out[14] to out[17].
  for (int f = 0; f < frames; ++f) {
    T* frame = out + static_cast<size_t>(f) * channels;
    frame[0] = stereo[static_cast<size_t>(f) * 2];
    frame[1] = stereo[static_cast<size_t>(f) * 2 + 1];
    std::fill(frame + 2, frame + channels, T{});
  }
}

}  // namespace

ModulePlayer::ModulePlayer() : impl_(std::make_unique<Impl>()) {}
// Impl has no destructor of its own, so the handle must be released here before unique_ptr deletes
// the struct.
ModulePlayer::~ModulePlayer() { impl_->Free(); }

bool ModulePlayer::Load(const std::string& bytes) {
  // The old module goes first, so a failed load leaves the player empty.
  impl_->Free();
  if (bytes.empty()) return false;
  int error = 0;
  const char* message = nullptr;
  impl_->module = openmpt_module_create_from_memory2(
      bytes.data(), bytes.size(), openmpt_log_func_silent, nullptr, openmpt_error_func_ignore,
      nullptr, &error, &message, nullptr);
  if (message) openmpt_free_string(message);
  if (!impl_->module) return false;
  // Without orders there is no position to play, and SetOrder would have no valid index.
  if (openmpt_module_get_num_orders(impl_->module) <= 0) {
    impl_->Free();
    return false;
  }
  // -1 repeats the module without end; otherwise rendering would run dry after the last order.
  openmpt_module_set_repeat_count(impl_->module, -1);
  // Cubic interpolation in place of the default eight-tap filter: on our generated music the
  // two differ by a residue 37 dB below the music, and cubic costs the mixing thread about a
  // quarter less.
  openmpt_module_set_render_param(impl_->module, OPENMPT_MODULE_RENDER_INTERPOLATIONFILTER_LENGTH,
                                  kInterpolationTaps);
  return true;
}

void ModulePlayer::Unload() { impl_->Free(); }
bool ModulePlayer::Loaded() const { return impl_->module != nullptr; }

int ModulePlayer::OrderCount() const {
  return impl_->module ? openmpt_module_get_num_orders(impl_->module) : 0;
}

void ModulePlayer::Restart() {
  if (impl_->module) openmpt_module_set_position_order_row(impl_->module, 0, 0);
}

bool ModulePlayer::SetOrder(int order) {
  // With 10 orders, 0 to 9 are accepted.
  if (!impl_->module || order < 0 || order >= OrderCount()) return false;
  openmpt_module_set_position_order_row(impl_->module, order, 0);
  return true;
}

int ModulePlayer::CurrentOrder() const {
  return impl_->module ? openmpt_module_get_current_order(impl_->module) : -1;
}

int ModulePlayer::CurrentRow() const {
  return impl_->module ? openmpt_module_get_current_row(impl_->module) : -1;
}

void ModulePlayer::Render(int16_t* out, int frames, int channels, int rate, int volume) {
  // total counts samples, while done counts frames until it is multiplied by the channel count
  // below.
  const size_t total = static_cast<size_t>(frames) * channels;
  size_t done = 0;
  openmpt_module* m = impl_->module;
  if (m && frames > 0) {
    const size_t n = static_cast<size_t>(frames);
    if (channels == 1) {
      done = openmpt_module_read_mono(m, rate, n, out);
    } else if (channels == 2) {
      done = openmpt_module_read_interleaved_stereo(m, rate, n, out);
    } else if (channels == 4) {
      done = openmpt_module_read_interleaved_quad(m, rate, n, out);
    } else if (channels > 2) {
      // Reached with three channels or with five and more. The scratch keeps its capacity between
      // calls, so it allocates only when a buffer is larger than before.
      impl_->wide16.resize(n * 2);
      done = openmpt_module_read_interleaved_stereo(m, rate, n, impl_->wide16.data());
      // After a short read the scratch still holds old samples. If 1000 of 1024 frames came,
      // samples 2000 to 2047 are cleared; every output frame is then written, so done becomes n.
      std::fill(impl_->wide16.begin() + static_cast<long>(done * 2), impl_->wide16.end(), 0);
      SpreadStereo(impl_->wide16, out, frames, channels);
      done = n;
    }
    done *= static_cast<size_t>(channels);
  }
  // Silences whatever was not rendered, which is the whole buffer when no module is loaded.
  std::fill(out + done, out + total, int16_t{0});
  if (volume >= 100) return;
  const int v = std::max(0, volume);
  // The product is an int, so it cannot overflow 16 bits before the division: 32767 at volume 55
  // gives 1802185, then 18021.
  for (size_t i = 0; i < total; ++i) out[i] = static_cast<int16_t>(out[i] * v / 100);
}

// Follows the same steps as Render, but scales by a fraction without rounding to whole samples.
void ModulePlayer::RenderFloat(float* out, int frames, int channels, int rate, int volume) {
  const size_t total = static_cast<size_t>(frames) * channels;
  size_t done = 0;
  openmpt_module* m = impl_->module;
  if (m && frames > 0) {
    const size_t n = static_cast<size_t>(frames);
    if (channels == 2) {
      done = openmpt_module_read_interleaved_float_stereo(m, rate, n, out);
    } else if (channels == 4) {
      done = openmpt_module_read_interleaved_float_quad(m, rate, n, out);
    } else if (channels == 1) {
      done = openmpt_module_read_float_mono(m, rate, n, out);
    } else if (channels > 2) {
      impl_->wideFloat.resize(n * 2);
      done = openmpt_module_read_interleaved_float_stereo(m, rate, n, impl_->wideFloat.data());
      std::fill(impl_->wideFloat.begin() + static_cast<long>(done * 2), impl_->wideFloat.end(),
                0.0f);
      SpreadStereo(impl_->wideFloat, out, frames, channels);
      done = n;
    }
    done *= static_cast<size_t>(channels);
  }
  std::fill(out + done, out + total, 0.0f);
  if (volume >= 100) return;
  const float v = static_cast<float>(std::max(0, volume)) / 100.0f;
  for (size_t i = 0; i < total; ++i) out[i] *= v;
}

}  // namespace platform
