/*
 * Checks the settings files: reading by the rules of Windows profile files, editing that leaves
 * other lines alone, the copy in the user folder, and batches. A current file has to be chosen
 * with SetSettingsFile before reads and writes have something to work on. Results are checked both
 * through the read functions and against the bytes on disk, because the two may differ while a
 * batch is open or when the folder cannot be written. Some helpers for file names and text are
 * covered too.
 */
#include <cstdlib>

#include "FrameworkFixture.h"
#include "framework/Files.h"
#include "framework/IniFile.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace {
struct SettingsTest : FrameworkTest {
  testsupport::TempDir dir;
  void UseFile(const std::string& text) {
    const std::string path = dir.Write("s.ini", text);
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_TRUE(SetSettingsFile(path, false));
  }
};
}  // namespace

TEST_F(SettingsTest, ReadsFollowProfileFileRules) {
  UseFile("; comment\r\n[Game]\r\n  Speed =  12 \r\nname= \"  quoted  \" \r\nbad=abc\r\nneg=-7x\r\n"
          "huge=99999999999\r\nspeed=99\r\n[game]\r\nlate=1\r\n");
  EXPECT_EQ(ReadInt("GAME", "speed", 5), 12);        // case-insensitive, first match wins
  EXPECT_EQ(ReadText("Game", "name"), "  quoted  ");  // trimmed, then unquoted
  EXPECT_EQ(ReadInt("Game", "bad", 5), 0);            // present but not a number
  // Reading stops at the first character that is no digit, so -7x gives -7.
  EXPECT_EQ(ReadInt("Game", "neg", 5), -7);
  // A number too large for an int is held at the largest one.
  EXPECT_EQ(ReadInt("Game", "huge", 5), 2147483647);
  EXPECT_EQ(ReadInt("Game", "late", 5), 5);           // only the first section counts
  // The key is missing from an existing section, so the default comes back.
  EXPECT_EQ(ReadText("Game", "PicturesPath", "./pic/"), "./pic/");
  EXPECT_EQ(ReadInt("Nothing", "x", 3), 3);
}

TEST_F(SettingsTest, WritesCreateSectionAndKeyAndKeepEverythingElse) {
  UseFile("; players\n[User]\ncurrent=0\n\n[Other]\nx=1\n");
  // A new key goes behind the last entry of its section, before the blank line that follows.
  ASSERT_TRUE(WriteText("user", "count", "3"));
  // The key is found regardless of case and keeps the spelling it has in the file.
  ASSERT_TRUE(WriteText("User", "CURRENT", "2"));
  ASSERT_TRUE(WriteText("New", "k", "v"));
  EXPECT_EQ(dir.Read("s.ini"), "; players\n[User]\ncurrent=2\ncount=3\n\n[Other]\nx=1\n[New]\nk=v\n");
  // A line break in a value or an equals sign in a key would read back as something else, so both
  // are refused and the file stays as it was.
  EXPECT_FALSE(WriteText("User", "name", "two\nlines"));
  EXPECT_FALSE(WriteText("User", "a=b", "x"));
  EXPECT_EQ(ReadSection("User"), (std::vector<std::string>{"current=2", "count=3"}));
  // Replaces the whole section: x is gone afterwards.
  ASSERT_TRUE(WriteSection("Other", {"y=2", "z=3"}));
  EXPECT_EQ(ReadInt("Other", "x", -1), -1);
  EXPECT_EQ(ReadInt("Other", "z", -1), 3);
}

TEST_F(SettingsTest, EditsKeepTheFirstMatchRuleAsEntriesComeAndGo) {
  UseFile("[A]\nk=1\nx=2\nK=3\n\n[B]\ny=1\n[a]\nk=9\n");
  // Deletes only the first match, k=1. K=3 stays and is what the next read finds.
  ASSERT_TRUE(DeleteKey("A", "k"));
  EXPECT_EQ(ReadInt("A", "k", -1), 3);  // the later one of the section comes first now
  ASSERT_TRUE(WriteText("A", "new", "4"));
  // Changes the K=3 left in the file instead of adding a key, so it keeps its place before new.
  ASSERT_TRUE(WriteText("A", "K", "5"));
  EXPECT_EQ(ReadInt("A", "x", -1), 2);
  EXPECT_EQ(ReadInt("A", "NEW", -1), 4);
  EXPECT_EQ(dir.Read("s.ini"), "[A]\nx=2\nK=5\nnew=4\n\n[B]\ny=1\n[a]\nk=9\n");
  ASSERT_TRUE(DeleteKey("A", "k"));
  // k=9 stands in a repeated section, which neither reads nor deletes reach.
  EXPECT_EQ(ReadInt("A", "k", -1), -1);  // the second [a] is never read
  EXPECT_FALSE(DeleteKey("A", "k"));
  ASSERT_TRUE(WriteSection("B", {"z=1", "Z=2"}));
  EXPECT_EQ(ReadInt("B", "z", -1), 1);
  EXPECT_EQ(ReadInt("B", "y", -1), -1);
  // Goes to the end of the first [B], not to the end of the file, where the repeated [a] stands.
  ASSERT_TRUE(WriteText("b", "y", "7"));
  EXPECT_EQ(dir.Read("s.ini"), "[A]\nx=2\nnew=4\n\n[B]\nz=1\nZ=2\ny=7\n[a]\nk=9\n");
}

TEST_F(SettingsTest, HandEditsMadeWhileRunningAreSeenNotOverwritten) {
  UseFile("[A]\nk=1\n");
  EXPECT_EQ(ReadInt("A", "k", 0), 1);
  dir.Write("s.ini", "[A]\nk=22\nextra=5\n");
  EXPECT_EQ(ReadInt("A", "k", 0), 22);
  // The write starts from what is on disk now, so the line added by hand survives.
  ASSERT_TRUE(WriteText("A", "j", "3"));
  EXPECT_EQ(dir.Read("s.ini"), "[A]\nk=22\nextra=5\nj=3\n");
}

TEST_F(SettingsTest, NoCurrentFileGivesDefaultsAndWritesNothing) {
  EXPECT_EQ(ReadInt("Game", "Fullscreen", 0), 0);
  EXPECT_FALSE(WriteText("Game", "Fullscreen", "1"));
  // A file that does not exist is not made current.
  EXPECT_FALSE(SetSettingsFile(dir.File("missing.ini"), false));
  EXPECT_EQ(SettingsFile(), "");
}

TEST_F(SettingsTest, FirstStartCopiesTheShippedFileOnceIntoTheUserFolder) {
  // The current directory belongs to the whole process and is put back at the end, as is the
  // environment variable.
  const std::string cwd = platform::fs::CurrentDirectory();
  dir.Write("ship/vm_game.ini", "[Game]\nintro=1\n");
  // The plain name below is looked up in the current directory, which plays the program's folder
  // here.
  ASSERT_TRUE(platform::fs::ChangeDirectory(dir.File("ship")));
  // Set before the user folder is chosen, since the expected path is built from it.
  setenv("XDG_DATA_HOME", dir.File("home").c_str(), 1);
  SetUserFolder(kUserFolderName);
  EXPECT_EQ(UserFolder(), dir.File("home") + "/Kestrune/VBKO_MC_ver01/");
  ASSERT_TRUE(SetSettingsFile("vm_game.ini", true));
  EXPECT_EQ(SettingsFile(), UserPath("vm_game.ini"));
  ASSERT_TRUE(WriteText("Game", "intro", "4"));
  ASSERT_TRUE(SetSettingsFile("vm_game.ini", true));  // second start: the copy stays
  // Reads 4 and not the shipped 1, so the second call did not copy over the edited file.
  EXPECT_EQ(ReadInt("Game", "intro", 0), 4);
  // A name with a separator is used as it is, never redirected.
  dir.Write("ship/sub/levels.ini", "[GameGlobal]\nn=9\n");
  ASSERT_TRUE(SetSettingsFile("sub\\levels.ini", false));
  EXPECT_EQ(SettingsFile(), "sub/levels.ini");
  EXPECT_FALSE(platform::fs::Exists(UserPath("levels.ini")));
  platform::fs::ChangeDirectory(cwd);
  unsetenv("XDG_DATA_HOME");
}

// A per-user folder that cannot hold the copy: the shipped file is read, edits stay in memory.
TEST_F(SettingsTest, AFolderThatCannotHoldTheCopyReadsTheShippedFileInMemory) {
  const std::string cwd = platform::fs::CurrentDirectory();
  dir.Write("ship/vm_game.ini", "[Game]\nintro=1\n");
  // An ordinary file where a directory is needed, so the user folder below it cannot be created.
  dir.Write("afile", "");
  ASSERT_TRUE(platform::fs::ChangeDirectory(dir.File("ship")));
  SetUserFolderOverride(dir.File("afile/sub"));
  EXPECT_EQ(platform::fs::WhyNotWritable(UserFolder()), "Not a directory");
  ASSERT_TRUE(SetSettingsFile("vm_game.ini", true));
  EXPECT_TRUE(IsSettingsInMemory("vm_game.ini"));
  EXPECT_EQ(ReadInt("Game", "intro", 0), 1);
  EXPECT_FALSE(WriteText("Game", "intro", "4"));  // not on disk...
  EXPECT_EQ(ReadInt("Game", "intro", 0), 4);      // ...but the run goes on with it
  // The edit in memory is no mere cache: it is still there after clearing the cache and choosing
  // the file again.
  ClearSettingsCache();
  ASSERT_TRUE(SetSettingsFile("vm_game.ini", true));
  EXPECT_EQ(ReadInt("Game", "intro", 0), 4);
  EXPECT_EQ(dir.Read("ship/vm_game.ini"), "[Game]\nintro=1\n");  // the shipped file is untouched
  EXPECT_EQ(platform::fs::WhyNotWritable(dir.File("ship")), "");
  platform::fs::ChangeDirectory(cwd);
}

TEST_F(SettingsTest, ListFilesMatchesTheExtensionExactly) {
  dir.Write("fx/a.fx", "");
  dir.Write("fx/B.FX", "");
  dir.Write("fx/c.fxx", "");
  dir.Write("fx/d.txt", "");
  auto fx = ListFiles(dir.File("fx/"), ".fx");
  // B.FX differs in case and c.fxx only begins with the extension, so neither is listed.
  EXPECT_EQ(fx, std::vector<std::string>{dir.File("fx/a.fx")});
  EXPECT_EQ(ListFiles(dir.File("fx/"), ".*").size(), 4u);
}

TEST_F(SettingsTest, FileNamesDecodeLenientlyAndFormatIsBounded) {
  EXPECT_EQ(DecodeFileName("caf\xC3\xA9.ini"), "caf\xC3\xA9.ini");
  // The literal is split because a hex escape would otherwise take in the c and d that follow.
  EXPECT_EQ(DecodeFileName("ab\xFF" "cd"), "ab");               // invalid lead byte ends it
  EXPECT_EQ(DecodeFileName("a\xC3\xA9\x80\x80z"), "a\xC3\xA9z");  // stray continuations skipped
  // Names are cut at 255 bytes.
  EXPECT_EQ(DecodeFileName(std::string(300, 'x')).size(), 255u);
  EXPECT_EQ(FormatText("level%d-%d", 3, 12), "level3-12");
  // Longer text is cut at 1023 characters.
  EXPECT_EQ(FormatText("%s", std::string(2000, 'y').c_str()).size(), 1023u);
  auto f = OpenFile(dir.Write("\xC3\xA9t\xC3\xA9.txt", "hi"), 0);
  ASSERT_TRUE(f.IsOpen());
  char buf[4] = {};
  // Four bytes are asked for, but the file holds two, and the count says so.
  EXPECT_EQ(f.Read(buf, sizeof buf), 2);
}

TEST_F(SettingsTest, ABatchWritesTheFileOnceAndAFailedBatchChangesNothing) {
  UseFile("[A]\nk=1\n");
  {
    // While a batch is open, edits are collected in memory; Commit writes them to the file
    // together.
    SettingsBatch batch;
    ASSERT_TRUE(WriteText("A", "k", "2"));
    ASSERT_TRUE(WriteText("A", "j", "3"));
    EXPECT_EQ(dir.Read("s.ini"), "[A]\nk=1\n");  // not yet on disk
    EXPECT_EQ(ReadInt("A", "j", 0), 3);           // but read back already
    EXPECT_TRUE(batch.Commit());
  }
  EXPECT_EQ(dir.Read("s.ini"), "[A]\nk=2\nj=3\n");
  // Makes the save stop before the new file takes the old one's name, so the old content must
  // still be complete on disk.
  platform::fs::SimulateCrashBeforeRename(true);
  {
    SettingsBatch batch;
    WriteText("A", "k", "9");
    EXPECT_FALSE(batch.Commit());
  }
  platform::fs::SimulateCrashBeforeRename(false);
  EXPECT_EQ(dir.Read("s.ini"), "[A]\nk=2\nj=3\n");
  // Reads must agree with the file again after a failed commit, or the program would go on with a
  // value that was never stored.
  EXPECT_EQ(ReadInt("A", "k", 0), 2);  // the failed edit is forgotten
}
