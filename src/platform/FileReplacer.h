// Replaces whole files as WriteFileAtomic does (the old or the new whole file after any
// crash or power cut), for one writer that writes the same files again and again. Each file's
// temporary file is kept between writes: after the swap it holds the file's previous version,
// and the next write goes into it again. The kernel then neither makes nor frees a file per
// write, which is most of what a write of a small file costs it.
#pragma once
#include <optional>
#include <set>
#include <string>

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
  int OpenKept(const std::string& path, const std::string& scratch);
  // Files whose temporary file, made by this writer, holds their previous version and no
  // other name (it may be written again).
  std::set<std::string> kept_;
};

}  // namespace platform::fs
