// The audio output the sound system plays through: decoded sounds with independent
// playbacks, one looping ambient channel, one tracker module with order positions, and
// the volumes. Backends: SDL2_mixer with libopenmpt (sdl/SdlAudio) and a recording one
// without any device (headless/HeadlessAudio).
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// A decoded sound held by the device; 0 is no sound.
using AudioSound = int;

// One playback of a sound. Stays valid (and reports "not playing") after it ended, even
// when the device reuses its channel for something else.
struct AudioVoice {
  int channel = -1;
  uint32_t serial = 0;
  bool Valid() const { return channel >= 0; }
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Opens the default output at the given rate. False when there is no device; nothing
  // else may be called then.
  virtual bool Open(int frequency) = 0;
  // Stops everything, frees every sound and the module, and closes the output.
  virtual void Close() = 0;
  // Pauses and resumes all output (effects, the loop and the module) where it stands.
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  // Decodes a whole WAV or OGG file. 0 when the file is missing or not a sound.
  virtual AudioSound LoadSound(const std::string& path) = 0;
  virtual void FreeSound(AudioSound sound) = 0;
  // Starts one playback at the given volume (0-100, scaled by the effects volume) and
  // panning (-100 left, 0 centre, 100 right). An invalid voice when nothing could start.
  virtual AudioVoice PlaySound(AudioSound sound, int volume, int pan) = 0;
  virtual bool IsPlaying(const AudioVoice& voice) = 0;
  virtual void StopVoice(const AudioVoice& voice) = 0;

  // The ambient channel: plays one sound from its start, endlessly, replacing whatever it
  // played before.
  virtual void PlayLoop(AudioSound sound) = 0;
  virtual void StopLoop() = 0;

  // Loads a tracker module (IT, XM, S3M, MOD and what else the module player reads), which
  // replaces the previous one and loops forever. False (and no module) when the file is
  // missing or no module.
  virtual bool LoadModule(const std::string& path) = 0;
  virtual void FreeModule() = 0;
  // Starts the module from its beginning.
  virtual void PlayModule() = 0;
  // Jumps to row 0 of an order. False when there is no module or no such order.
  virtual bool SetModuleOrder(int order) = 0;
  // Where the module plays now (order and row); -1, -1 without a module.
  virtual void ModulePosition(int& order, int& row) = 0;

  // Global volumes, 0-100: the module's, the effects' and the ambient loop's.
  virtual void SetModuleVolume(int volume) = 0;
  virtual void SetSoundVolume(int volume) = 0;
  virtual void SetLoopVolume(int volume) = 0;
};

// The device of the selected backend (the SDL one for the SDL backend, the recording one
// otherwise).
AudioDevice& AudioOutput();

}  // namespace platform
