// The right-click demonstration's loop.
#include "screens/HelpShootAnim.h"

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/SlideShow.h"
#include "scene/Localisation.h"
#include "scene/Pictures.h"
#include "scene/TextLabel.h"
#include "screens/HelpGame.h"
#include "screens/HelpShoot.h"

namespace {
// Repeats a right click for ever, with the mouse picture's command queue as its only clock.
// QueueLoop queues one round of 120 ticks, and the two messages in it come back to OnNotify: the
// first exchanges the gun's stones, the second queues the next round.
enum : int32_t { kExchange = 0, kAgain = 1 };
}  // namespace

HelpShootAnim::HelpShootAnim() {
  shoot_ = new HelpShoot(120, 220);
  shoot_->SetParent(this, kHelpChildShoot);
  shoot_->SetStones(7, 0);
  const char* keys[2] = {"TOKEN_HELP_RCLICK_STRING_1", "TOKEN_HELP_RCLICK_STRING_2"};
  for (int i = 0; i < 2; ++i) {
    auto* label = new TextLabel();
    SetUpHelpCaption(*label, 136, i == 0 ? 399 : 414);
    label->SetText(Localise(keys[i]));
    labels_[i] = label;
  }
  mouse_ = new SlideShow();
  mouse_->SetParent(this, kHelpChildShow);
  mouse_->sprite.SetPicture(Pic("help_mouse"), 0);
  mouse_->sprite.SetLayer(610);
  mouse_->sprite.SetPosition(326, 289);
  QueueLoop();
}

HelpShootAnim::~HelpShootAnim() {
  shoot_->Kill();
  mouse_->Kill();
  for (TextLabel* label : labels_) delete label;
}

void HelpShootAnim::QueueLoop() {
  PckResource* picture = Pic("help_mouse");
  auto wait = [](int32_t ticks) {
    auto* w = new SSC_Wait(ticks);
    return w;
  };
  mouse_->AddCommand(new SSC_SetPck(picture, 2));
  mouse_->AddCommand(wait(40));
  // Sent after the button has been held for 40 ticks, so the stones change as it is released.
  mouse_->AddCommand(new SSC_Msg(1, kExchange));
  mouse_->AddCommand(new SSC_SetPck(picture, 0));
  mouse_->AddCommand(wait(80));
  mouse_->AddCommand(new SSC_Msg(1, kAgain));
}

int32_t HelpShootAnim::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t v3) {
  // The loop's messages carry 1 in v2. The check is needed because kExchange is 0, so a message
  // without a value would otherwise pass for an exchange.
  if (IsDead() || childId != kHelpChildShow || v2 == 0) return 1;
  if (v3 == kExchange) {
    shoot_->ExchangeStones();
  } else if (v3 == kAgain) {
    loops_ += 1;
    // kAgain is the last command of a round, so the queue is empty of older rounds when the next
    // is added.
    QueueLoop();
  }
  return 1;
}
