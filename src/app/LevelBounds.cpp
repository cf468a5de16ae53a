// The episodes and levels the shipped data holds.
#include "app/LevelBounds.h"

#include "framework/IniFile.h"
#include "platform/FileSystem.h"

namespace app {

namespace {
// Reads one number from the ini text. A missing key, text that does not start with a number, and a
// number too large for an int give def, since std::stoi throws for the last two. The mask wraps
// larger values: 300 becomes 44.
int NumberOr(const IniFile& ini, const std::string& section, const std::string& key, int def) {
  const auto v = ini.Get(section, key);
  if (!v) return def;
  try {
    return std::stoi(*v) & 0xFF;  // kept in a byte, as the game reads it
  } catch (...) {
    return def;
  }
}

std::string Range(int last) { return last > 1 ? "1\u2013" + std::to_string(last) : "1"; }
}  // namespace

std::optional<LevelCounts> ReadLevelCounts(std::string& error) {
  const auto main = platform::fs::ReadFile("./vm_game.ini");
  // An unreadable main file counts as an empty one, so the levels file falls back to
  // vm_levels.ini; only a levels file that cannot be read is an error.
  const IniFile settings = IniFile::Parse(main ? *main : std::string());
  std::string name = settings.Get("Game", "IniLevels").value_or("vm_levels.ini");
  for (char& c : name)
    if (c == '\\') c = '/';
  if (name.find('/') == std::string::npos) name = "./" + name;
  const auto text = platform::fs::ReadFile(name);
  if (!text) {
    error = "cannot read the levels file " + name;
    return std::nullopt;
  }
  const IniFile ini = IniFile::Parse(*text);
  LevelCounts counts;
  const int episodes = NumberOr(ini, "GameGlobal", "episodemax", 1);
  // Sections are numbered from 1 and pushed in order, so episode e lands at index e - 1, where
  // LevelsOf looks for it.
  for (int e = 1; e <= episodes; ++e)
    counts.levels.push_back(NumberOr(ini, "episode" + std::to_string(e), "levelmax", 1));
  return counts;
}

std::string CheckLevelExists(int episode, int level) {
  std::string error;
  const std::optional<LevelCounts> counts = ReadLevelCounts(error);
  if (!counts) return error;
  const int episodes = counts->Episodes();
  // An episode out of range has no levels to show, so the message describes episode 1 instead:
  // 11-1 with ten episodes reports the levels of episode 1.
  const int shown = episode >= 1 && episode <= episodes ? episode : 1;
  const int levelsOfShown = counts->LevelsOf(shown);
  if (episode >= 1 && episode <= episodes && level >= 1 && level <= levelsOfShown) return {};
  return "no level " + std::to_string(episode) + "-" + std::to_string(level) + " (episodes " + Range(episodes) +
         "; episode " + std::to_string(shown) + " has levels " + Range(levelsOfShown) + ")";
}

}  // namespace app
