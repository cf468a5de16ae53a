// HeadlessAudio: decodes WAV (SDL's reader) and OGG (vorbisfile) fully to learn each
// sound's length, plays nothing, and records every call.
#include "platform/headless/HeadlessAudio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/FileSystem.h"
#include "platform/OggMemory.h"
#include "platform/headless/Headless.h"

namespace platform::headless {

namespace {

// Imitates an audio device without making sound: loading decodes a file just to learn its length,
// and playing is arithmetic on the virtual clock. PlaySound starts a voice at 0 ms, AdvanceVoices
// adds the clock time passed since its last run, and Sounding compares the sum with the sound's
// length. Code that asks whether a voice sounds must therefore run AdvanceVoices first. Calls
// leave text entries in log_, which Count searches for exact matches.
std::optional<uint32_t> WavLengthMs(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close rw itself, on failure too, so no path here frees it.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &data, &length)) return std::nullopt;
  SDL_FreeWAV(data);
  // A frame is one sample for every channel. 16-bit stereo gives 4 bytes, so 176400 bytes at 44100
  // Hz are 44100 frames, or 1000 ms. The 64-bit type keeps the multiplication by 1000 from
  // overflowing.
  const uint64_t frameBytes =
      static_cast<uint64_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * std::max<Uint8>(spec.channels, 1);
  if (spec.freq <= 0 || frameBytes == 0) return std::nullopt;
  return static_cast<uint32_t>(length / frameBytes * 1000 / static_cast<uint64_t>(spec.freq));
}


// Decodes the whole stream, as the real device does; a stream with a broken packet fails.
std::optional<uint32_t> OggLengthMs(const std::string& bytes) {
  OggMemoryReader reader{&bytes, 0};
  OggVorbis_File vf{};
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, kOggMemoryCallbacks) != 0) return std::nullopt;
  const vorbis_info* info = ov_info(&vf, -1);
  const long rate = info ? info->rate : 0;
  uint64_t frames = 0;
  // Missing stream info also ends up here as rate 0, which skips the loop and so the use of info
  // inside it.
  bool broken = rate <= 0;
  char buffer[4096];
  int section = 0;
  while (!broken) {
    // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. The result is a byte
    // count, 0 at the end of the stream and negative on an error; 4096 bytes of stereo count as
    // 1024 frames below.
    const long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    if (got < 0)
      broken = true;
    else
      frames += static_cast<uint64_t>(got) / (2u * static_cast<unsigned>(info->channels));
  }
  // This releases what info points to, which is why the rate was copied out beforehand.
  ov_clear(&vf);
  if (broken) return std::nullopt;
  return static_cast<uint32_t>(frames * 1000 / static_cast<uint64_t>(rate));
}

constexpr size_t kMostLogEntries = 20000;

}  // namespace

HeadlessAudio& Audio() {
  static HeadlessAudio device;
  return device;
}

bool HeadlessAudio::Open(int frequency) {
  if (openFails_) return false;
  open_ = true;
  paused_ = false;
  // Starting from the current time keeps the time before opening from being credited to voices.
  lastMs_ = Clock().Milliseconds();
  Record("open " + std::to_string(frequency));
  return true;
}

void HeadlessAudio::Close() {
  if (!open_) return;
  sounds_.clear();
  voices_.clear();
  // Sound and channel numbers are not reset here, so a handle kept from before the close does not
  // match a sound loaded later.
  loopPath_.clear();
  module_.Unload();
  open_ = false;
  Record("close");
}

void HeadlessAudio::Reset() {
  // Close comes before the log is cleared because it may record an entry of its own.
  Close();
  openFails_ = false;
  log_.clear();
}

void HeadlessAudio::Record(std::string event) {
  // At 20000 entries the older 10000 are dropped in one go, so in a long run Count covers only the
  // more recent events.
  if (log_.size() >= kMostLogEntries)
    log_.erase(log_.begin(), log_.begin() + static_cast<long>(kMostLogEntries / 2));
  log_.push_back(std::move(event));
}

int HeadlessAudio::Count(const std::string& event) const {
  return static_cast<int>(std::count(log_.begin(), log_.end(), event));
}

void HeadlessAudio::AdvanceVoices() {
  const uint32_t now = Clock().Milliseconds();
  // lastMs_ moves on even while paused, so paused time is never added later. A voice with 100 ms
  // played at a pause at 500, resumed at 800, has 150 ms at 850.
  if (!paused_)
    for (auto& [channel, v] : voices_) v.playedMs += now - lastMs_;
  lastMs_ = now;
}

// A voice falls silent when it was stopped, when its sound was freed, or when its played time
// reaches the length; a sound of length 0 never counts as sounding.
bool HeadlessAudio::Sounding(const Voice& v) const {
  auto it = sounds_.find(v.sound);
  return !v.stopped && it != sounds_.end() && v.playedMs < it->second.lengthMs;
}

void HeadlessAudio::Pause() {
  // The time up to now must be added before the flag is set, or the stretch since the last update
  // would be lost.
  AdvanceVoices();
  paused_ = true;
  Record("pause");
}

void HeadlessAudio::Resume() {
  // Run while paused_ is still true, so that the pause itself is skipped and not added to the
  // voices.
  AdvanceVoices();
  paused_ = false;
  Record("resume");
}

AudioSound HeadlessAudio::LoadSound(const std::string& path) {
  if (!open_) return 0;
  // Recorded before the file is read, so the log also shows loads that then fail.
  Record("load " + path);
  const auto bytes = fs::ReadFile(path);
  if (!bytes) return 0;
  const bool ogg = bytes->compare(0, 4, "OggS") == 0;
  const auto length = ogg ? OggLengthMs(*bytes) : WavLengthMs(*bytes);
  if (!length) return 0;
  const AudioSound id = nextSound_++;
  sounds_[id] = Sound{path, *length};
  return id;
}

void HeadlessAudio::FreeSound(AudioSound sound) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return;
  if (loopPath_ == it->second.path) loopPath_.clear();
  sounds_.erase(it);
}

AudioVoice HeadlessAudio::PlaySound(AudioSound sound, int /*volume*/, int /*pan*/) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return {};
  AdvanceVoices();
  // Ended voices are removed at each new start, which keeps the map from growing. The times must
  // be current for this, hence the AdvanceVoices before it.
  std::erase_if(voices_, [this](const auto& entry) { return !Sounding(entry.second); });
  // Channel numbers count upwards and are not reused, so a handle to an ended voice does not reach
  // a newer one.
  const int channel = nextChannel_++;
  voices_[channel] = Voice{sound, 0, false};
  Record("play " + it->second.path);
  return AudioVoice{channel, 1};
}

bool HeadlessAudio::IsPlaying(const AudioVoice& voice) {
  auto it = voices_.find(voice.channel);
  if (it == voices_.end()) return false;
  AdvanceVoices();
  return Sounding(it->second);
}

void HeadlessAudio::StopVoice(const AudioVoice& voice) {
  // Passing this check means that the voice and its sound both exist, so the [] lookups below find
  // entries and do not create empty ones.
  if (!IsPlaying(voice)) return;
  Voice& v = voices_[voice.channel];
  v.stopped = true;
  Record("stop " + sounds_[v.sound].path);
}

int HeadlessAudio::PlayingCount() {
  AdvanceVoices();
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [this](const auto& e) { return Sounding(e.second); }));
}

void HeadlessAudio::PlayLoop(AudioSound sound) {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return;
  loopPath_ = it->second.path;
  Record("loop " + loopPath_);
}

void HeadlessAudio::StopLoop() {
  if (!open_) return;
  loopPath_.clear();
  Record("loop stop");
}

bool HeadlessAudio::LoadModule(const std::string& path) {
  if (!open_) return false;
  Record("module " + path);
  const auto bytes = fs::ReadFile(path);
  // When the file cannot be read, Load is not called and module_ stays as it was.
  return bytes && module_.Load(*bytes);
}

void HeadlessAudio::FreeModule() { module_.Unload(); }

void HeadlessAudio::PlayModule() {
  if (!module_.Loaded()) return;
  module_.Restart();
  Record("module play");
}

bool HeadlessAudio::SetModuleOrder(int order) {
  // The request is recorded whether or not the module accepts the order; the return value tells
  // which.
  Record("order " + std::to_string(order));
  return module_.SetOrder(order);
}

void HeadlessAudio::ModulePosition(int& order, int& row) {
  order = module_.CurrentOrder();
  row = module_.CurrentRow();
}

void HeadlessAudio::SetModuleVolume(int volume) {
  Record("module volume " + std::to_string(volume));
}

void HeadlessAudio::SetSoundVolume(int volume) { Record("sound volume " + std::to_string(volume)); }

void HeadlessAudio::SetLoopVolume(int volume) { Record("loop volume " + std::to_string(volume)); }

}  // namespace platform::headless
