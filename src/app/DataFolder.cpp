// The data folder's search order and its start-up check.
#include "app/DataFolder.h"

#include <cstdlib>
#include <vector>

#include "BuildPaths.h"
#include "framework/IniFile.h"
#include "platform/FileSystem.h"

namespace app {

namespace {
std::vector<std::string> Candidates(const std::string& option) {
  std::vector<std::string> c;
  // An explicit option is the sole candidate, so a mistyped folder is not hidden by falling back
  // to another one.
  if (!option.empty()) return {option};
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("VELLOMIR_DATA"); env && *env) c.push_back(env);
  // Beside the program first, so that an installed (or moved) copy uses its own data even
  // when a build tree or another prefix is around.
  const std::string exe = platform::fs::ExecutableDirectory();
  if (!exe.empty()) c.push_back(exe + VM_DATA_FROM_BINDIR);
  c.push_back(VM_BUILD_DATA_DIR);
  c.push_back(VM_INSTALL_DATA_DIR);
  return c;
}

// Strips only the end of the text, so a version file that closes with a newline still equals
// VM_VERSION in CheckDataFolder.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  return text;
}

// "name" of the data folder's own settings, with backslashes as separators too.
std::string DataFile(const std::string& dir, const std::string& name) {
  std::string relative = name;
  for (char& ch : relative)
    if (ch == '\\') ch = '/';
  while (relative.rfind("./", 0) == 0) relative.erase(0, 2);
  return dir + "/" + relative;
}
}  // namespace

std::string FindDataFolder(const std::string& option) {
  // A readable vm_game.ini is enough to win here; the version and the other files are left to
  // CheckDataFolder, so a later candidate is not tried when that check fails.
  for (const std::string& dir : Candidates(option))
    if (platform::fs::IsReadableFile(dir + "/vm_game.ini")) return dir;
  return {};
}

std::string DataFolderCandidates(const std::string& option) {
  std::string text;
  for (const std::string& dir : Candidates(option)) text += "  " + dir + "\n";
  return text;
}

std::string CheckDataFolder(const std::string& dir) {
  const std::string in = " in the data folder " + dir;
  const std::string stampPath = dir + "/" + kDataVersionFile;
  // A folder without a version file skips the comparison. One whose file exists but cannot be read
  // gets "(unreadable)", which differs from the version and so is refused.
  if (platform::fs::Exists(stampPath)) {
    const auto stamp = platform::fs::ReadFile(stampPath);
    const std::string version = stamp ? Trimmed(*stamp) : std::string("(unreadable)");
    if (version != VM_VERSION)
      return "the data folder " + dir + " belongs to version " + version +
             " of the game, this is version " + VM_VERSION;
  }
  const auto settings = platform::fs::ReadFile(dir + "/vm_game.ini");
  if (!settings) return "cannot read vm_game.ini" + in;
  const IniFile ini = IniFile::Parse(*settings);
  struct Needed {
    const char* key;
    const char* fallback;
  };
  for (const Needed& n : {Needed{"IniLevels", "vm_levels.ini"}, Needed{"IniMap", "vm_map.ini"},
                          Needed{"Localization", "vm_texts.loc"}}) {
    // The fallback stands in when the settings lack the key, so a vm_game.ini without IniMap is
    // checked for vm_map.ini.
    const std::string name = ini.Get("Game", n.key).value_or(n.fallback);
    const std::string path = DataFile(dir, name.empty() ? n.fallback : name);
    // Existence is tested before readability so that the message can tell a missing file from one
    // that cannot be opened.
    if (!platform::fs::Exists(path)) return "missing " + name + in;
    if (!platform::fs::IsReadableFile(path)) return "cannot read " + name + in;
  }
  // For these only the folder itself must exist; its contents are not looked at.
  for (const Needed& n : {Needed{"PicturesPath", "./pic/"}, Needed{"FXSystemPath", "./fx/"}}) {
    const std::string name = ini.Get("Game", n.key).value_or(n.fallback);
    if (!platform::fs::IsDirectory(DataFile(dir, name))) return "missing the folder " + name + in;
  }
  return {};
}

}  // namespace app
