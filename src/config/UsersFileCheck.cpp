// Reading a users file that is not as the game wrote it: its structure is cleaned, values
// out of their range are read as the nearest sane one (or the key's default), and a copy of
// the file as it was is kept before anything rewrites it. The player is told once.
#include <algorithm>

#include "config/GameConfig.h"
#include "config/NumberList.h"
#include "config/PlayerNotices.h"
#include "config/UsersFileRepair.h"
#include "framework/Files.h"
#include "framework/Settings.h"
#include "platform/FileSystem.h"
#include "scene/Localisation.h"

namespace {
constexpr int32_t kMaxPlayers = 9;
constexpr int32_t kPlayerSections = 10;

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Runs while the users file is selected: the first problem keeps the copy.
void GameConfig::NoteUsersProblem(const std::string& problem) {
  if (usersFileProblems.empty() && usersFileBackup.empty()) usersFileBackup = KeepBackupCopy(SettingsFile());
  usersFileProblems.push_back(problem);
}

void GameConfig::CleanUsersFile() {
  const std::string path = SettingsFile();
  FinishBackgroundWrites();  // the disk is read here, not the cache
  const auto bytes = platform::fs::ReadFile(path);
  if (!bytes) return;
  std::vector<std::string> found;
  const std::string cleaned = CleanUsersText(*bytes, found);
  if (found.empty()) return;
  for (const std::string& f : found) NoteUsersProblem(f);
  // Without a copy of the damaged file it is left as it is; reading skips the junk anyway.
  if (usersFileBackup.empty()) return;
  if (platform::fs::WriteFileAtomic(path, cleaned)) ClearSettingsCache();
}

// CountUser must not hide a player whose section holds a record; LastActiveUser must name
// one of the players (else the first one plays).
void GameConfig::CheckUserSection() {
  int32_t withRecords = 0;
  for (int32_t n = 0; n < kPlayerSections; ++n)
    if (!ReadSection(FormatText("User%d", n)).empty()) withRecords = n + 1;
  withRecords = std::min(withRecords, kMaxPlayers);
  const std::string countText = ReadText("User", "CountUser", "0");
  const auto count = ParseWholeInt(countText);
  playerCount = count ? static_cast<int32_t>(std::clamp<long long>(*count, 0, kMaxPlayers)) : 0;
  if (playerCount < withRecords) playerCount = withRecords;
  if (!count || *count != playerCount) {
    NoteUsersProblem("CountUser=" + countText + " read as " + std::to_string(playerCount));
    WriteText("User", "CountUser", std::to_string(playerCount));
  }
  const std::string activeText = ReadText("User", "LastActiveUser", "0");
  const auto active = ParseWholeInt(activeText);
  const bool inRange = active && *active >= 0 && (*active < playerCount || (playerCount == 0 && *active == 0));
  currentPlayer = inRange ? static_cast<int32_t>(*active) : 0;
  if (!inRange) {
    NoteUsersProblem("LastActiveUser=" + activeText + " read as 0");
    WriteText("User", "LastActiveUser", "0");
  }
}

int32_t GameConfig::ReadPlayerInt(const std::string& section, const char* key, int32_t def, int32_t lo,
                                  int32_t hi) {
  const std::string text = ReadText(section, key, "");
  if (IsBlank(text)) return def;
  const auto value = ParseWholeInt(text);
  if (!value) {
    NoteUsersProblem(std::string(key) + "=" + text + " read as " + std::to_string(def));
    return def;
  }
  const int32_t sane = static_cast<int32_t>(std::clamp<long long>(*value, lo, hi));
  if (sane != *value) NoteUsersProblem(std::string(key) + "=" + text + " read as " + std::to_string(sane));
  return sane;
}

void GameConfig::TellAboutUsersFile() {
  if (usersFileProblems.empty() || usersNoticeGiven_) return;
  usersNoticeGiven_ = true;
  std::vector<std::string> lines = {
      LocaliseOr("NOTICE_USERSFILE_STRING_1", "Your players file was damaged."),
      LocaliseOr("NOTICE_USERSFILE_STRING_2", "What could be read is kept; the rest was"),
      LocaliseOr("NOTICE_USERSFILE_STRING_3", "set to sane values.")};
  if (!usersFileBackup.empty()) {
    lines.push_back(LocaliseOr("NOTICE_USERSFILE_BACKUP", "The old file is kept as"));
    lines.push_back(BaseName(usersFileBackup));
  }
  PostPlayerNotice(lines);
}
