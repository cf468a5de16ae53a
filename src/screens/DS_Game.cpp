// The game screen state (the Game as child 2, the in-game menu bar as child 1, pausing and
// the game's messages) and the quit state.
#include <memory>

#include "config/GameConfig.h"
#include "framework/Process.h"
#include "framework/Settings.h"
#include "game/bonuses/BonusDrop.h"
#include "game/states/Game.h"
#include "game/gun/PlatformShoot.h"
#include "platform/Platform.h"
#include "overlays/ToolTip.h"
#include "screens/Dispatcher.h"
#include "screens/FlowScreens.h"
#include "sound/Sound.h"

namespace {
// Runs the game screen and the quit state. Enter ties together the Game, an optional menu bar from
// the installed factory, and the shared g_menuLink that forwards the game's requests to that bar.
// OnNotify sorts messages by child id; tips, the store and the bar's panel pause the game on
// opening and resume it on closing. Leave undoes all of this and also clears the link, which
// outlives each visit to the screen.
GameMenuBarFactory g_barFactory;
constexpr int32_t kTipLayer = 1000;
constexpr int32_t kStoreLayer = 500;

// What the Game asks of the menu bar, passed on to the bar while one exists.
class MenuBarLink : public GameMenuLink {
 public:
  void LockMenu(bool locked) override {
    if (!bar) return;
    if (locked) {
      bar->Lock();
    } else {
      bar->Unlock();
    }
  }
  void EnableSuperBonus(bool enabled) override {
    if (bar) bar->EnableSuperBonus(enabled);
  }
  void SetBonusLayout(bool bonus) override {
    if (bar) bar->SetBonusLayout(bonus);
  }
  GameMenuBar* bar = nullptr;
};
MenuBarLink g_menuLink;
}  // namespace

void SetGameMenuBarFactory(GameMenuBarFactory factory) { g_barFactory = std::move(factory); }

void DS_Game::Enter() {
  Game& game = TheGame();
  game.SetParent(&dispatcher_, kChildGame);
  store_ = nullptr;
  tip_ = nullptr;
  // With no factory, or one that returns null, the screen runs without a bar, so each use of
  // menuBar_ checks it first.
  menuBar_ = g_barFactory ? g_barFactory() : nullptr;
  if (menuBar_) menuBar_->BarActor()->SetParent(&dispatcher_, kChildMenuBar);
  // The link is set up before the game starts, so requests made during ContinueGame or NewGame
  // already reach the bar.
  g_menuLink.bar = menuBar_;
  game.SetMenuLink(&g_menuLink);
  active_ = true;
  if (Config().player.gameSession != 0) {
    game.ContinueGame();
  } else {
    game.NewGame();
  }
  pausedByDispatcher_ = false;
}

void DS_Game::Leave() {
  // Cleared first, so that OnNotify ignores whatever is sent while the parts below are taken down.
  active_ = false;
  Config().SaveProgress();
  if (tip_) {
    tip_->Kill();
    tip_ = nullptr;
  }
  if (store_) {
    store_->Kill();
    store_ = nullptr;
  }
  if (GameExists()) {
    Game& game = TheGame();
    game.TearDownField();
    game.SetMenuLink(nullptr);
    DestroyGame();
  }
  // The link lets go of the bar before the bar is destroyed, so it never holds a dead pointer.
  g_menuLink.bar = nullptr;
  if (menuBar_) {
    menuBar_->Destroy();
    menuBar_ = nullptr;
  }
  // The pause flag belongs to the class, not to the Game object destroyed above. Leaving from an
  // open panel would otherwise leave it set.
  Game::SetPaused(false);
}

void DS_Game::Pause() {
  // A game already paused by the panel, a tip or the store is left alone. pausedByDispatcher_ then
  // stays false, so Resume does not end a pause that belongs to something else.
  if (!GameExists() || Game::Paused()) return;
  TheGame().Pause();
  pausedByDispatcher_ = true;
}

void DS_Game::Resume() {
  if (pausedByDispatcher_ && GameExists()) TheGame().Resume();
  pausedByDispatcher_ = false;
}

void DS_Game::OnEscape() {
  if (menuBar_) menuBar_->Escape();
}

void DS_Game::OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t) {
  if (!active_) return;
  if (childId == kChildGameTip) {
    TipClosed();
  } else if (childId == kChildStore) {
    if (store_) StoreClosed();
  } else if (childId == kChildGame) {
    switch (v1) {
      case kCodeInputLocked: g_menuLink.LockMenu(true); break;
      case kCodeInputUnlocked: g_menuLink.LockMenu(false); break;
      case kCodeMainMenu: dispatcher_.SetState(dispatcher_.Top10State()); break;
      case kCodeShowTip: ShowTip(v2); break;
      default: break;
    }
  } else if (childId == kChildMenuBar) {
    switch (v1) {
      case kCodeOpenMenu:
        TheGame().Pause();
        if (menuBar_) menuBar_->OpenPanel();
        break;
      case kCodeContinue:
        if (menuBar_) menuBar_->ClosePanel();
        TheGame().Resume();
        break;
      case kCodeExit: dispatcher_.SetState(dispatcher_.QuitScreen()); break;
      case kCodeMainMenu: dispatcher_.SetState(dispatcher_.MenuState()); break;
      case kCodeMinimise: platform::MainWindow().Minimise(); break;
      case kCodeTipClosed: TipClosed(); break;
      case kCodeStore: OpenStore(); break;
      default: break;
    }
  }
}

void DS_Game::ShowTip(int32_t tip) {
  TheGame().Pause();
  // With a bar, the bar shows the tip and reports kCodeTipClosed; without one, a ToolTip is made
  // as child 14. Both ways end in TipClosed.
  if (menuBar_) {
    menuBar_->ShowTip(tip);
    return;
  }
  if (tip_) tip_->Kill();
  tip_ = new ToolTip(kTipLayer, tip);
  tip_->SetParent(&dispatcher_, kChildGameTip);
}

void DS_Game::TipClosed() {
  tip_ = nullptr;
  TheGame().Resume();
  if (menuBar_) menuBar_->Unlock();
}

void DS_Game::OpenStore() {
  if (store_) return;
  TheGame().Pause();
  SetMusicPosition(ReadInt("Sound", "shop", 0));
  store_ = FlowScreens().store(kStoreLayer);
  if (store_) {
    store_->SetParent(&dispatcher_, kChildStore);
  } else {
    // When no store was built it counts as closed at once, which undoes the pause and the change
    // of music.
    StoreClosed();
  }
}

void DS_Game::StoreClosed() {
  store_ = nullptr;
  SetMusicPosition(Config().episode.music);
  Game& game = TheGame();
  // The worn items are read again before Resume, so the game does not run on with what was worn
  // before the store.
  game.Gun().RereadWornItems();
  if (menuBar_ && HoldsStoredSuperBonus(Config().player.bonusStatus))
    menuBar_->EnableSuperBonus(true);
  if (menuBar_) menuBar_->Unlock();
  game.Resume();
}

void DS_Quit::Enter() {
  // The player is written before the main loop is asked to end.
  Config().WriteLastActivePlayer();
  RequestQuit();
}
