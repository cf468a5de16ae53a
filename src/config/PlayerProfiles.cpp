// The current player's record in the users file: loading, saving, the single-key writers,
// the player list and how an edited list is applied.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "config/FileSelection.h"
#include "config/ProgressRanges.h"
#include "config/GameConfig.h"
#include "config/NumberList.h"
#include "framework/Files.h"
#include "framework/Settings.h"
#include "platform/Platform.h"
#include "scene/Localisation.h"

namespace {
// Moves the current player's record between memory and that player's section of the users file,
// and rewrites the sections when the player list is edited. SaveProgress writes the values that
// change during play as one batch; volumes, hints, help and episode flags are left out of it and
// reach the file through their own single-key writers, the name through ApplyPlayerList.
// LoadCurrentPlayer relies on currentPlayer, episodeCount and the level maxima being set first,
// because they choose the section and bound what is accepted. File access goes through a
// FileSelection on usersFile.
constexpr int kMaxPlayerSections = 10;
constexpr const char* kEncodedMark = "~enc:";
constexpr const char* kProgressNotSaved =
    "Your progress could not be saved (the disk may be full or read-only). "
    "The progress saved before is kept.";

// Numbering starts at 0: the first player is in "User0".
std::string PlayerSection(int32_t n) { return FormatText("User%d", n); }

// A '%' alone does not call for encoding: "50%" is stored as it is, because decoding touches only
// names that carry the mark.
bool NeedsEncoding(const std::string& name) {
  if (name.empty()) return false;
  // A plain name that happens to start with the mark would otherwise be decoded on reading and
  // come back changed.
  if (name.rfind(kEncodedMark, 0) == 0) return true;
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  if (isSpace(name.front()) || isSpace(name.back())) return true;
  if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') && name.back() == name.front()) return true;
  // The unsigned type keeps bytes of 0x80 and above, as in UTF-8 letters, from comparing as
  // negative and being taken for control characters.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// Whether an entry "key=value" of a section names the key (case and blanks around it ignored).
bool EntryHasKey(const std::string& entry, const std::string& key) {
  const size_t eq = entry.find('=');
  // Lines without '=', such as comments and blanks, never match, so WithName carries them over
  // untouched.
  if (eq == std::string::npos) return false;
  size_t b = 0, e = eq;
  while (b < e && std::isspace(static_cast<unsigned char>(entry[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(entry[e - 1]))) --e;
  if (e - b != key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(entry[b + i])) != std::tolower(static_cast<unsigned char>(key[i])))
      return false;
  return true;
}

// The section's entries with its first "Name" set to the name and any later ones dropped.
std::vector<std::string> WithName(std::vector<std::string> entries, const std::string& name) {
  bool named = false;
  std::vector<std::string> out;
  for (std::string& entry : entries) {
    if (!EntryHasKey(entry, "Name")) {
      out.push_back(std::move(entry));
    } else if (!named) {
      out.push_back("Name=" + name);
      named = true;
    }
  }
  // A section that had no name, or no entries at all, still ends up with exactly one.
  if (!named) out.push_back("Name=" + name);
  return out;
}

// Defaults go in first because ReadIntList leaves unread positions alone: "0 4" for three worn
// items gives 0, 4, -1, and a blank or missing key gives the defaults whole.
template <size_t N>
void ReadListKey(const std::string& s, const char* key, std::array<int32_t, N>& out, const std::array<int32_t, N>& defaults) {
  out = defaults;
  const std::string text = ReadText(s, key, "");
  if (!IsBlank(text)) ReadIntList(text, out);
}
}  // namespace

std::string EncodePlayerName(const std::string& name) {
  if (!NeedsEncoding(name)) return name;
  std::string out = kEncodedMark;
  for (unsigned char c : name) {
    // Once a name is encoded, spaces and quotes are escaped everywhere, not just at the ends: " Al
    // B" becomes "~enc:%20Al%20B". Escaping '%' too keeps a literal "%41" from being decoded into
    // "A".
    if (c < 0x20 || c == 0x7F || c == '%' || c == ' ' || c == '\t' || c == '"' || c == '\'') {
      // Room for '%', two hex digits and the terminating zero; c is at most 0xFF, so it never
      // needs a third digit.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Reverses EncodePlayerName; a name without the mark is returned unchanged, including any '%' in
// it.
std::string DecodePlayerName(const std::string& stored) {
  if (stored.rfind(kEncodedMark, 0) != 0) return stored;
  std::string out;
  const auto hexValue = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  for (size_t i = std::string(kEncodedMark).size(); i < stored.size(); ++i) {
    // Both digits must exist and be hex; otherwise the '%' is copied literally, so a damaged "%4"
    // or "%zz" survives as text. "%20" gives 2 * 16 + 0 = 32, a space.
    if (stored[i] == '%' && i + 2 < stored.size() + 0 && hexValue(stored[i + 1]) >= 0 && hexValue(stored[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(stored[i + 1]) * 16 + hexValue(stored[i + 2]));
      // With the loop's own increment this steps over all three characters of the escape.
      i += 2;
    } else {
      out += stored[i];
    }
  }
  return out;
}

bool GameConfig::LoadCurrentPlayer() {
  FileSelection sel(usersFile, false);
  if (!sel.Ok()) return false;
  // Source of the list defaults, so a missing list reads as it would for a new player.
  const PlayerRecord fresh;
  const std::string s = PlayerSection(currentPlayer);
  PlayerRecord& p = player;
  p.name = DecodePlayerName(ReadText(s, "Name", ""));
  // Only the lower bound matters in practice for these counters: "-5" reads as 0, while 3000000000
  // is cut to the largest 32-bit value.
  constexpr int32_t kNoLimit = 0x7FFFFFFF;
  p.musicVolume = ReadPlayerInt(s, "MusicVolume", 100, 0, 100);
  p.soundVolume = ReadPlayerInt(s, "SoundFXVolume", 100, 0, 100);
  p.showHints = ReadPlayerInt(s, "ShowHints", 1, 0, 1);
  p.showHelp = ReadPlayerInt(s, "ShowHelp", 1, 0, 1);
  p.score = ReadPlayerInt(s, "LastScore", 0, 0, kNoLimit);
  p.lastResetScore = ReadPlayerInt(s, "LastResetScore", 0, 0, kNoLimit);
  p.gameSession = ReadPlayerInt(s, "GameSession", 0, 0, kNoLimit);
  p.levelSession = ReadPlayerInt(s, "LevelSession", 0, 0, kNoLimit);
  p.resetMoney = ReadPlayerInt(s, "ResetMoney", 0, 0, kNoLimit);
  p.money = ReadPlayerInt(s, "Money", 0, 0, kNoLimit);
  p.lives = ReadPlayerInt(s, "Lifes", 3, 0, kNoLimit);
  p.timerEnabled = ReadPlayerInt(s, "TimerEnabled", 1, 0, 1);
  p.statsEnabled = ReadPlayerInt(s, "StatsEnabled", 1, 0, 1);
  // The level being played must exist; a saved field of some other level is not restored.
  const size_t problemsBefore = usersFileProblems.size();
  // The upper bound is kept at 1 or more because clamping needs low <= high; episodeCount is 8
  // bits wide, so the cast loses nothing.
  p.lastEpisode = static_cast<uint8_t>(ReadPlayerInt(s, "LastEpisode", 1, 1, std::max<int32_t>(1, episodeCount)));
  // Entry 0 belongs to episode 1. When no maximum is known for the episode, 255 is the limit, the
  // most lastLevel can hold.
  const int32_t levelMax = p.lastEpisode <= levelMaxOfEpisode_.size()
                               ? std::max<int32_t>(1, levelMaxOfEpisode_[p.lastEpisode - 1]) : 255;
  p.lastLevel = static_cast<uint8_t>(ReadPlayerInt(s, "LastLevel", 1, 1, levelMax));
  // A longer problem list means that the episode or level was just replaced. Zeroing levelSession
  // also keeps SaveProgress from calling the saved level writer.
  if (usersFileProblems.size() != problemsBefore) p.levelSession = 0;
  ReadListKey(s, "UserWear", p.wornItems, fresh.wornItems);
  ReadListKey(s, "BonusStatus", p.bonusStatus, fresh.bonusStatus);
  ReadListKey(s, "TipsStatus", p.tipsStatus, fresh.tipsStatus);
  p.medals = fresh.medals;
  // Medals are unsigned, so they cannot go through ReadListKey, but follow the same rule: defaults
  // first, then whatever the text supplies.
  if (const std::string m = ReadText(s, "UserMedals", ""); !IsBlank(m)) ReadUnsignedList(m, p.medals);
  ReadListKey(s, "UserBottlePercents", p.bottlePercents, fresh.bottlePercents);
  // The lists were read without range checks, so this has to follow all of them. Its corrections
  // are not added to usersFileProblems.
  ClampProgressValues(p);
  // Resizing to episodeCount also drops the flags of the player loaded before.
  p.episodeCompleted.assign(episodeCount, false);
  for (int e = 1; e <= episodeCount; ++e) p.episodeCompleted[e - 1] = ReadInt(s, FormatText("Episode%d", e), 0) != 0;
  // The result is kept until the end so that the notice is posted even when restoring fails.
  const bool restored = sel.Restore();
  TellAboutUsersFile();
  return restored;
}

namespace {
// Shared by immediate failures in SaveProgress and by those found later in the background.
void TellProgressNotSaved() {
  platform::DesktopServices().MessageBox("Error", LocaliseOr("NOTICE_PROGRESSNOTSAVED", kProgressNotSaved));
}
}  // namespace

// The record is handed to the background writer when background writes are on: the tick that
// saves does not wait for the disk. A failure is then told by TellAboutFailedSaves.
bool GameConfig::SaveProgress() {
  // Reports an earlier background failure before this record is handed over.
  TellAboutFailedSaves();
  FileSelection sel(usersFile, false);
  if (!sel.Ok()) return false;
  const std::string s = PlayerSection(currentPlayer);
  const PlayerRecord& p = player;
  bool ok = true;
  SettingsBatch batch;  // one write of the file for the whole record
  // WriteText stands left of && so that every key is still attempted after one has failed; the
  // same order is used for the commit and the restore below.
  auto put = [&](const char* key, const std::string& v) { ok = WriteText(s, key, v) && ok; };
  put("LastScore", std::to_string(p.score));
  put("LastResetScore", std::to_string(p.lastResetScore));
  put("GameSession", std::to_string(p.gameSession));
  put("LevelSession", std::to_string(p.levelSession));
  put("ResetMoney", std::to_string(p.resetMoney));
  put("Money", std::to_string(p.money));
  put("Lifes", std::to_string(p.lives));
  put("TimerEnabled", std::to_string(p.timerEnabled));
  put("StatsEnabled", std::to_string(p.statsEnabled));
  put("LastEpisode", std::to_string(p.lastEpisode));
  put("LastLevel", std::to_string(p.lastLevel));
  put("UserWear", WriteIntList(p.wornItems));
  put("BonusStatus", WriteIntList(p.bonusStatus));
  put("UserMedals", WriteUnsignedList(p.medals));
  put("UserBottlePercents", WriteIntList(p.bottlePercents));
  put("TipsStatus", WriteIntList(p.tipsStatus));
  // Has to run before the commit, while the users file is selected, so that the unfinished level
  // goes out together with the record it belongs to.
  if (p.levelSession > 0 && savedLevelWriter_) savedLevelWriter_(currentPlayer);
  ok = batch.CommitInBackground() && ok;
  ok = sel.Restore() && ok;
  // The file on disk is then still the last whole record; the player has to know that this
  // progress is not in it.
  if (!ok) TellProgressNotSaved();
  return ok;
}

// The wait must come first: a write still in progress has not yet had the chance to fail.
bool GameConfig::FinishSaves() {
  FinishBackgroundWrites();
  return !TellAboutFailedSaves();
}

bool GameConfig::TellAboutFailedSaves() {
  if (!BackgroundWritesOn()) return false;
  // However many writes failed, the player sees one message.
  const std::vector<std::string> failed = TakeFailedBackgroundWrites();
  if (failed.empty()) return false;
  TellProgressNotSaved();
  return true;
}

namespace {
// Writes one key of one player's section, outside any batch.
bool WriteOne(const std::string& usersFile, int32_t player, const std::string& key, const std::string& value) {
  FileSelection sel(usersFile, false);
  if (!sel.Ok()) return false;
  const bool ok = WriteText(PlayerSection(player), key, value);
  // Restore comes first so that the earlier selection is put back even when the write failed.
  return sel.Restore() && ok;
}
}  // namespace

// Memory changes before the write, so the new volume holds for this run even when false is
// returned. No range is enforced here; the next load clamps to 0..100.
bool GameConfig::SetMusicVolume(int32_t v) {
  player.musicVolume = v;
  return WriteOne(usersFile, currentPlayer, "MusicVolume", std::to_string(v));
}

bool GameConfig::SetSoundVolume(int32_t v) {
  player.soundVolume = v;
  return WriteOne(usersFile, currentPlayer, "SoundFXVolume", std::to_string(v));
}

bool GameConfig::ToggleShowHints() {
  // Anything other than 0 counts as on, so the stored value is always 0 or 1 after a toggle.
  player.showHints = player.showHints == 0 ? 1 : 0;
  return WriteOne(usersFile, currentPlayer, "ShowHints", std::to_string(player.showHints));
}

bool GameConfig::ToggleShowHelp() {
  player.showHelp = player.showHelp == 0 ? 1 : 0;
  return WriteOne(usersFile, currentPlayer, "ShowHelp", std::to_string(player.showHelp));
}

bool GameConfig::SetEpisodeFlag(int ep, bool on) {
  if (ep < 1) return false;
  // Episodes count from 1, and one beyond the loaded flags extends the list with false instead of
  // being refused.
  if (player.episodeCompleted.size() < static_cast<size_t>(ep)) player.episodeCompleted.resize(ep, false);
  player.episodeCompleted[ep - 1] = on;
  return WriteOne(usersFile, currentPlayer, FormatText("Episode%d", ep), on ? "1" : "0");
}

// Episodes outside the list, 0 and negatives included, count as not completed.
bool GameConfig::IsEpisodeCompleted(int ep) const {
  return ep >= 1 && static_cast<size_t>(ep) <= player.episodeCompleted.size() && player.episodeCompleted[ep - 1];
}

// Episode flags go to the file at once, one write each; the rest changes in memory only and needs
// a SaveProgress to last. Name, volumes, hint and help switches, timer, statistics and tip states
// are kept.
void GameConfig::ResetForNewGame() {
  for (size_t e = 1; e <= player.episodeCompleted.size(); ++e) SetEpisodeFlag(static_cast<int>(e), false);
  const PlayerRecord fresh;
  PlayerRecord& p = player;
  p.wornItems = fresh.wornItems;
  p.bonusStatus = fresh.bonusStatus;
  p.score = p.resetMoney = p.money = p.lastResetScore = p.gameSession = p.levelSession = 0;
  p.lives = 3;
  p.lastEpisode = p.lastLevel = 1;
  p.medals.fill(0);
  p.bottlePercents.fill(0);
}

bool GameConfig::WriteLastActivePlayer() {
  FileSelection sel(usersFile, false);
  if (!sel.Ok()) return false;
  const bool ok = WriteText("User", "LastActiveUser", std::to_string(currentPlayer));
  return sel.Restore() && ok;
}

// Each index is the section number, which is what ApplyPlayerList expects back as formerIndex. The
// list is empty when the users file cannot be selected.
std::vector<PlayerSummary> GameConfig::ListPlayers() {
  std::vector<PlayerSummary> list;
  FileSelection sel(usersFile, false);
  if (!sel.Ok()) return list;
  const int32_t count = ReadInt("User", "CountUser", 0);
  for (int32_t n = 0; n < count && n < kMaxPlayerSections; ++n)
    list.push_back({n, DecodePlayerName(ReadText(PlayerSection(n), "Name", "")), ReadInt(PlayerSection(n), "LastScore", 0)});
  return list;
}

// With players A, B, C and B deleted, the entries are A from 0 and C from 2: C's section is copied
// into User1, User2 is emptied, and a selection of 2 is clamped to 1. The current record is
// reloaded at the end, so unsaved progress must be saved before the call.
bool GameConfig::ApplyPlayerList(const std::vector<PlayerListEntry>& entries, int32_t selected) {
  FileSelection sel(usersFile, false);
  if (!sel.Ok()) return false;
  // At most nine players are kept though ten sections exist; entries past the ninth are dropped.
  const size_t k = std::min<size_t>(entries.size(), 9);
  // Build every record before rewriting any section: players move up over deleted ones. A
  // rename goes into the taken copy of the section, so that the whole change is one write
  // of the file: it lands entirely or not at all.
  std::vector<std::vector<std::string>> records(k);
  for (size_t p = 0; p < k; ++p) {
    const PlayerListEntry& e = entries[p];
    const std::string name = EncodePlayerName(e.name);
    // An index outside the present players, such as -1, makes a new record.
    if (e.formerIndex >= 0 && e.formerIndex < playerCount) {
      records[p] = WithName(ReadSection(PlayerSection(e.formerIndex)), name);
    } else {
      // Keys not listed here take their defaults in LoadCurrentPlayer, for example three lives.
      records[p] = {"MusicVolume=100", "SoundFXVolume=100", "LastScore=0", "Name=" + name,
                    "LastEpisode=1", "LastLevel=1", "ShowHelp=1"};
    }
  }
  const int32_t count = static_cast<int32_t>(k);
  // An empty list is handled apart because clamping between 0 and -1 is undefined.
  const int32_t current = count == 0 ? 0 : std::clamp<int32_t>(selected, 0, count - 1);
  bool ok = true;
  {
    SettingsBatch batch;
    // All ten sections are written, the unused ones empty: a leftover record would make
    // CheckUserSection count a deleted player again.
    for (int n = 0; n < kMaxPlayerSections; ++n) {
      const std::vector<std::string> empty;
      ok = WriteSection(PlayerSection(n), static_cast<size_t>(n) < k ? records[n] : empty) && ok;
    }
    ok = WriteText("User", "CountUser", std::to_string(count)) && ok;
    ok = WriteText("User", "LastActiveUser", std::to_string(current)) && ok;
    // Must happen while the users file is still selected, hence before the restore.
    ok = batch.Commit() && ok;
  }
  const bool restored = sel.Restore();
  // Memory follows only what reached the file, or a users file that lives in memory only
  // (it cannot be made on disk): its edits are what reads see from now on.
  if (!ok && !IsSettingsInMemory(usersFile)) return false;
  // Both are set before the reload, which picks its section by currentPlayer.
  playerCount = count;
  currentPlayer = current;
  return LoadCurrentPlayer() && restored && ok;
}
