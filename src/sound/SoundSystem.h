// The game's sound state: one looping music module moved between order positions, sound
// effects by name (two playbacks each), one looping ambient sound and two volumes, on top
// of an audio device. When the device does not open every operation does nothing.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "platform/AudioDevice.h"

// Names given out from 1 upward; 0 is no sound.
using SoundId = int;

class SoundSystem {
 public:
  explicit SoundSystem(platform::AudioDevice& device);
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // Reads the sound folder (setting "path" of section "Sound") and opens the device.
  void StartSound();
  // Frees every sound and the music and closes the device.
  void StopSound();
  // The window's activation: effects and loops asked for while paused are skipped.
  void PauseOutput();
  void ResumeOutput();

  // Loads the module from the sound folder: the name itself, then the same name with
  // ".it", ".xm", ".s3m" and ".mod". False when none loads.
  bool LoadMusic(const std::string& fileName);
  void PlayMusic();
  // Jumps to row 0 of the order, unless the music already stands at that position.
  void SetMusicPosition(int order);

  // Volumes 0-100 (clamped). The effects volume covers effects and the ambient loop.
  void SetMusicVolume(int volume);
  int GetMusicVolume() const { return musicVolume_; }
  void SetEffectsVolume(int volume);
  int GetEffectsVolume() const { return effectsVolume_; }

  // Effects: name + ".ogg", else name + ".wav", from the sound folder; loaded once, and a
  // name that failed is never tried again (0).
  SoundId LoadEffect(const std::string& name);
  void PlayEffect(SoundId id);
  void PlaySound(const std::string& name);
  SoundId PreloadEffect(const std::string& name);
  // Loads every ".ogg" file of the sound folder as an effect, silenced meanwhile.
  void PreloadSoundFolder();

  // Ambient loops by full file name; one plays at a time. Id 0 stops the current loop.
  SoundId LoadLoop(const std::string& name);
  void PlayLoop(SoundId id);
  void LoopSound(const std::string& name);

  // How many playbacks of the effect sound now (0 for a name never played).
  int SoundingPlaybacks(const std::string& name);

  bool Enabled() const { return enabled_; }
  bool Paused() const { return paused_; }
  int MusicPosition() const { return musicPosition_; }
  SoundId CurrentLoop() const { return currentLoop_; }
  const std::string& SoundFolder() const { return folder_; }
  // The last diagnostic (a file that could not be loaded); nothing shows it.
  const std::string& LastMessage() const { return lastMessage_; }

 private:
  static constexpr int kPlaybacksPerSample = 2;
  enum class LoadState { NotTried, Failed, Loaded };
  struct Playback {
    platform::AudioVoice voice;
    uint64_t startedAt = 0;  // order of starting, to find the one that played longest
  };
  struct Sample {
    platform::AudioSound handle = 0;
    LoadState state = LoadState::NotTried;
    std::array<Playback, kPlaybacksPerSample> playbacks{};
  };
  struct Stream {
    platform::AudioSound handle = 0;
    LoadState state = LoadState::NotTried;
  };

  SoundId IdOf(const std::string& name);
  std::string PathOf(const std::string& file) const;
  Playback& FreePlayback(Sample& sample);
  void Forget();

  platform::AudioDevice& device_;
  bool enabled_ = false;
  bool paused_ = false;
  std::string folder_;
  int musicPosition_ = -1;
  SoundId currentLoop_ = 0;
  int musicVolume_ = 100;
  int effectsVolume_ = 100;
  std::map<std::string, SoundId> names_;
  std::map<SoundId, Sample> samples_;
  std::map<SoundId, Stream> streams_;
  SoundId nextId_ = 1;
  uint64_t playCounter_ = 0;
  std::string lastMessage_;
};
