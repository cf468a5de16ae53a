// The moves demonstration: its pieces, the cursor and mouse, and the scene loop.
#include "screens/HelpGame.h"

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SlideShow.h"
#include "game/field/Bag.h"
#include "scene/Pictures.h"
#include "scene/TextLabel.h"
#include "screens/HelpGameScenes.h"
#include "screens/HelpShoot.h"

namespace {
// Runs three scripted scenes in an endless loop over one shared set of pieces: the field, the
// gun's copy, the caption, the mouse, the cursor and a flying stone. The pieces report to
// OnNotify, which reduces each report to a single code and passes it to the current scene. The
// scene answers by calling back GlideTo, Click, GlideBack or FillField, whose queued commands
// produce the next code.
constexpr int32_t kCursorX = 650;
constexpr int32_t kCursorY = 190;
constexpr int32_t kGlideTicks = 50;
constexpr int32_t kClickTicks = 30;

// The scenes address this layout by fixed cell numbers, so the two must change together. With kind
// 1 in place of the 3 at (0, 1), the 1s at (0, 0), (0, 2), (1, 1) and (2, 1) join it: the five
// cells AnimateChange bursts.
const HelpField::Kinds kFieldA = {{{1, 3, 1, 9, 11, 11}, {3, 1, 2, 9, 11, 11}, {3, 1, 2, 9, 11, 11}}};

SlideShow* Picture(Actor* owner, const char* name, int32_t layer, int32_t x, int32_t y) {
  auto* show = new SlideShow();
  show->SetParent(owner, kHelpChildShow);
  show->sprite.SetPicture(Pic(name), 0);
  show->sprite.SetLayer(layer);
  show->sprite.SetPosition(x, y);
  return show;
}
}  // namespace

int32_t HelpCodeOf(int32_t childId, int32_t v1, int32_t v2, int32_t v3) {
  switch (childId) {
    case kHelpChildPlatform: return v1;
    case kHelpChildBag: return v2;
    default: return v3;
  }
}

void SetUpHelpCaption(TextLabel& label, int32_t x, int32_t y) {
  label.SetFont(PicFont("font1"));
  label.SetColor(90, 52, 24);
  label.SetAlignment(kAlignTopLeft);
  label.SetLayer(610);
  label.SetPosition(x, y);
}

HelpGame::HelpGame() {
  shoot_ = new HelpShoot(450, 0);
  shoot_->SetParent(this, kHelpChildShoot);
  label_ = new TextLabel();
  SetUpHelpCaption(*label_, 136, 216);
  mouse_ = Picture(this, "help_mouse", 610, 637, 95);
  cursor_ = Picture(this, "help_cursor", 1000, kCursorX, kCursorY);
  // The exchange sends the field's old stone back to the gun on a stone of the demo's own,
  // drawn over the plate.
  flying_ = new Bag();
  flying_->SetParent(this, kHelpChildBag);
  flying_->SetLayers(kHelpStoneLayer + 4);
  flying_->SetStone(kEmpty, kBonusNone);
  field_.Grid().SetFlyingBag(flying_);
  scenes_ = {new AnimateAdd(*this), new AnimateChange(*this), new AnimateMiss(*this)};
  for (AnimateAbstract* scene : scenes_) scene->SetParent(this, 0);
  // Comes last because Start at once uses the field, the gun and the caption.
  scenes_[0]->Start();
}

HelpGame::~HelpGame() {
  // The grid is a member and outlives this body, so it must let go of the flying stone before that
  // is killed.
  field_.Grid().SetFlyingBag(nullptr);
  for (AnimateAbstract* scene : scenes_) scene->Kill();
  shoot_->Kill();
  mouse_->Kill();
  cursor_->Kill();
  flying_->Kill();
  delete label_;
}

int32_t HelpGame::OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) {
  if (IsDead()) return 1;
  const int32_t code = HelpCodeOf(childId, v1, v2, v3);
  // The finished scene still sees code 153 itself; only then does the index step on, 0, 1, 2, 0.
  // Scene objects are reused, so Start has to reset their state.
  Scene().OnNotify(0, code, 0, 0);
  if (code == kHelpSceneOver) {
    index_ = (index_ + 1) % 3;
    Scene().Start();
  }
  return 1;
}

void HelpGame::FillField() { field_.Fill(this, kHelpChildPlatform, kFieldA, 100, 138); }

void HelpGame::GlideTo(int32_t x, int32_t y) {
  auto* glide = new SSC_SinusMorphTo(x + 20, y + 20);
  glide->SetDuration(kGlideTicks);
  cursor_->AddCommand(glide);
  // Queued behind the glide, so the click code comes only once the cursor has arrived.
  cursor_->AddCommand(new SSC_Msg(1, kHelpClick));
}

// No message is queued here: the scenes call this while they count notifications, and an extra one
// would be taken for an awaited arrival.
void HelpGame::GlideBack() {
  auto* glide = new SSC_SinusMorphTo(kCursorX, kCursorY);
  glide->SetDuration(kGlideTicks);
  cursor_->AddCommand(glide);
}

void HelpGame::Click() {
  PckResource* picture = Pic("help_mouse");
  mouse_->AddCommand(new SSC_SetPck(picture, 1));
  auto* wait = new SSC_Wait(kClickTicks);
  mouse_->AddCommand(wait);
  mouse_->AddCommand(new SSC_SetPck(picture, 0));
  mouse_->AddCommand(new SSC_Msg(1, kHelpDoMove));
}
