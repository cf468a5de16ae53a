// Help: the help screen. Three demonstrations built from the game's own pieces run side by
// side on one plate and repeat until the screen is closed: the three moves (HelpGame), the
// right click (HelpShootAnim) and two bonuses (HelpBonus).
//
// Construction: `auto* help = new Help(context); help->SetParent(owner, childId);`
//   context 0: from the main menu (DS_Help): a credits button and a "close" button;
//   context 1: before a new game while the player's ShowHelp is on (DS_Help): an "ok" button
//              and the check box "Don't show this help before a new game", which starts
//              ticked when ShowHelp is off and writes ShowHelp to the player's section at
//              once on every click;
//   context 2: from the in-game menu (as its child 6): a "close" button.
//   Any other value is taken as 0.
// Notifications to the parent, once per press: (0, 0, 0) when the screen is closed ("close"
// or "ok"), (0, 0, 1015) when the credits button was pressed. The parent removes the screen
// (Kill) on the report; the screen stays and keeps playing until then.
// While it lives the Game's level caption (if a Game exists) is hidden; removing the screen
// ends the demonstrations, empties the Game's flying stone, clears every particle effect and
// shows the caption again.
#pragma once
#include <cstdint>

#include "framework/Actor.h"
#include "scene/Sprite.h"
#include "scene/Pictures.h"

class AbstractButton;
class ButtonFlag;
class HelpBonus;
class HelpGame;
class HelpShootAnim;

// What the help screen reports besides "closed" (0).
constexpr int32_t kHelpReportCredits = 1015;

class Help : public Actor {
 public:
  explicit Help(int32_t context);
  ~Help() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  int32_t Context() const { return context_; }
  HelpGame& Game() { return *game_; }
  HelpShootAnim& ShootAnim() { return *shootAnim_; }
  HelpBonus& Bonus() { return *bonus_; }
  // Absent (null) where the context has none.
  AbstractButton* FirstButton() const { return first_; }
  AbstractButton* SecondButton() const { return second_; }
  ButtonFlag* CheckBox() const { return check_; }

 private:
  // Held first, let go last: the sprites below show these pictures.
  HeldPicture plateHold_{"help_plate"};
  HeldPicture backgroundHold_{"_mm_bkg"};
  int32_t context_ = 0;
  PckSprite plate_;
  PckSprite strip_;
  PckSprite background_;
  HelpGame* game_ = nullptr;
  HelpShootAnim* shootAnim_ = nullptr;
  HelpBonus* bonus_ = nullptr;
  AbstractButton* first_ = nullptr;
  AbstractButton* second_ = nullptr;
  ButtonFlag* check_ = nullptr;
};
