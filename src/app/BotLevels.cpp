// Reading the episodes and their level counts from the data folder's levels file.
#include "app/BotLevels.h"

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
}  // namespace

std::vector<std::pair<int, int>> LevelsToPlay(std::optional<int> episode, std::string& error) {
  const auto main = platform::fs::ReadFile("./vm_game.ini");
  const IniFile settings = IniFile::Parse(main ? *main : std::string());
  std::string name = settings.Get("Game", "IniLevels").value_or("vm_levels.ini");
  for (char& c : name)
    if (c == '\\') c = '/';
  if (name.find('/') == std::string::npos) name = "./" + name;
  const auto text = platform::fs::ReadFile(name);
  if (!text) {
    error = "cannot read the levels file " + name;
    return {};
  }
  const IniFile levels = IniFile::Parse(*text);
  const int episodes = NumberOr(levels, "GameGlobal", "episodemax", 1);
  if (episode && (*episode < 1 || *episode > episodes)) {
    error = "no episode " + std::to_string(*episode) + " (episodes 1-" + std::to_string(episodes) + ")";
    return {};
  }
  std::vector<std::pair<int, int>> out;
  for (int e = episode.value_or(1); e <= (episode ? *episode : episodes); ++e) {
    const int count = NumberOr(levels, "episode" + std::to_string(e), "levelmax", 1);
    for (int l = 1; l <= count; ++l) out.emplace_back(e, l);
  }
  return out;
}

}  // namespace app
