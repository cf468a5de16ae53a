// A per-user folder with a main file naming the levels and users files, and a fresh record.
#pragma once
#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "framework/Settings.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

class ConfigTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  std::string savedCwd;

  void SetUp() override {
    savedCwd = platform::fs::CurrentDirectory();
    ResetSettings();
    DestroyConfig();
    platform::fs::CreateDirectories(dir.File("program"));
    platform::fs::ChangeDirectory(dir.File("program"));
    SetUserFolderOverride(dir.File("user"));
    WriteMain("");
    WriteLevels("[GameGlobal]\nepisodemax=3\n");
  }
  void TearDown() override {
    platform::fs::SimulateCrashBeforeRename(false);
    DestroyConfig();
    ResetSettings();
    platform::fs::ChangeDirectory(savedCwd);
  }
  // The main file in the per-user folder, with extra lines for section Debug.
  void WriteMain(const std::string& debug) {
    dir.Write("user/vm_game.ini", "[Game]\nIniLevels=vm_levels.ini\nIniUsers=vm_users.ini\n[Debug]\n" + debug);
    ClearSettingsCache();
    ASSERT_TRUE(SetSettingsFile(kMainSettingsFile, false));
  }
  // The shipped levels file beside the program (copied on first use).
  void WriteLevels(const std::string& text) { dir.Write("program/vm_levels.ini", text); }
  void WriteUsers(const std::string& text) { dir.Write("user/vm_users.ini", text); }
  std::string Users() { return dir.Read("user/vm_users.ini"); }
};
