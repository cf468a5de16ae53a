// The statistics screen on a running Game: what it shows, the time bonus, the medals it
// awards, and the answer after the fade-out.
#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/hud/Counters.h"
#include "game/hud/Scoring.h"
#include "game/hud/Timers.h"
#include "progress/ObjMedal.h"
#include "progress/StatsScreen.h"
#include "progress/StoreGoods.h"
#include "progress/StoreScreen.h"
#include "scene/Pictures.h"
#include "ui/Button.h"

namespace {

class StatsScreenTest : public gametest::GameTest {
 protected:
  // Needs a started game, with coins, medals and episode numbers already set, since the tests
  // check the screen before its first tick. Each call makes a new message log, so answers holds
  // only what the latest screen reported.
  StatsScreen* Open() {
    auto* parent = new gametest::MessageLog();
    answers = parent;
    auto* s = new StatsScreen(game(), 500);
    s->SetParent(parent, 1904);
    return s;
  }
  gametest::MessageLog* answers = nullptr;
};

TEST_F(StatsScreenTest, TimeLeftBecomesPointsAndNewMedalsAreAwarded) {
  Start(5, "timer=30");
  // With the clock stopped, the time read below is still the time left when the bonus is worked
  // out 40 ticks later.
  game().LevelClock().Stop();
  game().Gold().Add(12);
  const int32_t remaining = game().LevelClock().Remaining();
  ASSERT_GT(remaining, 80);
  const int32_t score = game().Score().Value();
  Config().player.medals = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  // Medal 0 has a value in the level but is owned already, so just 2 and 8 are new.
  Config().level.medals = {1, 0, 1, 0, 0, 0, 0, 0, 1};
  StatsScreen* s = Open();
  EXPECT_EQ(s->LevelCoins(), 10) << "12 coins won, ten pictures";
  EXPECT_TRUE(s->Medal(0).Shown()) << "owned";
  EXPECT_FALSE(s->Medal(2).Shown());
  EXPECT_FALSE(s->NextButton().IsEnabled());
  // The fade-in takes 40 ticks. On the last of them the screen starts waiting, and by then the
  // bonus is added, the medals are awarded and the button is enabled.
  Ticks(39);
  EXPECT_EQ(s->State(), StatsScreen::kFadingIn);
  Tick();
  ASSERT_EQ(s->State(), StatsScreen::kWaiting);
  // The score gets the whole bonus at once; the running numbers on the screen only catch up with
  // it during the following ticks.
  EXPECT_EQ(game().Score().Value(), score + remaining);
  EXPECT_EQ(s->Awarded(), (std::vector<int32_t>{2, 8}));
  EXPECT_EQ(Config().player.medals, (std::array<uint32_t, 9>{1, 0, 1, 0, 0, 0, 0, 0, 1}));
  EXPECT_TRUE(s->Medal(2).Awarding());
  EXPECT_TRUE(s->NextButton().IsEnabled());
  Ticks(200);
  EXPECT_TRUE(s->Medal(2).AwardFinished());
  // TimeCounterRunDown leaves up to 79 on the counter. With 100 left it would take off 21 and stop
  // at 79, which still reads as 00:00.
  EXPECT_EQ(s->Time().Value(), std::min(remaining, 79)) << "the clock ends at 00:00";
  EXPECT_EQ(s->Time().Label().Text(), "00:00");
  EXPECT_EQ(s->TotalLabel().Text(), std::to_string(score + remaining));
  s->OnNotify(StatsScreen::kStore, 0, 4, 0);
  EXPECT_EQ(s->State(), StatsScreen::kFadingOut);
  // The answer reaches the parent once the fade-out is over, so the test has to let it run before
  // looking.
  Ticks(26);
  ASSERT_EQ(answers->messages.size(), 1u);
  EXPECT_EQ(answers->messages[0], StatsScreen::kStore);
}

TEST_F(StatsScreenTest, ShortTimeStopsTheClockAndButtonsWaitForTheFade) {
  Start(5, "timer=0");
  StatsScreen* s = Open();
  s->OnNotify(StatsScreen::kNextLevel, 0, 4, 0);
  EXPECT_EQ(s->State(), StatsScreen::kFadingIn) << "no answer before the screen is shown";
  Ticks(40);
  EXPECT_TRUE(s->Awarded().empty());
  s->OnNotify(StatsScreen::kNextLevel, 0, 4, 0);
  // The first answer has started the fade-out, so this one is dropped and a single message
  // arrives.
  s->OnNotify(StatsScreen::kStore, 0, 4, 0);
  Ticks(30);
  ASSERT_EQ(answers->messages.size(), 1u);
  EXPECT_EQ(answers->messages[0], StatsScreen::kNextLevel);
}

// After the last level of the last episode no level follows: the button says "CONTINUE".
TEST_F(StatsScreenTest, TheLastLevelOfAllGoesOnWithContinueInsteadOfNextLevel) {
  Start(5, "timer=0");
  for (const bool last : {false, true}) {
    SCOPED_TRACE(last ? "last level of the last episode" : "a level of the last episode");
    Config().player.lastEpisode = game().EpisodeCount();
    // Either the last level or the one before it, so that only this number differs between the two
    // rounds.
    Config().player.lastLevel = Config().episode.levelmax - (last ? 0 : 1);
    StatsScreen* s = Open();
    EXPECT_EQ(s->NextButton().Picture(), PicMenuButton(last ? 10 : 22));
    Ticks(40);
    s->OnNotify(StatsScreen::kNextLevel, 0, 4, 0);
    Ticks(30);
    ASSERT_EQ(answers->messages.size(), 1u);
    // Both pictures send the same answer, so the message alone doesn't tell the receiver whether a
    // level follows.
    EXPECT_EQ(answers->messages[0], StatsScreen::kNextLevel);
  }
}

}  // namespace

namespace {

// The store over a running game (from the menu bar or between levels) pays from the game's
// coin counter; coins spent are not taken from this level's coins.
TEST_F(StatsScreenTest, TheStoreOverAGamePaysFromItsCoinCounter) {
  Start(5);
  // The prices go by item number. Item 6, put on below, costs 5.
  Config().wearPrices = {15, 15, 15, 10, 10, 10, 5, 5, 5};
  game().Gold().Add(20);
  Ticks(200);
  // The coins are read from the counter after the gain, so the checks below hold for whatever the
  // level started with.
  const int32_t coins = game().Gold().Value();
  const int32_t levelCoins = game().Gold().CoinsThisLevel();
  auto* store = new StoreScreen(500);
  store->SetParent(new gametest::MessageLog(), 13);
  EXPECT_EQ(store->Visit().Coins(), coins);
  store->OnNotify(StoreScreen::kChildWear, 6, WearSlot::kPutOn, 0);
  store->Apply();
  Ticks(200);
  EXPECT_EQ(game().Gold().Value(), coins - 5);
  // The player's saved money has to follow the game's counter, or the two would disagree after a
  // visit to the store.
  EXPECT_EQ(Config().player.money, coins - 5);
  // Spending lowers the total but not the coins won in this level, which the statistics screen
  // shows.
  EXPECT_EQ(game().Gold().CoinsThisLevel(), levelCoins);
  EXPECT_EQ(Config().player.wornItems[2], 6);
  // The gun takes over the worn items when told to reread them; the store has changed the player's
  // record.
  game().Gun().RereadWornItems();
  EXPECT_EQ(game().Gun().WornItem(2), 6) << "drawn on the bird";
}

}  // namespace
