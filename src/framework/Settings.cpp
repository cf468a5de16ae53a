// The per-user folder, the current settings file and the cached INI documents.
#include "framework/Settings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <optional>
#include <set>

#include "platform/BackgroundWriter.h"
#include "framework/IniFile.h"
#include "platform/FileSystem.h"

namespace {

constexpr size_t kMaxTextLength = 32767;

struct CachedFile {
  IniFile ini;
  std::optional<platform::fs::FileStamp> stamp;  // of the file when parsed or written
  // The bytes the file held at that stamp (nothing when it could not be read).
  std::optional<std::string> onDisk;
  // Writes handed to the background writer: the number of the last one and of the last one
  // ended, and the bytes of the last one. While one has not ended, the cache is what the
  // file is going to hold and the disk is not read.
  uint64_t sentNumber = 0;
  uint64_t endedNumber = 0;
  std::string sent = {};
  bool Sending() const { return sentNumber != endedNumber; }
};

struct SettingsState {
  std::string userFolder;
  std::string settingsFile;
  std::map<std::string, CachedFile> cache;
  int batchDepth = 0;
  std::string pendingFile;  // a file whose gathered writes have not reached the disk
  bool pendingFailed = false;
  // Files read from elsewhere (or started empty) because they could not be made where they
  // belong: their edits live in memory only.
  std::set<std::string> memoryOnly;
  bool backgroundWrites = false;
  // Files whose background write failed, not yet told (kept while a newer write may still
  // bring the file up to date).
  std::set<std::string> failedInBackground;
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

// Takes in what the background writer has finished: a file written has the stamp and the
// bytes of that write; a failed write is noted for the player.
void TakeInBackgroundResults() {
  if (!platform::background_writer::HasResults()) return;
  SettingsState& s = State();
  for (platform::background_writer::Result& r : platform::background_writer::TakeResults()) {
    auto it = s.cache.find(r.path);
    if (it == s.cache.end()) continue;
    CachedFile& cached = it->second;
    cached.endedNumber = std::max(cached.endedNumber, r.number);
    if (r.ok) {
      cached.stamp = r.stamp;
      cached.onDisk = std::move(r.bytes);
      s.failedInBackground.erase(r.path);
    } else {
      s.failedInBackground.insert(r.path);
    }
  }
}

// Waits for the background writes and takes their results in.
void FinishBackground() {
  platform::background_writer::WaitUntilIdle();
  TakeInBackgroundResults();
}

// The parsed current file. A file changed on disk since it was read is parsed again, so a
// hand edit made while the game runs is seen, not overwritten with stale contents. Not while
// the cache holds edits the disk does not have yet: those of a batch not written, or a
// background write not ended.
IniFile* Current() {
  SettingsState& s = State();
  if (s.settingsFile.empty()) return nullptr;
  TakeInBackgroundResults();
  auto it = s.cache.find(s.settingsFile);
  if (it != s.cache.end() && (it->second.Sending() || (s.batchDepth > 0 && s.pendingFile == s.settingsFile)))
    return &it->second.ini;
  const auto stamp = platform::fs::Stamp(s.settingsFile);
  if (it == s.cache.end() || it->second.stamp != stamp) {
    auto bytes = platform::fs::ReadFile(s.settingsFile);
    CachedFile parsed{IniFile::Parse(bytes ? *bytes : std::string()), stamp, std::move(bytes)};
    it = s.cache.insert_or_assign(s.settingsFile, std::move(parsed)).first;
  }
  return &it->second.ini;
}

// Whether the file still holds exactly these bytes (unchanged since it was read or written):
// rewriting it would change nothing on disk.
bool OnDiskAlready(const CachedFile& cached, const std::string& file, const std::string& bytes) {
  return cached.stamp && cached.onDisk && *cached.onDisk == bytes &&
         platform::fs::Stamp(file) == cached.stamp;
}

// Writes the cached file; in the background when asked and background writes are on (true
// then means handed over). A write made here waits for the file's background writes first,
// so that they cannot land after it.
bool WriteOut(const std::string& file, bool inBackground = false) {
  SettingsState& s = State();
  auto it = s.cache.find(file);
  if (it == s.cache.end()) return true;
  if (s.memoryOnly.count(file) != 0) return false;  // kept, but not on disk
  CachedFile& cached = it->second;
  std::string bytes = cached.ini.Serialize();
  if (inBackground && s.backgroundWrites) {
    if (cached.Sending() ? cached.sent == bytes : OnDiskAlready(cached, file, bytes)) return true;
    cached.sent = bytes;
    cached.sentNumber = platform::background_writer::Submit(file, std::move(bytes));
    return true;
  }
  if (cached.Sending()) FinishBackground();
  if (OnDiskAlready(cached, file, bytes)) return true;
  if (!platform::fs::WriteFileAtomic(file, bytes)) {
    s.cache.erase(it);  // the edits did not reach the disk: forget them
    return false;
  }
  cached.stamp = platform::fs::Stamp(file);
  cached.onDisk = std::move(bytes);
  return true;
}

// Writes the gathered edits of a batch; false when that failed.
bool FlushPending(bool inBackground = false) {
  SettingsState& s = State();
  if (s.pendingFile.empty()) return true;
  const std::string file = std::move(s.pendingFile);
  s.pendingFile.clear();
  const bool ok = WriteOut(file, inBackground) && !s.pendingFailed;
  s.pendingFailed = false;
  return ok;
}

bool Store(IniFile&) {
  SettingsState& s = State();
  if (s.batchDepth > 0) {
    if (!s.pendingFile.empty() && s.pendingFile != s.settingsFile && !FlushPending()) s.pendingFailed = true;
    s.pendingFile = s.settingsFile;
    return true;
  }
  return WriteOut(s.settingsFile);
}

bool HasSeparator(const std::string& file) { return file.find_first_of("/\\") != std::string::npos; }

}  // namespace

std::string NormalisePath(const std::string& path) {
  std::string p = path;
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

void SetUserFolder(const std::string& name) {
  SettingsState& s = State();
  std::string relative = NormalisePath(name);
  while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
  if (!relative.empty() && relative.back() != '/') relative += '/';
  s.userFolder = relative;
  if (relative.empty()) return;
  const std::string home = platform::fs::UserDataHome();
  if (home.empty()) return;
  const std::string full = home + "/" + relative;
  if (platform::fs::CreateDirectories(full)) s.userFolder = full;
}

void SetUserFolderOverride(const std::string& folder) {
  std::string f = NormalisePath(folder);
  if (!f.empty() && f.back() != '/') f += '/';
  if (!f.empty()) platform::fs::CreateDirectories(f);
  State().userFolder = f;
}

const std::string& UserFolder() { return State().userFolder; }

std::string UserPath(const std::string& file) {
  const std::string& folder = State().userFolder;
  return folder.empty() ? "./" + file : folder + file;
}

// A bare name lives in the per-user folder; a name with a separator is used unchanged.
// When the file cannot be read and copyDefault is set, the shipped copy (the name itself
// when it has a separator, else the file beside the program) is copied into place.
bool SetSettingsFile(const std::string& file, bool copyDefault) {
  if (!State().pendingFile.empty() && !FlushPending()) State().pendingFailed = true;
  const std::string path = HasSeparator(file) ? NormalisePath(file) : UserPath(file);
  if (State().memoryOnly.count(path) != 0 || platform::fs::IsReadableFile(path)) {
    State().settingsFile = path;
    return true;
  }
  if (copyDefault) {
    const std::string source = HasSeparator(file) ? NormalisePath(file) : "./" + file;
    if (platform::fs::CopyFile(source, path)) {
      State().settingsFile = path;
      return true;
    }
    // The copy cannot be made (a read-only folder): the shipped file is read instead.
    if (const auto shipped = platform::fs::ReadFile(source)) return UseSettingsInMemory(path, *shipped);
  }
  return false;
}

bool UseSettingsInMemory(const std::string& file, const std::string& text) {
  SettingsState& s = State();
  if (!s.pendingFile.empty() && !FlushPending()) s.pendingFailed = true;
  const std::string path = HasSeparator(file) ? NormalisePath(file) : UserPath(file);
  s.memoryOnly.insert(path);
  s.cache.insert_or_assign(path, CachedFile{IniFile::Parse(text), platform::fs::Stamp(path), std::nullopt});
  s.settingsFile = path;
  return true;
}

bool IsSettingsInMemory(const std::string& file) {
  const std::string path = HasSeparator(file) ? NormalisePath(file) : UserPath(file);
  return State().memoryOnly.count(path) != 0;
}

const std::string& SettingsFile() { return State().settingsFile; }

int ReadInt(const std::string& section, const std::string& key, int def) {
  const IniFile* ini = Current();
  if (!ini) return def;
  const auto value = ini->Get(section, key);
  if (!value) return def;
  // Leading sign and digits, as the profile functions read them; anything else reads as 0.
  const std::string& v = *value;
  long long n = 0;
  const char* first = v.data();
  const char* last = v.data() + v.size();
  if (first != last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, n);
  if (ptr == first) return 0;
  if (ec == std::errc::result_out_of_range) return (first != last && *first == '-') ? INT_MIN : INT_MAX;
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return static_cast<int>(n);
}

std::string ReadText(const std::string& section, const std::string& key, const std::string& def) {
  const IniFile* ini = Current();
  std::string value = def;
  if (ini) {
    if (auto v = ini->Get(section, key)) value = *v;
  }
  if (value.size() > kMaxTextLength) value.resize(kMaxTextLength);
  return value;
}

// The cached document is edited in place: an edit the document refuses changes nothing, and a
// write that fails forgets the cached file, so the disk is read again.
bool WriteText(const std::string& section, const std::string& key, const std::string& value) {
  IniFile* ini = Current();
  if (!ini) return false;
  return ini->Set(section, key, value) && Store(*ini);
}

bool DeleteKey(const std::string& section, const std::string& key) {
  IniFile* ini = Current();
  if (!ini) return false;
  return ini->RemoveKey(section, key) && Store(*ini);
}

std::vector<std::string> ReadSection(const std::string& section) {
  const IniFile* ini = Current();
  if (!ini) return {};
  std::vector<std::string> entries = ini->Section(section);
  size_t total = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    total += entries[i].size() + 1;
    if (total > kMaxTextLength) {
      entries.resize(i);
      break;
    }
  }
  return entries;
}

bool WriteSection(const std::string& section, const std::vector<std::string>& entries) {
  IniFile* ini = Current();
  if (!ini) return false;
  return ini->ReplaceSection(section, entries) && Store(*ini);
}

bool HasSection(const std::string& section) {
  const IniFile* ini = Current();
  return ini && ini->HasSection(section);
}

SettingsBatch::SettingsBatch() { ++State().batchDepth; }

SettingsBatch::~SettingsBatch() {
  if (--State().batchDepth == 0) FlushPending();
}

namespace {
bool CommitBatch(bool inBackground) {
  SettingsState& s = State();
  const bool failedBefore = s.pendingFailed;
  s.pendingFailed = false;
  return FlushPending(inBackground) && !failedBefore;
}
}  // namespace

bool SettingsBatch::Commit() { return CommitBatch(false); }

bool SettingsBatch::CommitInBackground() { return CommitBatch(true); }

void SetBackgroundWrites(bool on) {
  if (!on) FinishBackground();
  State().backgroundWrites = on;
}

bool BackgroundWritesOn() { return State().backgroundWrites; }

void FinishBackgroundWrites() { FinishBackground(); }

std::vector<std::string> TakeFailedBackgroundWrites() {
  TakeInBackgroundResults();
  SettingsState& s = State();
  std::vector<std::string> failed;
  for (auto it = s.failedInBackground.begin(); it != s.failedInBackground.end();) {
    const auto cached = s.cache.find(*it);
    if (cached != s.cache.end() && cached->second.Sending()) {
      ++it;  // a newer write of the file is still on its way
    } else {
      failed.push_back(*it);
      it = s.failedInBackground.erase(it);
    }
  }
  return failed;
}

void StopBackgroundWrites() {
  FinishBackground();
  platform::background_writer::Stop();
}

// Files kept in memory only have nothing to read back from.
void ClearSettingsCache() {
  FinishBackground();
  SettingsState& s = State();
  for (auto it = s.cache.begin(); it != s.cache.end();) {
    it = s.memoryOnly.count(it->first) != 0 ? std::next(it) : s.cache.erase(it);
  }
}

void ResetSettings() {
  StopBackgroundWrites();
  State() = SettingsState{};
}

namespace {
bool IsWriterTemporary(const std::string& name) {
  constexpr size_t kSuffix = 4 + 6;  // ".tmp" and the six characters the writer draws
  if (name.size() <= kSuffix || name.compare(name.size() - kSuffix, 4, ".tmp") != 0) return false;
  for (size_t i = name.size() - 6; i < name.size(); ++i) {
    const char c = name[i];
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}
}  // namespace

int RemoveInterruptedWrites() {
  const std::string& folder = State().userFolder;
  if (folder.empty()) return 0;
  int removed = 0;
  for (const std::string& name : platform::fs::ListDirectory(folder)) {
    if (IsWriterTemporary(name) && platform::fs::RemoveFile(folder + name)) ++removed;
  }
  return removed;
}
