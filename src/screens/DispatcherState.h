// The codes of the screen flow and CDispatcherState, the base of the dispatcher's states.
#pragma once
#include <cstdint>

class Dispatcher;
class GameMenuBar;
class ToolTip;

// Child ids of the dispatcher's children.
enum DispatcherChild : int32_t {
  kChildScreen = 0,
  kChildMenuBar = 1,
  kChildGame = 2,
  kChildTitle = 3,
  kChildCredits = 5,
  kChildMap = 6,
  kChildLogo = 7,
  kChildMainMenu = 9,
  kChildOptions = 10,
  kChildPause = 11,
  kChildComix = 12,
  kChildStore = 13,
  // The tip bubble the game screen shows itself while no menu bar exists to show it.
  kChildGameTip = 14,
};

// Notification codes (value 1) of the screen flow.
enum DispatcherCode : int32_t {
  kCodeOpenMenu = 1001,
  kCodeHelp = 1004,
  kCodeContinue = 1005,
  kCodeOptions = 1006,
  kCodeExit = 1007,
  kCodeInputLocked = 1010,
  kCodeInputUnlocked = 1011,
  kCodeOptionsClosed = 1013,
  kCodePlay = 1014,
  kCodeCredits = 1015,
  kCodeMap = 1016,
  kCodeTopTen = 1017,
  kCodeMainMenu = 1018,
  kCodeRestart = 1019,
  kCodePauseShown = 1020,
  kCodePauseHidden = 1021,
  kCodeMinimise = 1022,
  kCodeShowTip = 1023,
  kCodeTipClosed = 1024,
  kCodePlayer = 1025,
  kCodeStore = 1028,
};

// The key code of Escape pressed (256 + virtual key 27).
constexpr int32_t kKeyEscapePressed = 283;

class CDispatcherState {
 public:
  explicit CDispatcherState(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}
  CDispatcherState(const CDispatcherState&) = delete;
  CDispatcherState& operator=(const CDispatcherState&) = delete;

  // Slots 0 to 7.
  virtual void Enter();
  virtual void Leave();
  virtual void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3);
  virtual void Hook(int32_t a, int32_t b);
  virtual void Hook();
  virtual void Pause();
  virtual void Resume();
  // True but for the logos, the title and quitting, which go on ticking in the background.
  virtual bool CanPause() const;
  // Appended: the state's class name, for the "screen" dump.
  virtual const char* Name() const = 0;
  virtual ~CDispatcherState() = default;

 protected:
  Dispatcher& dispatcher_;
};
