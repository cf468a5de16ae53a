// The sliding frame every box of the player-name screen shares, and the message box.
#include "screens/ProfileBoxes.h"

#include "framework/HitRegions.h"
#include "overlays/TiledFrame.h"
#include "scene/Pictures.h"
#include "screens/ListBoxUser.h"
#include "screens/ProfileCodes.h"
#include "ui/AbstractButton.h"
#include "ui/ButtonBox.h"

namespace {
// Slides the boxes of the player-name screen in and out and runs the one that shows a message. The
// constructors lay out frame, labels and word buttons around (x_, y_); Update then steps y_ and
// Place carries the parts along. A click reaches Decide, which may edit the list and then calls
// Close with a code. Close just stores the code and turns the motion round, so the parent hears of
// it once the box has slid away.
constexpr uint32_t kWordMask = kEventEnter | kEventLeave | kEventLeftUp;

// Lines, words and frame of each message box.
struct MessageLayout {
  std::vector<std::pair<const char*, const char*>> lines;
  int32_t wordsDy;
  int32_t columns;
  int32_t rows;
  int32_t left;
};

// Both name-exists kinds share the default entry. The last number is counted from kX: -232 starts
// the frame at x 168, -145 at 255.
MessageLayout LayoutOf(int32_t kind) {
  switch (kind) {
    case TextBoxProfile::kDeleteQuestion:
      return {{{"PROFILE_AREYOUSURE_STRING_1", "Do you really want"},
               {"PROFILE_AREYOUSURE_STRING_2", "to delete this player?"},
               {"PROFILE_AREYOUSURE_STRING_3", "All progress will be lost."}},
              95, 16, 4, -232};
    case TextBoxProfile::kTooMany:
      return {{{"PROFILE_TOOMANYUSERS", "There can be only 9 players."}}, 75, 10, 3, -145};
    case TextBoxProfile::kNotSaved:
      return {{{"PROFILE_NOTSAVED_STRING_1", "The players could not be saved:"},
               {"PROFILE_NOTSAVED_STRING_2", "the users file cannot be written."},
               {"PROFILE_NOTSAVED_STRING_3", "Your changes are kept."}},
              95, 16, 4, -232};
    default:
      return {{{"PROFILE_USEREXISTS_STRING_1", "A player with this name"},
               {"PROFILE_USEREXISTS_STRING_2", "already exists."}},
              75, 10, 3, -145};
  }
}
}  // namespace

ProfileBox::ProfileBox(ListBoxUser* list, int32_t frameColumns, int32_t frameRows, int32_t frameLeft)
    : list_(list) {
  // The frame first, so that the texts on its layer are drawn over its fill.
  frame_ = std::make_unique<TiledFrame>(kX + frameLeft, kStartY, frameRows, frameColumns);
  frame_->SetLayer(kProfileLayer - 1);
}

ProfileBox::~ProfileBox() {
  if (buttons_) buttons_->Kill();
}

TextLabel& ProfileBox::AddLabel(const std::string& text, int32_t dy) {
  auto label = std::make_unique<TextLabel>();
  label->SetFont(PicFont("font1"));
  label->SetAlignment(kAlignCentre);
  label->SetLayer(kProfileLayer);
  label->SetText(text);
  label->SetColorF(kProfileNormal.red, kProfileNormal.green, kProfileNormal.blue);
  label->SetPosition(static_cast<int32_t>(x_), static_cast<int32_t>(y_) + dy);
  labels_.push_back(std::move(label));
  labelOffsets_.push_back(dy);
  return *labels_.back();
}

void ProfileBox::AddButtons(const std::vector<std::string>& words, int32_t dy) {
  buttonsDy_ = dy;
  buttons_ = new ButtonBox(PicFont("font1"), words, static_cast<int32_t>(x_),
                           static_cast<int32_t>(y_) + dy, kProfileLayer, -1, kWordMask,
                           kProfileNormal, kProfileHighlight);
}

void ProfileBox::Close(int32_t code) {
  result_ = code;
  motion_ = kSlidingOut;
}

// Labels and buttons take absolute places, but the frame takes only a shift, so frameY_ must hold
// where it last stood or the frame would drift away from its texts.
void ProfileBox::Place() {
  const auto x = static_cast<int32_t>(x_);
  const auto y = static_cast<int32_t>(y_);
  for (size_t i = 0; i < labels_.size(); ++i) labels_[i]->SetPosition(x, y + labelOffsets_[i]);
  if (buttons_) buttons_->Sprites().SetPosition(x, y + buttonsDy_);
  frame_->MoveBy(0, y - frameY_);
  frameY_ = y;
}

void ProfileBox::Update() {
  if (motion_ == kSlidingIn) {
    y_ += kStep;
    // From -250 in steps of 20 the box passes 180 on tick 22 and rests at 190, since y_ is not
    // clamped to kStopY.
    if (y_ >= kStopY) motion_ = kStill;
    Place();
  } else if (motion_ == kSlidingOut) {
    y_ -= kStep;
    Place();
    // A box leaving from 190 is at -250 after 22 ticks, not yet below kStartY, so it reports on
    // tick 23 at -270. IsDead keeps a box that was already killed from reporting.
    if (y_ < kStartY && !IsDead()) {
      BeforeReport();
      Notify(0, 0, result_);
      Kill();
    }
  }
}

TextBoxProfile::TextBoxProfile(ListBoxUser* list, int32_t kind)
    : ProfileBox(list, LayoutOf(kind).columns, LayoutOf(kind).rows, LayoutOf(kind).left), kind_(kind) {
  const MessageLayout layout = LayoutOf(kind);
  int32_t dy = 40;
  for (const auto& [key, fallback] : layout.lines) {
    AddLabel(ProfileText(key, fallback), dy);
    dy += 20;
  }
  if (kind == kDeleteQuestion) {
    AddButtons({ProfileText("PROFILE_YES", "Yes"), ProfileText("PROFILE_NO", "No")}, layout.wordsDy);
  } else {
    AddButtons({ProfileText("PROFILE_OK", "OK")}, layout.wordsDy);
  }
  buttons_->SetParent(this, 1);
}

int32_t TextBoxProfile::OnNotify(int32_t, int32_t, int32_t v2, int32_t v3) {
  // Clicks count while the box still slides in; during the slide-out a second one would overwrite
  // result_, so it is dropped.
  if (v2 == kButtonClicked && motion_ != kSlidingOut) Decide(v3);
  return 1;
}

void TextBoxProfile::Decide(int32_t word) {
  switch (kind_) {
    case kDeleteQuestion:
      // Without a list, Yes deletes nothing and just goes back. Deleting the last player leads to
      // the box that must give a name.
      if (word == 1 && list_) {
        list_->DeleteSelected();
        Close(list_->Entries().empty() ? kProfileFirstPlayer : kProfileBackToList);
      } else {
        Close(kProfileBackToList);
      }
      break;
    case kNewExists: Close(kProfileNewPlayer); break;
    case kRenameExists: Close(kProfileRename); break;
    default: Close(kProfileBackToList); break;
  }
}
