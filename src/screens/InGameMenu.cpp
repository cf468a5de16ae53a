// The in-game menu panel's slides and buttons.
#include "screens/InGameMenu.h"

#include "anim/InstantCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SlideShow.h"
#include "scene/Pictures.h"
#include "screens/DispatcherState.h"
#include "screens/ScreenKit.h"

namespace {
// Slides a panel with six button pictures in from above, puts working buttons over the pictures
// once it stands still, and slides everything out after a choice. The panel's two messages drive
// the change of state: kShown makes the menu active, kGone reports the chosen code to the parent.
// code_ stays 0 until a choice is made, which tells the way in from the way out.
constexpr int32_t kPanelId = 100;
constexpr int32_t kPictureShowId = 99;
// Above the whole play screen (the time bar, the level caption, the bird and stones in flight).
constexpr int32_t kPanelLayer = 330;
constexpr int32_t kPictureLayer = 331;
constexpr int32_t kButtonLayer = 520;
constexpr int32_t kPanelX = 297;
constexpr int32_t kButtonX = 302;
constexpr int32_t kSlideTicks = 40;
constexpr int32_t kShown = 101;
constexpr int32_t kGone = 102;
struct Entry {
  int32_t picture, y, code;
};
// The picture number is also the button's child id, so the numbers must differ from each other and
// from 99 and 100. Pictures and buttons use the same index as this table.
constexpr Entry kEntries[InGameMenu::kButtons] = {{10, 92, kCodeContinue},  {30, 172, kCodeHelp},
                                                  {11, 252, kCodeRestart},  {12, 331, kCodeMainMenu},
                                                  {13, 413, kCodeOptions},  {14, 495, kCodeExit}};
}  // namespace

InGameMenu::InGameMenu() {
  panel_ = new SlideShow();
  panel_->SetParent(this, kPanelId);
  panel_->sprite.SetPicture(Pic("ingamemenu_plate"), 0);
  panel_->sprite.SetLayer(kPanelLayer);
  panel_->sprite.SetPosition(kPanelX, -600);
  for (size_t i = 0; i < pictures_.size(); ++i) {
    auto* show = new SlideShow();
    show->SetParent(this, kPictureShowId);
    show->sprite.SetPicture(PicMenuButton(kEntries[i].picture), 0);
    show->sprite.SetLayer(kPictureLayer);
    // Everything starts 600 above its final place so that panel and pictures travel together; the
    // first picture goes from -508 to 92.
    show->sprite.SetPosition(kButtonX, kEntries[i].y - 600);
    pictures_[i] = show;
  }
  sliding_ = true;
  panel_->AddCommand(Timed(new SSC_SpeedDownTo(kPanelX, 0), kSlideTicks));
  // Only the panel reports; the pictures slide for the same 40 ticks and need no message of their
  // own.
  panel_->AddCommand(new SSC_Msg(kShown, 0));
  for (size_t i = 0; i < pictures_.size(); ++i)
    pictures_[i]->AddCommand(Timed(new SSC_SpeedDownTo(kButtonX, kEntries[i].y), kSlideTicks));
}

InGameMenu::~InGameMenu() {
  RemoveButtons();
  panel_->Kill();
  for (SlideShow* show : pictures_) show->Kill();
}

Button* InGameMenu::ButtonFor(int32_t code) const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (kEntries[i].code == code) return buttons_[i];
  return nullptr;
}

void InGameMenu::RemoveButtons() {
  for (Button*& b : buttons_) KillAndForget(b);
}

void InGameMenu::Escape() {
  // Ignored while the menu is sliding or a choice has already been made.
  if (active_) SlideOut(kCodeContinue);
}

void InGameMenu::SlideOut(int32_t code) {
  code_ = code;
  // Cleared before the slide starts, so a second press or Escape cannot replace the chosen code.
  active_ = false;
  sliding_ = true;
  // The buttons do not slide; they go first and leave the pictures beneath them to move out with
  // the panel.
  RemoveButtons();
  panel_->AddCommand(Timed(new SSC_SpeedUpTo(kPanelX, -600), kSlideTicks));
  panel_->AddCommand(new SSC_Msg(kGone, 0));
  for (size_t i = 0; i < pictures_.size(); ++i)
    pictures_[i]->AddCommand(
        Timed(new SSC_SpeedUpTo(kButtonX, kEntries[i].y - 600), kSlideTicks));
}

int32_t InGameMenu::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) {
  if (IsDead()) return 1;
  if (childId == kPanelId) {
    // Buttons appear only on the way in, while no choice is recorded.
    if (v2 == kShown && sliding_ && code_ == 0) {
      sliding_ = false;
      active_ = true;
      for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i] = MenuButton(PicMenuButton(kEntries[i].picture), kButtonX, kEntries[i].y,
                                 kButtonLayer, this, kEntries[i].picture);
    } else if (v2 == kGone && code_ != 0) {
      sliding_ = false;
      // The parent hears of the choice only after the panel has left, not at the press.
      Notify(code_, 0, 0);
    }
    return 1;
  }
  if (!active_ || childId == kPictureShowId) return 1;
  // The child id of the pressed button is its picture number: 11 finds the third entry and leaves
  // with kCodeRestart. An unknown id changes nothing.
  for (const Entry& e : kEntries) {
    if (e.picture == childId) {
      SlideOut(e.code);
      break;
    }
  }
  return 1;
}
