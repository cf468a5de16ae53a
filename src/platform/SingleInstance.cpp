// The single-instance lock: flock() on a file in the per-user folder, and a Unix datagram
// socket beside it on which the running game receives "raise" requests from later starts.
#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr char kLockName[] = "vellomir.lock";
constexpr char kSocketName[] = "vellomir.sock";
constexpr char kRaise[] = "raise\n";

std::string Join(const std::string& folder, const char* name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Fills address with path; false when the path does not fit a socket address.
bool MakeAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

// Sends one request to the running game. Failure is quiet: it is running either way.
void SendRaise(const std::string& socketPath) {
  sockaddr_un address{};
  if (!MakeAddress(socketPath, address)) return;
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
    (void)send(fd, kRaise, sizeof kRaise - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
  close(fd);
}

// True while path still names the file open at fd. The lock file is removed on release;
// a start that opened it just before must not hold a lock on a file nobody else can find.
bool SameFile(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  if (fstat(fd, &opened) != 0 || stat(path.c_str(), &named) != 0) return false;
  return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Holding the lock makes any socket file left there stale: a crashed run's. Returns the bound
// socket, or -1: without one the lock still holds, but later starts cannot raise this window.
int Listen(const std::string& path) {
  sockaddr_un address{};
  if (!MakeAddress(path, address)) return -1;
  unlink(path.c_str());
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// The lock file lies beside the socket.
std::string LockPathBeside(const std::string& socketPath) {
  return socketPath.substr(0, socketPath.size() - (sizeof kSocketName - 1)) + kLockName;
}

}  // namespace

SingleInstance::~SingleInstance() { Release(); }

SingleInstance::Result SingleInstance::Acquire(const std::string& folder) {
  Release();
  const std::string lockPath = Join(folder, kLockName);
  // A few rounds cover a lock file that was removed between opening and locking it.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Result::Unavailable;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error != EWOULDBLOCK) return Result::Unavailable;
      SendRaise(Join(folder, kSocketName));
      return Result::OtherRunning;
    }
    if (!SameFile(fd, lockPath)) {
      close(fd);
      continue;
    }
    lockFd_ = fd;
    break;
  }
  if (lockFd_ < 0) return Result::Unavailable;
  socketPath_ = Join(folder, kSocketName);
  listenFd_ = Listen(socketPath_);
  return Result::First;
}

bool SingleInstance::TakeRaiseRequest() {
  if (listenFd_ < 0) return false;
  bool raise = false;
  char buffer[64] = {};
  for (;;) {
    const ssize_t got = recv(listenFd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got < 0) break;  // nothing more waiting
    const auto length = static_cast<size_t>(got);
    if (length == sizeof kRaise - 1 && std::memcmp(buffer, kRaise, length) == 0) raise = true;
  }
  return raise;
}

void SingleInstance::Release() {
  if (listenFd_ >= 0) {
    close(listenFd_);
    unlink(socketPath_.c_str());
    listenFd_ = -1;
  }
  if (lockFd_ >= 0) {
    // Removed while still locked, so that no other start takes a lock on it in between.
    unlink(LockPathBeside(socketPath_).c_str());
    close(lockFd_);
    lockFd_ = -1;
  }
  socketPath_.clear();
}

}  // namespace platform
