// The episodes and levels the shipped data holds.
#include "app/LevelBounds.h"

#include "framework/IniFile.h"
#include "platform/FileSystem.h"

namespace app {

namespace {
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

std::string CheckLevelExists(int episode, int level) {
  const auto main = platform::fs::ReadFile("./vm_game.ini");
  const IniFile settings = IniFile::Parse(main ? *main : std::string());
  std::string levelsName = settings.Get("Game", "IniLevels").value_or("vm_levels.ini");
  for (char& c : levelsName)
    if (c == '\\') c = '/';
  if (levelsName.find('/') == std::string::npos) levelsName = "./" + levelsName;
  const auto text = platform::fs::ReadFile(levelsName);
  if (!text) return "cannot read the levels file " + levelsName;
  const IniFile levels = IniFile::Parse(*text);
  const int episodes = NumberOr(levels, "GameGlobal", "episodemax", 1);
  const int shown = episode >= 1 && episode <= episodes ? episode : 1;
  const int levelsOfShown = NumberOr(levels, "episode" + std::to_string(shown), "levelmax", 1);
  if (episode >= 1 && episode <= episodes && level >= 1 && level <= levelsOfShown) return {};
  return "no level " + std::to_string(episode) + "-" + std::to_string(level) + " (episodes " + Range(episodes) +
         "; episode " + std::to_string(shown) + " has levels " + Range(levelsOfShown) + ")";
}

}  // namespace app
