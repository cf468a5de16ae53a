// The main settings file: the keys the framework, the store, the bonus level and the
// sound read, the top ten, and every tip bubble the game and the level data ask for.
#include <gtest/gtest.h>

#include <set>

#include "DataFiles.h"

using namespace datafiles;

namespace {

IniFile MainFile() { return IniFile(DataDir() + "/vm_game.ini"); }
IniFile LevelsFile() { return IniFile(DataDir() + "/vm_levels.ini"); }

// Tip numbers the game shows by itself and those the level data names.
std::set<int> TipsAskedFor() {
  // A set, so a tip named by several episodes or levels is checked once.
  std::set<int> tips = {1, 2, 13, 15, 800};
  IniFile levels = LevelsFile();
  int episodes = Int(levels, "GameGlobal", "episodemax");
  for (int e = 1; e <= episodes; ++e) {
    std::string episode = "episode" + std::to_string(e);
    tips.insert(Int(levels, episode, "winscrrentip"));
    for (int tip : IntList(levels, episode, "sorokatips", 3)) {
      // -1 marks an empty slot among the three sorokatips. Kept in the set, it would send the
      // bubble test looking for a section called Tip-1.
      if (tip != -1) tips.insert(tip);
    }
    int count = Int(levels, episode, "levelmax");
    for (int l = 1; l <= count; ++l) {
      // Both numbers count from 1, so the third level of the second episode is level2-3.
      std::string level = "level" + std::to_string(e) + "-" + std::to_string(l);
      // The tip number is read only where the bonus level is switched on, so a level without one
      // needs no usable bonuslvltip.
      if (Int(levels, level, "bonuslvlenabled") != 0) {
        tips.insert(Int(levels, level, "bonuslvltip"));
      }
    }
  }
  return tips;
}

}  // namespace

TEST(MainSettings, NamesTheOtherFilesAndFolders) {
  IniFile ini = MainFile();
  for (const char* key : {"IniLevels", "IniMap", "Localization"}) {
    std::string name = ini.Require("Game", key);
    EXPECT_EQ(name.find_first_of("/\\"), std::string::npos) << key << " must be a bare name";
    EXPECT_TRUE(FileExists(DataDir() + "/" + name)) << key << "=" << name;
  }
  std::string users = ini.Require("Game", "IniUsers");
  EXPECT_FALSE(users.empty());
  EXPECT_FALSE(FileExists(DataDir() + "/" + users)) << "the users file is made by the game";
  for (const char* key : {"FXSystemPath", "PicturesPath"}) {
    std::string path = ini.Require("Game", key);
    EXPECT_TRUE(!path.empty() && path.back() == '/') << key << " is joined to file names";
  }
  EXPECT_EQ(ini.Require("Game", "StatsPage"), "") << "nothing is opened at exit";
  for (const char* key : {"Fullscreen", "CustomCursor"}) {
    int v = Int(ini, "Game", key);
    EXPECT_TRUE(v == 0 || v == 1) << key;
  }
  for (const char* key : {"psLiveUpdate", "ShiftEnable"}) {
    EXPECT_EQ(Int(ini, "Debug", key), 0) << key << " is a tuning switch";
  }
}

TEST(MainSettings, StorePricesAndBonusLevelValues) {
  IniFile ini = MainFile();
  for (int n = 0; n < 6; ++n) {
    for (int price : IntList(ini, "Debug", "BottlePrice" + std::to_string(n), 9)) {
      EXPECT_GT(price, 0) << "BottlePrice" << n;
    }
  }
  for (int n = 0; n < 3; ++n) EXPECT_GT(Int(ini, "Debug", "BottleBigPrice" + std::to_string(n)), 0);
  for (int price : IntList(ini, "Debug", "WearPrice", 9)) EXPECT_GT(price, 0);
  for (int points : IntList(ini, "Debug", "bonuslvlprice", 5)) EXPECT_GE(points, 0);
  std::optional<std::vector<double>> speeds = Numbers(ini.Require("Debug", "bonuslvlspeed"));
  // Fatal on purpose: the lines below dereference the optional and index up to 4, which is
  // undefined for an unreadable or shorter list.
  ASSERT_TRUE(speeds.has_value() && speeds->size() == 5u);
  EXPECT_LT((*speeds)[0], 0) << "shots must fly left, towards the creatures";
  for (size_t k = 1; k < 5; ++k) EXPECT_GT((*speeds)[k], 0) << "creatures fly right";
}

// The music module holds songs of four orders; each position starts one song.
TEST(MainSettings, MusicPositionsStartDistinctSongs) {
  IniFile ini = MainFile();
  EXPECT_FALSE(ini.Require("Sound", "path").empty());
  std::set<int> seen;
  for (const char* key : {"intro", "menu", "story1", "story2", "story3", "shop", "bonus", "soroka",
                          "winepisode", "win", "lost"}) {
    int order = Int(ini, "Sound", key);
    // Songs are four orders long, so a song can only start at 0, 4, 8 and so on up to 60. An order
    // of 22 would start in the middle of the song at 20.
    EXPECT_TRUE(order >= 0 && order < 64 && order % 4 == 0) << key << "=" << order;
    // insert reports false in second when the order is already in the set, which means an earlier
    // key starts the same song.
    EXPECT_TRUE(seen.insert(order).second) << key << " shares a song";
  }
  IniFile levels = LevelsFile();
  int episodes = Int(levels, "GameGlobal", "episodemax");
  for (int e = 1; e <= episodes; ++e) {
    int order = Int(levels, "episode" + std::to_string(e), "music");
    EXPECT_TRUE(order >= 20 && order <= 36 && order % 4 == 0) << "episode " << e << " " << order;
    // The order is looked up but not added to seen: two episodes may share a song, but none may
    // take one that belongs to a screen.
    EXPECT_EQ(seen.count(order), 0u) << "episode " << e << " plays a screen's song";
  }
}

TEST(MainSettings, TopTenIsFullAndSorted) {
  IniFile ini = MainFile();
  int previous = 0;
  for (int i = 0; i < 10; ++i) {
    int score = Int(ini, "Top10", "score_" + std::to_string(i));
    std::string name = ini.Require("Top10", "name_" + std::to_string(i));
    EXPECT_GT(score, 0) << i;
    if (i > 0) {
      // Strictly less, so two equal scores in a row fail as well. The first entry has nothing
      // before it to be compared with.
      EXPECT_LT(score, previous) << i;
    }
    EXPECT_TRUE(!name.empty() && name.size() <= 14) << i << " " << name;
    previous = score;
  }
}

// A bubble of w cells holds about 34 characters a line beside a portrait and 40
// without one at w = 14, three more for every further cell.
TEST(Tips, EveryTipShownFitsItsBubble) {
  IniFile ini = MainFile();
  for (int tip : TipsAskedFor()) {
    std::string section = "Tip" + std::to_string(tip);
    SCOPED_TRACE(section);
    // A missing section ends the whole test here, so the tips with higher numbers stay unchecked
    // until it is added.
    ASSERT_TRUE(ini.HasSection(section));
    int x = Int(ini, section, "x");
    int y = Int(ini, section, "y");
    int w = Int(ini, section, "w");
    int h = Int(ini, section, "h");
    int avatar = Int(ini, section, "avatar");
    int noButton = Int(ini, section, "nobutton");
    int font = Int(ini, section, "fonttype");
    EXPECT_TRUE(avatar >= 0 && avatar <= 24) << avatar;
    EXPECT_TRUE(noButton == 0 || noButton == 1);
    EXPECT_TRUE(font == 0 || font == 1);
    // A cell is 25 pixels and the frame adds 50 in each direction. With w = 14 the bubble is 400
    // wide, and as x is its centre, x must lie between 200 and 600.
    int width = 25 * w + 50;
    int height = 25 * h + 50;
    EXPECT_TRUE(x - width / 2 >= 0 && x + width / 2 <= 800) << "off screen sideways";
    EXPECT_TRUE(y - height / 2 >= 0 && y + height / 2 <= 600) << "off screen";
    if (avatar > 0) {
      // With a portrait the bubble must be at least 104 pixels high: h = 2 gives 100 and fails, h
      // = 3 gives 125 and passes.
      EXPECT_GE(height, 8 + 96) << "the portrait sticks out";
    }

    int lines = 0;
    // Counting stops at the first line that is missing or empty, so texts after a gap are not
    // counted or measured. At most tl0 to tl14 are taken.
    while (lines < 15 && !ini.Get(section, "tl" + std::to_string(lines)).value_or("").empty()) {
      ++lines;
    }
    EXPECT_GT(lines, 0) << "an empty tip closes at once";
    // The button takes two rows of cells: four lines need h of at least 6 with it and 4 without.
    EXPECT_GE(h, lines + (noButton ? 0 : 2)) << "no room for the lines and the button";
    // For w = 20 this gives 34 + 18 = 52 characters beside a portrait and 40 + 18 = 58 without
    // one.
    size_t room = static_cast<size_t>((avatar > 0 ? 34 : 40) + 3 * (w - 14));
    for (int i = 0; i < lines; ++i) {
      std::string text = *ini.Get(section, "tl" + std::to_string(i));
      EXPECT_LE(text.size(), room) << text;
      EXPECT_EQ(text.find('%'), std::string::npos) << text;
      // Colours are optional for a line; only where the key exists are its three numbers held to
      // the range 0 to 255.
      if (std::optional<std::string> colour =
              ini.Get(section, "tl" + std::to_string(i) + "colors")) {
        for (int c : IntList(ini, section, "tl" + std::to_string(i) + "colors", 3)) {
          EXPECT_TRUE(c >= 0 && c <= 255) << *colour;
        }
      }
    }
  }
}
