// Reading a saved level's keys: defaults, the blue fill of a field text that ends early, and a
// table of saves that cannot be trusted, each refused with the key that is wrong.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/FieldFixture.h"
#include "game/save/SavedGame.h"

namespace {

// Two rows: "RGh" and "BKh" (a bonus 8 on the red stone), then empties.
std::string FieldOf(const std::vector<std::string>& rows, int32_t rowCount) {
  std::string text;
  for (int32_t r = 0; r < rowCount; ++r) {
    std::string row = r < static_cast<int32_t>(rows.size()) ? rows[static_cast<size_t>(r)] : "";
    row.resize(kFieldColumns, '.');
    for (int32_t c = 0; c < kFieldColumns; ++c) {
      const StoneKind kind = fieldtest::KindOf(row[static_cast<size_t>(c)]);
      const BonusKind bonus = r == 0 && c == 0 ? kBonusRow : kBonusNone;
      text += std::to_string(r * kFieldColumns + c) + " " + std::to_string(kind) + " " +
              std::to_string(bonus) + " ";
    }
  }
  return text;
}

// The field text with one cell's triple replaced.
std::string WithTriple(const std::string& field, size_t cell, const std::string& triple) {
  std::istringstream in(field);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  std::string out;
  for (size_t i = 0; i < tokens.size(); i += 3) {
    out += i / 3 == cell ? triple + " "
                         : tokens[i] + " " + tokens[i + 1] + " " + tokens[i + 2] + " ";
  }
  return out;
}

class SavedLevelRead : public ::testing::Test {
 protected:
  SavedLevelRead() {
    keys["Game_Field"] = FieldOf({"RGh", "BKh"}, 2);
    keys["Game_Field_blocked"] = "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
    keys["Game_Field_alreadyblocked"] = "1";
    keys["Game_Field_blockercounter"] = "3";
    keys["Game_Field_baskets"] = "0 ";
    keys["Game_Field_ices"] = "1 1 ";
    keys["Game_balltoshoot_cm"] = "2";
    keys["Game_balltoshoot_bm"] = "5";
    keys["Game_balltoshoot_cn"] = "1";
    keys["Game_balltoshoot_bn"] = "0";
    keys["Game_shTimer"] = "400";
    keys["Game_lvTimer"] = "1000";
  }

  bool Read(bool withField = true) {
    const SavedKeyReader reader = [this](const std::string& key) {
      auto it = keys.find(key);
      return it == keys.end() ? std::string() : it->second;
    };
    return ReadSavedLevel(reader, limits, withField, level, fault);
  }

  std::map<std::string, std::string> keys;
  SavedLevelLimits limits{2, 800, 4800};
  SavedLevel level;
  std::string fault;
};

TEST_F(SavedLevelRead, AGoodSaveReadsBackEveryPart) {
  ASSERT_TRUE(Read()) << fault;
  ASSERT_EQ(level.field.size(), 30u);
  EXPECT_EQ(level.field[0].kind, 1);
  EXPECT_EQ(level.field[0].bonus, kBonusRow);
  EXPECT_EQ(level.field[16].kind, kBlack);
  EXPECT_EQ(level.field[17].kind, kHook);
  EXPECT_TRUE(level.blocked[1]);
  EXPECT_EQ(level.blockerCounter, 3);
  EXPECT_EQ(level.ices, std::vector<int32_t>{1});
  EXPECT_EQ(level.gunCurrentKind, 2);
  EXPECT_EQ(level.gunCurrentBonus, 5);
  EXPECT_EQ(level.shiftRemaining, 400);
  EXPECT_EQ(level.levelRemaining, 1000);
}

TEST_F(SavedLevelRead, MissingKeysTakeTheirDefaults) {
  keys.clear();
  ASSERT_TRUE(Read()) << fault;
  EXPECT_FALSE(level.hasField);
  EXPECT_EQ(level.stats.max_goodshots, 1);
  EXPECT_EQ(level.stats.max_hit, 0);
  EXPECT_EQ(level.shiftRemaining, 800);
  EXPECT_EQ(level.levelRemaining, 4800);
  EXPECT_TRUE(level.baskets.empty());
  EXPECT_TRUE(level.ices.empty());
}

// The second row is cut inside the kind of column 2: from there on every cell is a blue stone.
TEST_F(SavedLevelRead, AFieldTextEndingEarlyFillsWithBlueStones) {
  keys["Game_Field"] = FieldOf({"RGh", "RG"}, 1) + "15 1 0 16 2 0 17 ";
  keys["Game_Field_ices"] = "";
  ASSERT_TRUE(Read()) << fault;
  EXPECT_EQ(level.field[15].kind, 1);
  EXPECT_EQ(level.field[16].kind, 2);
  for (size_t i = 17; i < 30; ++i) {
    EXPECT_EQ(level.field[i].kind, 0) << i;
    EXPECT_EQ(level.field[i].bonus, kBonusNone) << i;
  }
}

// Blue stones behind a hook or an empty place would hang in the air: the save is refused.
TEST_F(SavedLevelRead, ABlueFillThatLeavesAGapIsRefused) {
  keys["Game_Field"] = FieldOf({"RGh"}, 1) + "15 1 0 16 9 0 17 11 0 ";
  EXPECT_FALSE(Read());
  EXPECT_NE(fault.find("Game_Field"), std::string::npos) << fault;
}

TEST_F(SavedLevelRead, AwayFromTheFieldABrokenFieldIsNotRead) {
  keys["Game_Field"] = "rubbish";
  EXPECT_TRUE(Read(false)) << fault;
  EXPECT_FALSE(level.hasField);
}

struct BrokenCase {
  const char* key;
  std::string value;
};

TEST_F(SavedLevelRead, SavesThatCannotBeTrustedAreRefusedNamingTheKey) {
  const std::string field = FieldOf({"RGh", "BKh"}, 2);
  const std::vector<BrokenCase> cases = {
      {"Game_Scoring_max_hit", "-1"},
      {"Game_Scoring_max_combo", "abc"},
      {"Game_Scoring_max_goodshots", "3 4"},
      {"Game_GoldCounter_coinsthislevel", "99999999999"},
      {"Game_MoneyDropped", "-2"},
      {"Game_shTimer", "801"},
      {"Game_lvTimer", "-5"},
      {"Game_Field", field + "30 11 0 "},                      // longer than the field
      {"Game_Field", WithTriple(field, 0, "0 10 0")},          // kind 10 does not exist
      {"Game_Field", WithTriple(field, 0, "0 1 13")},          // bonus 13 does not exist
      {"Game_Field", WithTriple(field, 0, "0 -1 0")},          // negative kind
      {"Game_Field", WithTriple(field, 4, "5 11 0")},          // a triple out of place
      {"Game_Field", FieldOf({"R.G"}, 2)},                     // a stone after a gap
      {"Game_Field", FieldOf({"RhG"}, 2)},                     // a stone after the hook
      {"Game_Field", FieldOf({"Rhh"}, 2)},                     // two hooks
      {"Game_Field", WithTriple(field, 17, "17 9 4")},         // bonus on a hook
      {"Game_Field_blocked", "0 0 0 "},
      {"Game_Field_blocked", "0 2 0 0 0 0 0 0 0 0 0 0 0 0 0 "},
      {"Game_Field_alreadyblocked", "16"},
      {"Game_Field_blockercounter", "x"},
      {"Game_Field_baskets", "1 300 3 "},   // outside the field
      {"Game_Field_baskets", "1 3840 3 "},  // would wrap into row 0 in a byte
      {"Game_Field_baskets", "1 13 3 "},    // sticks out of the row
      {"Game_Field_baskets", "1 0 4 "},     // width other than 3
      {"Game_Field_baskets", "1 2 3 "},     // on a hook
      {"Game_Field_baskets", "2 0 3 "},     // the second basket is missing
      {"Game_Field_baskets", "2 0 3 1 3 "}, // overlapping
      {"Game_Field_baskets", "1 0 3 7 "},   // longer than its count
      {"Game_Field_baskets", "-1 "},
      {"Game_Field_ices", "1 3841 "},
      {"Game_Field_ices", "1 -1 "},
      {"Game_Field_ices", "2 0 "},
      {"Game_Field_ices", "2 0 0 "},
      {"Game_Field_ices", "1 2 "},          // on a hook
      {"Game_Field_ices", "1 16 "},         // on a black stone
      {"Game_balltoshoot_cm", "8"},
      {"Game_balltoshoot_cn", "-1"},
      {"Game_balltoshoot_bm", "13"},
  };
  const auto good = keys;
  for (const BrokenCase& c : cases) {
    keys = good;
    keys[c.key] = c.value;
    EXPECT_FALSE(Read()) << c.key << " = '" << c.value << "'";
    EXPECT_EQ(fault.rfind(c.key, 0), 0u) << c.key << " = '" << c.value << "': " << fault;
  }
}

}  // namespace
