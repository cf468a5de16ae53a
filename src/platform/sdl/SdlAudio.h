// The real audio device: SDL2_mixer plays the decoded sounds and the ambient loop on its
// channels; the tracker module is rendered by libopenmpt inside SDL2_mixer's music hook.
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/AudioModule.h"

struct Mix_Chunk;

namespace platform::sdl {

class SdlAudio : public AudioDevice {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Open(int frequency) override;
  void Close() override;
  void Pause() override;
  void Resume() override;

  AudioSound LoadSound(const std::string& path) override;
  void FreeSound(AudioSound sound) override;
  AudioVoice PlaySound(AudioSound sound, int volume, int pan) override;
  bool IsPlaying(const AudioVoice& voice) override;
  void StopVoice(const AudioVoice& voice) override;

  void PlayLoop(AudioSound sound) override;
  void StopLoop() override;

  bool LoadModule(const std::string& path) override;
  void FreeModule() override;
  void PlayModule() override;
  bool SetModuleOrder(int order) override;
  void ModulePosition(int& order, int& row) override;

  void SetModuleVolume(int volume) override;
  void SetSoundVolume(int volume) override;
  void SetLoopVolume(int volume) override;

  // The music hook's work: fills one buffer of the mixer's output with the module.
  void MixModule(uint8_t* stream, int len);

  // Test seam: copies the finished mix (16-bit output only) into a buffer until it holds
  // maxSamples samples. The output's rate and channel count tell how to read it.
  void StartTap(size_t maxSamples);
  std::vector<int16_t> TakeTap();
  size_t TapSize();
  int OutputRate() const { return rate_; }
  int OutputChannels() const { return channels_; }
  void TapMix(const uint8_t* stream, int len);

 private:
  Mix_Chunk* Chunk(AudioSound sound) const;
  int FreeChannel();
  void ApplyChannelVolume(int channel);

  bool open_ = false;
  int rate_ = 0;
  int channels_ = 0;
  uint16_t format_ = 0;
  std::map<AudioSound, Mix_Chunk*> sounds_;
  AudioSound nextSound_ = 1;
  // Per mixer channel: a counter bumped by each playback (so that old voices go stale) and
  // the playback's own volume. Channel 0 is the ambient loop's.
  std::vector<uint32_t> serials_;
  std::vector<int> voiceVolumes_;
  int soundVolume_ = 100;
  int loopVolume_ = 100;

  // Shared with the audio thread.
  std::mutex moduleLock_;
  std::unique_ptr<ModulePlayer> module_;
  bool moduleActive_ = false;
  std::atomic<bool> paused_{false};
  std::atomic<int> moduleVolume_{100};
  std::mutex tapLock_;
  std::vector<int16_t> tap_;
  size_t tapLimit_ = 0;
};

}  // namespace platform::sdl
