// A thread of its own that writes whole files handed to it, so that the thread which hands
// them over never waits for the disk. Of the writes waiting for one file only the newest is
// made: each holds the whole file. Every write is a platform::fs::FileReplacer write (the old
// or the new whole file after any crash). The settings layer (framework) is its one user.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace platform::background_writer {

struct Result {
  std::string path;
  uint64_t number = 0;  // of the handed-over write that was made; it stands for the older ones
  bool ok = false;
  std::optional<platform::fs::FileStamp> stamp;  // of the file written
  std::string bytes;                             // what was written
};

// Hands the file's new contents over; returns the write's number (rising from 1). The thread
// is started on first use.
uint64_t Submit(const std::string& path, std::string bytes);
// Whether writes have ended whose results were not taken yet (cheap; no lock).
bool HasResults();
// The results of the writes ended since the last call.
std::vector<Result> TakeResults();
// Waits until every write handed over has ended.
void WaitUntilIdle();
// Waits, removes the kept temporary files and ends the thread (a later Submit starts another).
void Stop();
// Test seam: while held, the thread starts no write (handed-over writes wait and merge). The
// next wait (WaitUntilIdle, Stop, a fork) lifts the hold.
void HoldWrites(bool hold);
// How many writes the thread has made since the start of the process.
uint64_t WritesMade();

}  // namespace platform::background_writer
