// Replaces whole files as WriteFileAtomic does (the old or the new whole file after any
// crash or power cut), for one writer that writes the same files again and again. Each file's
// temporary file is kept between writes: after the swap it holds the file's previous version,
// and the next write goes into it again. The kernel then neither makes nor frees a file per
// write, which is most of what a write of a small file costs it.
//
// After a file's first write, a write allocates no memory: the names it needs are kept with
// the file. It runs on the background writer's thread, and a thread that allocates a little
// now and then, in the block sizes the game's thread uses all the time, made the
// AddressSanitizer allocator's heap creep up steadily.
#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace platform::fs {

class FileReplacer {
 public:
  FileReplacer() = default;
  FileReplacer(const FileReplacer&) = delete;
  FileReplacer& operator=(const FileReplacer&) = delete;
  ~FileReplacer() { RemoveScratchFiles(); }

  // Writes the file whole: the bytes go into the kept temporary file (ScratchName), are
  // synced, and the temporary file and the file swap names; the folder is synced. False, with
  // the file untouched, when that failed. `written` gets the new file's stamp.
  bool Replace(const std::string& path, const std::string& bytes, std::optional<FileStamp>* written = nullptr);
  // Removes the kept temporary files (each holds an older version of its file).
  void RemoveScratchFiles();

 private:
  struct Target {
    std::string path;
    std::string scratch;  // ScratchName(path) in this process
    std::string folder;   // FolderOf(path)
    // The temporary file, made by this writer, holds the file's previous version and no other
    // name (it may be written again).
    bool kept = false;
  };
  Target& TargetFor(const std::string& path);
  static int OpenKept(Target& target);
  // The files written so far, by this process: a forked child has a temporary name of its own
  // and none of the parent's temporary files.
  std::vector<Target> targets_;
  pid_t pid_ = 0;
};

}  // namespace platform::fs
