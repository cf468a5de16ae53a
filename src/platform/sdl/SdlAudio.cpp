// SdlAudio: SDL2_mixer channels for sounds and the loop, libopenmpt in the music hook.
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/FileSystem.h"

namespace platform::sdl {

namespace {

constexpr int kLoopChannel = 0;
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;
constexpr int kBufferFrames = 1024;

void SDLCALL MusicHook(void* self, Uint8* stream, int len) {
  static_cast<SdlAudio*>(self)->MixModule(stream, len);
}

void SDLCALL PostMix(void* self, Uint8* stream, int len) {
  static_cast<SdlAudio*>(self)->TapMix(stream, len);
}

void SDLCALL LoopEffect(int, void* stream, int len, void* self) {
  static_cast<SdlAudio*>(self)->FillLoop(static_cast<uint8_t*>(stream), len);
}

// Frames of the silent chunk that carries the streamed loop on its channel.
constexpr size_t kCarrierFrames = 2048;

// Headroom of the mix: every sound file peaks near -3 dBFS and the music near -4 dBFS, so at
// full volume a burst over the music would clip. Each source is scaled down once here; the
// players' volume settings work on top of it.
constexpr int kEffectsHeadroomPercent = 50;
constexpr int kMusicHeadroomPercent = 55;

int ToMixVolume(int percent) {
  return std::clamp(percent, 0, 100) * kEffectsHeadroomPercent * MIX_MAX_VOLUME / 10000;
}

int MusicRenderVolume(int percent) { return std::clamp(percent, 0, 100) * kMusicHeadroomPercent / 100; }

}  // namespace

SdlAudio::~SdlAudio() { Close(); }

bool SdlAudio::Open(int frequency) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, kBufferFrames) < 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int channels = 0;
  Mix_QuerySpec(&rate_, &format_, &channels);
  channels_ = channels;
  const int mixChannels = Mix_AllocateChannels(kFirstChannels);
  Mix_ReserveChannels(1);
  serials_.assign(static_cast<size_t>(mixChannels), 0);
  voiceVolumes_.assign(static_cast<size_t>(mixChannels), 100);
  paused_ = false;
  open_ = true;
  Mix_HookMusic(MusicHook, this);
  return true;
}

void SdlAudio::Close() {
  if (!open_) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  loop_.Close();
  loopSound_ = 0;
  loopStreamed_ = false;
  for (auto& [id, sound] : sounds_)
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
  sounds_.clear();
  if (loopCarrier_) Mix_FreeChunk(loopCarrier_);
  loopCarrier_ = nullptr;
  loopSilence_.clear();
  {
    std::lock_guard<std::mutex> lock(moduleLock_);
    module_.reset();
    moduleActive_ = false;
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  serials_.clear();
  voiceVolumes_.clear();
  open_ = false;
}

void SdlAudio::Pause() {
  if (!open_) return;
  paused_ = true;
  Mix_Pause(-1);
}

void SdlAudio::Resume() {
  if (!open_) return;
  paused_ = false;
  Mix_Resume(-1);
}

AudioSound SdlAudio::LoadSound(const std::string& path) {
  if (!open_) return 0;
  std::optional<std::string> bytes = fs::ReadFile(path);
  if (!bytes) return 0;
  StoredSound sound;
  if (IsVorbisStream(*bytes, sound.channels, sound.rate)) {
    sound.vorbis = std::move(*bytes);
  } else {
    SDL_RWops* memory = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!memory) return 0;
    sound.chunk = Mix_LoadWAV_RW(memory, 1);
    if (!sound.chunk) return 0;
  }
  const AudioSound id = nextSound_++;
  sounds_[id] = std::move(sound);
  return id;
}

void SdlAudio::FreeSound(AudioSound sound) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return;
  if (sound == loopSound_) StopLoop();
  // Mix_FreeChunk halts every channel that still plays the chunk.
  if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
  sounds_.erase(it);
}

Mix_Chunk* SdlAudio::Chunk(AudioSound sound) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return nullptr;
  StoredSound& stored = it->second;
  if (!stored.chunk && !stored.vorbis.empty()) {
    SDL_RWops* memory =
        SDL_RWFromConstMem(stored.vorbis.data(), static_cast<int>(stored.vorbis.size()));
    stored.chunk = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
    // Decoded once: the compressed copy is not needed again (nor tried again on failure),
    // unless the streamed loop still reads it.
    if (!(loopStreamed_ && sound == loopSound_)) std::string().swap(stored.vorbis);
  }
  return stored.chunk;
}

size_t SdlAudio::DecodedBytes() const {
  size_t total = 0;
  for (const auto& [id, sound] : sounds_)
    if (sound.chunk) total += sound.chunk->alen;
  return total;
}

// The first idle effect channel; the mixer gets more channels when all are busy.
int SdlAudio::FreeChannel() {
  for (;;) {
    const int count = static_cast<int>(serials_.size());
    for (int ch = kLoopChannel + 1; ch < count; ++ch)
      if (!Mix_Playing(ch)) return ch;
    if (count >= kMostChannels) return -1;
    const int grown = Mix_AllocateChannels(count * 2);
    if (grown <= count) return -1;
    serials_.resize(static_cast<size_t>(grown), 0);
    voiceVolumes_.resize(static_cast<size_t>(grown), 100);
  }
}

void SdlAudio::ApplyChannelVolume(int channel) {
  const int percent = channel == kLoopChannel
                          ? loopVolume_
                          : voiceVolumes_[static_cast<size_t>(channel)] * soundVolume_ / 100;
  Mix_Volume(channel, ToMixVolume(percent));
}

AudioVoice SdlAudio::PlaySound(AudioSound sound, int volume, int pan) {
  Mix_Chunk* chunk = Chunk(sound);
  if (!chunk) return {};
  const int ch = FreeChannel();
  if (ch < 0) return {};
  const size_t slot = static_cast<size_t>(ch);
  voiceVolumes_[slot] = std::clamp(volume, 0, 100);
  ApplyChannelVolume(ch);
  const int p = std::clamp(pan, -100, 100);
  const int left = p <= 0 ? 255 : 255 * (100 - p) / 100;
  const int right = p >= 0 ? 255 : 255 * (100 + p) / 100;
  Mix_SetPanning(ch, static_cast<Uint8>(left), static_cast<Uint8>(right));
  if (Mix_PlayChannel(ch, chunk, 0) < 0) return {};
  return AudioVoice{ch, ++serials_[slot]};
}

bool SdlAudio::IsPlaying(const AudioVoice& voice) {
  if (!open_ || voice.channel <= kLoopChannel) return false;
  const size_t slot = static_cast<size_t>(voice.channel);
  return slot < serials_.size() && serials_[slot] == voice.serial && Mix_Playing(voice.channel);
}

void SdlAudio::StopVoice(const AudioVoice& voice) {
  if (IsPlaying(voice)) Mix_HaltChannel(voice.channel);
}

void SdlAudio::PlayLoop(AudioSound sound) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return;
  StopLoop();
  ApplyChannelVolume(kLoopChannel);
  if (StreamLoop(it->second)) {
    loopSound_ = sound;
    return;
  }
  Mix_Chunk* chunk = Chunk(sound);
  if (!chunk) return;
  if (Mix_PlayChannel(kLoopChannel, chunk, -1) >= 0) loopSound_ = sound;
}

// A Vorbis file of the output's own rate and channel count in 16-bit output needs no
// conversion, so decoding it while it plays gives exactly the samples of a decoded copy.
bool SdlAudio::StreamLoop(StoredSound& sound) {
  if (sound.vorbis.empty() || format_ != AUDIO_S16SYS || sound.channels != channels_ ||
      sound.rate != rate_)
    return false;
  if (!loopCarrier_) {
    loopSilence_.assign(kCarrierFrames * static_cast<size_t>(channels_) * sizeof(int16_t), 0);
    loopCarrier_ = Mix_QuickLoad_RAW(loopSilence_.data(), static_cast<Uint32>(loopSilence_.size()));
    if (!loopCarrier_) return false;
  }
  if (!loop_.Open(sound.vorbis)) return false;
  if (Mix_RegisterEffect(kLoopChannel, LoopEffect, nullptr, this) == 0 ||
      Mix_PlayChannel(kLoopChannel, loopCarrier_, -1) < 0) {
    Mix_UnregisterAllEffects(kLoopChannel);
    loop_.Close();
    return false;
  }
  loopStreamed_ = true;
  return true;
}

// Runs on the audio thread, only while the loop channel plays the carrier.
void SdlAudio::FillLoop(uint8_t* stream, int len) {
  if (len > 0) loop_.Fill(stream, static_cast<size_t>(len));
}

void SdlAudio::StopLoop() {
  if (!open_) return;
  // Halting waits for the mixer and removes the channel's effect: the decoder is free after.
  Mix_HaltChannel(kLoopChannel);
  loop_.Close();
  loopSound_ = 0;
  loopStreamed_ = false;
}

bool SdlAudio::LoadModule(const std::string& path) {
  if (!open_) return false;
  const auto bytes = fs::ReadFile(path);
  auto player = std::make_unique<ModulePlayer>();
  if (!bytes || !player->Load(*bytes)) {
    FreeModule();
    return false;
  }
  // The old module is destroyed outside the lock, away from the audio thread's way.
  std::lock_guard<std::mutex> lock(moduleLock_);
  module_.swap(player);
  moduleActive_ = false;
  return true;
}

void SdlAudio::FreeModule() {
  std::unique_ptr<ModulePlayer> old;
  std::lock_guard<std::mutex> lock(moduleLock_);
  old.swap(module_);
  moduleActive_ = false;
}

void SdlAudio::PlayModule() {
  std::lock_guard<std::mutex> lock(moduleLock_);
  if (!module_) return;
  module_->Restart();
  moduleActive_ = true;
}

bool SdlAudio::SetModuleOrder(int order) {
  std::lock_guard<std::mutex> lock(moduleLock_);
  return module_ && module_->SetOrder(order);
}

void SdlAudio::ModulePosition(int& order, int& row) {
  std::lock_guard<std::mutex> lock(moduleLock_);
  order = module_ ? module_->CurrentOrder() : -1;
  row = module_ ? module_->CurrentRow() : -1;
}

void SdlAudio::SetModuleVolume(int volume) { moduleVolume_ = std::clamp(volume, 0, 100); }

void SdlAudio::SetSoundVolume(int volume) {
  soundVolume_ = std::clamp(volume, 0, 100);
  if (!open_) return;
  // Playbacks that sound already follow the new volume, as new ones will.
  for (int ch = kLoopChannel + 1; ch < static_cast<int>(serials_.size()); ++ch)
    ApplyChannelVolume(ch);
}

void SdlAudio::SetLoopVolume(int volume) {
  loopVolume_ = std::clamp(volume, 0, 100);
  if (open_) ApplyChannelVolume(kLoopChannel);
}

// Runs on the audio thread. SDL_mixer hands the buffer to the hook first and mixes the
// channels on top, so the hook writes every byte.
void SdlAudio::MixModule(uint8_t* stream, int len) {
  std::lock_guard<std::mutex> lock(moduleLock_);
  const int sampleBytes = SDL_AUDIO_BITSIZE(format_) / 8;
  const bool playable = module_ && moduleActive_ && !paused_ && channels_ > 0 &&
                        (format_ == AUDIO_S16SYS || format_ == AUDIO_F32SYS);
  if (!playable) {
    std::memset(stream, 0, static_cast<size_t>(len));
    return;
  }
  const int frames = len / (channels_ * sampleBytes);
  if (format_ == AUDIO_S16SYS) {
    module_->Render(reinterpret_cast<int16_t*>(stream), frames, channels_, rate_,
                    MusicRenderVolume(moduleVolume_));
  } else {
    module_->RenderFloat(reinterpret_cast<float*>(stream), frames, channels_, rate_,
                         MusicRenderVolume(moduleVolume_));
  }
  const int written = frames * channels_ * sampleBytes;
  std::memset(stream + written, 0, static_cast<size_t>(len - written));
}

}  // namespace platform::sdl

namespace platform::sdl {

void SdlAudio::StartTap(size_t maxSamples) {
  if (!open_ || format_ != AUDIO_S16SYS) return;
  {
    std::lock_guard<std::mutex> lock(tapLock_);
    tap_.clear();
    tap_.reserve(maxSamples);
    tapLimit_ = maxSamples;
  }
  Mix_SetPostMix(PostMix, this);
}

std::vector<int16_t> SdlAudio::TakeTap() {
  if (open_) Mix_SetPostMix(nullptr, nullptr);
  std::lock_guard<std::mutex> lock(tapLock_);
  tapLimit_ = 0;
  return std::move(tap_);
}

size_t SdlAudio::TapSize() {
  std::lock_guard<std::mutex> lock(tapLock_);
  return tap_.size();
}

void SdlAudio::TapMix(const uint8_t* stream, int len) {
  std::lock_guard<std::mutex> lock(tapLock_);
  const size_t samples = static_cast<size_t>(len) / sizeof(int16_t);
  const size_t room = tapLimit_ > tap_.size() ? tapLimit_ - tap_.size() : 0;
  const size_t n = std::min(samples, room);
  const size_t at = tap_.size();
  tap_.resize(at + n);
  std::memcpy(tap_.data() + at, stream, n * sizeof(int16_t));
}

}  // namespace platform::sdl
