// Selects another settings file for the length of a scope and the main file again after it.
#pragma once
#include <string>

class FileSelection {
 public:
  // copyDefault: copy the shipped file when it is missing (the levels file).
  FileSelection(const std::string& file, bool copyDefault);
  ~FileSelection();
  FileSelection(const FileSelection&) = delete;
  FileSelection& operator=(const FileSelection&) = delete;
  bool Ok() const { return ok_; }
  // Selects the main file again now; false when that failed.
  bool Restore();

 private:
  bool ok_ = false;
  bool restored_ = false;
};
