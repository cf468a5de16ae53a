// The writer thread, its queue and its results. A fork (tests kill forked savers) happens
// only while the thread is idle and holds no lock; the child starts a thread of its own.
#include "platform/BackgroundWriter.h"

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/FileReplacer.h"

namespace platform::background_writer {

namespace {

struct Job {
  std::string path;
  uint64_t number = 0;
  std::string bytes;
};

// The lock and its signals live on the heap so that a forked child can leave the parent's
// (whose waiters do not exist in the child) behind and take new ones.
struct Signals {
  std::mutex lock;
  std::condition_variable work;  // a job or the stop came
  std::condition_variable ended; // a write ended
};

struct Writer {
  Signals* signals = new Signals;
  std::unique_ptr<std::thread> thread;
  std::vector<Job> queue;  // at most one job per file, in the order the files were handed over
  bool writing = false;
  bool stopping = false;
  bool held = false;
  uint64_t lastNumber = 0;
  std::vector<Result> results;
  std::atomic<bool> hasResults{false};
  std::atomic<uint64_t> made{0};
  platform::fs::FileReplacer replacer;

  ~Writer() { Stop(); }

  bool Idle() const { return queue.empty() && !writing; }

  void Run() {
    std::unique_lock<std::mutex> lock(signals->lock);
    for (;;) {
      signals->work.wait(lock, [&] { return stopping || (!held && !queue.empty()); });
      if (queue.empty() || held) break;  // stopping, nothing (more) to write
      Job job = std::move(queue.front());
      queue.erase(queue.begin());
      writing = true;
      lock.unlock();
      Result result;
      result.ok = replacer.Replace(job.path, job.bytes, &result.stamp);
      lock.lock();
      result.path = std::move(job.path);
      result.number = job.number;
      result.bytes = std::move(job.bytes);
      results.push_back(std::move(result));
      hasResults.store(true, std::memory_order_release);
      made.fetch_add(1, std::memory_order_relaxed);
      writing = false;
      signals->ended.notify_all();
    }
  }

  void Start() {
    static std::once_flag forkHandlers;
    std::call_once(forkHandlers, [] { ::pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild); });
    stopping = false;
    thread = std::make_unique<std::thread>([this] { Run(); });
  }

  // Under the lock: lifts a hold and waits until every write handed over has ended.
  void Drain(std::unique_lock<std::mutex>& lock) {
    held = false;
    signals->work.notify_all();
    signals->ended.wait(lock, [&] { return Idle(); });
  }

  void Stop() {
    {
      std::unique_lock<std::mutex> lock(signals->lock);
      if (thread) Drain(lock);
      stopping = true;
      signals->work.notify_all();
    }
    if (thread) thread->join();
    thread.reset();
    replacer.RemoveScratchFiles();
  }

  static void BeforeFork();
  static void AfterForkInParent();
  static void AfterForkInChild();
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}

void Writer::BeforeFork() {
  Writer& w = TheWriter();
  std::unique_lock<std::mutex> lock(w.signals->lock);
  if (w.thread) w.Drain(lock);
  lock.release();  // held across the fork
}

void Writer::AfterForkInParent() { TheWriter().signals->lock.unlock(); }

void Writer::AfterForkInChild() {
  Writer& w = TheWriter();
  // The parent's thread does not exist here; its handle and the signals it waited on stay
  // behind unused. The child's first write starts a thread of its own.
  (void)w.thread.release();
  w.signals = new Signals;
  w.writing = false;
}

}  // namespace

uint64_t Submit(const std::string& path, std::string bytes) {
  Writer& w = TheWriter();
  std::lock_guard<std::mutex> lock(w.signals->lock);
  if (!w.thread) w.Start();
  const uint64_t number = ++w.lastNumber;
  bool merged = false;
  for (Job& job : w.queue) {
    if (job.path == path) {
      job.bytes = std::move(bytes);
      job.number = number;
      merged = true;
      break;
    }
  }
  if (!merged) w.queue.push_back(Job{path, number, std::move(bytes)});
  w.signals->work.notify_one();
  return number;
}

bool HasResults() { return TheWriter().hasResults.load(std::memory_order_acquire); }

std::vector<Result> TakeResults() {
  Writer& w = TheWriter();
  std::lock_guard<std::mutex> lock(w.signals->lock);
  // The writer's list keeps its buffer: its thread allocates nothing per write.
  std::vector<Result> out;
  out.reserve(w.results.size());
  for (Result& result : w.results) out.push_back(std::move(result));
  w.results.clear();
  w.hasResults.store(false, std::memory_order_release);
  return out;
}

void WaitUntilIdle() {
  Writer& w = TheWriter();
  std::unique_lock<std::mutex> lock(w.signals->lock);
  if (w.thread) w.Drain(lock);
}

void Stop() { TheWriter().Stop(); }

void HoldWrites(bool hold) {
  Writer& w = TheWriter();
  std::lock_guard<std::mutex> lock(w.signals->lock);
  w.held = hold;
  w.signals->work.notify_all();
  w.signals->ended.notify_all();
}

uint64_t WritesMade() { return TheWriter().made.load(std::memory_order_relaxed); }

}  // namespace platform::background_writer
