// The real audio device: SDL2_mixer plays the sounds and the ambient loop on its channels;
// the tracker module is rendered by libopenmpt inside SDL2_mixer's music hook. Ogg Vorbis
// sounds stay compressed until first played, then are decoded once in the mixer's format;
// the ambient loop is decoded while it plays, a few thousand samples at a time.
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/AudioModule.h"
#include "platform/sdl/VorbisLoop.h"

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
  // Test seam: bytes of decoded samples held for the loaded sounds.
  size_t DecodedBytes() const;
  // True while the ambient loop is decoded as it plays (not from a decoded copy).
  bool LoopIsStreamed() const { return loopStreamed_; }
  // The loop channel's work on the audio thread: the next samples of the streamed loop.
  void FillLoop(uint8_t* stream, int len);

 private:
  // A loaded sound: the Ogg Vorbis file's bytes until first decoded, or the decoded chunk
  // (other formats are decoded at once).
  struct StoredSound {
    std::string vorbis;
    int channels = 0;
    int rate = 0;
    Mix_Chunk* chunk = nullptr;
  };
  // The sound decoded in the mixer's format (decoded on first use); null when it cannot be.
  Mix_Chunk* Chunk(AudioSound sound);
  bool StreamLoop(StoredSound& sound);
  int FreeChannel();
  void ApplyChannelVolume(int channel);

  bool open_ = false;
  int rate_ = 0;
  int channels_ = 0;
  uint16_t format_ = 0;
  std::map<AudioSound, StoredSound> sounds_;
  // The streamed loop: a short silent chunk loops on the loop channel and a channel effect
  // replaces its samples with the decoder's. Touched by the audio thread only while the
  // loop channel plays (the main thread changes it after halting the channel).
  VorbisLoop loop_;
  AudioSound loopSound_ = 0;
  bool loopStreamed_ = false;
  std::vector<uint8_t> loopSilence_;
  Mix_Chunk* loopCarrier_ = nullptr;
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
