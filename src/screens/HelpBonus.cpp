// The bonuses demonstration: field B, the flying stone and the scene loop.
#include "screens/HelpBonus.h"

#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SlideShow.h"
#include "game/field/Bag.h"
#include "game/field/Geometry.h"
#include "scene/Localisation.h"
#include "scene/Pictures.h"
#include "scene/TextLabel.h"
#include "screens/HelpBonusScenes.h"
#include "screens/HelpGame.h"
#include "screens/HelpShoot.h"

namespace {
// Plays two bonus scenes in turn on one small field with a single flying stone. The stone and the
// platforms report to this actor, which reduces each report to a code and passes it to the current
// scene. The scene answers by calling back into FillField, WaitThen, FlyTo and Land, whose
// finished animations produce the next reports. The scene-over code switches to the other scene,
// so the loop feeds itself.
constexpr int32_t kOriginX = 400;
constexpr int32_t kOriginY = 320;
constexpr int32_t kFlightTicks = 100;
constexpr int32_t kEntryX = 660;

// Indexed by row, then column. The scenes name fixed cells of this layout, so a changed kind here
// can break the groups they burst.
const HelpField::Kinds kFieldB = {{{4, 5, 4, 9, 11, 11}, {5, 4, 6, 9, 11, 11}, {5, 4, 6, 9, 11, 11}}};
}  // namespace

HelpBonus::HelpBonus() {
  flying_ = new Bag();
  flying_->SetParent(this, kHelpChildBag);
  flying_->SetLayers(kHelpStoneLayer);
  flying_->SetStone(kEmpty, kBonusNone);
  label_ = new TextLabel();
  SetUpHelpCaption(*label_, 444, 400);
  label_->SetText(Localise("TOKEN_HELP_BONUSES_STRING"));
  scenes_ = {new HelpBonusBOMBHOR(*this), new HelpBonusRCLRHOR(*this)};
  for (AnimateAbstract* scene : scenes_) scene->SetParent(this, 0);
  // Both scenes exist from the start, but only the one at index_ runs and receives codes.
  scenes_[0]->Start();
}

HelpBonus::~HelpBonus() {
  for (AnimateAbstract* scene : scenes_) scene->Kill();
  flying_->Kill();
  delete label_;
}

int32_t HelpBonus::OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) {
  if (IsDead()) return 1;
  const int32_t code = HelpCodeOf(childId, v1, v2, v3);
  {
    // The field origin is global, so it is switched only while the scene handles the code and is
    // restored before the next one starts.
    HelpOriginScope scope(kOriginX, kOriginY);
    Scene().OnNotify(0, code, 0, 0);
  }
  if (code == kHelpSceneOver) {
    index_ = (index_ + 1) % 2;
    Scene().Start();
  }
  return 1;
}

void HelpBonus::FillField(int32_t row, int32_t column, BonusKind bonus) {
  field_.Fill(this, kHelpChildPlatform, kFieldB, kOriginX, kOriginY, row, column, bonus);
}

void HelpBonus::WaitThen(int32_t ticks, int32_t code) {
  // The wait is queued on the stone's own show, so it also works as a timer while the stone is
  // empty.
  flying_->StoneShow().AddCommand(new SSC_Wait(ticks));
  flying_->NotifyWhenDone(code);
}

void HelpBonus::FlyTo(int32_t kind, int32_t fromRow, int32_t row, int32_t column) {
  flying_->SetStone(kind, kBonusNone);
  flying_->SetScale(1.0f);
  flying_->SetPosition(kEntryX, field_.CentreY(fromRow) + kStonePictureOffsetY);
  const int32_t x = field_.CentreX(column) + kStonePictureOffsetX;
  const int32_t y = field_.CentreY(row) + kStonePictureOffsetY;
  // Stone, glow and icon are separate shows; giving each the same target and duration keeps them
  // together in flight.
  for (SlideShow* s : {&flying_->StoneShow(), &flying_->GlowShow(), &flying_->IconShow()}) {
    auto* move = new SSC_MorphTo(x, y);
    move->SetDuration(kFlightTicks);
    s->AddCommand(move);
  }
  flying_->NotifyWhenDone(kHelpShotDone);
}

void HelpBonus::Land(int32_t row) {
  // Only the flying stone is emptied here; the scene puts the landed kind into the field's own
  // platform.
  flying_->SetStone(kEmpty, kBonusNone);
  flying_->SetPosition(kEntryX, field_.CentreY(row) + kStonePictureOffsetY);
}
