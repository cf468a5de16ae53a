// The map of episodes: the map file, the arrow's place and angle, the zones' looks for the
// first, a middle and the last episode, the marker's journey, and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "anim/SlideShow.h"
#include "progress/CMap.h"
#include "progress/ProgressFixture.h"
#include "scene/Pictures.h"

namespace {

using progresstest::ProgressTest;

// Builds one [Zone-n] section of a map file. The text in extra goes in after FlagY, so each of its
// lines has to end in a newline, or the next section's header would run on from its last key. n
// counts from 0, as the ConnectedZone values do, while episodes count from 1.
std::string Zone(int n, int episode, int x, int y, const std::string& extra = "") {
  return "[Zone-" + std::to_string(n) + "]\nEpisode=" + std::to_string(episode) +
         "\nFlagX=" + std::to_string(x) + "\nFlagY=" + std::to_string(y) + "\n" + extra;
}

// Three zones in a row, joined 0 -> 1 -> 2; the last leads nowhere.
const std::string kThreeZones =
    "[Map]\ncountZones=3\ncountText=1\nCastleX=600\nCastleY=30\n" +
    Zone(0, 1, 100, 500, "ConnectedZone=1\nConnectedZoneDiff=1\n") +
    Zone(1, 2, 300, 500, "ConnectedZone=2\nBirdX=0\nBirdY=300\n") +
    Zone(2, 3, 300, 300, "ConnectedZone=-1\n") +
    "[Text-0]\ntextlines=3\ntextx=40\ntexty=100\ntextstring0=A\ntextstring1=B\ntextstring2=C\n";

class MapTest : public ProgressTest {
 protected:
  // Several tests check the map right after this call, without a tick, so the map file has to be
  // written before it and the two episode numbers set before the constructor runs. Both numbers
  // are narrowed to 8 bits, so values over 255 would wrap. The 6 is the id under which the
  // listener hears from the map.
  CMap* Open(bool animate, int episode, int episodes = 3) {
    Config().player.lastEpisode = static_cast<uint8_t>(episode);
    Config().episodeCount = static_cast<uint8_t>(episodes);
    auto* map = new CMap(animate);
    map->SetParent(listener, 6);
    return map;
  }
  // Flags, birds and the marker have pictures of different sizes, so the tests compare centres and
  // not the top left corners. The width becomes a float before it is halved, which keeps the half
  // pixel of an odd width.
  static float CentreX(Sprite& s) { return s.X() + static_cast<float>(s.GetWidth()) / 2; }
  static float CentreY(Sprite& s) { return s.Y() + static_cast<float>(s.GetHeight()) / 2; }
};

TEST_F(MapTest, TheMapFileGivesZonesCaptionsAndTheCastle) {
  WriteUser("vm_map.ini", kThreeZones);
  MapConfig config;
  EXPECT_TRUE(LoadMapConfig(config));
  ASSERT_EQ(config.zones.size(), 3u);
  EXPECT_EQ(config.zones[0].ConnectedZoneDiff, 1);
  // Zone 1 names no ArrowDelta, so its arrow stays halfway along.
  EXPECT_EQ(config.zones[1].ArrowDelta, 50) << "the default";
  EXPECT_EQ(config.zones[2].ConnectedZone, -1);
  ASSERT_EQ(config.lines.size(), 3u);
  // The lines of one text start at texty and go down 17 pixels each: 100, 117, 134.
  EXPECT_EQ(config.lines[0].y, 100);
  EXPECT_EQ(config.lines[1].y, 117);
  EXPECT_EQ(config.lines[2].y, 134);
  EXPECT_EQ(config.lines[2].text, "C");
  EXPECT_EQ(config.CastleX, 600);
  // Settings are read from whichever file is selected at the moment. If loading left the map file
  // selected, later reads of the main settings would go to the wrong file.
  EXPECT_EQ(SettingsFile(), UserPath(kMainSettingsFile)) << "the main file is selected again";
}

// The second line would lie at 2147483640 + 17, which is 10 past the largest 32-bit integer. The
// sum has to stop at INT32_MAX, not wrap to a negative y.
TEST_F(MapTest, CaptionLinesAtTheEndOfTheIntegersStayThere) {
  WriteUser("vm_map.ini", "[Map]\ncountText=1\n[Text-0]\ntextlines=2\ntexty=2147483640\n");
  MapConfig config;
  EXPECT_TRUE(LoadMapConfig(config));
  ASSERT_EQ(config.lines.size(), 2u);
  EXPECT_EQ(config.lines[0].y, 2147483640);
  EXPECT_EQ(config.lines[1].y, INT32_MAX);
}

TEST_F(MapTest, TheArrowSitsOnTheWayAndPointsAlongIt) {
  MapZone own, next;
  own.FlagX = 100;
  own.FlagY = 500;
  next.FlagX = 300;
  next.FlagY = 500;
  // Half of the way from x 100 to x 300 is 200. Percentages are held to 0..100, so 150 gives the
  // same place as 100.
  EXPECT_EQ(ArrowBetween(own, next, 50).x, 200);
  EXPECT_EQ(ArrowBetween(own, next, 150).x, 300) << "over 100 % sits on the connected zone";
  EXPECT_EQ(ArrowBetween(own, next, -20).x, 100) << "below 0 % on the zone's own point";
  EXPECT_NEAR(ArrowBetween(own, next, 50).angle, 0.0f, 1e-6);
  // Upwards (the connected zone above): asin(200 / 200).
  next.FlagX = 100;
  next.FlagY = 300;
  // y grows downwards on the screen but the angle counts upwards, so a connected zone 200 pixels
  // higher gives plus a quarter turn.
  EXPECT_NEAR(ArrowBetween(own, next, 50).angle, 3.1415927f / 2, 1e-5);
  // Down and to the left: a = asin(-1/sqrt2), turned to pi - a.
  next.FlagX = 0;
  next.FlagY = 600;
  // From (100, 500) to (0, 600) the way is about 141.4 long and drops by 100, so a = asin(-0.7071)
  // = -pi/4. Sine alone can't tell left from right; since the zone lies to the left, the angle
  // becomes pi + pi/4.
  EXPECT_NEAR(ArrowBetween(own, next, 50).angle, 3.1415927f + 3.1415927f / 4, 1e-5);
  // One point for both zones: no direction, no NaN.
  EXPECT_EQ(ArrowBetween(own, own, 50).angle, 0.0f);
  // Flags at opposite ends of the integers (a damaged file): straight down, no overflow.
  own.FlagX = next.FlagX = 260;
  own.FlagY = INT32_MIN;
  next.FlagY = INT32_MAX;
  // The two heights are 4294967295 apart, which does not fit in 32 bits, so the difference has to
  // be taken in a wider type.
  EXPECT_NEAR(ArrowBetween(own, next, 50).angle, -3.1415927f / 2, 1e-5);
}

TEST_F(MapTest, FirstEpisodeShowsTheMarkerAndRedFlagsAhead) {
  WriteUser("vm_map.ini", kThreeZones);
  CMap* map = Open(false, 1);
  ASSERT_EQ(map->FlagCount(), 3);
  EXPECT_EQ(map->Flag(0)->Flag().GetPicture(), Pic("map_vell"));
  // The player is at episode 1, so the zones of episodes 2 and 3 are still ahead and keep their
  // red flags.
  EXPECT_EQ(map->Flag(1)->Flag().GetPicture(), Pic("map_flag_red"));
  EXPECT_EQ(map->Flag(2)->Flag().GetPicture(), Pic("map_flag_red"));
  EXPECT_FLOAT_EQ(CentreX(map->Flag(0)->Flag()), 100.0f);
  EXPECT_FLOAT_EQ(CentreY(map->Flag(0)->Flag()), 500.0f);
  EXPECT_EQ(map->Flag(0)->Arrow().GetPicture(), PicArrow(1)) << "outline ahead";
  EXPECT_FALSE(map->Flag(2)->HasArrow());
  // The castle glows when the player's episode is the last one; here it is 1 of 3.
  EXPECT_FALSE(map->Castle().Glowing());
  ASSERT_EQ(map->Captions().size(), 3u);
  EXPECT_EQ(map->Captions()[1]->Text(), "B");
}

TEST_F(MapTest, AMiddleEpisodeShowsBirdsBehindTheMarker) {
  WriteUser("vm_map.ini", kThreeZones);
  CMap* map = Open(false, 3);
  CMapFlag& first = *map->Flag(0);
  EXPECT_EQ(first.Flag().GetPicture(), Pic("map_bird"));
  EXPECT_EQ(first.Flag().Frame(), 0);
  EXPECT_EQ(first.Arrow().GetPicture(), PicArrow(0)) << "green behind";
  // BirdX 0 and BirdY 300: the bird sits at (FlagX, 300).
  CMapFlag& second = *map->Flag(1);
  // Each bird shows its own frame of the sheet: 0 in the first zone, 1 in the second.
  EXPECT_EQ(second.Flag().Frame(), 1);
  EXPECT_FLOAT_EQ(CentreX(second.Flag()), 300.0f);
  EXPECT_FLOAT_EQ(CentreY(second.Flag()), 300.0f);
  EXPECT_EQ(map->Flag(2)->Flag().GetPicture(), Pic("map_vell"));
  EXPECT_TRUE(map->Castle().Glowing()) << "the last episode";
}

TEST_F(MapTest, TheLastEpisodesCastleKeepsGlowing) {
  // With no zones at all the glow can depend only on the episode numbers.
  WriteUser("vm_map.ini", "[Map]\ncountZones=0\n");
  CMap* map = Open(false, 3);
  EXPECT_EQ(map->FlagCount(), 0);
  ASSERT_TRUE(map->Castle().Glowing());
  PckSprite& glow = map->Castle().Glow().sprite;
  std::vector<int> alpha;
  for (int t = 0; t < 120; ++t) {
    Tick();
    alpha.push_back(glow.Alpha());
  }
  // From bright to dark and back, again and again, a pulse about every 30 ticks.
  int darkPhases = 0;
  for (size_t t = 1; t < alpha.size(); ++t) {
    // Counts a dark phase once, on the tick where alpha falls from above 17 to 17 or less. Ticks
    // spent in the dark and the rise afterwards add nothing, so 120 ticks with a pulse of about 30
    // give 4.
    if (alpha[t] <= 17 && alpha[t - 1] > 17) darkPhases += 1;
  }
  EXPECT_EQ(darkPhases, 4);
  EXPECT_GE(*std::max_element(alpha.begin(), alpha.end()), 238);
}

TEST_F(MapTest, TheMarkerTravelsToTheNextZoneAndTheBirdFadesIn) {
  WriteUser("vm_map.ini", kThreeZones);
  // With the animation on, zone 0 hides its own flag and arrow, and moving sprites take their
  // place. The steps checked below are reached after 21, 82, 163 and 184 ticks in all, so a change
  // to one duration shifts every later check.
  CMap* map = Open(true, 1);
  CMapFlag& from = *map->Flag(0);
  CMapFlag& to = *map->Flag(1);
  EXPECT_FALSE(from.Flag().IsVisible());
  EXPECT_FALSE(from.Arrow().IsVisible());
  EXPECT_FALSE(to.Flag().IsVisible()) << "the zone being reached hides its flag";
  EXPECT_TRUE(map->Flag(2)->Flag().IsVisible()) << "a zone without connection keeps its flag";
  ASSERT_NE(from.MovingArrow(), nullptr);
  EXPECT_EQ(from.MovingArrow()->sprite.GetPicture(), PicArrow(2)) << "ConnectedZoneDiff 1: red";
  Tick(21);
  EXPECT_EQ(from.AnimationStep(), 1);
  Tick(61);
  EXPECT_EQ(from.AnimationStep(), 2);
  // The bird is fetched once step 2 has begun, and the same sprite is looked at again 81 ticks
  // later, when it must be opaque.
  PckSprite& bird = from.ArrivingBird()->sprite;
  EXPECT_EQ(bird.GetPicture(), Pic("map_bird"));
  EXPECT_FLOAT_EQ(CentreX(bird), 100.0f) << "at FlagX, not at BirdX";
  Tick(81);
  EXPECT_EQ(from.AnimationStep(), 3);
  PckSprite& marker = from.Marker()->sprite;
  EXPECT_FLOAT_EQ(CentreX(marker), 300.0f);
  // Zone 1 has its bird at y 300 but its flag at y 500; the marker's journey ends at the flag.
  EXPECT_FLOAT_EQ(CentreY(marker), 500.0f);
  EXPECT_EQ(bird.Alpha(), 255);
  Tick(21);
  EXPECT_EQ(from.AnimationStep(), 4);
  // The travelling red arrow was only for the journey. At the end the zone's own arrow appears,
  // green because the zone now lies behind.
  EXPECT_EQ(from.Arrow().GetPicture(), PicArrow(0));
  EXPECT_TRUE(from.Arrow().IsVisible());
  EXPECT_TRUE(listener->heard.empty()) << "the animation reports nothing";
}

TEST_F(MapTest, TheButtonClosesAtOnceEvenDuringTheAnimation) {
  WriteUser("vm_map.ini", kThreeZones);
  CMap* map = Open(true, 1);
  // After 30 ticks the animation is in step 1, far from its end at 184.
  Tick(30);
  ProgressTest::Press(*map, CMap::kCloseButtonId);
  ProgressTest::Press(*map, CMap::kCloseButtonId);
  // The second press finds the map already closing and must not report again, or the listener
  // would act twice on one visit.
  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0][0], 6);
  EXPECT_EQ(listener->heard[0][1], 1);
  // One tick is enough to remove the map and everything it made.
  Tick();
  EXPECT_EQ(LiveActors(), 1) << "only the listener is left";
}

TEST_F(MapTest, DamagedMapFilesShowWhatTheyCan) {
  // Two counted zones missing, a zone off screen, a connection to a missing zone, a huge
  // caption count; the player's episode beyond every zone.
  WriteUser("vm_map.ini",
            "[Map]\ncountZones=4\ncountText=999999\n" + Zone(0, 1, -500, 9000, "ConnectedZone=2\n") +
                Zone(3, 4, 200, 200, "ConnectedZone=0\nArrowDelta=900\n"));
  CMap* map = Open(true, 9, 0);
  // Missing zones keep their place as null, so the index still equals the section's number. Code
  // that walks the flags has to expect null.
  ASSERT_EQ(map->FlagCount(), 4);
  EXPECT_EQ(map->Flag(1), nullptr);
  EXPECT_EQ(map->Flag(2), nullptr);
  EXPECT_FALSE(map->Flag(0)->HasArrow()) << "its connected zone is missing";
  ASSERT_TRUE(map->Flag(3)->HasArrow());
  // The 900 from the file is cut to 100 on loading, so the arrow lies on the connected zone.
  EXPECT_EQ(map->Flag(3)->Zone().ArrowDelta, 100);
  EXPECT_FALSE(map->Castle().Glowing()) << "episodemax 0";
  // More than twice the 184 ticks of a full animation, so each step gets its chance to trip over
  // the missing zones.
  Tick(400);
  ProgressTest::Press(*map, CMap::kCloseButtonId);
  ASSERT_EQ(listener->heard.size(), 1u);
}

TEST_F(MapTest, WithoutAMapFileTheMapStillOpensAndCloses) {
  // The main settings still name vm_map.ini, but no test text was written there.
  CMap* map = Open(false, 1);
  EXPECT_EQ(map->FlagCount(), 0);
  EXPECT_TRUE(map->Captions().empty());
  ProgressTest::Press(*map, CMap::kCloseButtonId);
  EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(MapTest, ACloudLeavingOnTheRightComesBackOnTheLeft) {
  // The size matters to the checks below: a cloud 100 wide enters at x -100, just out of sight,
  // and one 50 high stays whole on a 600 pixel screen while y is under 550.
  Picture("map_clouds", 100, 150);  // three frames of 100 x 50, one column
  CMap* map = Open(false, 1);
  bool wrapped = false;
  // The limit only keeps a cloud that never wraps from hanging the test; crossing 900 pixels
  // within it takes 0.1 pixel a tick.
  for (int i = 0; i < 9000 && !wrapped; ++i) {
    const float before = map->CloudX(0);
    Tick();
    // Clouds drift to the right, so a smaller x than a tick ago can only mean the jump back.
    if (map->CloudX(0) < before) {
      EXPECT_GT(before + 0.2f, 800.0f);
      EXPECT_FLOAT_EQ(map->CloudX(0), -100.0f);
      EXPECT_GE(map->Cloud(0).Y(), 0.0f);
      EXPECT_LT(map->Cloud(0).Y(), 550.0f);
      wrapped = true;
    }
  }
  EXPECT_TRUE(wrapped);
}

}  // namespace
