// The top-ten list: the offer rule, reading a damaged section, and the clean write-back.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "config/FileSelection.h"
#include "framework/Settings.h"
#include "screens/FlowFixture.h"
#include "screens/Top10Table.h"
#include "ui/Button.h"

namespace {

using flowtest::FlowTest;

// Checks the ranking rules of the top-ten list on their own, then the table screen that reads the
// stored list, offers the players' last scores to it and writes it back. Rows turns a list into
// "score name" strings and leaves out zero scores, so that whole lists can be compared in order.
std::vector<std::string> Rows(const Top10List& list) {
  std::vector<std::string> rows;
  for (const Top10Entry& e : list.entries)
    if (e.score != 0) rows.push_back(std::to_string(e.score) + " " + e.name);
  return rows;
}

TEST(Top10ListTest, OffersAreRefusedForNoScoreOrATwinAndTiesGoBelow) {
  Top10List list;
  EXPECT_FALSE(list.Offer(0, "Zero"));
  EXPECT_FALSE(list.Offer(-3, "Negative"));
  EXPECT_TRUE(list.Offer(500, "Ann"));
  EXPECT_FALSE(list.Offer(500, "Ann")) << "the same name with the same score";
  EXPECT_TRUE(list.Offer(500, "Bob"));
  EXPECT_EQ(list.inserted, 1) << "a tie is placed below the entry it ties with";
  EXPECT_TRUE(list.Offer(900, "Cid"));
  EXPECT_EQ(list.inserted, 0);
  EXPECT_EQ(Rows(list), (std::vector<std::string>{"900 Cid", "500 Ann", "500 Bob"}));

  // With the three entries above this fills all ten places: 900, 700, 600, three times 500, 400,
  // 300, 200, 100. An offer of 150 then lands below 200 and pushes out the 100.
  for (int i = 1; i <= 7; ++i) ASSERT_TRUE(list.Offer(100 * i, "P" + std::to_string(i)));
  EXPECT_EQ(list.entries[9].score, 100);
  EXPECT_FALSE(list.Offer(100, "Late")) << "a tie with the tenth stays outside";
  EXPECT_FALSE(list.Offer(50, "Low"));
  EXPECT_TRUE(list.Offer(150, "Mid"));
  EXPECT_EQ(list.entries[9].score, 150) << "the eleventh best dropped out";
  for (size_t i = 1; i < list.entries.size(); ++i)
    EXPECT_GE(list.entries[i - 1].score, list.entries[i].score);
}

TEST_F(FlowTest, ADamagedSectionIsReadSanelyAndWrittenBackClean) {
  Begin();
  // Players: Ann with 600 points, Bob with none, Cid tying an entry at 300.
  ASSERT_TRUE(Config().ApplyPlayerList({{"Ann", -1}, {"Bob", -1}, {"Cid", -1}}, 0));
  {
    // The users file is selected only inside this block, so the Top10 keys further down are not
    // written to it.
    FileSelection users(Config().usersFile, false);
    ASSERT_TRUE(users.Ok());
    WriteText("User0", "LastScore", "600");
    WriteText("User2", "LastScore", "300");
  }
  // Text and negative scores give no row, and a number too large for an int becomes INT_MAX. Score
  // 3 has no name key and is kept with an empty name. The two Twin entries count once, and number
  // 10 lies past the last place, 9. The entries are stored out of order, so reading must also sort
  // them.
  const std::vector<std::pair<std::string, std::string>> damaged = {
      {"score_0", "abc"},       {"name_0", "Garbage"}, {"score_1", "-5"},
      {"name_1", "Negative"},   {"score_2", "99999999999"}, {"name_2", "Huge"},
      {"score_3", "500"},       {"score_4", "700"},    {"name_4", "Twin"},
      {"score_5", "700"},       {"name_5", "Twin"},    {"score_6", "300"},
      {"name_6", "Low"},        {"score_10", "900"},   {"name_10", "Eleventh"}};
  for (const auto& [key, value] : damaged) ASSERT_TRUE(WriteText("Top10", key, value));

  Top10List read;
  read.Read();
  EXPECT_EQ(Rows(read), (std::vector<std::string>{std::to_string(INT_MAX) + " Huge", "700 Twin",
                                                  "500 ", "300 Low"}));

  auto* table = new Top10Table();
  // Making the table has offered the last scores: Ann's 600 goes between 700 and 500, Cid's 300
  // goes below Low, and Bob, who has no score, gets no row.
  EXPECT_EQ(Rows(table->List()),
            (std::vector<std::string>{std::to_string(INT_MAX) + " Huge", "700 Twin", "600 Ann",
                                      "500 ", "300 Low", "300 Cid"}));
  EXPECT_EQ(table->RowCount(), 6) << "empty entries get no row";
  EXPECT_EQ(table->ScoreLabel(2).Text(), "600");
  EXPECT_EQ(table->NameLabel(2).Text(), "Ann");

  // Written back: ten pairs, the stray eleventh gone, and the same list read again.
  const std::vector<std::string> section = ReadSection("Top10");
  // Ten pairs make 20 keys, although only six places are filled.
  EXPECT_EQ(section.size(), 20u);
  EXPECT_EQ(ReadText("Top10", "name_10", "none"), "none");
  // Place 2 held the oversized score before; Ann is there now, so the sorted order reached the
  // file.
  EXPECT_EQ(ReadInt("Top10", "score_2", 0), 600);
  Top10List again;
  again.Read();
  EXPECT_EQ(Rows(again), Rows(table->List()));

  // Offering the same players again changes nothing.
  auto* second = new Top10Table();
  // Ann's 600 and Cid's 300 are refused this time as twins of their own entries.
  EXPECT_EQ(Rows(second->List()), Rows(table->List()));
}

TEST_F(FlowTest, TheTableSlidesOutOnDoneAndReportsOnce) {
  Begin();
  auto* listener = new gametest::MessageLog();
  auto* table = new Top10Table();
  table->SetParent(listener, 0);
  Ticks(20);
  ASSERT_NE(table->DoneButton(), nullptr);
  // The button is fetched anew for the second click, so it must still exist while the table slides
  // out.
  table->DoneButton()->Notify(0, 4, 0);
  table->DoneButton()->Notify(0, 4, 0);
  Ticks(40);
  EXPECT_EQ(listener->messages.size(), 1u) << "a double click slides out once";
}

}  // namespace
