// GameConfig: the process-wide record of everything read from the settings, levels and
// users files: file names, store prices, the current episode's and level's parameters, the
// tip being built, and the current player's record.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct EpisodeParams {
  uint8_t rows = 5;
  uint8_t levelmax = 1;
  uint8_t fonno = 1;
  int32_t music = 1;
  std::string fxwinname = "fx_winepisode.fx";
  std::string soundwinname;
  int32_t winscrrentip = 800;
  int32_t sorokade = 0;
  std::array<int32_t, 13> birds{};
  std::array<int32_t, 3> sorokatips{-1, -1, -1};
};

struct LevelParams {
  uint8_t blackobjects = 0;
  uint8_t startcolmin = 2;
  uint8_t startcolmax = 2;
  uint8_t colors = 2;
  uint8_t intellishift = 0;
  uint8_t blockermax = 0;
  uint8_t blockerlimit = 0;
  int32_t blockerlife = 32000;
  int32_t timertoshift = 0;
  int32_t timer = 60;
  uint8_t tiplines = 0;
  std::vector<std::string> tipstrings;
  uint8_t tipavatar = 0;
  uint8_t fxenabled = 0;
  std::string fxname;
  uint8_t coinsmax = 1;
  uint8_t lifesmax = 0;
  uint8_t icemax = 0;
  uint8_t icepower = 2;
  uint8_t coinswin = 1;
  std::string ambientsound;
  uint8_t bonuslvlenabled = 0;
  int32_t bonuslvltime = 10;
  int32_t bonuslvlspawn = 20;
  int32_t bonuslvltip = 100;
  int32_t bonuslvlgodcow = 20;
  int32_t bonuslvlmoster = 20;
  int32_t basketsmax = 0;
  int32_t hintmove = 0;
  std::array<int32_t, 5> bonuslvlparts{};
  std::array<int32_t, 9> medals{};
  std::array<int32_t, 5> bonuslvlsin{};
  std::array<int32_t, 3> wearmatch{-1, -1, -1};
};

struct TipParams {
  int32_t x = 0, y = 0, w = 0, h = 0;
  int32_t avatar = 0;
  int32_t nobutton = 0;
  int32_t fonttype = 0;
  std::vector<std::string> lines;
  std::vector<std::array<uint8_t, 3>> colours;
};

// The current player's record.
struct PlayerRecord {
  int32_t musicVolume = 100, soundVolume = 100;
  int32_t showHints = 1, showHelp = 1;
  int32_t score = 0;
  int32_t resetMoney = 0, money = 0, lives = 3;
  std::string name = "Player";
  std::array<int32_t, 3> wornItems{-1, -1, -1};
  std::array<int32_t, 13> bonusStatus{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3, 3, 3};
  std::array<int32_t, 16> tipsStatus{};
  std::vector<bool> episodeCompleted;
  int32_t lastResetScore = 0, gameSession = 0, levelSession = 0;
  std::array<uint32_t, 9> medals{};
  int32_t timerEnabled = 1, statsEnabled = 1;
  std::array<int32_t, 9> bottlePercents{};
  uint8_t lastEpisode = 1, lastLevel = 1;
};

// One line of the player list: index, name, score.
struct PlayerSummary {
  int32_t index = 0;
  std::string name;
  int32_t score = 0;
};
// An entry of an edited player list: the name and the former index, -1 for a new player.
struct PlayerListEntry {
  std::string name;
  int32_t formerIndex = -1;
};

class GameConfig {
 public:
  int32_t loaded = 0;
  std::string levelsFile;
  std::string usersFile;
  std::array<std::array<int32_t, 9>, 6> smallBottlePrices{};
  std::array<int32_t, 3> bigBottlePrices{};
  std::array<int32_t, 9> wearPrices{};
  std::array<int32_t, 5> bonusLevelPrices{};
  std::array<float, 5> bonusLevelSpeeds{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  int32_t currentPlayer = 0;
  int32_t playerCount = 0;
  PlayerRecord player;
  // What could not be read cleanly from the users file (empty when it read cleanly), and the
  // copy of the file as it was, kept before anything rewrote it.
  std::vector<std::string> usersFileProblems;
  std::string usersFileBackup;
  uint8_t episodeCount = 1;
  EpisodeParams episode;
  LevelParams level;
  TipParams tip;

  // The start-up load; false when some file could not be selected (start-up goes on).
  bool LoadAll();
  bool ReadEpisode();
  bool ReadLevel();
  void ReadTip(int n);
  int32_t SmallBottlePrice(int bottle, int level) const;
  int32_t BigBottlePrice(int n) const;

  // Player records (the users file).
  bool LoadCurrentPlayer();
  // Writes the record into the users file; false (and the player told) when it could not be
  // written. With background writes on it is handed over (false only when that could not be
  // done) and reaches the disk a little later: FinishSaves waits for it.
  bool SaveProgress();
  // Waits until every save handed over is on the disk; false, and the player told, when one
  // failed (the file then holds the last record written).
  bool FinishSaves();
  // Tells the player about a save that failed in the background since the last call (called
  // every frame); true when there was one. Does not wait.
  bool TellAboutFailedSaves();
  bool SetMusicVolume(int32_t v);
  bool SetSoundVolume(int32_t v);
  bool ToggleShowHints();
  bool ToggleShowHelp();
  bool SetEpisodeFlag(int episode, bool on);
  bool IsEpisodeCompleted(int episode) const;
  void ResetForNewGame();
  bool WriteLastActivePlayer();
  std::vector<PlayerSummary> ListPlayers();
  // The whole edit lands in one write of the users file or not at all; false when it did
  // not reach the disk. Memory is then unchanged, unless the users file lives in memory
  // only, where the edit is applied there.
  bool ApplyPlayerList(const std::vector<PlayerListEntry>& entries, int32_t selected);

  // Writes the saved unfinished level into the selected users file (set by the game).
  using SavedLevelWriter = std::function<void(int32_t player)>;
  void SetSavedLevelWriter(SavedLevelWriter writer) { savedLevelWriter_ = std::move(writer); }

 private:
  void ReadPrices();
  // Users file repair: the structure, section User, and the current player's values.
  void CleanUsersFile();
  void CheckUserSection();
  void NoteUsersProblem(const std::string& problem);
  void TellAboutUsersFile();
  int32_t ReadPlayerInt(const std::string& section, const char* key, int32_t def, int32_t lo, int32_t hi);
  SavedLevelWriter savedLevelWriter_;
  std::vector<int32_t> levelMaxOfEpisode_;
  bool usersNoticeGiven_ = false;  // "levelmax" of episodes 1 to episodemax
};

// The record, created on first use.
GameConfig& Config();
void DestroyConfig();

// Player names are stored so that any name reads back the same: a name the INI format
// cannot carry as it is (white space at its ends, quotes around it, line breaks or other
// control characters, or the escape mark itself) is written as "~enc:" followed by the
// name with those bytes and '%' written as %XX.
std::string EncodePlayerName(const std::string& name);
std::string DecodePlayerName(const std::string& stored);
