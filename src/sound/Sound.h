// The sound calls of the game: one process-wide SoundSystem on the selected backend's
// audio device. Start-up calls StartSound, LoadMusic, PlayMusic, SetMusicPosition and the
// two volumes; the window's activation calls PauseOutput / ResumeOutput; shutdown calls
// StopSound.
#pragma once
#include <string>

#include "sound/SoundSystem.h"

// The music module the game asks for at start.
inline constexpr const char* kMusicFile = "mus_vbko.mo3";

SoundSystem& GameSound();

void StartSound();
void StopSound();
void PauseOutput();
void ResumeOutput();

bool LoadMusic(const std::string& fileName);
void PlayMusic();
void SetMusicPosition(int order);

void SetMusicVolume(int volume);
int GetMusicVolume();
void SetEffectsVolume(int volume);
int GetEffectsVolume();

SoundId LoadEffect(const std::string& name);
void PlayEffect(SoundId id);
void PlaySound(const std::string& name);
SoundId PreloadEffect(const std::string& name);
void PreloadSoundFolder();

SoundId LoadLoop(const std::string& name);
void PlayLoop(SoundId id);
void LoopSound(const std::string& name);
