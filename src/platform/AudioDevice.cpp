// Selection of the audio device by the process's backend.
#include "platform/AudioDevice.h"

#include "platform/Platform.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sdl/SdlAudio.h"

namespace platform {

AudioDevice& AudioOutput() {
  static sdl::SdlAudio real;
  if (Get().backend == Backend::Sdl) return real;
  return headless::Audio();
}

}  // namespace platform
