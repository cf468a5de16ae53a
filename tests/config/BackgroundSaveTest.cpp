// Saves handed to the background writer: quick saves merge into the newest whole record and
// none lands after a newer one, writes of the same file made at once wait for them, the
// end of the program waits for every one, and a failure still reaches the player.
#include <sys/wait.h>
#include <unistd.h>

#include "config/ConfigFixture.h"
#include "config/FileSelection.h"
#include "platform/BackgroundWriter.h"
#include "framework/IniFile.h"
#include "platform/headless/Headless.h"

namespace {

const char* kAnnAndBob =
    "[User]\nCountUser=2\nLastActiveUser=1\n"
    "[User0]\nName=Ann\nMoney=50\n"
    "[User1]\nName=Bob\nMoney=7\n";

class BackgroundSaveTest : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    SetBackgroundWrites(true);
    WriteUsers(kAnnAndBob);
    ASSERT_TRUE(Config().LoadAll());
    platform::headless::Desktop().boxes.clear();
  }
  std::string OnDisk(const std::string& key) {
    return IniFile::Parse(Users()).Get("User1", key).value_or("<none>");
  }
  std::vector<std::string> Temporaries() {
    std::vector<std::string> found;
    for (const std::string& name : platform::fs::ListDirectory(dir.File("user")))
      if (name.find(".tmp") != std::string::npos) found.push_back(name);
    return found;
  }
};

}  // namespace

TEST_F(BackgroundSaveTest, QuickSavesMergeIntoTheNewestRecordWhichReadsSeeAtOnce) {
  GameConfig& c = Config();
  platform::background_writer::HoldWrites(true);
  const uint64_t writesBefore = platform::background_writer::WritesMade();
  for (int32_t n = 1; n <= 40; ++n) {
    c.player.money = n;
    c.player.score = 1000 + n;
    ASSERT_TRUE(c.SaveProgress());
  }
  // Nothing is on the disk yet; what the game reads back is the newest record.
  EXPECT_EQ(OnDisk("Money"), "7");
  {
    FileSelection sel(c.usersFile, false);
    EXPECT_EQ(ReadInt("User1", "Money", -1), 40);
  }
  ASSERT_TRUE(c.FinishSaves());
  EXPECT_EQ(platform::background_writer::WritesMade() - writesBefore, 1u);
  EXPECT_EQ(OnDisk("Money"), "40");
  EXPECT_EQ(OnDisk("LastScore"), "1040");
  EXPECT_EQ(IniFile::Parse(Users()).Section("User0"), IniFile::Parse(kAnnAndBob).Section("User0"));
  EXPECT_TRUE(platform::headless::Desktop().boxes.empty());
}

TEST_F(BackgroundSaveTest, AWriteMadeAtOnceWaitsForTheSavesBeforeIt) {
  GameConfig& c = Config();
  for (int round = 0; round < 20; ++round) {
    platform::background_writer::HoldWrites(round % 2 == 0);
    c.player.money = 100 + round;
    ASSERT_TRUE(c.SaveProgress());
    // The volume goes straight to the disk, after the record saved before it.
    ASSERT_TRUE(c.SetMusicVolume(round));
    EXPECT_EQ(OnDisk("Money"), std::to_string(100 + round));
    EXPECT_EQ(OnDisk("MusicVolume"), std::to_string(round));
  }
  // Nothing older comes back afterwards.
  ASSERT_TRUE(c.FinishSaves());
  EXPECT_EQ(OnDisk("Money"), "119");
  EXPECT_EQ(OnDisk("MusicVolume"), "19");
}

TEST_F(BackgroundSaveTest, EverySaveIsOnTheDiskWhenTheWriterStopsAndNoTemporaryIsLeft) {
  // As the end of the program does, in a child that then leaves without any clean-up.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::background_writer::HoldWrites(true);
    for (int32_t n = 1; n <= 5; ++n) {
      Config().player.money = 500 + n;
      Config().SaveProgress();
    }
    Config().FinishSaves();
    StopBackgroundWrites();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(OnDisk("Money"), "505");
  EXPECT_EQ(Temporaries(), std::vector<std::string>{});
}

TEST_F(BackgroundSaveTest, AFailedSaveIsToldOnceAtTheNextFrameAndTheOldFileKept) {
  GameConfig& c = Config();
  c.player.money = 60;
  ASSERT_TRUE(c.SaveProgress());
  ASSERT_TRUE(c.FinishSaves());
  const std::string before = Users();
  platform::fs::SimulateCrashBeforeRename(true);
  c.player.money = 61;
  EXPECT_TRUE(c.SaveProgress());  // handed over; the write fails later
  FinishBackgroundWrites();
  platform::fs::SimulateCrashBeforeRename(false);
  EXPECT_TRUE(platform::headless::Desktop().boxes.empty());
  EXPECT_TRUE(c.TellAboutFailedSaves());  // what every frame asks
  EXPECT_FALSE(c.TellAboutFailedSaves());
  ASSERT_EQ(platform::headless::Desktop().boxes.size(), 1u);
  EXPECT_EQ(platform::headless::Desktop().boxes[0].rfind("Error: Your progress could not be saved", 0), 0u);
  EXPECT_EQ(Users(), before);
  // The record is still the game's; the next save writes it.
  ASSERT_TRUE(c.SaveProgress());
  ASSERT_TRUE(c.FinishSaves());
  EXPECT_EQ(OnDisk("Money"), "61");
  EXPECT_EQ(platform::headless::Desktop().boxes.size(), 1u);
}
