/*
 * Checks how number lists, levels, episodes and tips are read from the ini files, above all where
 * something is absent, empty or shorter than its array. The fixture tests write their ini text
 * first and load it afterwards. ReadLevel and ReadEpisode then pick a section by the player's
 * lastLevel and lastEpisode and fill the level and episode members of the shared config object.
 * That object keeps its old values between reads, so for some lists what was in memory before
 * shows through.
 */
#include "ConfigFixture.h"
#include "config/NumberList.h"

TEST(NumberList, ReadsFromTheLeftUntilTheFirstItemThatIsNotANumber) {
  struct Case {
    const char* text;
    std::array<int32_t, 4> expected;
    // The count of numbers stored, which the array's four places cap: the fifth number of the
    // first case is not counted.
    int read;
  } cases[] = {
      {"1 2 3 4 5", {1, 2, 3, 4}, 4},
      {" 5\t6 ", {5, 6, 9, 9}, 2},
      {"7 x 8", {7, 9, 9, 9}, 1},
      {"", {9, 9, 9, 9}, 0},
      {"-1 4294967295", {-1, -1, 9, 9}, 2},
  };
  for (const Case& c : cases) {
    // Filled with 9 so that an untouched place shows. "7 x 8" leaves 7 9 9 9, because reading ends
    // at the x and never reaches the 8.
    std::array<int32_t, 4> v{9, 9, 9, 9};
    EXPECT_EQ(ReadIntList(c.text, v), c.read) << c.text;
    EXPECT_EQ(v, c.expected) << c.text;
  }
  EXPECT_EQ(WriteIntList(std::array<int32_t, 3>{-1, 0, 12}), "-1 0 12 ");
}

TEST_F(ConfigTest, FirstStartCopiesLevelsCreatesAnEmptyUsersFileAndReadsPrices) {
  WriteMain("BottlePrice0=5 6\nBottlePrice2=\nWearPrice=\nbonuslvlspeed=2.5\n");
  WriteLevels("[GameGlobal]\nepisodemax=300\n");
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  EXPECT_EQ(c.loaded, 1);
  EXPECT_TRUE(platform::fs::Exists(dir.File("user/vm_levels.ini")));
  // 300 does not fit in a byte, and 300 - 256 = 44 is what remains.
  EXPECT_EQ(c.episodeCount, 44);  // kept in a byte
  EXPECT_EQ(c.playerCount, 0);
  EXPECT_EQ(Users(), "[User]\nCountUser=0\nLastActiveUser=0\n");
  EXPECT_EQ(c.player.name, "");
  EXPECT_EQ(c.player.lives, 3);
  // "5 6" sets levels 1 and 2 and keeps the rest; an empty bottle price makes all nine 1.
  EXPECT_EQ(c.SmallBottlePrice(0, 0), 5);
  EXPECT_EQ(c.SmallBottlePrice(0, 1), 6);
  EXPECT_EQ(c.SmallBottlePrice(0, 2), 0);
  EXPECT_EQ(c.SmallBottlePrice(2, 8), 1);
  EXPECT_EQ(c.SmallBottlePrice(1, 4), 1);   // absent: empty default, all 1
  EXPECT_EQ(c.SmallBottlePrice(9, -3), 1);  // clamped to bottle 5, level 1
  EXPECT_EQ(c.BigBottlePrice(7), 1);
  EXPECT_EQ(c.wearPrices[0], 0);  // present but empty: positions keep their values
  EXPECT_FLOAT_EQ(c.bonusLevelSpeeds[0], 2.5f);
  EXPECT_FLOAT_EQ(c.bonusLevelSpeeds[1], 1.0f);
  // Keys are read from whichever file is selected, so LoadAll has to put the selection back on the
  // main file after reading the others.
  EXPECT_EQ(SettingsFile(), UserPath(kMainSettingsFile));
}

TEST_F(ConfigTest, MissingLevelSectionGivesDefaultsAndTipLinesStopAtFour) {
  WriteLevels("[level1-2]\ntiplines=9\ntipstring0=a\ntipstring1=b\ntipstring2=c\ntipstring3=d\n"
              "tipstring4=e\nwearmatch=2\nmedals=5 1\n");
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  ASSERT_TRUE(c.ReadLevel());  // level 1-1 does not exist
  EXPECT_EQ(c.level.colors, 2);
  EXPECT_EQ(c.level.timer, 60);
  EXPECT_EQ(c.level.timertoshift, 0);
  EXPECT_EQ(c.level.blockerlife, 32000);
  EXPECT_EQ(c.level.coinswin, 1);
  EXPECT_EQ(c.level.wearmatch, (std::array<int32_t, 3>{-1, -1, -1}));
  c.player.lastLevel = 2;
  ASSERT_TRUE(c.ReadLevel());
  EXPECT_EQ(c.level.tiplines, 4);
  EXPECT_EQ(c.level.tipstrings, (std::vector<std::string>{"a", "b", "c", "d"}));
  // A list that is present starts from zeros and not from the -1 of an absent key, so "2" reads as
  // 2 0 0.
  EXPECT_EQ(c.level.wearmatch, (std::array<int32_t, 3>{2, 0, 0}));
  EXPECT_EQ(c.level.medals[0], 5);
  EXPECT_EQ(c.level.medals[2], 0);
}

TEST_F(ConfigTest, EpisodeListsFollowTheirEmptyRules) {
  WriteLevels("[episode1]\nbirds=1 1\npercents=50\n[episode2]\nbirds=\nsorokatips=4\n");
  GameConfig& c = Config();
  ASSERT_TRUE(c.LoadAll());
  c.episode.birds.fill(7);
  c.player.bottlePercents = {10, 80, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(c.ReadEpisode());
  EXPECT_EQ(c.episode.birds[0], 1);
  EXPECT_EQ(c.episode.birds[1], 1);
  EXPECT_EQ(c.episode.birds[2], 7);  // the previous episode's value stays
  EXPECT_EQ(c.player.bottlePercents[0], 50);
  // The episode's percents go into the player's own record, and its single number replaces only
  // the first of them.
  EXPECT_EQ(c.player.bottlePercents[1], 80);
  EXPECT_EQ(c.episode.sorokatips, (std::array<int32_t, 3>{-1, -1, -1}));
  c.player.lastEpisode = 2;
  ASSERT_TRUE(c.ReadEpisode());
  EXPECT_EQ(c.episode.birds, (std::array<int32_t, 13>{}));  // present and empty: all hidden
  // Unlike wearmatch, places missing from this list read as -1 and not as 0.
  EXPECT_EQ(c.episode.sorokatips, (std::array<int32_t, 3>{4, -1, -1}));
  EXPECT_EQ(c.episode.rows, 5);
}

TEST_F(ConfigTest, TipsEndAtTheFirstEmptyLine) {
  dir.Write("user/vm_game.ini", "[Tip3]\nx=10\ntl0=one\ntl0colors=300 2\ntl1=two\ntl2=three\ntl3=\ntl4=four\n");
  // The file was written past the settings cache, which has to be dropped before the new text can
  // be relied on.
  ClearSettingsCache();
  GameConfig& c = Config();
  c.ReadTip(3);
  EXPECT_EQ(c.tip.x, 10);
  EXPECT_EQ(c.tip.lines, (std::vector<std::string>{"one", "two", "three"}));
  // Colour parts are bytes too, so 300 becomes 44; the third part is not given and stays 255.
  EXPECT_EQ(c.tip.colours[0], (std::array<uint8_t, 3>{44, 2, 255}));
  EXPECT_EQ(c.tip.colours[1], (std::array<uint8_t, 3>{255, 255, 255}));
}
