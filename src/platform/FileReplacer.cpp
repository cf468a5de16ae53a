// POSIX implementation of the replacing writer: renameat2 swaps the two names in one step.
#include "platform/FileReplacer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform::fs {

namespace {
bool WriteAllAt(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
}
}  // namespace

// The kept temporary file, when it is still a plain file with no other name: one with a second
// name (a hard link someone made to the file it was) must not be written into, and whatever
// else stands under our name now is removed (it is ours: it holds what the swap put there).
int FileReplacer::OpenKept(Target& target) {
  if (!target.kept) return -1;
  target.kept = false;
  const char* scratch = target.scratch.c_str();
  const int fd = ::open(scratch, O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1) return fd;
  if (fd >= 0) ::close(fd);
  if (fd >= 0 || errno == ELOOP) ::unlink(scratch);
  return -1;
}

FileReplacer::Target& FileReplacer::TargetFor(const std::string& path) {
  const pid_t pid = ::getpid();
  if (pid != pid_) {
    targets_.clear();  // the parent's: its temporary files are not ours to write or remove
    pid_ = pid;
  }
  for (Target& target : targets_) {
    if (target.path == path) return target;
  }
  return targets_.emplace_back(Target{path, ScratchName(path), FolderOf(path)});
}

bool FileReplacer::Replace(const std::string& path, const std::string& bytes, std::optional<FileStamp>* written) {
  Target& target = TargetFor(path);
  const char* scratch = target.scratch.c_str();
  int fd = OpenKept(target);
  if (fd < 0) fd = ::open(scratch, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    // Something else holds our name: the plain atomic write, with a name of its own.
    if (errno != EEXIST || !WriteFileAtomic(path, bytes)) return false;
    if (written) *written = Stamp(path);
    return true;
  }
  bool ok = WriteAllAt(fd, bytes) && ::fsync(fd) == 0;
  if (ok && written) {
    *written = StampOf(fd);
    ok = written->has_value();
  }
  ok = ::close(fd) == 0 && ok;
  if (ok && CrashBeforeRenameSimulated()) return false;  // as if the process died here
  if (!ok) {
    ::unlink(scratch);
    return false;
  }
  // The swap leaves the previous version under the temporary name; without a previous file
  // (or where the file system cannot swap) a plain rename does.
  bool swapped = ::renameat2(AT_FDCWD, scratch, AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0;
  if (!swapped && ::rename(scratch, path.c_str()) != 0) {
    ::unlink(scratch);
    return false;
  }
  // The previous version may be written into again only once the swap is on the disk: until
  // then, after a power cut, the file's name could still lead to it.
  const bool synced = SyncFolder(target.folder);
  if (swapped && synced) {
    target.kept = true;
  } else if (swapped) {
    ::unlink(scratch);
  }
  return true;
}

void FileReplacer::RemoveScratchFiles() {
  if (pid_ != ::getpid()) return;  // a forked child's copy of the parent's list
  for (Target& target : targets_) {
    if (target.kept) ::unlink(target.scratch.c_str());
    target.kept = false;
  }
}

}  // namespace platform::fs
