// The game's sound calls, forwarded to the one SoundSystem.
#include "sound/Sound.h"

#include "platform/AudioDevice.h"

// Gives the game plain functions that forward to a single SoundSystem, built on the first call to
// GameSound and destroyed at program exit. That first call also fetches the platform's audio
// output, which the system holds by reference, so the device has to outlive it. Volumes set before
// StartSound are remembered and reach the device once it opens.
SoundSystem& GameSound() {
  static SoundSystem sound(platform::AudioOutput());
  return sound;
}

void StartSound() { GameSound().StartSound(); }
void StopSound() { GameSound().StopSound(); }
void PauseOutput() { GameSound().PauseOutput(); }
void ResumeOutput() { GameSound().ResumeOutput(); }

bool LoadMusic(const std::string& fileName) { return GameSound().LoadMusic(fileName); }
void PlayMusic() { GameSound().PlayMusic(); }
void SetMusicPosition(int order) { GameSound().SetMusicPosition(order); }

void SetMusicVolume(int volume) { GameSound().SetMusicVolume(volume); }
// Returns the stored, clamped setting: after SetMusicVolume(130) this gives 100, even with the
// device closed.
int GetMusicVolume() { return GameSound().GetMusicVolume(); }
void SetEffectsVolume(int volume) { GameSound().SetEffectsVolume(volume); }
int GetEffectsVolume() { return GameSound().GetEffectsVolume(); }

SoundId LoadEffect(const std::string& name) { return GameSound().LoadEffect(name); }
void PlayEffect(SoundId id) { GameSound().PlayEffect(id); }
void PlaySound(const std::string& name) { GameSound().PlaySound(name); }
SoundId PreloadEffect(const std::string& name) { return GameSound().PreloadEffect(name); }
void PreloadSoundFolder() { GameSound().PreloadSoundFolder(); }

SoundId LoadLoop(const std::string& name) { return GameSound().LoadLoop(name); }
void PlayLoop(SoundId id) { GameSound().PlayLoop(id); }
void LoopSound(const std::string& name) { GameSound().LoopSound(name); }
