// The help screen's gun: its parts, their home places and the shot animations.
#include "screens/HelpShoot.h"

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SSC_Dual.h"
#include "anim/SlideShow.h"
#include "game/field/Bag.h"
#include "scene/Pictures.h"

namespace {
// Animates the gun by queueing commands on its lock, gun picture and two stones, and turns their
// separate reports into one. Move, WaitOnCurrent and the two shots set pending_ to the number of
// parts that will report; OnNotify counts down and tells the parent at zero. As pending_ is
// overwritten, one such operation has to finish before the next begins. Places are computed from
// the fixed origin, and the row the gun stands at is not remembered, so callers pass its offset.
constexpr int32_t kMoveTicks = 20;
constexpr int32_t kFlightTicks = 24;
constexpr int32_t kRecoilTicks = 12;
// 4 pi, two full turns in radians, made during one flight.
constexpr double kFlightTurn = 4.0 * 3.14159265358979;

template <typename C>
C* Timed(C* command, int32_t ticks) {
  command->SetDuration(ticks);
  return command;
}

SlideShow* Part(Actor* owner, const char* picture, int32_t layer) {
  auto* show = new SlideShow();
  show->SetParent(owner, 0);
  show->sprite.SetPicture(Pic(picture), 0);
  show->sprite.SetLayer(layer);
  return show;
}

// A stone is drawn by three separate shows; all must get the same commands or its glow and icon
// would part from it.
void ForEachShow(Bag& bag, auto&& f) {
  for (SlideShow* s : {&bag.StoneShow(), &bag.GlowShow(), &bag.IconShow()}) f(*s);
}
}  // namespace

HelpShoot::HelpShoot(int32_t x, int32_t y) : x_(x), y_(y) {
  lock_ = Part(this, "bird_lock", 880);
  gun_ = Part(this, "help_gun", 898);
  current_ = new Bag();
  current_->SetParent(this, 0);
  current_->SetLayers(870);
  next_ = new Bag();
  next_->SetParent(this, 0);
  next_->SetLayers(890);
  // Also gives every part its first position and the stones their scale.
  SetStones(kEmpty, kEmpty);
}

HelpShoot::~HelpShoot() {
  // The list type is spelled out because SlideShow and Bag pointers have no common type to deduce.
  for (Actor* a : std::initializer_list<Actor*>{lock_, gun_, current_, next_}) a->Kill();
}

// Slide-show messages arrive as (0, code, value), the stones' as (1, value, 0).
int32_t HelpShoot::OnNotify(int32_t, int32_t v1, int32_t v2, int32_t v3) {
  // Reports that come while nothing is awaited are dropped, so the parent hears of each operation
  // once.
  if (IsDead() || pending_ <= 0) return 1;
  const int32_t value = v1 == 0 ? v3 : v2;
  if (--pending_ == 0) Notify(0, 1, value);
  return 1;
}

// Places are set directly from the origin, which also brings the gun back from the row an earlier
// Move took it to.
void HelpShoot::SetStones(int32_t currentKind, int32_t nextKind) {
  lock_->sprite.SetPosition(x_ + 97, y_ + 96);
  gun_->sprite.SetPosition(x_ + 38, y_ + 87);
  current_->SetStone(static_cast<StoneKind>(currentKind), kBonusNone);
  current_->SetPosition(x_ + 12, y_ + 90);
  current_->SetScale(1.0f);
  next_->SetStone(static_cast<StoneKind>(nextKind), kBonusNone);
  next_->SetPosition(x_ + 95, y_ + 90);
  next_->SetScale(0.5f);
}

void HelpShoot::Move(int32_t dx, int32_t dy, int32_t code) {
  if (code == -1) code = kHelpGunToRow;
  // Lock, gun and two stones: each stone counts once, although three shows slide for it.
  pending_ = 4;
  auto slide = [&](SlideShow& s, int32_t x, int32_t y) {
    // The target is home plus offset, not the present place plus offset, so repeating Move(0, 43)
    // does not take the gun further down.
    s.AddCommand(Timed(new SSC_MorphTo(x + dx, y + dy), kMoveTicks));
  };
  slide(*lock_, x_ + 97, y_ + 96);
  lock_->AddCommand(new SSC_Msg(1, code));
  slide(*gun_, x_ + 38, y_ + 87);
  gun_->AddCommand(new SSC_Msg(1, code));
  ForEachShow(*current_, [&](SlideShow& s) { slide(s, x_ + 12, y_ + 90); });
  current_->NotifyWhenDone(code);
  ForEachShow(*next_, [&](SlideShow& s) { slide(s, x_ + 95, y_ + 90); });
  next_->NotifyWhenDone(code);
}

void HelpShoot::WaitOnCurrent(int32_t ticks, int32_t code) {
  pending_ = 1;
  // The stone's own command queue serves as a timer: the wait runs after whatever is already
  // queued there.
  current_->StoneShow().AddCommand(Timed(new SSC_Wait(ticks), ticks));
  current_->NotifyWhenDone(code);
}

// The part common to both shots. Of the three reports counted, only the lock's is queued here; the
// caller must add NotifyWhenDone for both stones, or the count never reaches zero.
void HelpShoot::Shot(int32_t targetX, int32_t targetY, int32_t d) {
  const int32_t y = y_ + d;
  pending_ = 3;
  // The lock jerks 22 to the left and back, 12 ticks each way, which equals the 24 ticks of the
  // flight.
  lock_->AddCommand(Timed(new SSC_MorphTo(x_ + 75, y + 96), kRecoilTicks));
  lock_->AddCommand(Timed(new SSC_MorphTo(x_ + 97, y + 96), kRecoilTicks));
  lock_->AddCommand(new SSC_Msg(1, kHelpShotDone));
  ForEachShow(*current_, [&](SlideShow& s) {
    s.AddCommand(new SSC_Dual(Timed(new SSC_MorphTo(targetX, targetY), kFlightTicks),
                              Timed(new SSC_RotateFromTo(0.0, kFlightTurn), kFlightTicks),
                              Timed(new SSC_ScaleFromTo(1.0, 0.8), kFlightTicks)));
  });
  ForEachShow(*next_, [&](SlideShow& s) {
    s.AddCommand(new SSC_Dual(Timed(new SSC_MorphTo(x_ + 73, y + 90), kRecoilTicks),
                              Timed(new SSC_Dissapear(), kRecoilTicks)));
  });
}

void HelpShoot::PlaceShot(int32_t targetX, int32_t targetY, int32_t newNextKind, int32_t d) {
  const StoneKind nextKind = next_->Kind();
  Shot(targetX, targetY, d);
  // Queued after the flight, so the stone keeps its old kind until it reaches the target.
  current_->ChangeKind(nextKind);
  current_->ChangeBonus(kBonusNone);
  current_->NotifyWhenDone(kHelpShotDone);
  // Takes effect between fading out and fading in, so the change of kind is not seen.
  next_->ChangeKind(static_cast<StoneKind>(newNextKind));
  next_->ChangeBonus(kBonusNone);
  ForEachShow(*next_, [&](SlideShow& s) {
    s.AddCommand(new SSC_Dual(Timed(new SSC_MorphTo(x_ + 95, y_ + d + 90), kRecoilTicks),
                              Timed(new SSC_Appear(), kRecoilTicks)));
  });
  next_->NotifyWhenDone(kHelpShotDone);
}

void HelpShoot::SwapShot(int32_t targetX, int32_t targetY, int32_t takenKind) {
  // Row offset 0: this shot is played from the gun's home row.
  Shot(targetX, targetY, 0);
  current_->ChangeKind(static_cast<StoneKind>(takenKind));
  current_->ChangeBonus(kBonusNone);
  current_->NotifyWhenDone(kHelpShotDone);
  ForEachShow(*next_, [&](SlideShow& s) {
    s.AddCommand(new SSC_Dual(Timed(new SSC_MorphTo(x_ + 95, y_ + 90), kRecoilTicks),
                              Timed(new SSC_Appear(), kRecoilTicks)));
  });
  next_->NotifyWhenDone(kHelpShotDone);
}

// Undoes what the flight leaves behind: the place at the target, the turn and the scale of 0.8. It
// acts at once and not through the queue, so call it after 151.
void HelpShoot::ShowCurrentStone(int32_t yOffset) {
  ForEachShow(*current_, [](SlideShow& s) {
    s.sprite.SetRotation(0.0f);
    s.sprite.SetAlpha(255);
  });
  current_->SetScale(1.0f);
  current_->SetPosition(x_ + 12, yOffset + 90);
}

void HelpShoot::ExchangeStones() {
  // Kept aside because the next line already gives the current stone its new kind. pending_ is not
  // touched, so the parent gets no report of an exchange.
  const StoneKind kind = current_->Kind();
  current_->ChangeKind(next_->Kind());
  next_->ChangeKind(kind);
}
