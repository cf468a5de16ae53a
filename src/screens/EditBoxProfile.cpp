// The name box: the edit box with its title and prompt, and the rules that decide what a
// typed name does to the edited list.
#include "screens/ProfileBoxes.h"

#include "scene/Pictures.h"
#include "screens/ListBoxUser.h"
#include "screens/ProfileCodes.h"
#include "ui/AbstractButton.h"
#include "ui/ButtonBox.h"
#include "ui/EditBox.h"

namespace {
// Turns what is typed in the name box into a change of the player list and a closing code for the
// owner. Reports from the edit box and the buttons meet in OnNotify, which hands a word number to
// Decide. Decide runs CheckName first: a refused name leaves the box open with a reason, while an
// accepted one is looked up in the list before anything is renamed or appended. Once the box
// slides out, further input is ignored.
constexpr int32_t kEditDy = 80;
constexpr int32_t kWordsDy = 110;
constexpr int32_t kReasonDy = 140;
}  // namespace

// The blank test runs first, so a long run of spaces counts as empty rather than too long. Length
// is taken in bytes and includes leading and trailing blanks, since the name is not trimmed.
NameProblem CheckName(const std::string& name) {
  if (name.find_first_not_of(" \t") == std::string::npos) return NameProblem::kEmpty;
  if (static_cast<int32_t>(name.size()) > kMaxNameLength) return NameProblem::kTooLong;
  return NameProblem::kNone;
}

EditBoxProfile::EditBoxProfile(ListBoxUser* list, int32_t kind, const std::string& titleKey,
                               const std::string& titleFallback)
    : ProfileBox(list, 13, 5, -185), kind_(kind) {
  AddLabel(ProfileText(titleKey, titleFallback), 40);
  AddLabel(ProfileText("PROFILE_ENTERNAME", "Enter your name:"), 60);
  reason_ = &AddLabel("", kReasonDy);
  reason_->SetColorF(kProfileHighlight.red, kProfileHighlight.green, kProfileHighlight.blue);
  std::string start;
  // Only a rename with a selected entry starts from an existing name; otherwise the field starts
  // blank.
  if (kind == kRename && list && list->Selected() >= 0)
    start = list->Entries()[static_cast<size_t>(list->Selected())].name;
  edit_ = new EditBox(PicFont("font1"), start, static_cast<int32_t>(x_),
                      static_cast<int32_t>(y_) + kEditDy, kProfileLayer, kMaxNameLength,
                      kAlignTopCentre);
  edit_->SetParent(this, kEdit);
  std::vector<std::string> words{ProfileText("PROFILE_OK", "OK")};
  if (kind != kFirst) words.push_back(ProfileText("PROFILE_CANCEL", "Cancel"));
  AddButtons(words, kWordsDy);
  buttons_->SetParent(this, kWords);
}

EditBoxProfile::~EditBoxProfile() {
  edit_->ReleaseFocus();
  edit_->Kill();
}

const std::string& EditBoxProfile::Name() const { return edit_->Text(); }

void EditBoxProfile::Place() {
  ProfileBox::Place();
  edit_->Sprites().SetPosition(static_cast<int32_t>(x_), static_cast<int32_t>(y_) + kEditDy);
}

void EditBoxProfile::BeforeReport() { edit_->ReleaseFocus(); }

int32_t EditBoxProfile::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t v3) {
  // Without this guard a second click or Enter during the slide would decide again on a box that
  // is already closing.
  if (motion_ == kSlidingOut) return 1;
  if (childId == kEdit && v2 == kEditBoxEnter) Decide(1);
  if (childId == kWords && v2 == kButtonClicked) Decide(v3);
  return 1;
}

void EditBoxProfile::Refuse(NameProblem problem) {
  reason_->SetText(problem == NameProblem::kTooLong
                       ? ProfileText("PROFILE_NAMETOOLONG", "A name has at most 10 letters.")
                       : ProfileText("PROFILE_NAMEEMPTY", "Please type a name."));
}

void EditBoxProfile::Decide(int32_t word) {
  // Words are numbered from 1 in the order they were added: OK is 1, Cancel is 2. The first-name
  // box has no Cancel, so there every word goes on to the name check.
  const bool cancel = word == 2 && kind_ != kFirst;
  if (cancel) {
    Close(kProfileBackToList);
    return;
  }
  const std::string& name = Name();
  const NameProblem problem = CheckName(name);
  if (problem != NameProblem::kNone) {
    // Nothing is written; the same box asks again and says why.
    Refuse(problem);
    return;
  }
  // With no list there is nothing to search or change, so a valid name is simply reported.
  if (!list_) {
    Close(kProfileApply);
  } else if (kind_ == kRename) {
    if (list_->Holds(name)) {
      Close(kProfileRenameExists);
    } else {
      list_->RenameSelected(name);
      Close(kProfileBackToList);
    }
  } else if (list_->Holds(name)) {
    Close(kProfileNewExists);
  } else {
    list_->Append(name);
    Close(kProfileApply);
  }
}
