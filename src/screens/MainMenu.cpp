// The main menu's buttons, their fades and the welcome plate.
#include "screens/MainMenu.h"

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "scene/Pictures.h"
#include "screens/DispatcherState.h"
#include "screens/ScreenKit.h"

namespace {
// Runs the menu in two rounds of six picture fades, with real buttons existing only between them.
// pending_ counts the fades still to report and fading_ tells which round is running: the last
// report of the first round creates the buttons, the last of the second sends the chosen code to
// the parent. Input is ignored while a count is open or once a choice has been made.
constexpr int32_t kLayer = 520;
constexpr int32_t kBackgroundLayer = 50;
constexpr int32_t kPictureShowId = 7;
constexpr int32_t kFadingShowId = 8;
constexpr int32_t kPlayerButtonId = 6;
struct Place {
  int32_t x, y, code;
};
// The index is shared by the pictures, the fading shows and the button ids, so 3 means help in all
// of them. Ids 0 to 5 are therefore taken, and the player button and the shows use 6 to 8.
constexpr Place kPlaces[MainMenu::kButtons] = {
    {418, 316, kCodePlay},  {207, 345, kCodeTopTen}, {80, 424, kCodeOptions},
    {663, 398, kCodeHelp},  {28, 498, kCodeMap},     {667, 520, kCodeExit}};
}  // namespace

MainMenu::MainMenu() : background_(std::make_unique<PckSprite>()) {
  background_->SetPicture(Pic("_mm_bkg"), 0);
  background_->SetLayer(kBackgroundLayer);
  pending_ = kButtons;
  for (int32_t i = 0; i < kButtons; ++i) {
    auto* show = new SlideShow();
    show->SetParent(this, kPictureShowId);
    show->sprite.SetPicture(PicMenuButton(i), 0);
    show->sprite.SetLayer(kLayer);
    show->sprite.SetAlpha(0);
    show->sprite.SetPosition(kPlaces[i].x, kPlaces[i].y);
    pictures_[static_cast<size_t>(i)] = show;
  }
  for (SlideShow* show : pictures_) {
    show->AddCommand(Timed(new SSC_Appear(), 10));
    // The show turns invisible again once faded in, because CreateButtons puts a real button with
    // the same picture in the same place.
    show->AddCommand(new SSC_SetAlpha(0));
    show->AddCommand(new SSC_Msg(1, 0));
  }
}

MainMenu::~MainMenu() {
  RemoveButtons();
  for (SlideShow* show : pictures_) show->Kill();
}

void MainMenu::CreateButtons() {
  for (int32_t i = 0; i < kButtons; ++i)
    buttons_[static_cast<size_t>(i)] =
        MenuButton(PicMenuButton(i), kPlaces[i].x, kPlaces[i].y, kLayer, this, i);
  player_ = MenuButton(Pic("profile_click"), 50, 50, kLayer, this, kPlayerButtonId);
  plate_ = std::make_unique<PckSprite>();
  plate_->SetPicture(Pic("profile_welcome"), 0);
  plate_->SetLayer(kLayer);
  plate_->SetPosition(56, 30);
  label_ = std::make_unique<TextLabel>();
  label_->SetFont(PicFont("font2"));
  label_->SetColor(253, 70, 34);
  label_->SetLayer(kLayer);
  label_->SetAlignment(0);
  label_->SetText(Config().player.name + ",");
  // The plate starts at x = 56, so width + 59 leaves a gap of 3 pixels between it and the name.
  label_->SetPosition(plate_->GetWidth() + 59, 21);
}

void MainMenu::RemoveButtons() {
  for (Button*& b : buttons_) KillAndForget(b);
  KillAndForget(player_);
  plate_.reset();
  label_.reset();
}

int32_t MainMenu::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) {
  if (IsDead()) return 1;
  if (childId == kPictureShowId || childId == kFadingShowId) {
    if (pending_ <= 0) return 1;
    pending_ -= 1;
    // Five of the six reports end here; only the one that brings the count to 0 goes on.
    if (pending_ != 0) return 1;
    if (fading_) {
      Notify(code_, 0, 0);
    } else {
      CreateButtons();
    }
    return 1;
  }
  if (fading_ || pending_ > 0) return 1;
  if (childId == kPlayerButtonId && v2 == kButtonClicked) {
    // Blocks further clicks. No fade is started, so the buttons stay until the owner closes the
    // menu.
    fading_ = true;
    Notify(kCodePlayer, 0, 0);
    return 1;
  }
  if (childId < 0 || childId >= kButtons || v2 != kButtonClicked) return 1;
  code_ = kPlaces[childId].code;
  fading_ = true;
  RemoveButtons();
  // The count has to be full again before the shows report, otherwise their messages would be
  // dropped by the check above.
  pending_ = kButtons;
  for (SlideShow* show : pictures_) {
    show->SetParent(this, kFadingShowId);
    // The shows were left at alpha 0 after the first round and now stand in for the removed
    // buttons.
    show->AddCommand(new SSC_SetAlpha(255));
    show->AddCommand(Timed(new SSC_Dissapear(), 10));
    show->AddCommand(new SSC_Msg(1, 0));
  }
  return 1;
}

void MainMenu::Close() {
  RemoveButtons();
  background_.reset();
  // The shows are killed only in the destructor, so they are hidden here to vanish at once.
  for (SlideShow* show : pictures_) show->sprite.SetVisible(false);
  fading_ = true;
  Kill();
}
