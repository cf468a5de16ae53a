// SSC_Dual: the members share the Dual's target and the first member's duration.
#include "anim/SSC_Dual.h"

// Runs up to three long commands as one. Start passes on the target and the first member's
// duration and counts the members still running in pending_; OnNotify counts them down and tells
// the parent at zero. Forget empties a member's slot, so the null checks matter throughout.
SSC_Dual::SSC_Dual(SlideShowLongCommand* first, SlideShowLongCommand* second,
                   SlideShowLongCommand* third)
    : members_{first, second, third} {
  for (int32_t i = 0; i < 3; ++i) {
    if (!members_[i]) continue;
    members_[i]->SetParent(this, i);
    members_[i]->SetHolder(this);
  }
}

SSC_Dual::~SSC_Dual() {
  for (SlideShowLongCommand*& m : members_) {
    if (!m) continue;
    // Cuts the link back to this object before the member is killed.
    m->SetHolder(nullptr);
    m->Kill();
    m = nullptr;
  }
}

bool SSC_Dual::Start() {
  pending_ = 0;
  const int32_t duration = members_[0] ? members_[0]->Duration() : 0;
  bool allDone = true;
  for (int32_t i = 0; i < 3; ++i) {
    SlideShowLongCommand* m = members_[i];
    if (!m) continue;
    m->SetTarget(target_);
    if (i > 0) m->SetDuration(duration);
    // True means the member finished at once, so only the others are waited for.
    if (!m->Start()) {
      pending_ += 1;
      allDone = false;
    }
  }
  return allDone;
}

int32_t SSC_Dual::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  pending_ -= 1;
  if (pending_ == 0) Notify(0, 0, 0);
  return 1;
}

void SSC_Dual::Stop() {
  for (SlideShowLongCommand* m : members_)
    if (m) m->Stop();
}

void SSC_Dual::Forget(SlideShowCommand* command) {
  for (SlideShowLongCommand*& m : members_)
    if (m == command) m = nullptr;
}
