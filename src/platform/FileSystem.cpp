// POSIX implementation of the file operations.
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <cstring>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace platform::fs {

namespace {
bool g_crashBeforeRename = false;

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

FileStamp StampFrom(const struct stat& st) {
  return FileStamp{static_cast<long long>(st.st_size),
                   static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}
}  // namespace

bool Exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsReadableFile(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

std::optional<FileStamp> Stamp(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return StampFrom(st);
}

std::optional<FileStamp> StampOf(int fd) {
  struct stat st{};
  if (::fstat(fd, &st) != 0) return std::nullopt;
  return StampFrom(st);
}

std::string WhyNotWritable(const std::string& folder) {
  const std::string f = folder.empty() ? std::string(".") : folder;
  struct stat st{};
  if (::stat(f.c_str(), &st) != 0) return std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return "not a folder";
  if (::access(f.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return {};
}

bool CreateDirectories(const std::string& path) {
  if (path.empty()) return false;
  std::string partial;
  std::stringstream parts(path);
  std::string piece;
  if (path[0] == '/') partial.push_back('/');
  while (std::getline(parts, piece, '/')) {
    if (piece.empty()) continue;
    partial += piece;
    if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    partial += '/';
  }
  return IsDirectory(path);
}

// Whole files are read through a plain descriptor, as they are written. A stdio stream adds
// a buffer and bookkeeping to each of the many reads a long game makes; under AddressSanitizer
// every stream closed touches a slot, keyed by its address, of a table whose pages then stay
// resident, which a long soak saw as growth.
std::optional<std::string> ReadFile(const std::string& path) {
  if (!IsReadableFile(path)) return std::nullopt;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
  char buffer[16384];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return out;
}

std::string ScratchName(const std::string& path) {
  // Six base-36 digits hold every process id Linux hands out (at most 2^22).
  constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  unsigned long id = static_cast<unsigned long>(::getpid());
  char digits[7] = "000000";
  for (int i = 5; i >= 0; --i) {
    digits[i] = kDigits[id % 36];
    id /= 36;
  }
  return path + ".tmp" + digits;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool SyncFolder(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  const bool ok = ::fsync(dir) == 0;
  ::close(dir);
  return ok;
}

// The temporary file has a name of this process (no search for a free random name); only
// when something else holds that name does a random one stand in, and the file found there is
// left alone.
bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
  std::string tmp = ScratchName(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) {
    tmp = path + ".tmpXXXXXX";
    fd = ::mkstemp(tmp.data());
    // Keep the permissions an ordinary file of the user would get.
    if (fd >= 0) ::fchmod(fd, 0644);
  }
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok && g_crashBeforeRename) return false;  // as if the process died here
  if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  SyncFolder(FolderOf(path));
  return true;
}

bool CopyFile(const std::string& src, const std::string& dst) {
  const auto bytes = ReadFile(src);
  return bytes && WriteFileAtomic(dst, *bytes);
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::vector<std::string> ListDirectory(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string full = folder;
    if (!full.empty() && full.back() != '/') full += '/';
    full += name;
    struct stat st{};
    if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

std::string UserDataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
  return {};
}

std::string CurrentDirectory() {
  char buf[PATH_MAX];
  return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

bool ChangeDirectory(const std::string& path) { return ::chdir(path.c_str()) == 0; }

std::string ExecutableDirectory() {
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string path(buf, static_cast<size_t>(n));
  return path.substr(0, path.find_last_of('/') + 1);
}

void SimulateCrashBeforeRename(bool on) { g_crashBeforeRename = on; }
bool CrashBeforeRenameSimulated() { return g_crashBeforeRename; }

}  // namespace platform::fs

namespace platform::fs {

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool File::Open(const std::string& path, int mode) {
  Close();
  int flags = (mode & 1) ? O_RDWR : O_RDONLY;
  if (mode & 2) flags |= O_CREAT | O_TRUNC | ((mode & 1) ? 0 : O_RDWR);
  fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

long File::Read(void* buffer, size_t size) {
  if (fd_ < 0) return -1;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0 || errno != EINTR) return static_cast<long>(n);
  }
}

bool File::Write(const void* data, size_t size) {
  return fd_ >= 0 && WriteAll(fd_, std::string(static_cast<const char*>(data), size));
}

void File::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace platform::fs
