#include "app/DataFolder.h"

#include <cstdlib>
#include <vector>

#include "platform/FileSystem.h"

namespace app {

namespace {
std::vector<std::string> Candidates(const std::string& option) {
  std::vector<std::string> c;
  if (!option.empty()) return {option};
  if (const char* env = std::getenv("VELLOMIR_DATA"); env && *env) c.push_back(env);
  c.push_back(VM_BUILD_DATA_DIR);
  const std::string exe = platform::fs::ExecutableDirectory();
  if (!exe.empty()) c.push_back(exe + "../share/vellomir");
  c.push_back(VM_INSTALL_DATA_DIR);
  return c;
}
}  // namespace

std::string FindDataFolder(const std::string& option) {
  for (const std::string& dir : Candidates(option))
    if (platform::fs::IsReadableFile(dir + "/vm_game.ini")) return dir;
  return {};
}

std::string DataFolderCandidates(const std::string& option) {
  std::string text;
  for (const std::string& dir : Candidates(option)) text += "  " + dir + "\n";
  return text;
}

}  // namespace app
