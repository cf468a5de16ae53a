// SoundSystem: the name tables, the two-playback rule, the one ambient loop and the music
// position, driving an audio device.
#include "sound/SoundSystem.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "framework/Settings.h"
#include "platform/FileSystem.h"

namespace {

// Turns sound names into small ids and drives one audio device with them. A name gets its id from
// one shared table, and the id then leads to an effect sample or an ambient stream, whose load
// result is remembered. StartSound has to open the device first: until then loads return 0 or
// false and play calls do nothing. StopSound frees the handles and empties the tables, so ids do
// not carry over to the next start.
constexpr int kOutputRate = 44100;
constexpr const char* kEffectExtensions[] = {".ogg", ".wav"};
constexpr const char* kModuleExtensions[] = {".it", ".xm", ".s3m", ".mod"};

std::string Format(const char* pattern, const std::string& a, const std::string& b = "") {
  // This first call only measures. The buffer gets one byte more for the terminating zero, which
  // the resize below drops again.
  const int size = std::snprintf(nullptr, 0, pattern, a.c_str(), b.c_str());
  if (size <= 0) return pattern;
  std::string text(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), pattern, a.c_str(), b.c_str());
  text.resize(static_cast<size_t>(size));
  return text;
}

// The file name without its extension (a dot in a folder name does not count).
std::string Stem(const std::string& fileName) {
  const size_t dot = fileName.rfind('.');
  const size_t slash = fileName.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return fileName;
  return fileName.substr(0, dot);
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the unsigned subtraction would wrap round for a text shorter
  // than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

SoundSystem::SoundSystem(platform::AudioDevice& device) : device_(device) {}

SoundSystem::~SoundSystem() { StopSound(); }

void SoundSystem::StartSound() {
  if (!enabled_) {
    folder_ = NormalisePath(ReadText("Sound", "path", ""));
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
    // If opening fails, enabled_ stays false and a later StartSound reads the folder and tries
    // again.
    if (device_.Open(kOutputRate)) {
      enabled_ = true;
      paused_ = false;
      device_.SetModuleVolume(musicVolume_);
      device_.SetSoundVolume(effectsVolume_);
      device_.SetLoopVolume(effectsVolume_);
    }
  }
  // Reached on a repeated start as well. With -1 stored, the next request for order 0 or above is
  // sent to the device instead of being skipped as unchanged.
  currentLoop_ = 0;
  musicPosition_ = -1;
}

void SoundSystem::StopSound() {
  if (!enabled_) return;
  device_.Pause();
  // Handles go back while the device is still open; names that failed to load hold handle 0 and
  // are passed over.
  for (auto& [id, sample] : samples_)
    if (sample.handle) device_.FreeSound(sample.handle);
  for (auto& [id, stream] : streams_)
    if (stream.handle) device_.FreeSound(stream.handle);
  device_.FreeModule();
  device_.Close();
  enabled_ = false;
  Forget();
}

// The device's handles are gone once it is closed; a later start begins with empty tables.
void SoundSystem::Forget() {
  names_.clear();
  samples_.clear();
  streams_.clear();
  // Numbering restarts, so after a new start id 1 belongs to whichever name is asked for first.
  // Callers have to load their names again.
  nextId_ = 1;
  currentLoop_ = 0;
  musicPosition_ = -1;
}

void SoundSystem::PauseOutput() {
  if (!enabled_) return;
  paused_ = true;
  device_.Pause();
}

void SoundSystem::ResumeOutput() {
  if (!enabled_) return;
  paused_ = false;
  device_.Resume();
}

std::string SoundSystem::PathOf(const std::string& file) const {
  // Without the empty case a file would get a leading slash and be looked for in the root folder.
  return folder_.empty() ? file : folder_ + "/" + file;
}

SoundId SoundSystem::IdOf(const std::string& name) {
  // A known name keeps its id and nextId_ stays put. Effects and loops share this table, so one
  // name used for both has one id but separate entries in samples_ and streams_.
  auto [it, added] = names_.try_emplace(name, nextId_);
  if (added) ++nextId_;
  return it->second;
}

bool SoundSystem::LoadMusic(const std::string& fileName) {
  if (!enabled_) return false;
  // The old module goes before the new one is tried, so a failed load leaves no music.
  device_.FreeModule();
  const std::string asked = NormalisePath(fileName);
  std::vector<std::string> candidates{asked};
  for (const char* ext : kModuleExtensions) {
    const std::string other = Stem(asked) + ext;
    // Skips the extension already asked for: "a.xm" gives a.xm, a.it, a.s3m, a.mod, with a.xm
    // tried once.
    if (std::find(candidates.begin(), candidates.end(), other) == candidates.end())
      candidates.push_back(other);
  }
  for (const std::string& file : candidates)
    if (device_.LoadModule(PathOf(file))) return true;
  lastMessage_ = Format("SOUND : Cannot load music %s\n", PathOf(asked));
  return false;
}

void SoundSystem::PlayMusic() {
  if (!enabled_) return;
  device_.PlayModule();
  musicPosition_ = 0;
}

void SoundSystem::SetMusicPosition(int order) {
  // musicPosition_ is the order last asked for, not how far the music has played, so repeating a
  // request does not jump back. PlayMusic records 0, so asking for 0 right after it does nothing.
  if (!enabled_ || order == musicPosition_) return;
  musicPosition_ = order;
  device_.SetModuleOrder(order);
}

void SoundSystem::SetMusicVolume(int volume) {
  musicVolume_ = std::clamp(volume, 0, 100);
  if (enabled_) device_.SetModuleVolume(musicVolume_);
}

void SoundSystem::SetEffectsVolume(int volume) {
  effectsVolume_ = std::clamp(volume, 0, 100);
  if (!enabled_) return;
  device_.SetSoundVolume(effectsVolume_);
  device_.SetLoopVolume(effectsVolume_);
}

SoundId SoundSystem::LoadEffect(const std::string& name) {
  if (!enabled_) return 0;
  const SoundId id = IdOf(name);
  // Creates a NotTried entry on the first request; later calls answer from its state without
  // touching the disk.
  Sample& sample = samples_[id];
  if (sample.state == LoadState::Loaded) return id;
  if (sample.state == LoadState::Failed) return 0;
  for (const char* ext : kEffectExtensions) {
    sample.handle = device_.LoadSound(PathOf(name + ext));
    if (sample.handle) {
      sample.state = LoadState::Loaded;
      return id;
    }
  }
  sample.state = LoadState::Failed;
  lastMessage_ = Format("Sound : Can't load sample : %s%s !", name, ".wav");
  return 0;
}

// An idle playback slot, or else the one that started first, stopped to make room.
SoundSystem::Playback& SoundSystem::FreePlayback(Sample& sample) {
  for (Playback& p : sample.playbacks)
    if (!device_.IsPlaying(p.voice)) return p;
  // Both slots are sounding here. With startedAt 7 and 9, the playback numbered 7 is stopped and
  // its slot reused.
  Playback* oldest = &sample.playbacks[0];
  for (Playback& p : sample.playbacks)
    if (p.startedAt < oldest->startedAt) oldest = &p;
  device_.StopVoice(oldest->voice);
  return *oldest;
}

void SoundSystem::PlayEffect(SoundId id) {
  if (id == 0 || !enabled_ || paused_) return;
  // Uses find, so an unknown id is ignored without adding an empty entry.
  auto it = samples_.find(id);
  if (it == samples_.end() || it->second.state != LoadState::Loaded) return;
  Playback& slot = FreePlayback(it->second);
  slot.voice = device_.PlaySound(it->second.handle, 100, 0);
  slot.startedAt = ++playCounter_;
}

void SoundSystem::PlaySound(const std::string& name) { PlayEffect(LoadEffect(name)); }

int SoundSystem::SoundingPlaybacks(const std::string& name) {
  auto id = names_.find(name);
  if (!enabled_ || id == names_.end()) return 0;
  auto it = samples_.find(id->second);
  if (it == samples_.end()) return 0;
  int count = 0;
  for (const Playback& p : it->second.playbacks)
    if (device_.IsPlaying(p.voice)) ++count;
  return count;
}

SoundId SoundSystem::PreloadEffect(const std::string& name) {
  // Returning before LoadEffect leaves the name untried, so it can still load after the pause.
  if (!enabled_ || paused_) return 0;
  return LoadEffect(name);
}

void SoundSystem::PreloadSoundFolder() {
  if (!enabled_ || paused_) return;
  std::vector<std::string> files = platform::fs::ListDirectory(folder_.empty() ? "." : folder_);
  // Sorting makes the ids handed out independent of the order in which the folder is listed.
  std::sort(files.begin(), files.end());
  // SetEffectsVolume(0) overwrites effectsVolume_, so the old value must be saved first to be
  // restored below.
  const int volume = effectsVolume_;
  SetEffectsVolume(0);
  for (const std::string& file : files)
    if (EndsWith(file, ".ogg")) PreloadEffect(file.substr(0, file.size() - 4));
  SetEffectsVolume(volume);
}

SoundId SoundSystem::LoadLoop(const std::string& name) {
  if (!enabled_) return 0;
  const SoundId id = IdOf(name);
  Stream& stream = streams_[id];
  if (stream.state == LoadState::Loaded) return id;
  if (stream.state == LoadState::Failed) return 0;
  // An empty name is never loaded; it is marked Failed and yields 0 without a message.
  if (!name.empty()) stream.handle = device_.LoadSound(PathOf(name));
  if (stream.handle) {
    stream.state = LoadState::Loaded;
    return id;
  }
  stream.state = LoadState::Failed;
  if (!name.empty()) lastMessage_ = Format("SOUND : Cannot load %s\n", name);
  return 0;
}

void SoundSystem::PlayLoop(SoundId id) {
  // Comes before the test for id 0, so a stop request made while paused is dropped too and the
  // loop stays current.
  if (!enabled_ || paused_) return;
  if (id == 0) {
    device_.StopLoop();
    currentLoop_ = 0;
    return;
  }
  // Asking again for the current loop lets it run on instead of starting it over.
  if (id == currentLoop_) return;
  auto it = streams_.find(id);
  if (it == streams_.end() || it->second.state != LoadState::Loaded) return;
  device_.StopLoop();
  device_.PlayLoop(it->second.handle);
  currentLoop_ = id;
}

// LoadLoop gives 0 for a file that cannot be loaded, and PlayLoop(0) stops the current loop, so a
// missing file ends the ambience.
void SoundSystem::LoopSound(const std::string& name) { PlayLoop(LoadLoop(name)); }
