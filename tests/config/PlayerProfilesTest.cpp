/*
 * Checks reading, editing and saving player profiles in the users file. Each player's record is a
 * section numbered by list position, so deleting a player moves the later records to lower
 * numbers. The tests write a users file, load it, change the record or the list through the config
 * object, and then compare the file, the memory or both. Failed writes are simulated just before
 * the rename, and must leave the old file whole.
 */
#include "ConfigFixture.h"

namespace {
// Players count from 0, so LastActiveUser=1 is Bob. Each Game_Field differs, which shows whose
// record ended up in which section.
const char* kThreePlayers =
    "[User]\nCountUser=3\nLastActiveUser=1\n"
    "[User0]\nName=Ann\nMoney=50\nGame_Field=aaa\n"
    "[User1]\nName=Bob\nLastEpisode=300\nTipsStatus=1 1\nMoney=7\nGame_Field=bbb\n"
    "[User2]\nName=Cat\nUserMedals=1 2 3\nGame_Field=ccc\n";
}  // namespace

TEST_F(ConfigTest, TheCurrentPlayerIsReadWithByteAndListRules) {
  WriteUsers(kThreePlayers);
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  EXPECT_EQ(c.currentPlayer, 1);
  EXPECT_EQ(c.player.name, "Bob");
  // The limit is the fixture's episodemax=3.
  EXPECT_EQ(c.player.lastEpisode, 3);  // past the last episode: the last one
  EXPECT_EQ(c.player.tipsStatus[1], 1);
  EXPECT_EQ(c.player.tipsStatus[2], 0);
  // BonusStatus is absent from Bob's section, so this is the default of a fresh record.
  EXPECT_EQ(c.player.bonusStatus[10], 3);
  auto list = c.ListPlayers();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].name, "Cat");
}

// Each list entry pairs a name with the index its record had before, or -1 for a new player; the
// last argument is the selected index in the new list. Here Bob's record goes from User1 to User0,
// Cat's from User2 to User1, and Dan gets User2.
TEST_F(ConfigTest, ApplyingAListMovesRecordsUpAndGivesNewPlayersFreshRecords) {
  WriteUsers(kThreePlayers);
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  // Player 0 deleted, Bob renamed, Cat kept, one new player; the new one is selected.
  ASSERT_TRUE(c.ApplyPlayerList({{"Bobby", 1}, {"Cat", 2}, {"Dan", -1}}, 2));
  // Without dropping the cache, the reads below might not show what is on the disk.
  ClearSettingsCache();
  ASSERT_TRUE(SetSettingsFile("vm_users.ini", false));
  EXPECT_EQ(ReadInt("User", "CountUser", 0), 3);
  EXPECT_EQ(ReadText("User0", "Name"), "Bobby");
  EXPECT_EQ(ReadText("User0", "Game_Field"), "bbb");  // the saved level moves along
  EXPECT_EQ(ReadInt("User0", "Money", 0), 7);
  EXPECT_EQ(ReadText("User1", "Game_Field"), "ccc");
  EXPECT_EQ(ReadText("User2", "Name"), "Dan");
  // User2 was Cat's section before the move, so her "ccc" must be gone from it as well.
  EXPECT_EQ(ReadText("User2", "Game_Field"), "");  // nothing of Ann reaches the new player
  // Getting the default -1 back shows that no Money key was written; the 0 in memory comes from
  // the fresh record.
  EXPECT_EQ(ReadInt("User2", "Money", -1), -1);
  SetSettingsFile(kMainSettingsFile, false);
  EXPECT_EQ(c.currentPlayer, 2);
  EXPECT_EQ(c.player.name, "Dan");
  EXPECT_EQ(c.player.money, 0);
}

TEST_F(ConfigTest, SingleKeyWritersAndSaveProgressWriteTheUsersFile) {
  WriteUsers(kThreePlayers);
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  ASSERT_TRUE(c.ToggleShowHelp());
  EXPECT_NE(Users().find("ShowHelp=0"), std::string::npos);
  ASSERT_TRUE(c.ToggleShowHelp());
  EXPECT_NE(Users().find("ShowHelp=1"), std::string::npos);
  c.player.score = 1234;
  c.player.wornItems = {2, -1, 5};
  int saved = -1;
  // Starts at -1, which is no player's index, so any call of the writer shows. The writer is given
  // the current player's index, here 1.
  c.SetSavedLevelWriter([&](int32_t p) { saved = p; });
  ASSERT_TRUE(c.SaveProgress());
  EXPECT_EQ(saved, -1);  // no level in progress
  c.player.levelSession = 2;
  ASSERT_TRUE(c.SaveProgress());
  EXPECT_EQ(saved, 1);
  const std::string users = Users();
  EXPECT_NE(users.find("LastScore=1234"), std::string::npos);
  // The space at the end belongs to the list format: WriteIntList puts one after every number.
  EXPECT_NE(users.find("UserWear=2 -1 5 "), std::string::npos);
  EXPECT_EQ(SettingsFile(), UserPath(kMainSettingsFile));
  c.ResetForNewGame();
  EXPECT_EQ(c.player.score, 0);
  // A new game clears the progress but keeps who the player is and the help setting.
  EXPECT_EQ(c.player.name, "Bob");
  EXPECT_EQ(c.player.showHelp, 1);
}

TEST_F(ConfigTest, AnyPlayerNameReadsBackTheSameAndBreaksNoOtherKey) {
  WriteUsers(kThreePlayers);
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  // Names that are awkward in a Name=value line. The third, written raw, would break the line and
  // open another [User0] section.
  const std::vector<std::string> names = {"  spaced  ", "\"quoted\"", "two\nlines\r\n[User0]",
                                          "100%", "~enc:mark", "Zoë", ""};
  for (const std::string& name : names) {
    ASSERT_TRUE(c.ApplyPlayerList({{"Ann", 0}, {name, 1}, {"Cat", 2}}, 1));
    EXPECT_EQ(c.player.name, name);
    EXPECT_EQ(c.ListPlayers()[1].name, name);
    // Ann's record stands in User0, the section that the third name would damage if its line
    // breaks reached the file.
    EXPECT_EQ(c.ListPlayers()[0].name, "Ann");
    EXPECT_EQ(c.ListPlayers().size(), 3u);
  }
  EXPECT_EQ(EncodePlayerName("Plain Name"), "Plain Name");
}

TEST_F(ConfigTest, AWriteKilledBeforeTheRenameLeavesTheOldUsersFile) {
  WriteUsers(kThreePlayers);
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  const std::string before = Users();
  platform::fs::SimulateCrashBeforeRename(true);
  c.player.money = 999;
  // The failure is in the return value because this save is written at once; one handed to the
  // background writer returns true and fails later.
  EXPECT_FALSE(c.SaveProgress());
  platform::fs::SimulateCrashBeforeRename(false);
  EXPECT_EQ(Users(), before);
  // The config object still holds 999, so it and the cache are dropped; the 7 below can then only
  // come from the file.
  ClearSettingsCache();
  DestroyConfig();
  ASSERT_TRUE(Config().LoadAll());
  EXPECT_EQ(Config().player.money, 7);
}

TEST_F(ConfigTest, AListThatCannotBeWrittenChangesNeitherTheFileNorMemory) {
  WriteUsers(kThreePlayers);
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  const std::string before = Users();
  const int32_t current = c.currentPlayer;
  const std::string name = c.player.name;
  platform::fs::SimulateCrashBeforeRename(true);
  // A rename, a deletion and a new player: nothing of it may land, not even the rename.
  EXPECT_FALSE(c.ApplyPlayerList({{"Bobby", 1}, {"Dan", -1}}, 1));
  platform::fs::SimulateCrashBeforeRename(false);
  EXPECT_EQ(Users(), before);
  EXPECT_EQ(c.playerCount, 3);
  EXPECT_EQ(c.currentPlayer, current);
  // The refused list selects index 1 as well, so it is the name that tells Bob from Dan.
  EXPECT_EQ(c.player.name, name);
  EXPECT_EQ(c.ListPlayers()[1].name, "Bob");
  // The same list applied once the file can be written lands whole.
  ASSERT_TRUE(c.ApplyPlayerList({{"Bobby", 1}, {"Dan", -1}}, 1));
  // Ann is not in the list and so is deleted, which leaves two of the three players.
  EXPECT_EQ(c.playerCount, 2);
  EXPECT_EQ(c.player.name, "Dan");
  EXPECT_EQ(c.ListPlayers()[0].name, "Bobby");
}
