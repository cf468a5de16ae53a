// The writer that keeps each file's temporary file between writes, and the plain atomic
// writer's name of its own: what other names in the folder hold is never changed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/FileReplacer.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace fs = platform::fs;

namespace {
// Sorted so that comparing whole vectors does not depend on the order in which the folder is
// listed.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names = fs::ListDirectory(folder);
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

TEST(FileReplacer, EachWriteReplacesTheWholeFileAndOneTemporaryIsKeptUntilRemoved) {
  testsupport::TempDir dir;
  const std::string path = dir.File("users.ini");
  fs::FileReplacer writer;
  const std::string scratch = fs::ScratchName(path).substr(dir.Path().size() + 1);
  // From no file, to longer and shorter contents, to empty.
  for (const std::string bytes : {"first", "a longer second version\n", "3rd", ""}) {
    std::optional<fs::FileStamp> stamp;
    ASSERT_TRUE(writer.Replace(path, bytes, &stamp));
    EXPECT_EQ(*fs::ReadFile(path), bytes);
    EXPECT_EQ(stamp, fs::Stamp(path));
  }
  // The expected order holds because the temporary's name sorts after users.ini.
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"users.ini", scratch}));
  writer.RemoveScratchFiles();
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"users.ini"});
  EXPECT_EQ(*fs::ReadFile(path), "");
}

TEST(FileReplacer, AFileAlsoKnownByAnotherNameIsNeverWrittenInto) {
  testsupport::TempDir dir;
  const std::string path = dir.File("users.ini");
  fs::FileReplacer writer;
  ASSERT_TRUE(writer.Replace(path, "record 1"));
  // A copy kept as a hard link: after the next swap it is the kept temporary file's inode.
  ASSERT_EQ(::link(path.c_str(), dir.File("backup.ini").c_str()), 0);
  // The swap for record 2 leaves record 1's inode, shared with backup.ini, under the temporary
  // name. Record 3 is then the first write that could land in it, so a single write after the link
  // would not show the rule.
  for (const char* record : {"record 2", "record 3", "record 4"}) {
    ASSERT_TRUE(writer.Replace(path, record));
    EXPECT_EQ(*fs::ReadFile(path), record);
    EXPECT_EQ(*fs::ReadFile(dir.File("backup.ini")), "record 1");
  }
}

TEST(FileReplacer, WhatAnotherProgramKeepsUnderTheTemporaryNameIsLeftAlone) {
  testsupport::TempDir dir;
  const std::string path = dir.File("users.ini");
  const std::string scratch = fs::ScratchName(path);
  dir.Write("victim.txt", "keep me");
  for (const bool symlink : {false, true}) {
    SCOPED_TRACE(symlink ? "a symbolic link" : "a file");
    ::unlink(scratch.c_str());
    if (symlink) {
      // symlink fails on a name already taken, so the file of the first pass has to be unlinked
      // before this.
      ASSERT_EQ(::symlink(dir.File("victim.txt").c_str(), scratch.c_str()), 0);
    } else {
      dir.Write(scratch.substr(dir.Path().size() + 1), "someone's");
    }
    fs::FileReplacer writer;
    ASSERT_TRUE(writer.Replace(path, "new"));
    ASSERT_TRUE(writer.Replace(path, "newer"));
    EXPECT_EQ(*fs::ReadFile(path), "newer");
    ASSERT_TRUE(fs::WriteFileAtomic(path, "newest"));
    EXPECT_EQ(*fs::ReadFile(path), "newest");
    EXPECT_EQ(*fs::ReadFile(dir.File("victim.txt")), "keep me");
    // In the symbolic link's case the check of victim.txt covers it, since writing through the
    // link would have changed that file.
    if (!symlink) {
      EXPECT_EQ(*fs::ReadFile(scratch), "someone's");
    }
  }
}

TEST(FileReplacer, AWriteCutShortLeavesTheOldFileAndTheNextOneLands) {
  testsupport::TempDir dir;
  const std::string path = dir.File("users.ini");
  fs::FileReplacer writer;
  ASSERT_TRUE(writer.Replace(path, "old"));
  // With a second write done, the failing one starts with a temporary file already kept.
  ASSERT_TRUE(writer.Replace(path, "old 2"));
  fs::SimulateCrashBeforeRename(true);
  EXPECT_FALSE(writer.Replace(path, "new"));
  // The switch must be off again before any later write, here or in another test, is to succeed.
  fs::SimulateCrashBeforeRename(false);
  EXPECT_EQ(*fs::ReadFile(path), "old 2");
  // A folder that does not exist: nothing to write into.
  EXPECT_FALSE(writer.Replace(dir.File("missing/users.ini"), "x"));
  ASSERT_TRUE(writer.Replace(path, "after"));
  EXPECT_EQ(*fs::ReadFile(path), "after");
}

TEST(FileReplacer, AForkedChildWritesThroughANameOfItsOwnAndLeavesTheParentsTemporaryAlone) {
  testsupport::TempDir dir;
  const std::string path = dir.File("users.ini");
  const std::string parentScratch = fs::ScratchName(path);
  fs::FileReplacer writer;
  ASSERT_TRUE(writer.Replace(path, "parent 1"));
  ASSERT_TRUE(writer.Replace(path, "parent 2"));  // the kept temporary file holds "parent 1"
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Results are gathered in a flag because a failed expectation in the child is not seen by the
    // parent's test run; only the exit status crosses over. _exit then ends the child without
    // running the destructors of dir and writer, or the rest of the tests.
    bool ok = writer.Replace(path, "child") && writer.Replace(path, "child 2");
    ok = ok && fs::ReadFile(parentScratch) == std::optional<std::string>("parent 1");
    writer.RemoveScratchFiles();
    // ScratchName gives the child another name than parentScratch: here the one must be gone while
    // the other still exists.
    ok = ok && !fs::Exists(fs::ScratchName(path)) && fs::Exists(parentScratch);
    ::_exit(ok ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(*fs::ReadFile(path), "child 2");
  EXPECT_EQ(*fs::ReadFile(parentScratch), "parent 1");
  ASSERT_TRUE(writer.Replace(path, "parent 3"));
  // The swap puts what users.ini held before, the child's last text, under the parent's temporary
  // name.
  EXPECT_EQ(*fs::ReadFile(parentScratch), "child 2");
  writer.RemoveScratchFiles();
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"users.ini"});
}
