// The localisation file: line ends, tabs, repeated keys, keys without values, and lookups.
#include <gtest/gtest.h>

#include <map>

#include "scene/Localisation.h"
#include "support/TempDir.h"

namespace {

using Texts = std::map<std::string, std::string>;

// Each row is a whole file's bytes with the complete table expected from them, so a stray extra
// entry fails a row just as a missing one does.
TEST(Localisation, ParsesLinesByTheFileRules) {
  struct Case {
    const char* name;
    std::string bytes;
    Texts texts;
  };
  const Case cases[] = {
      {"spaces after the key are skipped, inner and trailing ones kept",
       "TOKEN_LEVEL  Level %d-%d  \n", {{"TOKEN_LEVEL", "Level %d-%d  "}}},
      {"CR LF line ends", "A one\r\nB two\r\n", {{"A", "one"}, {"B", "two"}}},
      {"LF line ends, last line without one", "A one\nB two", {{"A", "one"}, {"B", "two"}}},
      {"tabs count as spaces", "A\tone\ttwo\n", {{"A", "one two"}}},
      {"the later of two lines wins", "A first\nA second\n", {{"A", "second"}}},
      {"a key alone defines nothing", "LONELY\nB x\n", {{"B", "x"}}},
      {"a key and spaces gives an empty text", "EMPTY   \n", {{"EMPTY", ""}}},
      {"a line starting with a space defines nothing", " A x\n\n", {}},
      {"carriage returns vanish inside lines", "A o\rne\n", {{"A", "one"}}},
  };
  // EXPECT lets the remaining rows run after a failure, and the row's name tells which rule broke.
  for (const Case& c : cases) EXPECT_EQ(ParseLocalisation(c.bytes), c.texts) << c.name;
}

TEST(Localisation, LookupsBeforeAndAfterLoading) {
  // The table outlives a single test, so it is emptied first; otherwise the lookup before loading
  // could find texts left by another test.
  ResetLocalisation();
  testsupport::TempDir dir;
  // PROFILE_NO has no space after it, so it defines nothing and looks up like MISSING.
  const std::string file = dir.Write("texts.loc", "PROFILE_OK OK\r\nPROFILE_NO\r\n");
  EXPECT_EQ(Localise("PROFILE_OK"), "");
  EXPECT_TRUE(LoadLocalisation(file));
  EXPECT_EQ(Localise("PROFILE_OK"), "OK");
  EXPECT_EQ(Localise("PROFILE_NO"), "");
  EXPECT_EQ(Localise("MISSING"), "");
  // An unreadable file leaves an empty table, and loading still counts as done.
  EXPECT_TRUE(LoadLocalisation(dir.File("absent.loc")));
  // The failed load replaced the table: the earlier "OK" is gone, not kept as a fallback.
  EXPECT_EQ(Localise("PROFILE_OK"), "");
  ResetLocalisation();
}

}  // namespace
