/*
 * Checks the file helpers against a temporary folder made anew for each test: atomic writing,
 * directory creation and reading. A write must either replace the whole file or leave the old
 * contents, and a read must tell an empty file from something that cannot be read as a file. The
 * simulated crash is a switch that has to be turned off again after the failing write.
 */
#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace fs = platform::fs;

TEST(FileSystem, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  testsupport::TempDir dir;
  const std::string path = dir.File("a.ini");
  ASSERT_TRUE(fs::WriteFileAtomic(path, "old"));
  ASSERT_TRUE(fs::WriteFileAtomic(path, "new contents"));
  EXPECT_EQ(*fs::ReadFile(path), "new contents");
  EXPECT_EQ(fs::ListDirectory(dir.Path()), std::vector<std::string>{"a.ini"});
}

TEST(FileSystem, CrashBeforeRenameKeepsTheOldFile) {
  testsupport::TempDir dir;
  const std::string path = dir.File("users.ini");
  ASSERT_TRUE(fs::WriteFileAtomic(path, "[User]\ncurrent=0\n"));
  fs::SimulateCrashBeforeRename(true);
  EXPECT_FALSE(fs::WriteFileAtomic(path, "[User]\ncurrent=5\n"));
  fs::SimulateCrashBeforeRename(false);
  EXPECT_EQ(*fs::ReadFile(path), "[User]\ncurrent=0\n");
}

TEST(FileSystem, CreateDirectoriesMakesEveryMissingParent) {
  testsupport::TempDir dir;
  const std::string deep = dir.File("a/b/c");
  EXPECT_TRUE(fs::CreateDirectories(deep));
  EXPECT_TRUE(fs::IsDirectory(deep));
  EXPECT_TRUE(fs::CreateDirectories(deep));  // already there
  EXPECT_FALSE(fs::ReadFile(dir.File("missing")).has_value());
}

TEST(FileSystem, ReadFileGivesEveryByteOfAnyLengthAndNothingForAFolder) {
  testsupport::TempDir dir;
  // Longer than one read, with zero bytes and every other byte value in it.
  std::string bytes;
  // Since 7 and 256 share no factor, each full run of 256 bytes holds every byte value once,
  // starting 0, 7, 14.
  for (int i = 0; i < 70000; ++i) bytes += static_cast<char>((i * 7) % 256);
  ASSERT_TRUE(fs::WriteFileAtomic(dir.File("big.bin"), bytes));
  const auto big = fs::ReadFile(dir.File("big.bin"));
  ASSERT_TRUE(big.has_value());
  EXPECT_EQ(big->size(), bytes.size());
  // Compared as a bool so that a mismatch does not print 70000 bytes.
  EXPECT_TRUE(*big == bytes);
  ASSERT_TRUE(fs::WriteFileAtomic(dir.File("empty"), ""));
  EXPECT_EQ(fs::ReadFile(dir.File("empty")), std::optional<std::string>(""));
  ASSERT_TRUE(fs::CreateDirectories(dir.File("folder")));
  EXPECT_FALSE(fs::ReadFile(dir.File("folder")).has_value());
}
