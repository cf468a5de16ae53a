// The slide-show queue: starting, the hand-over from one command to the next, messages to
// the owner, and stopping.
#include "anim/SlideShow.h"

SSC_Complex::~SSC_Complex() {
  Stop();
}

void SSC_Complex::AddCommand(SlideShowCommand* command) {
  if (!command) return;
  command->SetHolder(this);
  queue_.push_back(command);
  if (!current_) Start();
}

bool SSC_Complex::Start() {
  OnBegin();
  return !RunNext();
}

// The loop re-checks current_ because an instant command's message may make the owner
// queue (and so start) more commands from inside Start.
bool SSC_Complex::RunNext() {
  while (!current_) {
    if (queue_.empty()) return false;
    SlideShowCommand* command = queue_.front();
    queue_.pop_front();
    command->SetParent(this, 0);
    command->SetTarget(Target());
    OnCommandStart(command);
    if (command->Start()) {
      Discard(command);
    } else if (!current_) {
      current_ = command;
    } else {
      // The owner started another command meanwhile; this one goes first in line again.
      queue_.push_front(command);
    }
  }
  return true;
}

int32_t SSC_Complex::OnNotify(int32_t, int32_t v1, int32_t v2, int32_t v3) {
  if (v2 != 0) {
    Notify(v1, v2, v3);
    return 1;
  }
  if (current_) {
    SlideShowCommand* finished = current_;
    current_ = nullptr;
    Discard(finished);
  }
  if (!RunNext()) OnQueueEmpty();
  return 1;
}

void SSC_Complex::Stop() {
  if (current_) {
    SlideShowCommand* running = current_;
    current_ = nullptr;
    running->Stop();
    Discard(running);
  }
  // Normally empty when nothing runs; cleared anyway so that Stop always leaves an idle show.
  while (!queue_.empty()) {
    SlideShowCommand* command = queue_.front();
    queue_.pop_front();
    Discard(command);
  }
}

void SSC_Complex::OnBegin() {}
void SSC_Complex::OnCommandStart(SlideShowCommand*) {}
void SSC_Complex::OnQueueEmpty() {
  Notify(0, 0, 0);
}

void SSC_Complex::Forget(SlideShowCommand* command) {
  if (current_ == command) current_ = nullptr;
  queue_.remove(command);
}

void SSC_Complex::Discard(SlideShowCommand* command) {
  command->SetHolder(nullptr);
  command->Kill();
}

SlideShow::SlideShow() {
  SetTarget(&sprite);
}
SlideShow::~SlideShow() {
  Stop();
}
void SlideShow::OnBegin() {}
void SlideShow::OnCommandStart(SlideShowCommand*) {}
void SlideShow::OnQueueEmpty() {}

SlideShowFX::SlideShowFX() {
  SetTarget(&sprite);
}
SlideShowFX::~SlideShowFX() {
  Stop();
}
void SlideShowFX::OnBegin() {}
void SlideShowFX::OnCommandStart(SlideShowCommand*) {}
void SlideShowFX::OnQueueEmpty() {}
