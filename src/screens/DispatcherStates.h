// The dispatcher's thirteen screen states. Each, when entered, creates the screen it stands
// for as a child of the dispatcher and decides from that screen's notifications where the
// flow goes next.
#pragma once
#include <cstdint>

#include "screens/DispatcherState.h"

class Actor;
class TitleScreenv2;
class MainMenu;
class COptionsMenu;
class Top10Table;

// The three logo states: a logo screen as child 7; its first notification moves on.
class DS_Logo : public CDispatcherState {
 public:
  DS_Logo(Dispatcher& d, const char* picture, const char* name)
      : CDispatcherState(d), picture_(picture), name_(name) {}
  void Enter() override;
  void Leave() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  bool CanPause() const override { return false; }
  const char* Name() const override { return name_; }

 private:
  const char* picture_;
  const char* name_;
  Actor* screen_ = nullptr;
  int32_t counter_ = 0;
};
class DS_Logo_First : public DS_Logo {
 public:
  explicit DS_Logo_First(Dispatcher& d) : DS_Logo(d, "_logo1", "DS_Logo_First") {}
};
class DS_Logo_Second : public DS_Logo {
 public:
  explicit DS_Logo_Second(Dispatcher& d) : DS_Logo(d, "_logo2", "DS_Logo_Second") {}
};
class DS_Logo_Third : public DS_Logo {
 public:
  explicit DS_Logo_Third(Dispatcher& d) : DS_Logo(d, "_logo3", "DS_Logo_Third") {}
};

// The title with its loading steps (child 3); its first notification leads to the players'
// screen when nobody has played yet, else to the main menu.
class DS_Title : public CDispatcherState {
 public:
  using CDispatcherState::CDispatcherState;
  void Enter() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  bool CanPause() const override { return false; }
  const char* Name() const override { return "DS_Title"; }
  // A key from the dispatcher: the title skips to its end.
  void OnKey();
  TitleScreenv2* Title() const { return title_; }

 private:
  TitleScreenv2* title_ = nullptr;
  int32_t counter_ = 0;
};

// The main menu (child 9) and the screens it opens in place: options (10), credits (5) and
// the map (6).
class DS_Menu : public CDispatcherState {
 public:
  using CDispatcherState::CDispatcherState;
  void Enter() override;
  void Leave() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  const char* Name() const override { return "DS_Menu"; }
  // A main-menu code as if the main menu had sent it (the help screen's credits button).
  void HandleMenuCode(int32_t code);
  MainMenu* Menu() const { return menu_; }
  COptionsMenu* Options() const { return options_; }
  Actor* Overlay() const { return overlay_; }

 private:
  void OpenMainMenu();
  void CloseMainMenu();
  void CloseOptions();
  MainMenu* menu_ = nullptr;
  COptionsMenu* options_ = nullptr;
  // The credits or the map while one is up.
  Actor* overlay_ = nullptr;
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
  const char* Name() const override { return "DS_Game"; }

  // Escape from the dispatcher: the menu bar opens or closes its panel.
  void OnEscape();
  bool PausedByDispatcher() const { return pausedByDispatcher_; }
  GameMenuBar* MenuBar() const { return menuBar_; }
  ToolTip* Tip() const { return tip_; }
  Actor* Store() const { return store_; }

 private:
  void ShowTip(int32_t tip);
  void TipClosed();
  void OpenStore();
  void StoreClosed();

  bool pausedByDispatcher_ = false;
  bool active_ = false;
  GameMenuBar* menuBar_ = nullptr;
  ToolTip* tip_ = nullptr;
  Actor* store_ = nullptr;
};

// Leaving the program: the last active player is written and the main loop asked to end.
class DS_Quit : public CDispatcherState {
 public:
  using CDispatcherState::CDispatcherState;
  void Enter() override;
  bool CanPause() const override { return false; }
  const char* Name() const override { return "DS_Quit"; }
};

// The comic before a new game (child 12); a new game begins on entering.
class DS_Comix : public CDispatcherState {
 public:
  using CDispatcherState::CDispatcherState;
  void Enter() override;
  void Leave() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  const char* Name() const override { return "DS_Comix"; }

 private:
  Actor* screen_ = nullptr;
  int32_t counter_ = 0;
};

// The players' screen (child 0); straight on entering a name when nobody has played yet.
class DS_Profile : public CDispatcherState {
 public:
  using CDispatcherState::CDispatcherState;
  void Enter() override;
  void Leave() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  const char* Name() const override { return "DS_Profile"; }
  Actor* Screen() const { return screen_; }

 private:
  Actor* screen_ = nullptr;
};

// The top-ten table (child 0).
class DS_Top10 : public CDispatcherState {
 public:
  using CDispatcherState::CDispatcherState;
  void Enter() override;
  void Leave() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  const char* Name() const override { return "DS_Top10"; }
  Top10Table* Table() const { return table_; }

 private:
  Top10Table* table_ = nullptr;
};

// The help screen (child 0): mode 1 from the main menu, mode 2 before a new game.
class DS_Help : public CDispatcherState {
 public:
  using CDispatcherState::CDispatcherState;
  void Enter() override;
  void Leave() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  const char* Name() const override { return "DS_Help"; }
  void SetMode(int32_t mode) { mode_ = mode; }
  int32_t Mode() const { return mode_; }
  Actor* Screen() const { return help_; }

 private:
  Actor* help_ = nullptr;
  int32_t mode_ = 1;
};

// The question when a saved game exists (child 0): continue, new game or back to the menu.
class DS_Ask : public CDispatcherState {
 public:
  using CDispatcherState::CDispatcherState;
  void Enter() override;
  void Leave() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  const char* Name() const override { return "DS_Ask"; }

 private:
  Actor* screen_ = nullptr;
  bool answered_ = false;
};

// The options of a new game (child 0); any answer goes on to the comic.
class DS_Advanced : public CDispatcherState {
 public:
  using CDispatcherState::CDispatcherState;
  void Enter() override;
  void Leave() override;
  void OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  const char* Name() const override { return "DS_Advanced"; }

 private:
  Actor* screen_ = nullptr;
  bool answered_ = false;
};
