// PlatformShoot: construction, placing the parts at the gun's height, the stone exchanges and
// the notifications of its parts. Shots are in PlatformShootFire.cpp.
#include "game/gun/PlatformShoot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "anim/FrameCommands.h"
#include "anim/InstantCommands.h"
#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "framework/HitRegions.h"
#include "framework/InputHook.h"
#include "framework/Process.h"
#include "game/field/Bag.h"
#include "game/states/Game.h"
#include "game/field/PlatformGrid.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "scene/VisibleSteps.h"
#include "sound/Sound.h"

namespace {
// Child ids of the gun's own parts.
enum : int32_t { kPartCurrent = 1, kPartNext = 2, kPartLock = 3, kPartOther = 0 };

struct WearOffset {
  int32_t dx, dy;
};
// Indexed by worn item id and added to the bird's position: item 0 lands at x = 655 + 43 = 698, 46
// below the bird's y.
constexpr WearOffset kWearOffsets[10] = {{43, 46}, {45, 30},  {41, 49}, {50, 95},  {52, 105},
                                         {24, 33}, {37, 125}, {37, 117}, {31, 128}, {62, 41}};

SlideShow* MakePart(Actor* parent, int32_t id, const char* picture, int32_t layer) {
  auto* show = new SlideShow();
  show->SetParent(parent, id);
  show->sprite.SetPicture(Pic(picture), 0);
  show->sprite.SetLayer(layer);
  return show;
}

// A null name leaves the sprite without a picture, as for the worn slots until RereadWornItems
// fills them.
PckSprite* MakeSprite(const char* picture, int32_t layer) {
  auto* sprite = new PckSprite();
  if (picture) sprite->SetPicture(Pic(picture), 0);
  sprite->SetLayer(layer);
  return sprite;
}
}  // namespace

// Creates the parts only; their positions and the worn pictures come with Prepare.
PlatformShoot::PlatformShoot(Game& game) : game_(game) {
  bird_ = MakePart(this, kPartOther, "bird", 300);
  lock_ = MakePart(this, kPartLock, "bird_lock", 280);
  eye_ = MakePart(this, kPartOther, "bird_eye", 301);
  upperRope_ = MakeSprite("Rope_longVert_01", 310);
  lowerRope_ = MakeSprite("Rope_longVert_02", 260);
  tail_ = MakePart(this, kPartOther, "bird_tail", 299);
  gun_ = MakeSprite("bird_gun", 298);
  const int32_t wornLayers[3] = {307, 306, 305};
  for (size_t i = 0; i < worn_.size(); ++i) worn_[i] = MakeSprite(nullptr, wornLayers[i]);
  current_ = new Bag();
  current_->SetParent(this, kPartCurrent);
  current_->SetLayers(270);
  next_ = new Bag();
  next_->SetParent(this, kPartNext);
  next_->SetLayers(290);
  next_->SetScale(0.5f);
  SetParent(&game, kChildGun);
}

// The slide shows and bags are actors and go through Kill, while the plain sprites have no parent
// and are deleted here.
PlatformShoot::~PlatformShoot() {
  for (Actor* a : std::initializer_list<Actor*>{bird_, lock_, eye_, tail_, current_, next_})
    a->Kill();
  for (PckSprite* s : {upperRope_, lowerRope_, gun_}) delete s;
  for (PckSprite* s : worn_) delete s;
}

// Also stores the result in y_, so a call can move the gun's height. With 10 rows the limit is 10
// * 43 - 31 = 399: a mouse at 600 gives 492, cut to 399, and a mouse at 50 gives -58, raised to
// 12. While frozen the old y_ is kept but still clamped.
int32_t PlatformShoot::GunY() {
  if (mode_ != 1) y_ = Mouse().y - 108;
  const int32_t highest = bonusMode_ ? 427 : game_.Grid().Rows() * 43 - 31;
  y_ = std::max(12, std::min(y_, highest));
  return y_;
}

void PlatformShoot::PlaceParts() {
  const int32_t y = GunY();
  bird_->sprite.SetPosition(655, y);
  lock_->sprite.SetPosition(752, y + 96);
  eye_->sprite.SetPosition(711, y + 72);
  upperRope_->SetPosition(732, y - 504);
  // The lower rope runs against the gun: going from y 100 to 150 moves it from -100 to -150, while
  // the upper rope goes from -404 to -354.
  lowerRope_->SetPosition(742, -y);
  tail_->sprite.SetPosition(723, y + 42);
  gun_->SetPosition(693, y + 87);
  for (size_t i = 0; i < worn_.size(); ++i) {
    // An id of -1 means an empty slot, whose sprite is left where it is.
    const int32_t id = wornIds_[i];
    if (id >= 0 && id < 10) worn_[i]->SetPosition(655 + kWearOffsets[id].dx, y + kWearOffsets[id].dy);
  }
  current_->SetPosition(667, y + 90);
  next_->SetPosition(750, y + 90);
}

void PlatformShoot::SetFollowMouse(bool follow) { mode_ = follow ? 2 : 1; }

int32_t PlatformShoot::CurrentKind() const { return current_->Kind(); }
int32_t PlatformShoot::NextKind() const { return next_->Kind(); }
int32_t PlatformShoot::CurrentBonus() const { return current_->Bonus(); }
int32_t PlatformShoot::NextBonus() const { return next_->Bonus(); }

void PlatformShoot::OnGunInput(int32_t event) {
  if (event == kEventMove) {
    if (mode_ != 1) PlaceParts();
  } else if (event == kEventLeftDown) {
    if (bonusMode_) FireBonusShot();
  } else if (event == kEventRightUp) {
    // No exchange while the gun is frozen, which is its state during a shot.
    if (mode_ == 1 || !swapAllowed_) return;
    PlaySound("chcolor_rb");
    // The current stone is copied first because the next two calls overwrite it.
    const StoneKind kind = current_->Kind();
    const BonusKind bonus = current_->Bonus();
    current_->ChangeKind(next_->Kind());
    current_->ChangeBonus(next_->Bonus());
    next_->ChangeKind(kind);
    next_->ChangeBonus(bonus);
  }
}

// Both bags report even when neither kind changes, so the caller gets its answer either way.
void PlatformShoot::GiveStones(int32_t currentKind, int32_t nextKind) {
  if (currentKind != current_->Kind() || nextKind != next_->Kind()) {
    PlaySound("chcolor_auto");
    current_->FadeSwap(currentKind);
    next_->FadeSwap(nextKind);
  }
  // Must match the two reports requested below; with a smaller count OnNotify would act before
  // both bags had finished.
  pending_ += 2;
  current_->NotifyWhenDone(kGunStonesChanged);
  next_->NotifyWhenDone(kGunStonesChanged);
}

void PlatformShoot::SetCurrentBonus(int32_t bonus) { current_->ChangeBonus(bonus); }
void PlatformShoot::SetNextBonus(int32_t bonus) { next_->ChangeBonus(bonus); }

void PlatformShoot::EnterBonusMode() {
  current_->SetStone(kEmpty, kBonusNone);
  next_->SetStone(kEmpty, kBonusNone);
  // Set before PlaceParts, since GunY picks its lower limit by this flag.
  bonusMode_ = true;
  PlaceParts();
}

// Only the flag changes: the stones stay empty until new ones are given, and the height limit
// applies from the next GunY call.
void PlatformShoot::LeaveBonusMode() { bonusMode_ = false; }

void PlatformShoot::RereadWornItems() {
  const auto& worn = Config().player.wornItems;
  for (size_t i = 0; i < worn_.size(); ++i) {
    int32_t id = worn[i];
    if (id < -1 || id > 9) id = -1;  // a damaged profile shows nothing rather than garbage
    // The first slot is never bare. This follows the range check, so an invalid id there also ends
    // up as item 9.
    if (i == 0 && id == -1) id = 9;
    wornIds_[i] = id;
    worn_[i]->SetPicture(id >= 0 ? PicWear(id) : nullptr, 0);
  }
  PlaceParts();
}

void PlatformShoot::Prepare() {
  // A new game's gun owes no report of the last game's shot or change of stones: its parts
  // stop where they are, and the count of reports starts again.
  current_->Settle();
  next_->Settle();
  lock_->Stop();
  pending_ = 0;
  bird_->sprite.SetPicture(Pic("bird"), 0);
  lock_->sprite.SetPicture(Pic("bird_lock"), 0);
  eye_->sprite.SetPicture(Pic("bird_eye"), 0);
  tail_->sprite.SetPicture(Pic("bird_tail"), 0);
  PckResource* tail = Pic("bird_tail");
  // The pivot is a fraction of the picture's size: a frame 100 wide and 50 high turns about (13,
  // 23.5).
  if (tail)
    tail_->sprite.SetPivot(0.13f * static_cast<float>(tail->FrameWidth(0)),
                           0.47f * static_cast<float>(tail_->sprite.GetHeight()));
  current_->SetScale(1.0f);
  next_->SetScale(0.5f);
  RereadWornItems();
  SetParent(&game_, kChildGun);
  // The countdown starts at -1, which keeps Update from blinking until the gun has been prepared.
  blinkCountdown_ = 500;
  savedCurrentKind_ = current_->Kind();
  savedNextKind_ = next_->Kind();
  still_ = false;
  // Following must be on before the last PlaceParts, or a gun left frozen would stay at its old
  // height.
  mode_ = 2;
  PlaceParts();
}

// At most one bonus is loaded per call, tried in the order cluster, row, column, and its stored
// entry is set to 0.
void PlatformShoot::UseStoredSuperBonus() {
  auto& status = Config().player.bonusStatus;
  for (int32_t bonus : {kBonusCluster, kBonusRow, kBonusCol}) {
    if (status[static_cast<size_t>(bonus)] > 0) {
      current_->ChangeBonus(bonus);
      status[static_cast<size_t>(bonus)] = 0;
      return;
    }
  }
}

// Every part reports its code in the second value (a Bag sends (1, code, 0), the lock's
// slide show (0, code, 0)); the code of the last expected one decides.
int32_t PlatformShoot::OnNotify(int32_t, int32_t, int32_t code, int32_t) {
  // A shot expects three reports, so the first two only count down from 3 to 1. The third gets
  // through, frees the gun and asks the current stone for one more report, kGunStonesChanged,
  // which then passes the news on to the parent.
  if (pending_ > 0) --pending_;
  if (pending_ > 0) return 1;
  if (code == kGunStonesChanged) {
    PlaceParts();
    savedCurrentKind_ = current_->Kind();
    savedNextKind_ = next_->Kind();
    Notify(0, 1, 999);
  } else if (code == kGunShotDone || code == kGunShotRefill) {
    pending_ = 1;
    mode_ = 2;
    PlaceParts();
    // The flight leaves the stone at scale 0.8 and turned, so both are put back before it is shown
    // in the gun again.
    if (code == kGunShotDone) {
      current_->SetScale(1.0f);
      for (SlideShow* s : {&current_->StoneShow(), &current_->GlowShow(), &current_->IconShow()})
        s->sprite.SetRotation(0.0f);
    }
    current_->NotifyWhenDone(kGunStonesChanged);
  }
  return 1;
}

void PlatformShoot::Update() {
  if (still_) return;
  if (blinkCountdown_ >= 0) Blink();
  // The phase advances on every tick, drawn or not, so the sway's speed does not depend on the
  // ambient beat.
  swayPhase_ += 0.02f;
  // The sway moves the tail's end by a tenth of a pixel a tick: it is shown on the ambient
  // beat and in steps of a pixel at that end.
  if (!AmbientBeat()) return;
  PckSprite& tail = tail_->sprite;
  const float w = static_cast<float>(tail.GetWidth()), h = static_cast<float>(tail.GetHeight());
  // Distance from the pivot to the farthest corner: for a 100 by 50 picture with pivot (13, 23.5)
  // it is hypot(87, 26.5), about 91, so the full swing of 0.08 radians moves that corner about 7
  // pixels.
  const float reach = std::hypot(std::max(tail.PivotX(), w - tail.PivotX()),
                                 std::max(tail.PivotY(), h - tail.PivotY()));
  tail.SetRotation(VisibleAngle(std::sin(swayPhase_) * 0.08f, reach));
}

// The chance of a blink grows as the countdown falls.
void PlatformShoot::Blink() {
  const int r = std::rand();
  // The chance is 1 in 500 at first and certain at 1, since any number modulo 1 is 0. The test for
  // a positive countdown comes first to avoid a modulo by zero.
  if (blinkCountdown_ > 0 && r % blinkCountdown_ != 0) {
    --blinkCountdown_;
    return;
  }
  PckResource* eye = Pic("bird_eye");
  // If the eye is still busy this blink is skipped, but the countdown restarts all the same.
  if (eye && eye_->IsIdle()) {
    auto* frames = new SSC_FrameMorph(eye, 0, std::max(0, eye->FrameCount() - 1));
    frames->SetDuration(18);
    eye_->AddCommand(frames);
    // Queued behind the 18-tick run through the frames, this returns the eye to its first frame.
    eye_->AddCommand(new SSC_SetPck(eye, 0));
  }
  blinkCountdown_ = 500;
}
