// The states around the game: logos, title, comic, players, top ten, help, the saved-game
// question and the options of a new game.
#include "config/GameConfig.h"
#include "screens/Dispatcher.h"
#include "screens/FlowScreens.h"
#include "screens/TitleScreenv2.h"
#include "screens/Top10Table.h"

namespace {
// Each state here opens one screen on entering and turns that screen's notification into the next
// SetState call. Screens made through FlowScreens are cut loose with Detach when their state is
// left, while the top-ten table is killed. A counter, an answered flag or the screen pointer
// itself keeps a second answer from moving the flow again.
constexpr int32_t kLogoLayer = 50;
constexpr int32_t kComixLayer = 50;
constexpr int32_t kAskLayer = 0;

// Makes a new screen a child of the dispatcher; a maker that built nothing gives null.
Actor* Adopt(Actor* screen, Dispatcher& d, int32_t childId) {
  if (screen) screen->SetParent(&d, childId);
  return screen;
}

// A screen whose state was left speaks to nobody any more: a late or second answer of it
// cannot move the state that came after.
void Detach(Actor*& screen) {
  // The screen may have been deleted by now, so the pointer is checked before it is used. Only the
  // link to the parent is cut; the screen is not killed here.
  if (IsLiveActor(screen)) screen->SetParent(nullptr, 0);
  screen = nullptr;
}
}  // namespace

void DS_Logo::Enter() {
  // One notification is awaited: OnNotify counts from 1 to 0 and moves on at 0, and later ones are
  // turned away by its counter_ <= 0 test.
  counter_ = 1;
  screen_ = Adopt(FlowScreens().logo(picture_, kLogoLayer), dispatcher_, kChildLogo);
}

void DS_Logo::Leave() { Detach(screen_); }

void DS_Logo::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (childId != kChildLogo || counter_ <= 0) return;
  counter_ -= 1;
  if (counter_ != 0) return;
  // Only the first logo leads to another logo; any other logo state goes on to the title.
  if (this == &dispatcher_.LogoFirst()) {
    dispatcher_.SetState(dispatcher_.LogoSecond());
  } else {
    dispatcher_.SetState(dispatcher_.TitleState());
  }
}

void DS_Title::Enter() {
  counter_ = 1;
  title_ = new TitleScreenv2();
  title_->SetParent(&dispatcher_, kChildTitle);
}

void DS_Title::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (childId != kChildTitle || counter_ <= 0) return;
  counter_ -= 1;
  if (counter_ != 0) return;
  // The title fades out by itself under the next screen.
  title_ = nullptr;
  if (Config().playerCount == 0) {
    dispatcher_.SetState(dispatcher_.ProfileState());
  } else {
    dispatcher_.SetState(dispatcher_.MenuState());
  }
}

void DS_Title::OnKey() {
  // title_ is null before the first Enter and again once the title has answered, so a key does
  // nothing then.
  if (title_) title_->Skip();
}

void DS_Comix::Enter() {
  // DS_Game::Enter reads this value later: 0 makes it start a new game instead of continuing one.
  Config().player.gameSession = 0;
  counter_ = 1;
  screen_ = Adopt(FlowScreens().comix(kComixLayer), dispatcher_, kChildComix);
}

void DS_Comix::Leave() { Detach(screen_); }

void DS_Comix::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (childId != kChildComix || counter_ <= 0) return;
  counter_ -= 1;
  if (counter_ != 0) return;
  // The mode has to be set before SetState, because DS_Help::Enter reads it during that call. Mode
  // 2 makes the help lead on to the game.
  dispatcher_.HelpState().SetMode(2);
  dispatcher_.SetState(dispatcher_.HelpState());
}

void DS_Profile::Enter() {
  screen_ = Adopt(FlowScreens().players(Config().playerCount == 0), dispatcher_, kChildScreen);
  // This changes state from inside Enter: the nested call runs Leave on this state, with screen_
  // null, and enters the menu. Nothing that relies on this state being current may follow it.
  if (!screen_) dispatcher_.SetState(dispatcher_.MenuState());
}

void DS_Profile::Leave() { Detach(screen_); }

void DS_Profile::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (childId != kChildScreen || !screen_) return;
  dispatcher_.SetState(dispatcher_.MenuState());
}

void DS_Top10::Enter() {
  table_ = new Top10Table();
  table_->SetParent(&dispatcher_, kChildScreen);
}

void DS_Top10::Leave() {
  if (table_) table_->Kill();
  table_ = nullptr;
}

void DS_Top10::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (childId != kChildScreen || !table_) return;
  dispatcher_.SetState(dispatcher_.MenuState());
}

void DS_Help::Enter() {
  help_ = nullptr;
  if (mode_ == 1) {
    help_ = Adopt(FlowScreens().help(0), dispatcher_, kChildScreen);
  } else if (mode_ == 2) {
    // A player with the help turned off goes straight to the game. The return skips the null check
    // at the end, which is meant for a maker that built nothing.
    if (Config().player.showHelp == 0) {
      dispatcher_.SetState(dispatcher_.GameScreen());
      return;
    }
    help_ = Adopt(FlowScreens().help(1), dispatcher_, kChildScreen);
  } else {
    dispatcher_.SetState(dispatcher_.MenuState());
    return;
  }
  // A maker that built nothing acts as a help screen closed at once.
  if (!help_) OnNotify(kChildScreen, 0, 0, 0);
}

void DS_Help::Leave() { Detach(help_); }

void DS_Help::OnNotify(int32_t childId, int32_t, int32_t, int32_t v3) {
  // SetState assigns the current state before calling Enter, so the direct call from Enter passes
  // this test too.
  if (childId != kChildScreen || dispatcher_.Current() != this) return;
  // Detach sets help_ to null, so the pointer is kept for the kill. With the parent cut first, the
  // dying screen has no way to notify this state again.
  Actor* closed = help_;
  Detach(help_);
  if (IsLiveActor(closed)) closed->Kill();
  if (mode_ == 1) {
    DS_Menu& menu = dispatcher_.MenuState();
    dispatcher_.SetState(menu);
    // The menu state must be entered first, because HandleMenuCode closes the main menu that Enter
    // opened. With v3 = 1015 the fresh menu gives way to the credits; with 0 it stays open.
    if (v3 != 0) menu.HandleMenuCode(v3);
  } else if (mode_ == 2) {
    dispatcher_.SetState(dispatcher_.GameScreen());
  } else {
    dispatcher_.SetState(dispatcher_.MenuState());
  }
}

void DS_Ask::Enter() {
  answered_ = false;
  screen_ = Adopt(FlowScreens().ask(kAskLayer), dispatcher_, kChildScreen);
}

void DS_Ask::Leave() { Detach(screen_); }

void DS_Ask::OnNotify(int32_t childId, int32_t v1, int32_t, int32_t) {
  if (childId != kChildScreen || answered_) return;
  switch (v1) {
    // The flag is set before SetState because the next state is entered within that call. A v1
    // other than 1, 2 or 3 leaves the question open.
    case 1: answered_ = true; dispatcher_.SetState(dispatcher_.GameScreen()); break;
    case 2: answered_ = true; dispatcher_.SetState(dispatcher_.AdvancedState()); break;
    case 3: answered_ = true; dispatcher_.SetState(dispatcher_.MenuState()); break;
    default: break;
  }
}

void DS_Advanced::Enter() {
  answered_ = false;
  screen_ = Adopt(FlowScreens().advanced(kAskLayer), dispatcher_, kChildScreen);
}

void DS_Advanced::Leave() { Detach(screen_); }

void DS_Advanced::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  if (childId != kChildScreen || answered_) return;
  answered_ = true;
  dispatcher_.SetState(dispatcher_.ComixState());
}
