// The root of the screen flow: one actor holding one object per screen state, exactly one of
// them current. It routes its children's notifications to the current state, pauses the
// current screen when the window loses the focus, and is the keyboard handler of last resort.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/Actor.h"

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
  virtual bool CanPause() const;
  // Appended: the state's class name, for the "screen" dump.
  virtual const char* Name() const = 0;
  virtual ~CDispatcherState() = default;

 protected:
  Dispatcher& dispatcher_;
};

// The game screen: the Game as child 2 and the in-game menu bar as child 1.
class DS_Game : public CDispatcherState {
 public:
  using CDispatcherState::CDispatcherState;
  void Enter() override;
  void Leave() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  void Pause() override;
  void Resume() override;
  bool CanPause() const override { return true; }
  const char* Name() const override { return "DS_Game"; }

  // Escape from the dispatcher: the menu bar opens or closes its panel.
  void OnEscape();
  bool PausedByDispatcher() const { return pausedByDispatcher_; }
  GameMenuBar* MenuBar() const { return menuBar_; }
  ToolTip* Tip() const { return tip_; }

 private:
  void ShowTip(int32_t tip);
  void TipClosed();
  void StoreClosed();
  // Screens that do not exist yet (the top ten, the main menu) answer at once: the flow
  // comes back to a new game screen.
  void LeaveGame();

  bool pausedByDispatcher_ = false;
  bool active_ = false;
  GameMenuBar* menuBar_ = nullptr;
  ToolTip* tip_ = nullptr;
};

// Leaving the program: the last active player is written and the main loop asked to end.
class DS_Quit : public CDispatcherState {
 public:
  using CDispatcherState::CDispatcherState;
  void Enter() override;
  const char* Name() const override { return "DS_Quit"; }
};

class Dispatcher : public Actor {
 public:
  // Registers itself as the keyboard handler (std::out_of_range when one exists) and the
  // "screen" state dump.
  Dispatcher();
  ~Dispatcher() override;

  int32_t OnMouse(int32_t event, int32_t regionId) override;
  int32_t OnKey(int32_t key) override;
  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // Leaves the current state (if any) and enters the new one, even when it is the same.
  void SetState(CDispatcherState& state);
  // Shutdown: DS_Quit becomes current; the current state's leave runs unless it already is.
  void ForceQuit();

  CDispatcherState* Current() const { return current_; }
  bool Paused() const { return paused_; }
  bool PauseShown() const { return pauseShown_; }
  DS_Game& GameScreen() { return game_; }
  DS_Quit& QuitScreen() { return quit_; }
  // "DS_Game" and the like, "none" before the first state.
  std::string CurrentName() const;

 private:
  DS_Game game_{*this};
  DS_Quit quit_{*this};
  CDispatcherState* current_ = nullptr;
  bool paused_ = false;
  bool pauseShown_ = false;
};

// Start-up: creates the dispatcher (once) and sets its first state, the game screen.
Dispatcher* CreateDispatcher();
// The dispatcher, or null before it exists or after it was destroyed.
Dispatcher* TheDispatcher();
// Shutdown step: the dispatcher is forced to its quit state (nothing without one).
void ForceDispatcherQuit();
// Shutdown: kills the dispatcher; the sweep deletes it.
void DestroyDispatcher();

// The in-game menu bar, as the game screen uses it. The bar itself is a screen of its own;
// until one is installed the game screen runs without it.
class GameMenuBar {
 public:
  virtual ~GameMenuBar() = default;
  // The bar's actor, made child 1 of the dispatcher.
  virtual Actor* BarActor() = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  // Opens the panel, or closes an open one as if "continue" had been chosen.
  virtual void Escape() = 0;
  virtual void OpenPanel() = 0;
  virtual void ClosePanel() = 0;
  // Shows tip n and locks itself; the bar sends 1024 when the tip is closed.
  virtual void ShowTip(int32_t tip) = 0;
  // Removes the bar (the game screen is left).
  virtual void Destroy() = 0;
  // Requests the game makes of the bar.
  virtual void EnableSuperBonus(bool) {}
  virtual void SetBonusLayout(bool) {}
};
using GameMenuBarFactory = std::function<GameMenuBar*()>;
// Installs what builds the bar when the game screen is entered (null: no bar).
void SetGameMenuBarFactory(GameMenuBarFactory factory);
