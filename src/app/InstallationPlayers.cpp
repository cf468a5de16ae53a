// Reading the players of the installation from the command line.
#include "app/InstallationPlayers.h"

#include "config/GameConfig.h"
#include "framework/Settings.h"
#include "platform/FileSystem.h"

namespace app {

namespace {
// The per-user folder, if there is one yet (it is not created here).
std::string ExistingUserFolder(const Options& options) {
  std::string folder = options.userDir;
  if (folder.empty()) {
    const std::string home = platform::fs::UserDataHome();
    if (home.empty()) return {};
    folder = home + "/" + NormalisePath(kUserFolderName);
  }
  return platform::fs::IsDirectory(folder) ? folder : std::string();
}
}  // namespace

InstallationPlayers ReadInstallationPlayers(const Options& options) {
  InstallationPlayers result;
  const std::string folder = ExistingUserFolder(options);
  if (folder.empty()) return result;
  SetUserFolderOverride(folder);
  // The per-user copy of the settings names the users file; before the first start only the
  // shipped copy exists. Nothing is copied or created here.
  if (!SetSettingsFile(kMainSettingsFile, false) &&
      !SetSettingsFile(std::string("./") + kMainSettingsFile, false))
    return result;
  const std::string users = ReadText("Game", "IniUsers", "");
  if (users.empty() || !SetSettingsFile(users, false)) return result;
  const int32_t last = ReadInt("User", "LastActiveUser", 0);
  GameConfig config;
  config.usersFile = users;
  for (const PlayerSummary& p : config.ListPlayers()) result.names.push_back(p.name);
  if (!result.names.empty())
    result.current = last >= 0 && last < static_cast<int32_t>(result.names.size()) ? last : 0;
  ResetSettings();
  return result;
}

std::string PlayerListText(const InstallationPlayers& players) {
  std::string text;
  for (size_t i = 0; i < players.names.size(); ++i)
    text += (static_cast<int32_t>(i) == players.current ? "* " : "  ") + players.names[i] + "\n";
  return text;
}

int32_t FindPlayer(const InstallationPlayers& players, const std::string& name) {
  for (size_t i = 0; i < players.names.size(); ++i)
    if (players.names[i] == name) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace app
