// A temporary settings file naming a temporary sound folder, for the sound system tests.
#pragma once
#include <string>

#include "framework/Settings.h"
#include "support/TempDir.h"

namespace soundtest {

class SoundFolder {
 public:
  // Writes vm_game.ini with [Sound] path=<folder> and makes it the current settings file.
  // The folder is written with a backslash before its last part, as settings may hold it.
  SoundFolder() {
    const std::string setting = dir_.Path() + "\\snd";
    dir_.Write("snd/.keep", "");
    dir_.Write("vm_game.ini", "[Sound]\npath=" + setting + "\nintro=0\n");
    SetSettingsFile(dir_.File("vm_game.ini"), false);
  }
  ~SoundFolder() { ResetSettings(); }
  std::string Path() const { return dir_.Path() + "/snd"; }
  std::string File(const std::string& name) const { return Path() + "/" + name; }
  void Put(const std::string& name, const std::string& bytes) const {
    dir_.Write("snd/" + name, bytes);
  }

 private:
  testsupport::TempDir dir_;
};

}  // namespace soundtest
