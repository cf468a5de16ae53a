// The Dispatcher: state changes, routing of its children's notifications, the pause when the
// window loses the focus, the keyboard of last resort, and its start-up and shutdown calls.
#include "screens/Dispatcher.h"

#include "framework/Keyboard.h"
#include "framework/Process.h"
#include "framework/StateDumps.h"
#include "scene/Pictures.h"
#include "screens/AbstractScreen.h"

namespace {
// Hands notifications, Escape and pauses to whichever state is current, and SetState swaps that
// state. Losing the focus starts a sequence across Update and OnNotify: paused_ is set when the
// pause screen is made, pauseShown_ when it reports itself shown, and both are cleared when it
// reports itself hidden. The free functions at the end manage the single instance in g_dispatcher.
Dispatcher* g_dispatcher = nullptr;
constexpr int32_t kPauseLayer = 9000;
constexpr const char* kScreenDump = "screen";
}  // namespace

// These defaults do nothing, so a state overrides only what it needs; DS_Title, for one, has no
// Leave.
void CDispatcherState::Enter() {}
void CDispatcherState::Leave() {}
void CDispatcherState::OnNotify(int32_t, int32_t, int32_t, int32_t) {}
void CDispatcherState::Hook(int32_t, int32_t) {}
void CDispatcherState::Hook() {}
void CDispatcherState::Pause() {}
void CDispatcherState::Resume() {}
bool CDispatcherState::CanPause() const { return true; }

Dispatcher::Dispatcher() {
  SetKeyboardHandler(this);
  RegisterStateDump(kScreenDump, [this] {
    std::string text = "screen " + CurrentName();
    if (paused_) text += pauseShown_ ? " paused (shown)" : " paused";
    return text + "\n";
  });
}

Dispatcher::~Dispatcher() {
  ReleaseKeyboardHandler(this);
  UnregisterStateDump(kScreenDump);
  // DestroyDispatcher has already cleared the pointer; the test covers deletion by another way and
  // spares a newer dispatcher.
  if (g_dispatcher == this) g_dispatcher = nullptr;
}

int32_t Dispatcher::OnMouse(int32_t, int32_t) { return 0; }

int32_t Dispatcher::OnKey(int32_t key) {
  if (current_ == &title_) {
    // Any key skips the title, Escape included.
    title_.OnKey();
    return 0;
  }
  if (key != kKeyEscapePressed) return 0;
  // Under the pause screen nothing opens: the screen is resumed as it was left.
  if (current_ == &game_ && !paused_) game_.OnEscape();
  return 1;
}

void Dispatcher::Update() {
  if (IsAppActive()) return;
  if (!paused_ && !pauseShown_) {
    // A state that cannot pause leaves both flags false, so it runs on and the test is repeated at
    // the next inactive update.
    if (current_ && current_->CanPause()) {
      paused_ = true;
      current_->Pause();
      auto* veil = new PauseScreen(Pic("_pause"), kPauseLayer);
      veil->HoldShownPicture("_pause");
      veil->SetParent(this, kChildPause);
    }
    return;
  }
  // Idling waits for the pause screen's report that it is shown; until then updates go on as
  // usual.
  if (pauseShown_) SetIdle(true);
}

int32_t Dispatcher::OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) {
  if (childId == kChildPause) {
    if (v1 == kCodePauseShown) {
      pauseShown_ = true;
    } else if (v1 == kCodePauseHidden) {
      paused_ = false;
      pauseShown_ = false;
      if (current_) current_->Resume();
    }
    return 1;
  }
  // The sender may belong to a state already left, so the states check the child id and their own
  // flags.
  if (current_) current_->OnNotify(childId, v1, v2, v3);
  return 1;
}

void Dispatcher::SetState(CDispatcherState& state) {
  if (current_) current_->Leave();
  // Assigned before Enter, because Enter may call SetState itself, as DS_Help does. The nested
  // call must leave the new state, not the old one again.
  current_ = &state;
  current_->Enter();
}

void Dispatcher::ForceQuit() {
  // Entering the quit state twice would write the last player and request the quit again.
  if (current_ == &quit_) return;
  if (current_) current_->Leave();
  current_ = &quit_;
  quit_.Enter();
}

std::string Dispatcher::CurrentName() const { return current_ ? current_->Name() : "none"; }

Dispatcher* CreateDispatcher(FlowStart start) {
  // An existing dispatcher is returned as it stands and start is ignored.
  if (g_dispatcher) return g_dispatcher;
  g_dispatcher = new Dispatcher();
  if (start == FlowStart::Game) {
    g_dispatcher->SetState(g_dispatcher->GameScreen());
  } else {
    g_dispatcher->SetState(g_dispatcher->LogoFirst());
  }
  return g_dispatcher;
}

Dispatcher* TheDispatcher() { return g_dispatcher; }

void ForceDispatcherQuit() {
  if (g_dispatcher) g_dispatcher->ForceQuit();
}

void DestroyDispatcher() {
  if (!g_dispatcher) return;
  Dispatcher* d = g_dispatcher;
  // Cleared before Kill, so TheDispatcher gives null at once although the object lives until the
  // sweep.
  g_dispatcher = nullptr;
  d->Kill();
}
