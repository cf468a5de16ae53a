/*
 * Checks that a damaged users file still loads with everything readable kept, and that damage
 * leaves a copy of the old file and one notice for the player. The main test runs a table of
 * damaged texts through the same path: write the file, load it, check the values, compare the
 * copy, then save and look at the cleaned text. Waiting notices, the localisation and the settings
 * cache outlive a single load, so the tests empty them before relying on them. The last tests
 * cover a clean file, which must stay as it is, and the text cleaner on its own.
 */
#include <functional>

#include "ConfigFixture.h"
#include "config/PlayerNotices.h"
#include "config/UsersFileRepair.h"
#include "scene/Localisation.h"

namespace {
// The sound text the damaged cases start from. Bob is the current player, so his values are the
// ones that reach c.player.
const char* kTwoPlayers =
    "[User]\nCountUser=2\nLastActiveUser=1\n"
    "[User0]\nName=Ann\nMoney=50\nLastEpisode=2\nLastLevel=3\n"
    "[User1]\nName=Bob\nMoney=7\nLastScore=900\nLastEpisode=2\nLastLevel=2\nLifes=2\n";

// One row of the table: a label for failure messages, the whole text of the users file, and the
// checks to make once it is loaded.
struct DamagedCase {
  const char* what;
  std::string text;
  std::function<void(const GameConfig&)> check;
};

// Changes only the first match, and from must occur, since replace throws when find returns npos.
// "LastEpisode=2" alone would hit Ann's line, so the case for Bob's episode includes his
// LastLevel=2 in the pattern.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
}  // namespace

// One bad value never costs the rest of a player's progress, and the file as it was is kept.
TEST_F(ConfigTest, ADamagedUsersFileKeepsEverythingElseAndACopy) {
  // Bob is in episode 2, whose levelmax=4 is the limit his LastLevel=99 is brought down to. Ann's
  // level 3 fits within it.
  WriteLevels("[GameGlobal]\nepisodemax=3\n[episode1]\nlevelmax=8\n[episode2]\nlevelmax=4\n");
  const std::vector<DamagedCase> cases = {
      {"CountUser not a number", Replace(kTwoPlayers, "CountUser=2", "CountUser=abc"),
       [](const GameConfig& c) {
         // With "abc" as the count, the number of players has to come from the player sections
         // themselves.
         EXPECT_EQ(c.playerCount, 2);
         EXPECT_EQ(c.currentPlayer, 1);
         EXPECT_EQ(c.player.name, "Bob");
         EXPECT_EQ(c.player.score, 900);
       }},
      {"CountUser hiding a player", Replace(kTwoPlayers, "CountUser=2", "CountUser=0"),
       [](const GameConfig& c) { EXPECT_EQ(c.playerCount, 2); }},
      {"lives, level and coins out of range",
       Replace(Replace(Replace(kTwoPlayers, "Lifes=2", "Lifes=-3"), "LastLevel=2", "LastLevel=99"), "Money=7",
               "Money=-100"),
       [](const GameConfig& c) {
         // A number out of range becomes the nearest valid one, so -3 lives read as 0, while text
         // that is no number gets the key's default of 3.
         EXPECT_EQ(c.player.lives, 0);
         EXPECT_EQ(c.player.lastEpisode, 2);
         EXPECT_EQ(c.player.lastLevel, 4);  // the episode's last level
         EXPECT_EQ(c.player.money, 0);
         EXPECT_EQ(c.player.score, 900);
         EXPECT_EQ(c.player.name, "Bob");
       }},
      {"an episode past the last", Replace(kTwoPlayers, "LastEpisode=2\nLastLevel=2", "LastEpisode=300\nLastLevel=2"),
       [](const GameConfig& c) {
         EXPECT_EQ(c.player.lastEpisode, 3);
         EXPECT_EQ(c.player.score, 900);
       }},
      {"a value that is not a number", Replace(kTwoPlayers, "Lifes=2", "Lifes=two"),
       [](const GameConfig& c) {
         EXPECT_EQ(c.player.lives, 3);  // that key's default
         EXPECT_EQ(c.player.money, 7);
       }},
      {"LastActiveUser past the players", Replace(kTwoPlayers, "LastActiveUser=1", "LastActiveUser=5"),
       [](const GameConfig& c) {
         // An index past the list falls back to the first player and not to the nearest, which
         // would be Bob at 1.
         EXPECT_EQ(c.currentPlayer, 0);
         EXPECT_EQ(c.player.name, "Ann");
         EXPECT_EQ(c.player.money, 50);
       }},
      {"junk lines at the top", std::string("\x01\x02garbage\nnot an entry\n") + kTwoPlayers,
       [](const GameConfig& c) {
         // The junk stands before the first header and so belongs to no section; dropping it costs
         // no player anything.
         EXPECT_EQ(c.playerCount, 2);
         EXPECT_EQ(c.player.name, "Bob");
       }},
      {"junk glued to the first header", std::string("\xEF\xBB\xBF\x7f\x05") + kTwoPlayers,
       [](const GameConfig& c) {
         // Here the junk shares a line with [User], so the header has to be recognised behind it,
         // or the section's keys would lose their place.
         EXPECT_EQ(c.playerCount, 2);
         EXPECT_EQ(c.player.name, "Bob");
       }},
  };
  for (const DamagedCase& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case has to begin like a new start of the program. A copy or a notice left from the
    // case before would be mistaken for this one's.
    DestroyConfig();
    ClearSettingsCache();
    for (const std::string& f : platform::fs::ListDirectory(dir.File("user")))
      if (f.rfind("vm_users.ini.bak-", 0) == 0) platform::fs::RemoveFile(dir.File("user/" + f));
    // Called only to empty the queue; its result is dropped.
    TakePlayerNotices();
    WriteUsers(k.text);
    GameConfig& c = Config();
    ASSERT_TRUE(c.LoadAll());
    k.check(c);
    EXPECT_FALSE(c.usersFileProblems.empty());
    // The copy beside the file holds it exactly as it was, and the player hears about it.
    ASSERT_FALSE(c.usersFileBackup.empty());
    EXPECT_NE(c.usersFileBackup.find("vm_users.ini.bak-"), std::string::npos);
    // The copy has to be taken from the text as found, before any cleaned text is written over it.
    EXPECT_EQ(*platform::fs::ReadFile(c.usersFileBackup), k.text);
    // One notice covers the whole file, however many values were bad: the case with lives, level
    // and coins damaged still gives one.
    EXPECT_EQ(TakePlayerNotices().size(), 1u);
    // Saving writes each section once, without the junk, and both players stay.
    c.player.money = 11;
    ASSERT_TRUE(c.SaveProgress());
    const std::string users = Users();
    // The closing bracket is part of the pattern, so [User0] and [User1] are not counted here.
    EXPECT_EQ(Count(users, "[User]"), 1) << users;
    EXPECT_EQ(Count(users, "[User0]"), 1);
    EXPECT_EQ(Count(users, "[User1]"), 1);
    EXPECT_EQ(users.find("garbage"), std::string::npos);
    EXPECT_EQ(users.find("\x01"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this also proves
    // that nothing stands before the header.
    EXPECT_EQ(users.rfind("[User]", 0), 0u) << users;
    EXPECT_NE(users.find("Name=Ann"), std::string::npos);
    EXPECT_NE(users.find("Name=Bob"), std::string::npos);
  }
}

// The notice speaks the localisation file's words; a key the file lacks keeps the game's own.
TEST_F(ConfigTest, TheDamagedFileNoticeComesFromTheLocalisationFile) {
  WriteLevels("[GameGlobal]\nepisodemax=3\n[episode2]\nlevelmax=4\n");
  // Only two of the notice's texts are given here. The second line is missing on purpose and must
  // read the same in both rounds.
  dir.Write("texts.loc", "NOTICE_USERSFILE_STRING_1 Players file repaired.\nNOTICE_USERSFILE_BACKUP Copy:\n");
  for (const bool loaded : {true, false}) {
    SCOPED_TRACE(loaded ? "localised" : "no localisation file");
    // Clears the words of the round before, so that the second round really runs without a
    // localisation file.
    ResetLocalisation();
    if (loaded) LoadLocalisation(dir.File("texts.loc"));
    DestroyConfig();
    ClearSettingsCache();
    TakePlayerNotices();
    WriteUsers(Replace(kTwoPlayers, "Lifes=2", "Lifes=two"));
    ASSERT_TRUE(Config().LoadAll());
    const auto notices = TakePlayerNotices();
    ASSERT_EQ(notices.size(), 1u);
    const std::vector<std::string>& lines = notices[0];
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], loaded ? "Players file repaired." : "Your players file was damaged.");
    EXPECT_EQ(lines[1], "What could be read is kept; the rest was");
    EXPECT_EQ(lines[3], loaded ? "Copy:" : "The old file is kept as");
    // The last line names the copy, and only the fixed start of that name is compared.
    EXPECT_EQ(lines[4].rfind("vm_users.ini.bak-", 0), 0u) << lines[4];
  }
  // The localisation is shared by the whole program, so it is cleared again for the tests that
  // follow.
  ResetLocalisation();
}

TEST_F(ConfigTest, ACleanUsersFileIsNeitherCopiedNorReported) {
  WriteLevels("[GameGlobal]\nepisodemax=3\n[episode2]\nlevelmax=4\n");
  // Drops notices left by earlier tests, so that the check below speaks of this load alone.
  TakePlayerNotices();
  // A comment line above the first header is ordinary ini text and must not count as damage,
  // unlike the junk lines in the table above.
  WriteUsers(std::string("; players\n") + kTwoPlayers);
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  EXPECT_TRUE(c.usersFileProblems.empty());
  EXPECT_TRUE(c.usersFileBackup.empty());
  EXPECT_FALSE(HasPlayerNotices());
  EXPECT_EQ(Users(), std::string("; players\n") + kTwoPlayers);
  for (const std::string& f : platform::fs::ListDirectory(dir.File("user"))) EXPECT_EQ(f.find(".bak-"), std::string::npos);
}

// Section names are compared without regard to case, so [user0] joins [User0]. Its Name=B loses to
// the earlier Name=A, while Money=5 is new and goes to the end of the first section, after the
// blank line. The repeat is reported as one problem.
TEST(UsersFileRepair, RepeatedSectionsMergeWithTheFirstValueOfAKeyWinning) {
  std::vector<std::string> problems;
  const std::string out = CleanUsersText("[User0]\nName=A\n\n[User]\nCountUser=1\n[user0]\nName=B\nMoney=5\n", problems);
  EXPECT_EQ(out, "[User0]\nName=A\n\nMoney=5\n[User]\nCountUser=1\n");
  EXPECT_EQ(problems.size(), 1u);
  // Spaces around the number are allowed, but everything else must belong to it: "12abc" gives no
  // value at all, not 12, and so does empty text.
  EXPECT_EQ(ParseWholeInt(" -12 "), -12);
  EXPECT_FALSE(ParseWholeInt("12abc"));
  EXPECT_FALSE(ParseWholeInt(""));
}
