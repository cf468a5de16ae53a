#include "config/FileSelection.h"

#include "framework/Files.h"
#include "framework/Settings.h"

FileSelection::FileSelection(const std::string& file, bool copyDefault) {
  ok_ = !file.empty() && SetSettingsFile(file, copyDefault);
  // "Cant load ini file : %s" is a diagnostic nobody is shown.
  if (!ok_) (void)FormatText("Cant load ini file : %s", file.c_str());
}

FileSelection::~FileSelection() { Restore(); }

bool FileSelection::Restore() {
  if (restored_) return true;
  restored_ = true;
  if (!ok_) return true;  // the main file never stopped being selected
  return SetSettingsFile(kMainSettingsFile, false);
}
