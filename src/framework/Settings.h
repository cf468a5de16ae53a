// Settings: the per-user folder, the current INI file, and the profile-style reads and
// writes every subsystem uses. One file is current at a time; code that needs another file
// switches to it, does its work and switches back to "vm_game.ini".
#pragma once
#include <string>
#include <vector>

inline constexpr const char* kMainSettingsFile = "vm_game.ini";
inline constexpr const char* kUserFolderName = "\\Kestrune\\VBKO_MC_ver01\\";

// Sets the per-user folder from its name (backslashes become '/'): below the user's data
// folder, every missing folder created. Without a data folder the bare name is kept,
// relative to the working directory.
void SetUserFolder(const std::string& name);
// Replaces the per-user folder by an explicit one (the --user-dir option and tests).
void SetUserFolderOverride(const std::string& folder);
const std::string& UserFolder();
// userFolder + file, or "./" + file while there is no per-user folder.
std::string UserPath(const std::string& file);

// Selects the current settings file (see the copy rule in Settings.cpp). False leaves the
// current file unchanged. When the shipped copy cannot be copied into place, it is read in
// memory instead (UseSettingsInMemory).
bool SetSettingsFile(const std::string& file, bool copyDefault);
const std::string& SettingsFile();
// Selects a file that is kept in memory only, starting from the given text: reads see the
// edits, writes report false and leave the disk alone. For files that cannot be made where
// they belong (a read-only per-user folder).
bool UseSettingsInMemory(const std::string& file, const std::string& text);
bool IsSettingsInMemory(const std::string& file);

// Reads and writes on the current settings file. A missing file, section or key gives the
// default; a value that is not a number reads as 0.
int ReadInt(const std::string& section, const std::string& key, int def);
std::string ReadText(const std::string& section, const std::string& key, const std::string& def = "");
// False when nothing could be written (no current file, a value that is not one line, or a
// failed write); the file on disk is then unchanged.
bool WriteText(const std::string& section, const std::string& key, const std::string& value);
bool DeleteKey(const std::string& section, const std::string& key);
std::vector<std::string> ReadSection(const std::string& section);
bool WriteSection(const std::string& section, const std::vector<std::string>& entries);
bool HasSection(const std::string& section);

// Gathers the writes made while it lives into one write of the file at its end (or when
// another file is selected), instead of one atomic rewrite per key. Nests.
class SettingsBatch {
 public:
  SettingsBatch();
  ~SettingsBatch();
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;
  // Writes what is gathered now; false when that write failed (the file is then unchanged).
  bool Commit();
  // With background writes on, hands what is gathered to the background writer instead and
  // returns at once (true: handed over); its result is learnt later (see below). Otherwise
  // the same as Commit.
  bool CommitInBackground();
};

// Background writes: off until turned on (the game turns them on at start). A file written
// in the background is the old or the new whole file after any crash, as every write; its
// reads and writes here see the new contents at once. A write of the same file that is not
// in the background first waits for those in the background.
void SetBackgroundWrites(bool on);
bool BackgroundWritesOn();
// Waits until every background write has reached the disk or failed.
void FinishBackgroundWrites();
// The files whose last background write failed since the last call (a failure mended by a
// newer write of the same file is not listed); does not wait.
std::vector<std::string> TakeFailedBackgroundWrites();
// Finishes the background writes, removes the writer's temporary files and ends its thread
// (the end of the program).
void StopBackgroundWrites();

// Removes what writes cut short by a crash or a power cut left in the per-user folder: the
// temporary files of the atomic writer ("NAME.tmp" and six letters or digits), which never
// replace the file they were meant for. Call it only while no other start of the game runs.
// Returns how many were removed.
int RemoveInterruptedWrites();

// Forgets every cached file (tests; also after a file was replaced behind our back).
void ClearSettingsCache();
// Back to the state before start-up (tests).
void ResetSettings();

// A path or file name read from a setting: backslashes count as separators.
std::string NormalisePath(const std::string& path);
