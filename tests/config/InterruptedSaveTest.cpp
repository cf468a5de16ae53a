// Saving the player when the process dies mid-write or the disk is full: the users file is
// always the old or the new whole record, and what a killed write leaves is cleaned away at
// the next start. The child processes use the real atomic writer on the real file system,
// saving at once or through the background writer, as the game does.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "config/ConfigFixture.h"
#include "framework/IniFile.h"
#include "platform/headless/Headless.h"

namespace {

const char* kPlayersMidGame =
    "[User]\nCountUser=3\nLastActiveUser=1\n"
    "[User0]\nName=Ann\nMoney=50\nGame_Field=aaa\n"
    "[User1]\nName=Bob\nMoney=7\n"
    "[User2]\nName=Cat\nUserMedals=1 2 3\n";

// A record whose every counted number is n, so that a record mixed from two saves shows.
void SetRecord(PlayerRecord& p, int32_t n) {
  p.score = n;
  p.lastResetScore = n;
  p.money = n;
  p.resetMoney = n;
}

// The n of a whole record in the users file text; -1 (with why) for anything else.
int32_t RecordNumber(const std::string& text, std::string& why) {
  const IniFile ini = IniFile::Parse(text);
  const char* keys[] = {"LastScore", "LastResetScore", "Money", "ResetMoney"};
  const auto first = ini.Get("User1", keys[0]);
  if (!first) {
    why = "no LastScore in: " + text;
    return -1;
  }
  for (const char* key : keys) {
    if (ini.Get("User1", key) != first) {
      why = std::string("a record mixed from two saves (") + key + ") in: " + text;
      return -1;
    }
  }
  // The other players and the list are untouched by a save of player 1.
  if (ini.Section("User0") != IniFile::Parse(kPlayersMidGame).Section("User0") ||
      ini.Section("User2") != IniFile::Parse(kPlayersMidGame).Section("User2") ||
      ini.Get("User", "CountUser") != std::optional<std::string>("3")) {
    why = "another player changed in: " + text;
    return -1;
  }
  return std::stoi(*first);
}

std::vector<std::string> Temporaries(const std::string& folder) {
  std::vector<std::string> found;
  for (const std::string& name : platform::fs::ListDirectory(folder))
    if (name.find(".tmp") != std::string::npos) found.push_back(name);
  return found;
}

// Each test runs with the saves written at once and with them handed to the background writer.
class SaveModeTest : public ConfigTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    SetBackgroundWrites(GetParam());
  }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Saves, SaveModeTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& mode) {
                           return mode.param ? "InTheBackground" : "AtOnce";
                         });

TEST_P(SaveModeTest, SavesKilledAtRandomMomentsLeaveTheOldOrTheNewWholeRecord) {
  WriteUsers(kPlayersMidGame);
  GameConfig& config = Config();
  ASSERT_TRUE(config.LoadAll());
  SetRecord(config.player, 1);
  ASSERT_TRUE(config.SaveProgress());
  ASSERT_TRUE(config.FinishSaves());

  std::mt19937 random(20261220);
  std::uniform_int_distribution<int> moment(0, 3000);  // microseconds
  int32_t last = 1;
  int changed = 0;
  for (int kill = 0; kill < 1000; ++kill) {
    ClearSettingsCache();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves newer records until it is killed.
      for (int32_t n = last + 1;; ++n) {
        SetRecord(Config().player, n);
        Config().SaveProgress();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const auto text = platform::fs::ReadFile(dir.File("user/vm_users.ini"));
    ASSERT_TRUE(text.has_value()) << "the users file is missing after kill " << kill;
    ASSERT_FALSE(text->empty()) << "the users file is empty after kill " << kill;
    std::string why;
    const int32_t n = RecordNumber(*text, why);
    ASSERT_GE(n, 0) << "after kill " << kill << ": " << why;
    ASSERT_GE(n, last) << "an older record came back after kill " << kill;
    changed += n != last;
    last = n;
  }
  // The kills fell both between saves (records went through) and inside them (temporary
  // files were left behind).
  EXPECT_GT(changed, 0);
  EXPECT_FALSE(Temporaries(dir.File("user")).empty());

  // The next start removes what the killed writes left, and reads the last whole record.
  RemoveInterruptedWrites();
  EXPECT_EQ(Temporaries(dir.File("user")), std::vector<std::string>{});
  ClearSettingsCache();
  DestroyConfig();
  ASSERT_TRUE(Config().LoadAll());
  EXPECT_EQ(Config().player.score, last);
  EXPECT_EQ(Config().player.money, last);
}

TEST_P(SaveModeTest, ASaveOnAFullDiskKeepsTheOldFileAndTellsThePlayer) {
  WriteUsers(kPlayersMidGame);
  ASSERT_TRUE(Config().LoadAll());
  const std::string before = Users();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // No file may grow beyond half the users file: the save cannot be written whole.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = before.size() / 2;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    auto& boxes = platform::headless::Desktop().boxes;
    boxes.clear();
    SetRecord(Config().player, 999);
    // In the background the failure is learnt when the save has ended.
    const bool saved = Config().SaveProgress() && Config().FinishSaves();
    const bool told = boxes.size() == 1 && boxes[0].rfind("Error: Your progress could not be saved", 0) == 0;
    ::_exit(!saved && told ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success or said nothing";
  EXPECT_EQ(Users(), before);
  EXPECT_EQ(Temporaries(dir.File("user")), std::vector<std::string>{});
}

TEST_F(ConfigTest, OnlyTheWritersTemporariesAreRemovedAtStart) {
  for (const char* name : {"vm_users.ini.tmpAb12Cd", "vm_game.ini.tmp000000", "vm_users.ini",
                           "notes.tmp", "save.tmp12345", "save.tmp12_456", "tmpABCDEF"})
    dir.Write(std::string("user/") + name, "x");
  EXPECT_EQ(RemoveInterruptedWrites(), 2);
  auto left = platform::fs::ListDirectory(dir.File("user"));
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"notes.tmp", "save.tmp12345", "save.tmp12_456",
                                            "tmpABCDEF", "vm_game.ini", "vm_users.ini"}));
}
