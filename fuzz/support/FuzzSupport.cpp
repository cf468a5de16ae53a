// The fuzz targets' shared set-up.
#include "support/FuzzSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "config/GameConfig.h"
#include "config/PlayerNotices.h"
#include "framework/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Platform.h"
#include "platform/headless/Headless.h"
#include "scene/Localisation.h"

namespace fuzzsupport {

namespace {
// Falls back to /tmp when TMPDIR is unset or empty. mkdtemp overwrites the X's inside tmpl, so the
// string must be writable. The result ends in '/', which lets callers append a relative name
// directly.
std::string MakeScratch() {
  const char* base = std::getenv("TMPDIR");
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/vm-fuzz-XXXXXX";
  if (!::mkdtemp(tmpl.data())) std::abort();
  return tmpl + "/";
}

// The scratch folder goes when the run ends.
struct ScratchFolder {
  std::string path = MakeScratch();
  ~ScratchFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
}  // namespace

const std::string& Scratch() {
  // Made on the first call and removed at normal exit; std::abort skips static destructors, so an
  // aborted run leaves its folder behind.
  static const ScratchFolder folder;
  return folder.path;
}

void Prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  // The final 0 keeps a driver already set in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  platform::UseBackend(platform::Backend::Headless);
  platform::headless::Desktop().quiet = true;
  platform::fs::CreateDirectories(Scratch() + "user");
  platform::fs::ChangeDirectory(Scratch());
  SetUserFolderOverride(Scratch() + "user/");
}

std::string Put(const std::string& name, const std::string& bytes) {
  const std::string path = Scratch() + name;
  // Scratch() ends in '/', so a slash is found even for a bare name: "vm_map.ini" yields the
  // scratch folder itself, "user/vm_game.ini" its user folder.
  const auto slash = path.find_last_of('/');
  platform::fs::CreateDirectories(path.substr(0, slash));
  if (!platform::fs::WriteFileAtomic(path, bytes)) std::abort();
  return path;
}

void ResetGameState() {
  DestroyConfig();
  ResetSettings();
  ResetLocalisation();
  SetUserFolderOverride(Scratch() + "user/");
  ClearSettingsCache();
  SetSettingsFile(kMainSettingsFile, false);
}

void ReleaseGameState() {
  DestroyConfig();
  ResetSettings();
  ResetLocalisation();
  // The per-user folder starts empty for every input: backup copies of damaged users files
  // would pile up otherwise, and each save would look for a free name among them.
  std::error_code ignored;
  // Removes the entries but keeps the folder, which Prepare creates only once. If it cannot be
  // opened, the loop has nothing to visit.
  for (const auto& entry : std::filesystem::directory_iterator(Scratch() + "user", ignored))
    std::filesystem::remove_all(entry.path(), ignored);
  // The notices the screens would show the player next.
  TakePlayerNotices();
  // The headless desktop keeps every message box shown.
  platform::headless::Desktop().boxes.clear();
  // Clearing alone may keep the capacity, which would count as memory the input never gave back.
  platform::headless::Desktop().boxes.shrink_to_fit();
  platform::headless::Desktop().opened.clear();
  platform::headless::Desktop().opened.shrink_to_fit();
}

bool LeavesScratch(const std::string& fileName) {
  // Stricter than the folder boundary: "sub/a.ini" and "a..b" are refused too, while an empty name
  // passes.
  return fileName.find_first_of("/\\") != std::string::npos ||
         fileName.find("..") != std::string::npos || fileName.find(':') != std::string::npos;
}

}  // namespace fuzzsupport

namespace fuzzsupport {

const char* const kMainFile =
    "[Game]\nIniLevels=vm_levels.ini\nIniUsers=vm_users.ini\nIniMap=vm_map.ini\n"
    "Localization=vm_texts.loc\nFXSystemPath=./fx/\nPicturesPath=./pic/\n"
    "[Debug]\nBottlePrice0=3 4 5 6 8 10 12 14 16\nBottleBigPrice0=30\nWearPrice=15 15 15 10\n"
    "[Tip0]\nx=10\ny=20\nw=300\nh=100\ntl0=Hello\ntc0=255 0 0\n[Sound]\npath=sound\nintro=0\n";
const char* const kLevelsFile =
    "[GameGlobal]\nepisodemax=2\n[episode1]\nrows=5\nlevelmax=2\nfonno=1\nmusic=0\n"
    "birds=1 2 3\n[level1-1]\ncolors=3\nstartcolmax=4\ntimer=60\ntiplines=1\ntipstring0=Hi\n"
    "medals=1 2 3 4 5 6 7 8 9\n[level1-2]\ncolors=4\n[episode2]\nrows=7\nlevelmax=1\n"
    "[level2-1]\ncolors=5\nbonuslvlenabled=1\nbonuslvlparts=1 2 3 4 5\n";
const char* const kUsersFile =
    "[User]\nCountUser=2\nLastActiveUser=1\n[User0]\nName=Ann\nLastScore=120\nMoney=5\n"
    "[User1]\nName=Bob\nLastScore=900\nLifes=2\nLastEpisode=2\nLastLevel=1\nEpisode1=1\n"
    "UserWear=0 -1 -1\nBonusStatus=1 2 3 -1 -1 -1 -1 -1 -1 -1 3 3 3\n";

// Steers the readers through the player record: lastEpisode and lastLevel are set before each
// read, so the record's own values are lost until a player is loaded again. With an episodeCount
// of 40, episodes 1 to 12 are read; with 0, none. A failed episode ends only this loop, and the
// tips and players still follow.
void ReadConfigurationLikeTheGame() {
  GameConfig& config = Config();
  if (!config.LoadAll()) return;
  const int episodes = std::min<int>(config.episodeCount, 12);
  for (int e = 1; e <= episodes; ++e) {
    config.player.lastEpisode = static_cast<uint8_t>(e);
    if (!config.ReadEpisode()) break;
    // Taken from the episode just read, so ReadEpisode must come first.
    const int levels = std::min<int>(config.episode.levelmax, 12);
    for (int l = 1; l <= levels; ++l) {
      config.player.lastLevel = static_cast<uint8_t>(l);
      config.ReadLevel();
    }
  }
  for (int tip = 0; tip < 16; ++tip) config.ReadTip(tip);
  // Leaves the last listed player current; an empty list leaves currentPlayer as it was.
  for (const PlayerSummary& p : config.ListPlayers()) {
    config.currentPlayer = p.index;
    config.LoadCurrentPlayer();
  }
}

}  // namespace fuzzsupport
