// The help screen: plate, strip, demonstrations and the controls of its three contexts.
#include "screens/Help.h"

#include "anim/InstantCommands.h"
#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "game/field/Bag.h"
#include "game/field/Geometry.h"
#include "game/states/Game.h"
#include "scene/Pictures.h"
#include "scene/TextLabel.h"
#include "screens/HelpBonus.h"
#include "screens/HelpGame.h"
#include "screens/HelpShootAnim.h"
#include "screens/ScreenButtons.h"
#include "ui/Button.h"
#include "ui/ButtonFlag.h"

namespace {
constexpr int32_t kControlsLayer = 610;
enum : int32_t { kChildClose = 1, kChildCredits = 2, kChildCheck = 3, kChildDemo = 10 };
// Indexes of the menu's credits button and the profile screens' "ok" button.
constexpr int32_t kCreditsButton = 16;
constexpr int32_t kOkButton = 2;

void Place(PckSprite& sprite, const char* picture, int32_t layer, int32_t x, int32_t y) {
  sprite.SetPicture(Pic(picture), 0);
  sprite.SetLayer(layer);
  sprite.SetPosition(x, y);
}
}  // namespace

Help::Help(int32_t context) : context_(context == 1 || context == 2 ? context : 0) {
  // The plate takes its layer first: of two sprites on one layer the later one lies below.
  Place(plate_, "help_plate", 599, 50, 30);
  Place(background_, "_mm_bkg", 599, 0, 0);
  if (context_ == 0) {
    strip_.SetVisible(false);
  } else {
    Place(strip_, context_ == 1 ? "help_plate_1" : "help_plate_2", 600, 50, 438);
  }
  game_ = new HelpGame();
  game_->SetParent(this, kChildDemo);
  shootAnim_ = new HelpShootAnim();
  shootAnim_->SetParent(this, kChildDemo);
  bonus_ = new HelpBonus();
  bonus_->SetParent(this, kChildDemo);
  switch (context_) {
    case 0:
      first_ = MakeScreenButton(PicMenuButton(kCreditsButton), 166, 454, kControlsLayer, this,
                                kChildCredits);
      second_ = MakeScreenButton(Pic("help_close"), 482, 456, kControlsLayer, this, kChildClose);
      break;
    case 1: {
      first_ = MakeScreenButton(PicProfileButton(kOkButton), 586, 451, kControlsLayer, this,
                                kChildClose);
      check_ = new ButtonFlag(Pic("_mo_galochka1"), Config().player.showHelp == 0,
                              kControlsLayer);
      UseInterfaceSounds(check_);
      check_->SetParent(this, kChildCheck);
      check_->Show()->AddCommand(new SSC_Move(93, 449));
      break;
    }
    default:
      first_ = MakeScreenButton(Pic("help_close"), 330, 456, kControlsLayer, this, kChildClose);
      break;
  }
  if (GameExists()) TheGame().Caption().SetVisible(false);
}

Help::~Help() {
  game_->Kill();
  shootAnim_->Kill();
  bonus_->Kill();
  for (Actor* control : {static_cast<Actor*>(first_), static_cast<Actor*>(second_),
                         static_cast<Actor*>(check_)}) {
    if (control) control->Kill();
  }
  if (GameExists()) {
    TheGame().FlyingBag().SetStone(kEmpty, kBonusNone);
    TheGame().Caption().SetVisible(true);
  }
  ClearAllParticles();
}

int32_t Help::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) {
  SetFieldOrigin(FieldOrigin{0, 152});
  if (IsDead()) return 1;
  switch (childId) {
    case kChildClose:
      if (v2 == kButtonClicked) Notify(0, 0, 0);
      break;
    case kChildCredits:
      if (v2 == kButtonClicked) Notify(0, 0, kHelpReportCredits);
      break;
    case kChildCheck:
      // A users file that cannot be written keeps the choice for this run only; the next
      // successful write of the player's section stores it.
      static_cast<void>(Config().ToggleShowHelp());
      break;
    default: break;
  }
  return 1;
}
