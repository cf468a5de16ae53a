// The single-instance lock and the raise request, with two instances in one process
// (flock locks belong to the open file, so they conflict as two processes would).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "platform/SingleInstance.h"
#include "support/TempDir.h"

namespace {

using platform::SingleInstance;
using Result = SingleInstance::Result;

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

TEST(SingleInstanceTest, SecondStartAsksTheFirstToRaise) {
  testsupport::TempDir dir;
  SingleInstance first;
  SingleInstance second;
  ASSERT_EQ(first.Acquire(dir.Path()), Result::First);
  EXPECT_FALSE(first.TakeRaiseRequest());
  EXPECT_EQ(second.Acquire(dir.Path()), Result::OtherRunning);
  EXPECT_EQ(second.Acquire(dir.Path() + "/"), Result::OtherRunning);
  EXPECT_TRUE(first.TakeRaiseRequest());   // both requests at once
  EXPECT_FALSE(first.TakeRaiseRequest());  // and only once
  EXPECT_FALSE(second.TakeRaiseRequest());
}

TEST(SingleInstanceTest, ReleaseLetsTheNextStartBeFirst) {
  testsupport::TempDir dir;
  {
    SingleInstance first;
    ASSERT_EQ(first.Acquire(dir.Path()), Result::First);
    EXPECT_TRUE(Exists(dir.File("vellomir.lock")));
    EXPECT_TRUE(Exists(dir.File("vellomir.sock")));
    first.Release();
    EXPECT_FALSE(Exists(dir.File("vellomir.lock")));
    EXPECT_FALSE(Exists(dir.File("vellomir.sock")));
    first.Release();  // twice is harmless
  }
  SingleInstance next;
  EXPECT_EQ(next.Acquire(dir.Path()), Result::First);
  {
    SingleInstance scoped;
    EXPECT_EQ(scoped.Acquire(dir.Path()), Result::OtherRunning);
  }
  EXPECT_TRUE(next.TakeRaiseRequest());
}

TEST(SingleInstanceTest, DestructorReleases) {
  testsupport::TempDir dir;
  {
    SingleInstance first;
    ASSERT_EQ(first.Acquire(dir.Path()), Result::First);
  }
  SingleInstance again;
  EXPECT_EQ(again.Acquire(dir.Path()), Result::First);
}

// A crashed run leaves its socket file behind; it must not stop the raise requests.
TEST(SingleInstanceTest, StaleSocketFileIsReplaced) {
  testsupport::TempDir dir;
  dir.Write("vellomir.sock", "left over");
  dir.Write("vellomir.lock", "");
  SingleInstance first;
  ASSERT_EQ(first.Acquire(dir.Path()), Result::First);
  SingleInstance second;
  EXPECT_EQ(second.Acquire(dir.Path()), Result::OtherRunning);
  EXPECT_TRUE(first.TakeRaiseRequest());
}

TEST(SingleInstanceTest, FolderThatCannotHoldALock) {
  testsupport::TempDir dir;
  SingleInstance instance;
  EXPECT_EQ(instance.Acquire(dir.File("missing/folder")), Result::Unavailable);
  EXPECT_FALSE(instance.TakeRaiseRequest());
  dir.Write("plain", "a file, not a folder");
  EXPECT_EQ(instance.Acquire(dir.File("plain")), Result::Unavailable);
}

// A folder too deep for a socket address still holds the lock; only raising is lost.
TEST(SingleInstanceTest, LongFolderKeepsTheLockWithoutRaise) {
  testsupport::TempDir dir;
  const std::string deep = dir.Path() + "/" + std::string(60, 'a') + "/" + std::string(60, 'b');
  ASSERT_EQ(mkdir((dir.Path() + "/" + std::string(60, 'a')).c_str(), 0700), 0);
  ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
  SingleInstance first;
  ASSERT_EQ(first.Acquire(deep), Result::First);
  SingleInstance second;
  EXPECT_EQ(second.Acquire(deep), Result::OtherRunning);
  EXPECT_FALSE(first.TakeRaiseRequest());
}

}  // namespace
