// The scripts of the bonuses demonstration.
#include "screens/HelpBonusScenes.h"

#include "game/field/Platform.h"
#include "screens/HelpBonus.h"
#include "screens/HelpShoot.h"

namespace {
// Drives each bonus scene through opening, flight, bursts and closing moves, advancing on the
// codes it receives. The shared OnNotify keeps the order, while the two scenes supply the cells
// and kinds. Each hook that starts animations returns how many it started, and that number goes to
// Await so the phase lasts until they have all reported. End then waits once more before
// announcing that the scene is over.
constexpr int32_t kWaitTicks = 50;
enum Phase : int32_t { kOpening = 0, kFlight = 1, kBursts = 2, kClosing = 3, kDone = 4 };

int32_t BurstAt(HelpField& field, int32_t row, int32_t column) {
  Platform* p = field.At(row, column);
  // A missing or empty cell counts as 0, because nothing starts there and no report would follow.
  if (!p || p->Kind() == kEmpty) return 0;
  p->Explode();
  return 1;
}
}  // namespace

int32_t HelpBonusScene::OnNotify(int32_t, int32_t code, int32_t, int32_t) {
  if (IsDead()) return 1;
  switch (phase_) {
    case kOpening:
      if (code != kHelpDoMove) break;
      OnFlight();
      Await(kFlight, 1);
      break;
    case kFlight:
      // The code is tested first, so an unrelated report never reaches Arrived in this phase.
      if (code != kHelpShotDone || !Arrived()) break;
      Await(kBursts, OnLanded());
      break;
    case kBursts:
      if (!Arrived()) break;
      Await(kClosing, OnBurst());
      // With no closing moves there would be no report to leave the next phase, so the scene ends
      // right away.
      if (expected_ == 0) End();
      break;
    case kClosing:
      if (Arrived()) End();
      break;
    default: break;
  }
  return 1;
}

void HelpBonusScene::End() {
  Await(kDone, 0);
  owner_.WaitThen(kWaitTicks, kHelpSceneOver);
}

void HelpBonusBOMBHOR::Start() {
  Await(kOpening, 0);
  owner_.FillField(1, 2, kBonusBombHor);
  owner_.WaitThen(kWaitTicks, kHelpDoMove);
}

void HelpBonusBOMBHOR::OnFlight() { owner_.FlyTo(6, 1, 1, 3); }

int32_t HelpBonusBOMBHOR::OnLanded() {
  HelpField& field = owner_.Field();
  owner_.Land(1);
  // The cell beside the bomb takes the landed kind before the row bursts, so the new stone goes
  // with it.
  if (Platform* p = field.At(1, 3)) p->SetKind(6);
  int32_t n = 0;
  for (int32_t c = 0; c < HelpField::kColumns; ++c) n += BurstAt(field, 1, c);
  return n + BurstAt(field, 2, 2);
}

int32_t HelpBonusBOMBHOR::OnBurst() {
  HelpField& field = owner_.Field();
  // Row 2 lost only column 2, so the columns from 3 on close up by one. Row 0 drops into the
  // emptied row 1.
  return field.CloseGap(2, 3, 2) + field.Drop(0, 1);
}

void HelpBonusRCLRHOR::Start() {
  Await(kOpening, 0);
  owner_.FillField(0, 2, kBonusMoln);
  owner_.WaitThen(kWaitTicks, kHelpDoMove);
}

void HelpBonusRCLRHOR::OnFlight() { owner_.FlyTo(4, 1, 1, 2); }

int32_t HelpBonusRCLRHOR::OnLanded() {
  HelpField& field = owner_.Field();
  owner_.Land(0);
  Platform* left = field.At(0, 1);
  // The kind is read from the bonus cell before that cell bursts below.
  if (left && left->Kind() != kEmpty) left->SetKind(field.KindAt(0, 2));
  if (Platform* p = field.At(1, 2)) p->SetKind(4);
  return BurstAt(field, 0, 2) + BurstAt(field, 1, 1) + BurstAt(field, 1, 2) +
         BurstAt(field, 2, 1);
}

int32_t HelpBonusRCLRHOR::OnBurst() {
  HelpField& field = owner_.Field();
  // With six columns and all platforms present this is 4 + 5 + 5 = 14 reports: the movers plus the
  // recycled platforms of each row.
  return field.CloseGap(0, 3, 2) + field.CloseGap(1, 3, 1) + field.CloseGap(2, 2, 1);
}
