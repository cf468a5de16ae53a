// The localisation file and the map file: every key the game looks up, texts that fit
// their room, and a map whose zones form one journey across the screen.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "DataFiles.h"

using namespace datafiles;

namespace {

// Characters that may appear in shipped files: printable ASCII and line feeds.
void ExpectPlainAscii(const std::string& file) {
  std::string text = ReadAll(file);
  // A fatal failure leaves only this helper, so the calling test still goes on to the next file.
  // It also keeps an empty text away from back() below.
  ASSERT_FALSE(text.empty()) << file;
  for (size_t i = 0; i < text.size(); ++i) {
    // Where plain char is signed, bytes from 128 up would turn negative; the cast keeps them at
    // 128 to 255, so the range test and the message show the real byte.
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Tabs and carriage returns are refused too, so a file saved with CR LF line ends fails at its
    // first line end. Stopping at the first bad byte keeps one wrong file from flooding the
    // output.
    ASSERT_TRUE(c == '\n' || (c >= 32 && c < 127)) << file << ": byte " << int(c) << " at " << i;
  }
  EXPECT_EQ(text.back(), '\n') << file;
}

}  // namespace

TEST(ShippedFiles, ArePlainAsciiWithLineFeeds) {
  for (const char* name : {"vm_game.ini", "vm_levels.ini", "vm_map.ini", "vm_texts.loc"}) {
    ExpectPlainAscii(DataDir() + "/" + name);
  }
}

TEST(ShippedFiles, IniLinesAreAllReadable) {
  // vm_texts.loc is not in this list because it is read through ReadLocalisation, not as an
  // IniFile.
  for (const char* name : {"vm_game.ini", "vm_levels.ini", "vm_map.ini"}) {
    IniFile ini(DataDir() + "/" + name);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list of problems.
    EXPECT_TRUE(ini.Problems().empty()) << ini.Problems().front();
  }
}

TEST(Localisation, HoldsEveryKeyOnceWithTextThatFits) {
  // Key and the most characters its place has room for.
  const std::map<std::string, size_t> room = {{"TOKEN_LEVEL", 12},
                                              {"TOKEN_STORE_COINS", 14},
                                              {"TOKEN_STORE_COST", 16},
                                              {"TOKEN_STORE_DONE", 16},
                                              {"TOKEN_HELP_ADD_STRING", 80},
                                              {"TOKEN_HELP_CHANGE_STRING", 80},
                                              {"TOKEN_HELP_MISS_STRING", 80},
                                              {"TOKEN_HELP_RCLICK_STRING_1", 38},
                                              {"TOKEN_HELP_RCLICK_STRING_2", 38},
                                              {"TOKEN_HELP_BONUSES_STRING", 40},
                                              {"PROFILE_NEWUSER", 40},
                                              {"PROFILE_RENAMEUSER", 40},
                                              {"PROFILE_ENTERNAME", 40},
                                              {"PROFILE_OK", 40},
                                              {"PROFILE_CANCEL", 40},
                                              {"PROFILE_YES", 40},
                                              {"PROFILE_NO", 40},
                                              {"PROFILE_AREYOUSURE_STRING_1", 40},
                                              {"PROFILE_AREYOUSURE_STRING_2", 40},
                                              {"PROFILE_AREYOUSURE_STRING_3", 40},
                                              {"PROFILE_TOOMANYUSERS", 40},
                                              {"PROFILE_USEREXISTS_STRING_1", 40},
                                              {"PROFILE_USEREXISTS_STRING_2", 40},
                                              {"PROFILE_NAMEEMPTY", 40},
                                              {"PROFILE_NAMETOOLONG", 40},
                                              {"PROFILE_NOTSAVED_STRING_1", 40},
                                              {"PROFILE_NOTSAVED_STRING_2", 40},
                                              {"PROFILE_NOTSAVED_STRING_3", 40},
                                              // Notice bubbles are 20 cells wide, without a
                                              // portrait; the screenshot line is followed by
                                              // the folder; the last one is a message box.
                                              {"NOTICE_USERSFILE_STRING_1", 58},
                                              {"NOTICE_USERSFILE_STRING_2", 58},
                                              {"NOTICE_USERSFILE_STRING_3", 58},
                                              {"NOTICE_USERSFILE_BACKUP", 58},
                                              {"NOTICE_READONLY_STRING_1", 58},
                                              {"NOTICE_READONLY_STRING_2", 58},
                                              {"NOTICE_SCREENSHOT_SAVED", 58},
                                              {"NOTICE_SCREENSHOT_FAILED", 40},
                                              {"NOTICE_PROGRESSNOTSAVED", 200}};
  std::map<std::string, std::string> texts;
  for (const LocEntry& e : ReadLocalisation(DataDir() + "/vm_texts.loc")) {
    // emplace leaves an existing entry alone: for a repeated key the first value is kept and
    // measured below, and second comes back false.
    EXPECT_TRUE(texts.emplace(e.key, e.value).second) << e.key << " appears twice";
  }
  for (const auto& [key, most] : room) {
    // This must come before texts[key]: the index operator would add a missing key with an empty
    // text, and the size comparison at the end would then count it.
    ASSERT_EQ(texts.count(key), 1u) << key;
    const std::string& text = texts[key];
    // npos comes back both for an empty text and for one made of spaces only, so both count as
    // empty.
    EXPECT_FALSE(text.find_first_not_of(' ') == std::string::npos) << key << " is empty";
    EXPECT_LE(text.size(), most) << key;
    EXPECT_EQ(text.find('%'), std::string::npos) << key;
  }
  // The price and fill texts are followed directly by a number.
  EXPECT_EQ(texts["TOKEN_STORE_COST"].back(), ' ');
  EXPECT_EQ(texts["TOKEN_STORE_DONE"].back(), ' ');
  EXPECT_EQ(texts["NOTICE_SCREENSHOT_FAILED"].back(), ' ');
  // Every key of room has been found by now, so a different size can only mean extra keys in the
  // file. A new text therefore needs an entry in room as well.
  EXPECT_EQ(texts.size(), room.size()) << "keys the game never asks for";
}

TEST(Map, ZonesFormOneJourneyOverTheEpisodes) {
  IniFile map(DataDir() + "/vm_map.ini");
  IniFile levels(DataDir() + "/vm_levels.ini");
  int episodes = Int(levels, "GameGlobal", "episodemax");
  int zones = Int(map, "Map", "countZones");
  // The loop below runs over the zones but checks episode numbers against episodes, so unequal
  // counts end the test at once.
  ASSERT_EQ(zones, episodes) << "one zone per episode";

  std::set<int> seen;
  int castleX = Int(map, "Map", "CastleX");
  int castleY = Int(map, "Map", "CastleY");
  EXPECT_TRUE(castleX >= 0 && castleX < 800 && castleY >= 0 && castleY < 600);
  for (int n = 0; n < zones; ++n) {
    std::string zone = "Zone-" + std::to_string(n);
    SCOPED_TRACE(zone);
    ASSERT_TRUE(map.HasSection(zone));
    int episode = Int(map, zone, "Episode");
    EXPECT_TRUE(seen.insert(episode).second) << "episode twice";
    EXPECT_TRUE(episode >= 1 && episode <= episodes);
    // Zones follow the journey: each leads to the next, the last to none.
    EXPECT_EQ(episode, n + 1);
    // Zones count from 0 and episodes from 1, so the next zone's index equals this zone's own
    // episode number. With three zones, Zone-0 holds 1, Zone-1 holds 2 and Zone-2 holds -1.
    EXPECT_EQ(Int(map, zone, "ConnectedZone"), n + 1 < zones ? n + 1 : -1);
    int diff = Int(map, zone, "ConnectedZoneDiff");
    EXPECT_TRUE(diff >= 0 && diff <= 2) << "arrow colour " << diff;
    int delta = Int(map, zone, "ArrowDelta");
    EXPECT_TRUE(delta >= 0 && delta <= 100);
    int genie = Int(map, zone, "GenieLand");
    EXPECT_TRUE(genie == 0 || genie == 1);
    // The result is dropped: this test sets no range for Area.
    Int(map, zone, "Area");
    // The flag (about 40 pixels across) stays on screen and off the close button.
    int x = Int(map, zone, "FlagX");
    int y = Int(map, zone, "FlagY");
    // The flag reaches 20 pixels to each side of its point, so the point keeps that distance from
    // every edge of the 800 by 600 screen.
    EXPECT_TRUE(x >= 20 && x <= 780 && y >= 20 && y <= 580) << x << "," << y;
    // Two rectangles overlap only if they do so in both directions; the button spans 648 to 742
    // across and 508 to 556 down. Touching is allowed: at y = 530 a flag at x = 628 ends exactly
    // at 648 and passes, while x = 629 fails.
    bool onButton = x + 20 > 648 && x - 20 < 742 && y + 20 > 508 && y - 20 < 556;
    EXPECT_FALSE(onButton) << x << "," << y;
    for (const char* key : {"BirdX", "BirdY"}) {
      int v = Int(map, zone, key);
      EXPECT_TRUE(v >= 0 && v < 800) << key;
    }
  }
}

TEST(Map, TextBlocksHoldTheirLines) {
  IniFile map(DataDir() + "/vm_map.ini");
  int blocks = Int(map, "Map", "countText");
  EXPECT_GT(blocks, 0);
  for (int i = 0; i < blocks; ++i) {
    std::string block = "Text-" + std::to_string(i);
    SCOPED_TRACE(block);
    int lines = Int(map, block, "textlines");
    int x = Int(map, block, "textx");
    int y = Int(map, block, "texty");
    EXPECT_GT(lines, 0);
    // Each line takes 17 pixels downwards. A block at y = 500 can hold five lines, ending at 585,
    // but a sixth would end at 602 and fail.
    EXPECT_TRUE(x >= 0 && y >= 0 && y + 17 * lines <= 600);
    for (int j = 0; j < lines; ++j) {
      std::string text = map.Require(block, "textstring" + std::to_string(j));
      EXPECT_FALSE(text.empty()) << j;
      EXPECT_EQ(text.find('%'), std::string::npos);
    }
    // Lines count from 0, so with textlines = 3 the last one shown is textstring2 and textstring3
    // must not exist. This catches a line added without raising textlines.
    EXPECT_FALSE(map.Get(block, "textstring" + std::to_string(lines)).has_value())
        << "a line beyond textlines is never shown";
  }
}
