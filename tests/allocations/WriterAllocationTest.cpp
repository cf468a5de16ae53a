// The background writer's thread allocates no memory for a write of a file it has written
// before: a thread that allocates a little now and then, in the block sizes the game's thread
// uses all the time, makes the sanitizer allocator's heap creep up over a long game. This
// program counts the allocations made on every thread but the test's own, by replacing the
// global operator new; that is why it is a program of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "platform/BackgroundWriter.h"
#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace {
std::atomic<bool> g_counting{false};
std::thread::id g_testThread;  // set before counting starts
std::atomic<long> g_otherThreadsAllocations{0};

void CountFrom(std::thread::id testThread) {
  g_testThread = testThread;
  g_otherThreadsAllocations = 0;
  g_counting.store(true, std::memory_order_release);
}
}  // namespace

// The replacements pair malloc with free; GCC sees only the free in a delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (g_counting.load(std::memory_order_acquire) && std::this_thread::get_id() != g_testThread)
    g_otherThreadsAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace writer = platform::background_writer;

TEST(WriterAllocations, WritesOfFilesWrittenBeforeAllocateNothingOnTheWritersThread) {
  testsupport::TempDir dir;
  const std::string users = dir.File("vm_users.ini");
  const std::string levels = dir.File("vm_levels.ini");
  ASSERT_GT(users.size(), 15u);  // names that do not fit a string's own storage
  for (const std::string& file : {users, levels}) {
    writer::Submit(file, "first");
    writer::WaitUntilIdle();
    ASSERT_EQ(writer::TakeResults().size(), 1u);
  }

  CountFrom(std::this_thread::get_id());
  for (int n = 0; n < 60; ++n) {
    const std::string& file = n % 3 == 0 ? levels : users;
    if (n % 10 == 0) {
      // Saves that wait and merge: the newest of the file's is written.
      writer::HoldWrites(true);
      writer::Submit(file, "merged away");
    }
    writer::Submit(file, std::string(600 + n, 'a' + n % 26));
    writer::WaitUntilIdle();
    const std::vector<writer::Result> results = writer::TakeResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok);
    EXPECT_EQ(results[0].path, file);
  }
  g_counting = false;
  EXPECT_EQ(g_otherThreadsAllocations.load(), 0);
  EXPECT_EQ(*platform::fs::ReadFile(users), std::string(659, 'a' + 59 % 26));
  EXPECT_EQ(*platform::fs::ReadFile(levels), std::string(657, 'a' + 57 % 26));
  writer::Stop();
}
