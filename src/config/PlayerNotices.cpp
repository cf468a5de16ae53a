// The queue of messages for the player.
#include "config/PlayerNotices.h"

#include <algorithm>

namespace {
// Holds the waiting messages in one queue that lives as long as the process: posting appends and
// taking empties it. Nothing here locks, so callers must share one thread.
struct NoticeQueue {
  std::vector<std::vector<std::string>> pending;
};
NoticeQueue& Queue() {
  static NoticeQueue queue;
  return queue;
}
}  // namespace

void PostPlayerNotice(const std::vector<std::string>& lines) {
  NoticeQueue& q = Queue();
  // Whole messages are compared, so a text can be queued again once it has been taken.
  if (lines.empty() || std::find(q.pending.begin(), q.pending.end(), lines) != q.pending.end()) return;
  q.pending.push_back(lines);
}

std::vector<std::vector<std::string>> TakePlayerNotices() {
  std::vector<std::vector<std::string>> out;
  out.swap(Queue().pending);
  return out;
}

bool HasPlayerNotices() { return !Queue().pending.empty(); }
