// The scripts of the moves demonstration.
#include "screens/HelpGameScenes.h"

#include "game/field/Geometry.h"
#include "game/field/Platform.h"
#include "scene/Localisation.h"
#include "scene/TextLabel.h"
#include "screens/HelpGame.h"
#include "screens/HelpShoot.h"

namespace {
// Each scene is a small state machine driven by the codes its owner passes in. The opening is a
// chain in which every code starts the action that yields the next: 152 after the wait, 155 after
// the gun's move, 154 after the glide, 150 after the click, which calls OnMove. From then on
// OnStep gets the codes, and a phase ends when the number of notifications given to Await has
// arrived. Finish leads to 153, which makes the owner start the next scene.
constexpr int32_t kRowHeight = 43;
constexpr int32_t kOpeningWait = 80;
enum Phase : int32_t { kOpening = 0, kShot = 1, kBursts = 2, kClosing = 3, kDone = 4 };
}  // namespace

void HelpGameScene::Start() {
  // The scene object plays again on every round, so the phase left at kDone must go back to the
  // opening.
  Await(kOpening, 0);
  owner_.FillField();
  owner_.Shoot().SetStones(script_.current, script_.next);
  owner_.Shoot().WaitOnCurrent(kOpeningWait, kHelpGunToRow);
  owner_.Label().SetText(Localise(script_.text));
}

int32_t HelpGameScene::OnNotify(int32_t, int32_t code, int32_t, int32_t) {
  if (IsDead()) return 1;
  if (phase_ == kOpening) {
    HelpField& field = owner_.Field();
    switch (code) {
      // Rows are 43 apart, so row 2 moves the gun down by 86.
      case kHelpGunToRow: owner_.Shoot().Move(0, script_.row * kRowHeight, kHelpGlide); break;
      case kHelpGlide:
        owner_.GlideTo(field.CentreX(script_.column), field.CentreY(script_.row));
        break;
      case kHelpClick: owner_.Click(); break;
      case kHelpDoMove: OnMove(); break;
      default: break;
    }
    // Codes without a case, such as the platforms' messages from the fill, end here without being
    // counted.
    return 1;
  }
  OnStep(code);
  return 1;
}

int32_t HelpGameScene::TargetX() const {
  return owner_.Field().CentreX(script_.column) + kStonePictureOffsetX;
}
int32_t HelpGameScene::TargetY() const {
  return owner_.Field().CentreY(script_.row) + kStonePictureOffsetY;
}

// Callers await one notification for each cell listed, so the list and the count given to Await
// must agree. A cell without a platform is skipped.
void HelpGameScene::Burst(std::initializer_list<std::pair<int32_t, int32_t>> cells) {
  for (auto [r, c] : cells) {
    if (Platform* p = owner_.Field().At(r, c)) p->Explode();
  }
}

void HelpGameScene::Finish(int32_t ticks) {
  // With nothing expected Arrived stays false, so late notifications from moving platforms cannot
  // trigger another step.
  Await(kDone, 0);
  owner_.Shoot().WaitOnCurrent(ticks, kHelpSceneOver);
  owner_.Label().SetText("");
}

AnimateAdd::AnimateAdd(HelpGame& owner)
    : HelpGameScene(owner, {"TOKEN_HELP_ADD_STRING", 2, 1, 1, 3}) {}

void AnimateAdd::OnMove() {
  if (Platform* p = owner_.Field().At(1, 3)) p->ReceiveBag(2, kBonusNone);
  owner_.Shoot().PlaceShot(TargetX(), TargetY(), 3, kRowHeight);
  owner_.GlideBack();
  // The gun reports once for all its parts, so its 151 is one of the two awaited.
  Await(kShot, 2);
}

void AnimateAdd::OnStep(int32_t code) {
  if (phase_ == kShot) {
    // Done before the count is checked, because 151 may be either the first or the second of the
    // two.
    if (code == kHelpShotDone) owner_.Shoot().ShowCurrentStone(kRowHeight);
    if (!Arrived()) return;
    // The 2s at (1, 2) and (2, 2) are in field A; the shot stone at (1, 3) completes the group.
    Burst({{1, 2}, {1, 3}, {2, 2}});
    Await(kBursts, 3);
  } else if (phase_ == kBursts && Arrived()) {
    HelpField& field = owner_.Field();
    // The hook is set before the gap closes so that it travels with its row: CloseGap(1, 3, 2)
    // removes column 2 and the hook moves from column 3 to 2.
    if (Platform* p = field.At(1, 3)) p->SetKind(kHook);
    field.CloseGap(1, 3, 2);
    field.CloseGap(2, 3, 2);
    Finish(kOpeningWait);
  }
}

AnimateChange::AnimateChange(HelpGame& owner)
    : HelpGameScene(owner, {"TOKEN_HELP_CHANGE_STRING", 1, 3, 0, 1}) {}

void AnimateChange::OnMove() {
  Platform* cell = owner_.Field().At(0, 1);
  // Read before the swap begins, so the gun gets the cell's old stone, here kind 3.
  const StoneKind taken = cell ? cell->Kind() : kEmpty;
  // (462, 90) is the current stone's home at the gun: its origin (450, 0) plus (12, 90).
  if (cell) cell->SwapWithGun(462, 90, 1, cell->Bonus());
  owner_.Shoot().SwapShot(TargetX(), TargetY(), taken);
  owner_.GlideBack();
  Await(kShot, 2);
}

void AnimateChange::OnStep(int32_t) {
  HelpField& field = owner_.Field();
  if (phase_ == kShot && Arrived()) {
    owner_.Shoot().ShowCurrentStone(0);
    Burst({{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 1}});
    Await(kBursts, 5);
  } else if (phase_ == kBursts && Arrived()) {
    const int32_t n = field.CloseGap(1, 2, 1) + field.CloseGap(2, 2, 1);
    if (Platform* p = field.At(0, 3)) p->SetKind(kEmpty);
    Await(kClosing, n);
    // When no platform moves, no notification would come to end the closing phase, so the scene
    // finishes at once.
    if (n == 0) Finish(20);
  } else if (phase_ == kClosing && Arrived()) {
    Finish(20);
  }
}

AnimateMiss::AnimateMiss(HelpGame& owner)
    : HelpGameScene(owner, {"TOKEN_HELP_MISS_STRING", 3, 1, 2, 3}) {}

void AnimateMiss::OnMove() {
  if (Platform* p = owner_.Field().At(2, 3)) p->ReceiveBag(3, kBonusNone);
  owner_.Shoot().PlaceShot(TargetX(), TargetY(), 4, 2 * kRowHeight);
  owner_.GlideBack();
  Await(kShot, 2);
}

void AnimateMiss::OnStep(int32_t code) {
  HelpField& field = owner_.Field();
  if (phase_ == kShot) {
    if (code == kHelpShotDone) owner_.Shoot().ShowCurrentStone(2 * kRowHeight);
    if (!Arrived()) return;
    // The number awaited is the sum of what the three rows report, not a fixed figure.
    const int32_t n = field.Push(0, 1) + field.Push(1, 1) + field.Push(2, 2);
    Await(kBursts, n);
  } else if (phase_ == kBursts && Arrived()) {
    // The push took the stone shot at column 3 to column 4, so the row's new hook belongs at
    // column 5.
    if (Platform* p = field.At(2, 5)) p->SetKind(kHook);
    Finish(20);
  }
}
