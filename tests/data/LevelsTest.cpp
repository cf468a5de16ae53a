// The levels file: every episode and level the game reaches is written in full, with
// values the game's rules can play, and the progression over the episodes holds together.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DataFiles.h"

using namespace datafiles;

namespace {

struct Levels {
  IniFile ini{DataDir() + "/vm_levels.ini"};
  int episodes = Int(ini, "GameGlobal", "episodemax");
  static std::string Episode(int e) { return "episode" + std::to_string(e); }
  static std::string Level(int e, int l) {
    return "level" + std::to_string(e) + "-" + std::to_string(l);
  }
  int LevelMax(int e) const { return Int(ini, Episode(e), "levelmax"); }
};

bool IsEffect(const std::string& name) { return FileExists(DataDir() + "/fx/" + name); }

}  // namespace

TEST(Levels, EpisodesAreCompleteAndInRange) {
  Levels lv;
  ASSERT_TRUE(lv.episodes >= 1 && lv.episodes <= 255);
  int birdsBefore = 0;
  for (int e = 1; e <= lv.episodes; ++e) {
    std::string s = Levels::Episode(e);
    SCOPED_TRACE(s);
    ASSERT_TRUE(lv.ini.HasSection(s));
    int rows = Int(lv.ini, s, "rows");
    EXPECT_TRUE(rows >= 1 && rows <= 11) << rows;
    EXPECT_TRUE(lv.LevelMax(e) >= 1 && lv.LevelMax(e) <= 255);
    int background = Int(lv.ini, s, "fonno");
    EXPECT_TRUE(background >= 0 && background <= 9);
    EXPECT_TRUE(IsEffect(lv.ini.Require(s, "fxwinname")));
    EXPECT_EQ(lv.ini.Require(s, "soundwinname"), "stage_birds.ogg");
    Int(lv.ini, s, "winscrrentip");
    int skip = Int(lv.ini, s, "sorokade");
    EXPECT_TRUE(skip == 0 || skip == 1);
    // A short list would keep the previous episode's values: every list is full.
    int birds = 0;
    for (int bird : IntList(lv.ini, s, "birds", 13)) {
      EXPECT_TRUE(bird == 0 || bird == 1);
      birds += bird;
    }
    EXPECT_GE(birds, birdsBefore) << "a freed bird left the stage screen";
    birdsBefore = birds;
    for (int percent : IntList(lv.ini, s, "percents", 9)) {
      EXPECT_TRUE(percent >= 0 && percent <= 100);
    }
    IntList(lv.ini, s, "sorokatips", 3);
  }
  EXPECT_FALSE(lv.ini.HasSection(Levels::Episode(lv.episodes + 1)));
}

// Every key of a level section is read; a missing one falls back to a default that
// does not fit the level (two colours, a 60-second timer, no effect, no ambience).
TEST(Levels, EveryLevelIsCompleteAndPlayable) {
  const char* keys[] = {"blackobjects",    "startcolmin",    "startcolmax",   "colors",
                        "intellishift",    "blockermax",     "blockerlimit",  "blockerlife",
                        "timertoshift",    "timer",          "tiplines",      "tipavatar",
                        "fxenabled",       "fxname",         "coinsmax",      "lifesmax",
                        "icemax",          "icepower",       "coinswin",      "ambientsound",
                        "bonuslvlenabled", "bonuslvltime",   "bonuslvlspawn", "bonuslvltip",
                        "bonuslvlgodcow",  "bonuslvlmoster", "basketsmax",    "hintmove",
                        "bonuslvlparts",   "medals",         "bonuslvlsin",   "wearmatch"};
  const std::set<std::string> loops = {"amb_summer.ogg", "amb_spring.ogg", "amb_autumn.ogg",
                                       "amb_winter.ogg", "amb_fire.ogg"};
  Levels lv;
  for (int e = 1; e <= lv.episodes; ++e) {
    int rows = Int(lv.ini, Levels::Episode(e), "rows");
    for (int l = 1; l <= lv.LevelMax(e); ++l) {
      std::string s = Levels::Level(e, l);
      SCOPED_TRACE(s);
      ASSERT_TRUE(lv.ini.HasSection(s));
      for (const char* key : keys) EXPECT_TRUE(lv.ini.Get(s, key).has_value()) << key;

      // Filled columns: a stone in column 12 starts the warning, so the start leaves
      // room; the bonus drop period 2 * rows * columns / 4 must not be 0.
      int columns = Int(lv.ini, s, "startcolmax");
      EXPECT_TRUE(columns >= 2 && columns <= 11) << columns;
      EXPECT_GE(2 * rows * columns / 4, 1);
      int colours = Int(lv.ini, s, "colors");
      EXPECT_TRUE(colours >= 2 && colours <= 8) << colours;
      int black = Int(lv.ini, s, "blackobjects");
      EXPECT_TRUE(black >= 0 && black < rows);
      EXPECT_GT(Int(lv.ini, s, "timer"), 0);
      EXPECT_GE(Int(lv.ini, s, "timertoshift"), 0);
      EXPECT_GE(Int(lv.ini, s, "blockerlife"), 1);
      EXPECT_LE(Int(lv.ini, s, "blockermax"), Int(lv.ini, s, "blockerlimit"));
      // Baskets never stand in neighbouring rows.
      EXPECT_LE(Int(lv.ini, s, "basketsmax"), (rows + 1) / 2);
      if (Int(lv.ini, s, "icemax") > 0) {
        EXPECT_GE(Int(lv.ini, s, "icepower"), 1);
      }
      EXPECT_GE(Int(lv.ini, s, "coinswin"), 1);

      int tipLines = Int(lv.ini, s, "tiplines");
      EXPECT_TRUE(tipLines >= 0 && tipLines <= 4);
      for (int i = 0; i < 4; ++i) {
        std::optional<std::string> line = lv.ini.Get(s, "tipstring" + std::to_string(i));
        if (i >= tipLines) {
          EXPECT_FALSE(line.has_value()) << "tipstring" << i << " is never shown";
          continue;
        }
        ASSERT_TRUE(line.has_value()) << "tipstring" << i;
        // The level's start tip is 20 cells wide: about 42 letters of font1 fit beside the
        // portrait (a 45-letter line was seen running over the frame).
        EXPECT_TRUE(!line->empty() && line->size() <= 42) << *line;
        EXPECT_EQ(line->find('%'), std::string::npos) << *line;
      }
      int avatar = Int(lv.ini, s, "tipavatar");
      EXPECT_TRUE(avatar >= 0 && avatar <= 24);

      EXPECT_EQ(Int(lv.ini, s, "fxenabled"), 1);
      EXPECT_TRUE(IsEffect(lv.ini.Require(s, "fxname"))) << lv.ini.Require(s, "fxname");
      EXPECT_EQ(loops.count(lv.ini.Require(s, "ambientsound")), 1u);

      std::vector<int> wear = IntList(lv.ini, s, "wearmatch", 3);
      for (int group = 0; group < 3; ++group) {
        int item = wear[static_cast<size_t>(group)];
        EXPECT_TRUE(item == -1 || (item >= 3 * group && item < 3 * group + 3))
            << "item " << item << " is not in wear group " << group;
      }
      IntList(lv.ini, s, "bonuslvlparts", 5);
      IntList(lv.ini, s, "bonuslvlsin", 5);
      if (!lv.ini.Require(s, "medals").empty()) IntList(lv.ini, s, "medals", 9);
    }
    EXPECT_FALSE(lv.ini.HasSection(Levels::Level(e, lv.LevelMax(e) + 1)));
  }
}

TEST(Levels, BonusLevelsCanEnd) {
  Levels lv;
  int bonusLevels = 0;
  for (int e = 1; e <= lv.episodes; ++e) {
    for (int l = 1; l <= lv.LevelMax(e); ++l) {
      std::string s = Levels::Level(e, l);
      if (Int(lv.ini, s, "bonuslvlenabled") == 0) continue;
      SCOPED_TRACE(s);
      ++bonusLevels;
      int cows = Int(lv.ini, s, "bonuslvlgodcow");
      int bugs = Int(lv.ini, s, "bonuslvlmoster");
      // -1 never ends the level and 0 ends it before anything flies.
      EXPECT_TRUE(cows > 0 || bugs > 0) << "the bonus level never ends";
      EXPECT_TRUE(cows != 0 && bugs != 0) << "the bonus level ends at once";
      EXPECT_GT(Int(lv.ini, s, "bonuslvlspawn"), 0);
      std::vector<int> weights = IntList(lv.ini, s, "bonuslvlparts", 5);
      EXPECT_GT(weights[1] + weights[2] + weights[3] + weights[4], 0);
    }
  }
  EXPECT_GT(bonusLevels, 0);
}

// Medals are awarded on the statistics screen; the last level of the game leads to the
// win screens instead, so nothing given there could ever be won.
TEST(Levels, EveryMedalAndBottleCanBeWon) {
  Levels lv;
  std::vector<int> medals(9, 0);
  std::vector<int> bottles(9, 0);
  for (int e = 1; e <= lv.episodes; ++e) {
    std::vector<int> percents = IntList(lv.ini, Levels::Episode(e), "percents", 9);
    for (size_t i = 0; i < 9; ++i) bottles[i] = std::max(bottles[i], percents[i]);
    for (int l = 1; l <= lv.LevelMax(e); ++l) {
      std::string s = Levels::Level(e, l);
      if (lv.ini.Require(s, "medals").empty()) continue;
      bool last = e == lv.episodes && l == lv.LevelMax(e);
      std::vector<int> given = IntList(lv.ini, s, "medals", 9);
      for (size_t i = 0; i < 9; ++i) {
        EXPECT_FALSE(last && given[i] != 0) << "medal " << i << " on the final level";
        if (!last) medals[i] = std::max(medals[i], given[i]);
      }
    }
  }
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_GT(medals[i], 0) << "medal " << i << " is never awarded";
    EXPECT_EQ(bottles[i], 100) << "bottle " << i << " never opens in the store";
  }
  std::string final = Levels::Level(lv.episodes, lv.LevelMax(lv.episodes));
  EXPECT_EQ(Int(lv.ini, final, "bonuslvlenabled"), 0) << "the win screens come first";
}
