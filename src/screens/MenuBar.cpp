// The in-game menu bar's buttons, locks and the screens it opens.
#include "screens/MenuBar.h"

#include "anim/AnimatedSprites.h"
#include "anim/SlideShow.h"
#include "framework/StateDumps.h"
#include "game/states/Game.h"
#include "overlays/Spoilers.h"
#include "overlays/ToolTip.h"
#include "render/QDraw.h"
#include "scene/Pictures.h"
#include "screens/FlowScreens.h"
#include "screens/InGameMenu.h"
#include "screens/OptionsMenu.h"
#include "screens/ScreenKit.h"
#include "ui/Button.h"

namespace {
// Turns clicks on the bar and reports from its screens into codes for the parent, and swaps the
// menu panel, options and help for one another. OnNotify is the hub: a screen opened from the
// panel replaces it, and closing that screen opens the panel again. unlocked_ says whether the bar
// accepts choices; the bar locks itself when it asks for the menu or store or shows a tip, and
// Unlock reopens it. Button states follow from unlocked_, hidden_ and superBonusShown_ together.
constexpr int32_t kTipLayer = 1000;
constexpr int32_t kOptionsX = 296;
constexpr int32_t kOptionsY = 70;
constexpr int32_t kHelpInGame = 2;
constexpr int32_t kSuperBonusTip = 15;

}  // namespace

namespace {
constexpr const char* kBarDump = "bar";
}  // namespace

Menu::Menu() {
  // For scripts and bug reports: whether the bar takes Escape and what its panel is doing.
  RegisterStateDump(kBarDump, [this] {
    // A sliding panel is one that exists but takes no choice at the moment. Before the first
    // unlock the dump reads "bar locked" and "panel none".
    const char* panel = !panel_ ? "none" : panel_->Active() ? "active" : "sliding";
    return std::string("bar ") + (unlocked_ ? "unlocked" : "locked") + "\npanel " + panel + "\n";
  });
  menu_ = MenuButton(PicMenuButton(19), 573, 0, 200, this, kMenuButton);
  exit_ = MenuButton(PicMenuButton(17), 776, 0, 900, this, kExitButton);
  minimise_ = MenuButton(PicMenuButton(18), 754, 0, 900, this, kMinimiseButton);
  superBonus_ = new ComplexButton(Pic("panel_button"), Pic("panel_button_store_tile"),
                                  Pic("panel_button_store_frame"), 151);
  superBonus_->SetParent(this, kSuperBonusButton);
  superBonus_->SetPointSound("button_point");
  superBonus_->SetClickSound("button_click");
  superBonus_->MainShow()->sprite.SetPosition(453, 12);
  superBonus_->OverlayShow()->sprite.SetPosition(453, 12);
  superBonus_->Highlight()->Show()->sprite.SetPosition(453, 12);
  superBonus_->Refresh();
  store_ = new Button(Pic("panel_button_store"), 518, 12, 151);
  store_->SetParent(this, kStoreButton);
  store_->SetPointSound("button_point");
  store_->SetClickSound("button_click");
  ApplyFullscreenRule();
  // The buttons start disabled to match unlocked_, which is false until the first Unlock.
  menu_->SetEnabled(false);
  SetSuperBonusVisible(false);
  store_->SetEnabled(false);
}

Menu::~Menu() {
  // The registered dump captured this, so it must not outlive the bar.
  UnregisterStateDump(kBarDump);
  KillAndForget(menu_);
  KillAndForget(exit_);
  KillAndForget(minimise_);
  KillAndForget(superBonus_);
  KillAndForget(store_);
  // The panel's buttons are taken away before the panel itself is killed, as in ClosePanel.
  if (panel_) panel_->RemoveButtons();
  KillAndForget(panel_);
  if (options_) options_->Close();
  options_ = nullptr;
  KillAndForget(help_);
  KillAndForget(tip_);
}

// Outside full screen both buttons are hidden and disabled. The mode applied is remembered, so
// Update touches them only after a change.
void Menu::ApplyFullscreenRule() {
  const bool full = IsFullscreen();
  fullscreenShown_ = full;
  for (Button* b : {exit_, minimise_}) {
    b->GetSprite()->SetVisible(full);
    b->SetEnabled(full);
  }
}

void Menu::Update() {
  if (IsFullscreen() != fullscreenShown_) ApplyFullscreenRule();
}

void Menu::SetSuperBonusVisible(bool visible) {
  superBonus_->MainShow()->sprite.SetVisible(visible);
  superBonus_->OverlayShow()->sprite.SetVisible(visible);
  superBonus_->Highlight()->Show()->sprite.SetVisible(visible);
  // Disabled even when made visible; enabling is left to Unlock, which also checks the lock and
  // layout state.
  superBonus_->SetEnabled(false);
}

void Menu::Lock() {
  menu_->SetEnabled(false);
  if (superBonusShown_) superBonus_->SetEnabled(false);
  if (store_->GetSprite()->IsVisible()) store_->SetEnabled(false);
  unlocked_ = false;
}

void Menu::Unlock() {
  menu_->SetEnabled(true);
  if (superBonusShown_ && !hidden_) superBonus_->SetEnabled(true);
  if (store_->GetSprite()->IsVisible()) store_->SetEnabled(true);
  unlocked_ = true;
}

// An open panel gets the key first. Otherwise this acts like a click on the menu button: the bar
// locks and asks its parent for the menu, without creating the panel itself.
void Menu::Escape() {
  if (panel_) {
    panel_->Escape();
    return;
  }
  // Nothing else of the bar may be open when its menu opens.
  if (unlocked_ && !options_ && !help_ && !tip_) {
    Lock();
    Notify(kCodeOpenMenu, 0, 0);
  }
}

void Menu::OpenPanel() {
  if (panel_) return;
  panel_ = new InGameMenu();
  panel_->SetParent(this, kPanel);
}

void Menu::ClosePanel() {
  if (!panel_) return;
  panel_->RemoveButtons();
  panel_->Kill();
  panel_ = nullptr;
}

void Menu::ShowTip(int32_t tip) {
  // One bubble at a time: a new tip replaces the one still showing.
  KillAndForget(tip_);
  tip_ = new ToolTip(kTipLayer, tip);
  tip_->SetParent(this, kTip);
  Lock();
}

void Menu::Destroy() { Kill(); }

void Menu::EnableSuperBonus(bool shown) {
  // A repeated call with the same value does nothing, so the tip comes only when the bonus goes
  // from absent to shown.
  if (shown == superBonusShown_) return;
  superBonusShown_ = shown;
  // In the bonus layout the button stays hidden, but superBonusShown_ remembers it for the way
  // back.
  SetSuperBonusVisible(shown && !hidden_);
  if (shown && GameExists()) TheGame().ShowTip(kSuperBonusTip);
}

void Menu::SetBonusLayout(bool bonus) {
  hidden_ = bonus;
  menu_->GetSprite()->SetVisible(!bonus);
  store_->GetSprite()->SetVisible(!bonus);
  if (superBonusShown_) SetSuperBonusVisible(!bonus);
  if (bonus) {
    menu_->SetEnabled(false);
    store_->SetEnabled(false);
  } else if (unlocked_) {
    // Leaving the bonus layout enables the buttons again only if the bar was not locked meanwhile.
    // hidden_ and the sprites' visibility are already updated, as Unlock reads both.
    Unlock();
  }
}

void Menu::Restart() {
  DismissGameOverlays();
  if (GameExists()) TheGame().RestartLevel();
}

int32_t Menu::OnNotify(int32_t childId, int32_t v1, int32_t, int32_t) {
  if (IsDead()) return 0;
  switch (childId) {
    case kMenuButton:
      // While panel_ is set, menu clicks are dropped, so the menu cannot be requested twice.
      if (!unlocked_ || panel_) break;
      Lock();
      Notify(kCodeOpenMenu, 0, 0);
      break;
    case kExitButton: Notify(kCodeExit, 0, 0); break;
    case kMinimiseButton: Notify(kCodeMinimise, 0, 0); break;
    case kOptions:
      if (v1 != kCodeOptionsClosed || !options_) break;
      options_->Close();
      options_ = nullptr;
      // The options may just have switched the screen mode, so exit and minimise are adjusted
      // without waiting for Update.
      ApplyFullscreenRule();
      OpenPanel();
      break;
    case kPanel:
      switch (v1) {
        case kCodeHelp:
          ClosePanel();
          help_ = FlowScreens().help(kHelpInGame);
          if (help_) {
            help_->SetParent(this, kHelp);
          } else {
            // If no help screen could be made, the panel returns at once; otherwise the locked bar
            // would be left with nothing open.
            OpenPanel();
          }
          Notify(kCodeHelp, 0, 0);
          break;
        case kCodeContinue:
          // The panel is not closed here: panel_ stays set until ClosePanel is called.
          Unlock();
          Notify(kCodeContinue, 0, 0);
          break;
        case kCodeOptions:
          ClosePanel();
          options_ = new COptionsMenu(kOptionsX, kOptionsY);
          options_->SetParent(this, kOptions);
          Notify(kCodeOptions, 0, 0);
          break;
        case kCodeExit: Notify(kCodeExit, 0, 0); break;
        case kCodeMainMenu:
          ClosePanel();
          Notify(kCodeMainMenu, 0, 0);
          break;
        case kCodeRestart:
          Restart();
          // A restart is reported with the same code as continue, so the parent cannot tell the
          // two apart.
          Notify(kCodeContinue, 0, 0);
          break;
        default: break;
      }
      break;
    case kHelp:
      if (!help_) break;
      help_->Kill();
      help_ = nullptr;
      OpenPanel();
      break;
    case kTip:
      // Only forgets the bubble and reports it; the lock set by ShowTip lasts until Unlock is
      // called.
      tip_ = nullptr;
      Notify(kCodeTipClosed, 0, 0);
      break;
    case kSuperBonusButton:
      if (!superBonusShown_) break;
      if (GameExists()) TheGame().UseStoredSuperBonus();
      // The stored bonus is good for one use, so the button goes away with the click.
      EnableSuperBonus(false);
      break;
    case kStoreButton:
      if (!unlocked_) break;
      Lock();
      Notify(kCodeStore, 0, 0);
      break;
    default: break;
  }
  return 0;
}

void DismissGameOverlays() {
  if (!GameExists()) return;
  Game* game = &TheGame();
  ForEachActor([game](Actor* a) {
    // Only direct children of the Game are touched. A tip opened by Menu::ShowTip has the bar as
    // its parent and survives.
    if (a->IsDead() || a->Parent() != game) return;
    if (dynamic_cast<ToolTip*>(a) || dynamic_cast<AbstractSpoiler*>(a)) a->Kill();
  });
}
