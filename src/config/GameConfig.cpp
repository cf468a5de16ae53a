// GameConfig: the start-up load, episodes, levels, tips and prices.
#include "config/GameConfig.h"

#include <algorithm>
#include <memory>

#include "config/FileSelection.h"
#include "config/NumberList.h"
#include "framework/Files.h"
#include "framework/Settings.h"
#include "platform/FileSystem.h"

namespace {
// Made by the first call of Config. After DestroyConfig a further call makes a new, unloaded one,
// so references kept from before must not be used.
std::unique_ptr<GameConfig> g_config;

// Keeps the low eight bits and does not clamp: 300 becomes 44 and -1 becomes 255. Keys that may be
// negative or large are read with ReadInt instead.
uint8_t ReadByte(const std::string& section, const std::string& key, int def) {
  return static_cast<uint8_t>(ReadInt(section, key, def) & 0xFF);
}

// A list whose empty value resets every position to `whenEmpty`; otherwise the number
// list rule applies from the given default text.
template <size_t N>
void ReadListOrReset(const std::string& section, const std::string& key, const std::string& def,
                     std::array<int32_t, N>& out, int32_t whenEmpty) {
  // The default text stands in for a missing key only; a key that is there but blank takes the
  // reset branch.
  const std::string text = ReadText(section, key, def);
  if (IsBlank(text)) {
    out.fill(whenEmpty);
  } else {
    ReadIntList(text, out);
  }
}

// Each number read (a missing one counting as 0) raises the stored value to at least it.
template <typename T, size_t N>
void RaiseToAtLeast(const std::string& text, std::array<T, N>& stored) {
  // Starts at zero so that a number missing from the text can't raise anything: stored 10, 20, 30
  // with the text "15 5" becomes 15, 20, 30.
  std::array<uint32_t, N> read{};
  ReadUnsignedList(text, read);
  for (size_t i = 0; i < N; ++i)
    if (read[i] > static_cast<uint32_t>(stored[i])) stored[i] = static_cast<T>(read[i]);
}
}  // namespace

GameConfig& Config() {
  if (!g_config) g_config = std::make_unique<GameConfig>();
  return *g_config;
}

void DestroyConfig() { g_config.reset(); }

// Works through three files in turn: the main file for the names, the levels file for the episode
// counts, the users file for the players, then the main file again for the prices. Each read goes
// to whichever file is selected at that moment, so the steps can't be reordered freely.
bool GameConfig::LoadAll() {
  // Both names are fetched up front, while the main file is still the selected one.
  const std::string levels = ReadText("Game", "IniLevels", "");
  const std::string users = ReadText("Game", "IniUsers", "");
  {
    // On an early return the destructor selects the main file again. The normal path calls Restore
    // itself because only that reports a failure; the destructor then does nothing more.
    FileSelection sel(levels, true);
    if (!sel.Ok()) return false;
    levelsFile = levels;
    episodeCount = ReadByte("GameGlobal", "episodemax", 1);
    levelMaxOfEpisode_.clear();
    // Episodes count from 1 and the vector from 0, so episode 3 is entry 2.
    for (int e = 1; e <= episodeCount; ++e) levelMaxOfEpisode_.push_back(ReadByte(FormatText("episode%d", e), "levelmax", 1));
    if (!sel.Restore()) return false;
  }
  if (!SetSettingsFile(users, false)) {
    // A missing users file is created empty, with no players.
    const bool bare = users.find_first_of("/\\") == std::string::npos;
    // A name without a slash or backslash belongs in the user folder; one with a path is used
    // where it points.
    const std::string path = bare ? UserPath(users) : NormalisePath(users);
    if (users.empty()) return false;
    // A folder where the file cannot be made: the players live in memory for this run.
    const bool made = platform::fs::WriteFileAtomic(path, "");
    if (!made) (void)FormatText("Cannot create file `%s`", users.c_str());
    // A file just made is selected from disk; otherwise the same path is served from memory.
    // Either way the two keys written next go to the users file, not the main one.
    if (made ? !SetSettingsFile(users, false) : !UseSettingsInMemory(path, "")) {
      (void)FormatText("Cant load ini file : %s", users.c_str());
      return false;
    }
    WriteText("User", "CountUser", "0");
    WriteText("User", "LastActiveUser", "0");
  }
  usersFile = users;
  // Emptied before CleanUsersFile, so that findings of an earlier load are not mixed with this
  // one's.
  usersFileProblems.clear();
  usersFileBackup.clear();
  usersNoticeGiven_ = false;
  CleanUsersFile();
  CheckUserSection();
  // The price keys are in the main file, so it has to be selected again before ReadPrices.
  if (!SetSettingsFile(kMainSettingsFile, false)) return false;
  ReadPrices();
  loaded = 1;
  LoadCurrentPlayer();
  TellAboutUsersFile();
  return true;
}

// Prices fall back to 1 for bottles and to 0 for the bonus level's points. For the bottles a
// missing key and a blank one come to the same, since the default text is empty.
void GameConfig::ReadPrices() {
  for (int n = 0; n < 6; ++n) {
    const std::string text = ReadText("Debug", FormatText("BottlePrice%d", n), "");
    if (IsBlank(text)) {
      smallBottlePrices[n].fill(1);
    } else {
      ReadIntList(text, smallBottlePrices[n]);
    }
  }
  for (int n = 0; n < 3; ++n) {
    const std::string text = ReadText("Debug", FormatText("BottleBigPrice%d", n), "");
    // Read as text first because ReadInt alone could not tell a blank value from a number; the
    // second read happens only when there is something to parse.
    bigBottlePrices[n] = IsBlank(text) ? 1 : ReadInt("Debug", FormatText("BottleBigPrice%d", n), 1);
  }
  ReadIntList(ReadText("Debug", "WearPrice", "15 15 15 10 10 10 5 5 5"), wearPrices);
  // Indexed by TargetKind, as are the speeds below: entry 0 is the shot, 1 to 3 the bugs, 4 the
  // godcow.
  ReadListOrReset("Debug", "bonuslvlprice", "0 0 0 0 0", bonusLevelPrices, 0);
  const std::string speeds = ReadText("Debug", "bonuslvlspeed", "1.0 1.0 1.0 1.0 1.0");
  if (IsBlank(speeds)) {
    bonusLevelSpeeds.fill(1.0f);
  } else {
    ReadFloatList(speeds, bonusLevelSpeeds);
  }
}

// Reads the section of the player's last episode, "episode3" for 3, so the player has to be loaded
// first. If the levels file can't be selected, nothing is changed.
bool GameConfig::ReadEpisode() {
  FileSelection sel(levelsFile, true);
  if (!sel.Ok()) return false;
  const std::string s = FormatText("episode%d", player.lastEpisode);
  EpisodeParams& e = episode;
  e.rows = ReadByte(s, "rows", 5);
  e.levelmax = ReadByte(s, "levelmax", 1);
  e.fonno = ReadByte(s, "fonno", 1);
  e.music = ReadInt(s, "music", 1);
  e.fxwinname = ReadText(s, "fxwinname", "");
  e.soundwinname = ReadText(s, "soundwinname", "");
  e.winscrrentip = ReadInt(s, "winscrrentip", 800);
  e.sorokade = ReadInt(s, "sorokade", 0);
  ReadListOrReset(s, "birds", "0 0 0 0 0 0 0 0 0 0 0 0 0", e.birds, 0);
  const std::string percents = ReadText(s, "percents", "");
  // Goes into the player's own values, not the episode's, and only ever upwards: returning to an
  // earlier episode with lower percents takes nothing away.
  if (!IsBlank(percents)) RaiseToAtLeast(percents, player.bottlePercents);
  const std::string tips = ReadText(s, "sorokatips", "");
  if (!IsBlank(tips)) ReadIntList(tips, e.sorokatips);
  return sel.Restore();
}

// The section name joins episode and level, such as "level2-5". The struct is reused from level to
// level, so what a key does when blank decides whether an old value could stay.
bool GameConfig::ReadLevel() {
  FileSelection sel(levelsFile, true);
  if (!sel.Ok()) return false;
  const std::string s = FormatText("level%d-%d", player.lastEpisode, player.lastLevel);
  LevelParams& l = level;
  l.blackobjects = ReadByte(s, "blackobjects", 0);
  l.startcolmin = ReadByte(s, "startcolmin", 2);
  l.startcolmax = ReadByte(s, "startcolmax", 2);
  l.colors = ReadByte(s, "colors", 2);
  l.intellishift = ReadByte(s, "intellishift", 0);
  l.blockermax = ReadByte(s, "blockermax", 0);
  l.blockerlimit = ReadByte(s, "blockerlimit", 0);
  l.blockerlife = ReadInt(s, "blockerlife", 32000);
  l.timertoshift = ReadInt(s, "timertoshift", 0);
  l.timer = ReadInt(s, "timer", 60);
  // The cap comes after the cut to a byte, so -1 turns into 255 and then 4.
  l.tiplines = std::min<uint8_t>(ReadByte(s, "tiplines", 0), 4);
  // Emptied first, or the lines of the previous level would stay in front of the new ones.
  l.tipstrings.clear();
  for (int n = 0; n < l.tiplines; ++n) l.tipstrings.push_back(ReadText(s, FormatText("tipstring%d", n), ""));
  l.tipavatar = ReadByte(s, "tipavatar", 0);
  l.fxenabled = ReadByte(s, "fxenabled", 0);
  l.fxname = ReadText(s, "fxname", "");
  l.coinsmax = ReadByte(s, "coinsmax", 1);
  l.lifesmax = ReadByte(s, "lifesmax", 0);
  l.icemax = ReadByte(s, "icemax", 0);
  l.icepower = ReadByte(s, "icepower", 2);
  l.coinswin = ReadByte(s, "coinswin", 1);
  l.ambientsound = ReadText(s, "ambientsound", "");
  l.bonuslvlenabled = ReadByte(s, "bonuslvlenabled", 0);
  l.bonuslvltime = ReadInt(s, "bonuslvltime", 10);
  // Ticks between two spawns of the bonus level, also the wait before the first.
  l.bonuslvlspawn = ReadInt(s, "bonuslvlspawn", 20);
  l.bonuslvltip = ReadInt(s, "bonuslvltip", 100);
  // Read as a full integer, like the next key, because -1 has a meaning here: ShootingGame hides
  // that counter and never ends the round by it. A byte would turn it into 255.
  l.bonuslvlgodcow = ReadInt(s, "bonuslvlgodcow", 20);
  l.bonuslvlmoster = ReadInt(s, "bonuslvlmoster", 20);
  l.basketsmax = ReadInt(s, "basketsmax", 0);
  l.hintmove = ReadInt(s, "hintmove", 0);
  // Entries 1 to 4 are the weights of the creature kinds. All zeros, the fallback, make every
  // creature a big bug.
  ReadListOrReset(s, "bonuslvlparts", "0 0 0 0 0", l.bonuslvlparts, 0);
  const std::string medals = ReadText(s, "medals", "");
  if (IsBlank(medals)) {
    l.medals.fill(0);
  } else {
    RaiseToAtLeast(medals, l.medals);
  }
  // A nonzero entry gives that kind its wave or, for the godcow, just the random extra speed.
  ReadListOrReset(s, "bonuslvlsin", "0 0 0 0 0", l.bonuslvlsin, 0);
  const std::string wear = ReadText(s, "wearmatch", "");
  // Blank and incomplete differ: a blank list gives -1 everywhere, while "1 2" gives 1, 2 and then
  // zeros.
  if (IsBlank(wear)) {
    l.wearmatch.fill(-1);
  } else {
    l.wearmatch.fill(0);  // a missing number counts as 0
    ReadIntList(wear, l.wearmatch);
  }
  return sel.Restore();
}

// Selects no file itself, unlike ReadEpisode and ReadLevel, so the section is looked up in the
// file the caller has selected.
void GameConfig::ReadTip(int n) {
  const std::string s = FormatText("Tip%d", n);
  // Reset as a whole, since the line lists below are only added to.
  tip = TipParams{};
  tip.x = ReadInt(s, "x", 0);
  tip.y = ReadInt(s, "y", 0);
  tip.w = ReadInt(s, "w", 0);
  tip.h = ReadInt(s, "h", 0);
  tip.avatar = ReadInt(s, "avatar", 0);
  tip.nobutton = ReadInt(s, "nobutton", 0);
  tip.fonttype = ReadInt(s, "fonttype", 0);
  for (int line = 0; line < 15; ++line) {
    const std::string text = ReadText(s, FormatText("tl%d", line), "");
    // The first empty line ends the tip: with tl0, tl1 and tl3 set, only two lines are taken.
    if (text.empty()) break;
    // White unless the colour key says otherwise. Text and colour are added together, so both
    // lists keep the same length and index.
    std::array<int32_t, 3> rgb{255, 255, 255};
    ReadIntList(ReadText(s, FormatText("tl%dcolors", line), "255 255 255"), rgb);
    tip.lines.push_back(text);
    tip.colours.push_back({static_cast<uint8_t>(rgb[0] & 0xFF), static_cast<uint8_t>(rgb[1] & 0xFF),
                           static_cast<uint8_t>(rgb[2] & 0xFF)});
  }
}

// Out-of-range arguments get the nearest entry instead of reading past the table: bottle 7 at
// level 9 gives the price of bottle 5 at level 8.
int32_t GameConfig::SmallBottlePrice(int bottle, int lvl) const {
  return smallBottlePrices[std::clamp(bottle, 0, 5)][std::clamp(lvl, 0, 8)];
}

// Clamped likewise to the three entries, so -1 gives the first price and 3 the last.
int32_t GameConfig::BigBottlePrice(int n) const { return bigBottlePrices[std::clamp(n, 0, 2)]; }
