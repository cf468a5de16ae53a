// One running game per user: a lock file in the per-user folder and a local socket
// through which a second start asks the running one to raise its window.
#pragma once
#include <string>

namespace platform {

class SingleInstance {
 public:
  enum class Result { First, OtherRunning, Unavailable };
  SingleInstance() = default;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  ~SingleInstance();
  // Takes the lock in folder. OtherRunning: another process holds it and was asked to raise
  // its window. Unavailable: the lock could not be made (the game runs anyway).
  Result Acquire(const std::string& folder);
  // True once for every "raise" request another start sent since the last call.
  bool TakeRaiseRequest();
  void Release();

 private:
  int lockFd_ = -1;
  int listenFd_ = -1;
  std::string socketPath_;
};

}  // namespace platform
