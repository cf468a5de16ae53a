// File and folder operations on the host's file system (POSIX underneath).
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform::fs {

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
bool IsReadableFile(const std::string& path);
// Creates the folder and every missing parent. True when it exists afterwards.
bool CreateDirectories(const std::string& path);
// Size and modification time, to notice that a file changed; nothing when it is missing.
struct FileStamp {
  long long size = 0;
  long long mtimeNs = 0;
  bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> Stamp(const std::string& path);
// The stamp of an open file (the same as Stamp of its name).
std::optional<FileStamp> StampOf(int fd);
// Whole file as bytes; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
// Writes the whole file atomically: a temporary file in the same folder, flushed and
// synced, then renamed over the old one. The old file is untouched on any failure.
bool WriteFileAtomic(const std::string& path, const std::string& bytes);
// The name of the temporary file this process writes `path` through: the path, ".tmp" and six
// letters or digits made from the process id.
std::string ScratchName(const std::string& path);
// The folder holding path ("." for a bare name).
std::string FolderOf(const std::string& path);
// Syncs the folder, so that a rename into it survives a power cut.
bool SyncFolder(const std::string& folder);
// Copies src over dst (atomically, as above).
bool CopyFile(const std::string& src, const std::string& dst);
bool RemoveFile(const std::string& path);
// Why files cannot be written in the folder (e.g. "Read-only file system"); empty when they can.
std::string WhyNotWritable(const std::string& folder);
// File names (not paths) of the regular files in a folder, in the order the system gives.
std::vector<std::string> ListDirectory(const std::string& folder);
// $XDG_DATA_HOME, else $HOME/.local/share; empty when neither can be found.
std::string UserDataHome();
std::string CurrentDirectory();
bool ChangeDirectory(const std::string& path);
// Folder of the running executable (with a trailing slash), empty when unknown.
std::string ExecutableDirectory();
// Test seam: set by tests to simulate a crash between writing the temporary file and the
// rename. While set, WriteFileAtomic leaves the temporary file behind and reports failure.
void SimulateCrashBeforeRename(bool on);
bool CrashBeforeRenameSimulated();

}  // namespace platform::fs

namespace platform::fs {

// An open file. Mode bit 1: read and write instead of read-only; bit 2: create or truncate
// instead of opening an existing file.
class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  File& operator=(File&& other) noexcept;
  ~File() { Close(); }
  bool Open(const std::string& path, int mode);
  bool IsOpen() const { return fd_ >= 0; }
  // Bytes read (0 at the end), or -1 on an error.
  long Read(void* buffer, size_t size);
  bool Write(const void* data, size_t size);
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace platform::fs
