// The root of the screen flow: one actor holding one object per screen state, exactly one of
// them current. It routes its children's notifications to the current state, pauses the
// current screen when the window loses the focus, and is the keyboard handler of last resort.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/Actor.h"
#include "screens/DispatcherStates.h"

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
  DS_Logo_First& LogoFirst() { return logoFirst_; }
  DS_Logo_Second& LogoSecond() { return logoSecond_; }
  DS_Logo_Third& LogoThird() { return logoThird_; }
  DS_Title& TitleState() { return title_; }
  DS_Menu& MenuState() { return menu_; }
  DS_Game& GameScreen() { return game_; }
  DS_Quit& QuitScreen() { return quit_; }
  DS_Comix& ComixState() { return comix_; }
  DS_Profile& ProfileState() { return profile_; }
  DS_Top10& Top10State() { return top10_; }
  DS_Help& HelpState() { return help_; }
  DS_Ask& AskState() { return ask_; }
  DS_Advanced& AdvancedState() { return advanced_; }
  // "DS_Game" and the like, "none" before the first state.
  std::string CurrentName() const;

 private:
  DS_Logo_First logoFirst_{*this};
  DS_Logo_Second logoSecond_{*this};
  DS_Logo_Third logoThird_{*this};
  DS_Title title_{*this};
  DS_Menu menu_{*this};
  DS_Game game_{*this};
  DS_Quit quit_{*this};
  DS_Comix comix_{*this};
  DS_Profile profile_{*this};
  DS_Top10 top10_{*this};
  DS_Help help_{*this};
  DS_Ask ask_{*this};
  DS_Advanced advanced_{*this};
  CDispatcherState* current_ = nullptr;
  bool paused_ = false;
  bool pauseShown_ = false;
};

// Where the flow begins: the logos (a plain start) or straight in the game (the --level and
// --continue shortcuts).
enum class FlowStart { Logos, Game };
// Start-up: creates the dispatcher (once) and sets its first state.
Dispatcher* CreateDispatcher(FlowStart start = FlowStart::Logos);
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
