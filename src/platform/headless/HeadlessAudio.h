// The headless audio device: no output at all. It decodes what it is given (so broken
// files fail as they would on the real device), keeps time on the virtual clock, and
// writes down everything that would have been heard, for tests.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/AudioModule.h"

namespace platform::headless {

class HeadlessAudio : public AudioDevice {
 public:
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

  // Test seams.
  void SetOpenFails(bool fails) { openFails_ = fails; }
  // Closes the device and forgets the record.
  void Reset();
  bool IsOpen() const { return open_; }
  // Every event, in order: "open 44100", "load <path>" (each attempt), "play <path>",
  // "stop <path>", "loop <path>", "loop stop", "module <path>", "module play",
  // "order <n>", "pause", "resume", "close", "sound volume <v>", ... A long run (the
  // headless game) keeps only the newest entries.
  const std::vector<std::string>& Log() const { return log_; }
  int Count(const std::string& event) const;
  // Playbacks sounding now, and the path the ambient loop plays ("" for none).
  int PlayingCount();
  const std::string& LoopPath() const { return loopPath_; }
  int LoadedSoundCount() const { return static_cast<int>(sounds_.size()); }

 private:
  struct Sound {
    std::string path;
    uint32_t lengthMs = 0;
  };
  struct Voice {
    AudioSound sound = 0;
    uint32_t playedMs = 0;
    bool stopped = false;
  };
  void AdvanceVoices();
  bool Sounding(const Voice& v) const;
  void Record(std::string event);

  bool open_ = false;
  bool openFails_ = false;
  bool paused_ = false;
  uint32_t lastMs_ = 0;
  std::map<AudioSound, Sound> sounds_;
  AudioSound nextSound_ = 1;
  // Voices by channel; channels are never reused, and ended voices are dropped.
  std::map<int, Voice> voices_;
  int nextChannel_ = 0;
  std::string loopPath_;
  ModulePlayer module_;
  std::vector<std::string> log_;
};

HeadlessAudio& Audio();

}  // namespace platform::headless
