// What a progress save puts on disk, whatever happened to the file since the last one: the
// whole record every time, hand edits of other keys kept, a hand edit of a saved key put back,
// and an older copy put back meanwhile written over.
#include <sys/stat.h>

#include "ConfigFixture.h"
#include "framework/IniFile.h"

namespace {

const char* kPlayers =
    "[User]\nCountUser=2\nLastActiveUser=1\n"
    "[User0]\nName=Ann\nMoney=50\n"
    "[User1]\nName=Bob\nMoney=7\n";

std::string Key(const std::string& text, const char* key) {
  return IniFile::Parse(text).Get("User1", key).value_or("<none>");
}

// The file's inode: the atomic writer's rename gives the file a new one at every write.
ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST_F(ConfigTest, EverySaveLeavesTheWholeRecordOnDisk) {
  WriteUsers(kPlayers);
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  c.player.score = 4321;
  c.player.money = 12;
  ASSERT_TRUE(c.SaveProgress());
  const std::string first = Users();
  EXPECT_EQ(Key(first, "LastScore"), "4321");
  EXPECT_EQ(Key(first, "Money"), "12");

  // Nothing changed: the file stays exactly as it was.
  ASSERT_TRUE(c.SaveProgress());
  EXPECT_EQ(Users(), first);

  // A hand edit of another key stays; one of a saved key is put back as the game holds it.
  WriteUsers(first + "Extra=1\n");
  std::string edited = Users();
  edited.replace(edited.find("Money=12"), 8, "Money=999999");
  WriteUsers(edited);
  ASSERT_TRUE(c.SaveProgress());
  EXPECT_EQ(Key(Users(), "Money"), "12");
  EXPECT_EQ(Key(Users(), "Extra"), "1");
  EXPECT_EQ(Key(Users(), "LastScore"), "4321");

  // An older copy put back meanwhile gets the whole record again.
  WriteUsers(kPlayers);
  ASSERT_TRUE(c.SaveProgress());
  EXPECT_EQ(Key(Users(), "LastScore"), "4321");
  EXPECT_EQ(Key(Users(), "Money"), "12");

  // A change after a save with nothing to write reaches the disk.
  ASSERT_TRUE(c.SaveProgress());
  c.player.lives = 1;
  ASSERT_TRUE(c.SaveProgress());
  EXPECT_EQ(Key(Users(), "Lifes"), "1");
}

TEST_F(ConfigTest, ANewGameResetsTheEpisodeFlagsOnDisk) {
  WriteUsers(std::string(kPlayers) + "Episode1=1\nEpisode2=1\n");
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  ASSERT_TRUE(c.IsEpisodeCompleted(1));
  c.ResetForNewGame();
  EXPECT_EQ(Key(Users(), "Episode1"), "0");
  EXPECT_EQ(Key(Users(), "Episode2"), "0");
  const std::string after = Users();
  c.ResetForNewGame();  // again: the same flags, the same file
  EXPECT_EQ(Users(), after);
  ASSERT_TRUE(c.SetEpisodeFlag(2, true));
  EXPECT_EQ(Key(Users(), "Episode2"), "1");
}

// A save that would put the same bytes on disk writes nothing (no temporary file, no syncs);
// the first change after it is written as usual.
TEST_F(ConfigTest, ASaveThatChangesNothingLeavesTheFileUntouched) {
  WriteUsers(kPlayers);
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  c.player.score = 10;
  ASSERT_TRUE(c.SaveProgress());
  const std::string path = dir.File("user/vm_users.ini");
  const ino_t written = Inode(path);
  ASSERT_NE(written, 0u);
  ASSERT_TRUE(c.SaveProgress());
  ASSERT_TRUE(c.SaveProgress());
  EXPECT_EQ(Inode(path), written);
  c.player.score = 11;
  ASSERT_TRUE(c.SaveProgress());
  EXPECT_NE(Inode(path), written);
  EXPECT_EQ(Key(Users(), "LastScore"), "11");
}
