// The main-menu state: the main menu and what it opens in place (options, credits, map) or
// by changing state (play, help, top ten, players, exit).
#include "config/GameConfig.h"
#include "game/hooks/States_Screens.h"
#include "screens/Dispatcher.h"
#include "screens/FlowScreens.h"
#include "screens/MainMenu.h"
#include "screens/OptionsMenu.h"

namespace {
// Shows the main menu and carries out the code it sends. Options, credits and map take the menu's
// place while this state stays current, and the menu is built anew when they close; the other
// handled codes change the state. The pointers menu_, options_ and overlay_ tell which screen is
// up, and OnNotify uses them to drop messages from one already closed.
constexpr int32_t kOptionsX = 367;
constexpr int32_t kOptionsY = 40;
constexpr int32_t kCreditsLayer = 1000;
}  // namespace

void DS_Menu::Enter() {
  options_ = nullptr;
  overlay_ = nullptr;
  OpenMainMenu();
  MusicTo("menu");
}

void DS_Menu::Leave() {
  CloseMainMenu();
  CloseOptions();
  overlay_ = nullptr;
}

void DS_Menu::OpenMainMenu() {
  // An open menu is kept, so a repeated call does not build a second one.
  if (menu_) return;
  menu_ = new MainMenu();
  menu_->SetParent(&dispatcher_, kChildMainMenu);
}

void DS_Menu::CloseMainMenu() {
  if (!menu_) return;
  menu_->Close();
  menu_ = nullptr;
}

void DS_Menu::CloseOptions() {
  if (!options_) return;
  options_->Close();
  options_ = nullptr;
}

void DS_Menu::HandleMenuCode(int32_t code) {
  switch (code) {
    case kCodeHelp:
      CloseMainMenu();
      // Mode 1 brings the player back to this menu after the help. It is set first because
      // DS_Help::Enter reads it inside SetState.
      dispatcher_.HelpState().SetMode(1);
      dispatcher_.SetState(dispatcher_.HelpState());
      break;
    case kCodeOptions:
      CloseMainMenu();
      options_ = new COptionsMenu(kOptionsX, kOptionsY);
      options_->SetParent(&dispatcher_, kChildOptions);
      break;
    case kCodeExit:
      CloseMainMenu();
      dispatcher_.SetState(dispatcher_.QuitScreen());
      break;
    case kCodePlay:
      CloseMainMenu();
      // A session other than 0 can be continued, so the player is asked; with 0 the options of a
      // new game come straight away.
      if (Config().player.gameSession != 0) {
        dispatcher_.SetState(dispatcher_.AskState());
      } else {
        dispatcher_.SetState(dispatcher_.AdvancedState());
      }
      break;
    case kCodeCredits:
      CloseMainMenu();
      overlay_ = FlowScreens().credits("credits_plate", kCreditsLayer);
      // The menu is already closed here. If no credits screen was built, it is opened again, or
      // this state would have no screen left to answer.
      if (overlay_) {
        overlay_->SetParent(&dispatcher_, kChildCredits);
      } else {
        OpenMainMenu();
      }
      break;
    case kCodeMap:
      CloseMainMenu();
      overlay_ = FlowScreens().map();
      if (overlay_) {
        overlay_->SetParent(&dispatcher_, kChildMap);
      } else {
        OpenMainMenu();
      }
      break;
    case kCodeTopTen:
      CloseMainMenu();
      dispatcher_.SetState(dispatcher_.Top10State());
      break;
    case kCodePlayer:
      CloseMainMenu();
      dispatcher_.SetState(dispatcher_.ProfileState());
      break;
    default: break;
  }
}

void DS_Menu::OnNotify(int32_t childId, int32_t v1, int32_t, int32_t) {
  if (childId == kChildMainMenu) {
    // Only the menu on screen chooses; a closed one has nothing more to say.
    if (menu_) HandleMenuCode(v1);
  } else if (childId == kChildOptions) {
    // Other codes leave the options open, and a repeated closing code finds options_ null.
    if (v1 == kCodeOptionsClosed && options_) {
      CloseOptions();
      OpenMainMenu();
    }
  } else if (childId == kChildCredits || childId == kChildMap) {
    if (overlay_) {
      // Only the pointer is dropped, since the credits screen removes itself after notifying.
      overlay_ = nullptr;
      OpenMainMenu();
    }
  }
}
