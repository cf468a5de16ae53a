// The list panel: the plate, the names, the new-player link and four buttons, slid in and
// out together; the edited entries of one visit.
#include "screens/ListBoxUser.h"

#include "anim/SlideShow.h"
#include "scene/Pictures.h"
#include "scene/TextLabel.h"
#include "screens/ProfileCodes.h"
#include "screens/ScreenButtons.h"
#include "ui/AbstractButton.h"
#include "ui/Button.h"
#include "ui/ButtonLabel.h"
#include "ui/ListBox.h"

namespace {
// Collects the renames, additions and deletions of players in entries_ while a sliding panel shows
// them; nothing here writes them to the store. Clicks and slide ends both arrive at OnNotify, and
// motion_, which goes from away through sliding in, still and sliding out back to away, decides
// which of them count. A chosen code is handed to SlideOut and comes back when the slide ends, and
// only then does the parent hear of it. Rows of list_ and entries_ share one index, so an edit has
// to change both.
constexpr int32_t kPlateWidth = 360;
constexpr int32_t kPlateHeight = 530;
struct Spot {
  int32_t dx;
  int32_t dy;
};
// Rename, delete, ok, cancel: their pictures among the profile buttons and their places.
constexpr Spot kButtonSpots[4] = {{35, 398}, {187, 393}, {38, 451}, {187, 459}};
constexpr Spot kLinkSpot{65, 42};
constexpr Spot kListSpot{65, 76};

std::vector<std::string> Names(const std::vector<PlayerEntry>& entries) {
  std::vector<std::string> names;
  for (const PlayerEntry& e : entries) names.push_back(e.name);
  return names;
}
}  // namespace

// Through selected the caller gets a valid row, or -1 for an empty store. With three players a
// currentPlayer of 1 stays 1, while 3 or -1 falls back to 0. A null pointer skips this part.
std::vector<PlayerEntry> ListBoxUser::StoredPlayers(int32_t* selected) {
  GameConfig& config = Config();
  std::vector<PlayerEntry> entries;
  for (const PlayerSummary& p : config.ListPlayers()) entries.push_back({p.name, p.index, p.score});
  const auto n = static_cast<int32_t>(entries.size());
  if (selected) *selected = n == 0 ? -1 : (config.currentPlayer >= 0 && config.currentPlayer < n ? config.currentPlayer : 0);
  return entries;
}

ListBoxUser::ListBoxUser(std::vector<PlayerEntry> entries, int32_t selected) : entries_(std::move(entries)) {
  // Counts the member, because the parameter has already been moved from.
  const auto n = static_cast<int32_t>(entries_.size());
  if (selected < 0 || selected >= n) selected = n > 0 ? 0 : -1;
  PckResource* font = PicFont("font1");
  GroupSprite& group = Sprites();
  // The group stands at its resting place while members join, so their absolute positions agree
  // with the offsets given to AddMember.
  group.SetPosition(kX, kY);
  plate_.SetPicture(Pic("list_users"), 0);
  plate_.SetLayer(kProfilePlateLayer);
  plate_.BindMouse(kButtonEventMask, this, 0);  // opaque: nothing below reacts
  group.AddMember(&plate_, 0, 0);

  newPlayer_ = new ButtonLabel(font, ProfileText("PROFILE_NEWUSER", "New player"), kProfileLayer,
                               kX + kLinkSpot.dx, kY + kLinkSpot.dy, kProfileNormal,
                               kProfileHighlight, kAlignTopLeft);
  UseInterfaceSounds(newPlayer_);
  newPlayer_->SetParent(this, kNewPlayer);
  group.AddMember(newPlayer_->GetSprite(), kLinkSpot.dx, kLinkSpot.dy);

  list_ = new ListBox(font, Names(entries_), kProfileLayer, kX + kListSpot.dx, kY + kListSpot.dy,
                      kProfileNormal, kProfileHighlight, selected, 0);
  list_->SetItemsAlignment(kAlignTopLeft);
  list_->SetParent(this, 0);
  group.AddMember(&list_->Sprites(), kListSpot.dx, kListSpot.dy);

  for (int32_t i = 0; i < 4; ++i) {
    const Spot s = kButtonSpots[i];
    // The index picks picture, place and id together: i = 2 gives picture 2, the spot (38, 451)
    // and id 3, which is kOk. ButtonOf and RefreshButtons rely on this order.
    buttons_[i] = MakeScreenButton(PicProfileButton(i), kX + s.dx, kY + s.dy, kProfileLayer, this, kRename + i);
    group.AddMember(buttons_[i]->GetSprite(), s.dx, s.dy);
  }
  // The resting edges have to be set before the move below reads them: 30 - 560 - 1 gives y =
  // -531, which leaves all 530 rows of the plate above the screen.
  SetRect(kX, kY, kX + kPlateWidth, kY + kPlateHeight);
  GroupShow()->SetParent(this, kSlide);
  // Waits above the screen until it is slid in.
  group.SetPosition(kX, top_ - bottom_ - 1);
  RefreshButtons();
}

ListBoxUser::~ListBoxUser() {
  plate_.UnbindMouse();
  for (Button* b : buttons_) b->Kill();
  newPlayer_->Kill();
  list_->Kill();
}

Button* ListBoxUser::ButtonOf(int32_t child) const {
  return child >= kRename && child <= kCancel ? buttons_[child - kRename] : nullptr;
}

void ListBoxUser::SlideIn() {
  if (motion_ != kAway) return;
  motion_ = kSlidingIn;
  // Edits made while the panel was away may have changed whether a row is selected.
  RefreshButtons();
  Group::SlideIn();
}

// A slide end counts only in the motion it belongs to; v3 then holds the code given to SlideOut.
// motion_ becomes kAway before Notify, so the parent can call SlideIn from its handler, which
// would otherwise return at once.
int32_t ListBoxUser::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t v3) {
  if (childId == kSlide) {
    if (v2 == kSlideInDone && motion_ == kSlidingIn) {
      motion_ = kStill;
    } else if (v2 == kSlideOutDone && motion_ == kSlidingOut) {
      motion_ = kAway;
      Notify(0, 0, v3);
    }
    return 1;
  }
  if (v2 == kButtonClicked && childId >= kRename && childId <= kNewPlayer) Clicked(childId);
  return 1;
}

void ListBoxUser::Clicked(int32_t child) {
  // Clicks while the panel moves would queue a second slide and open two panels.
  if (motion_ != kStill) return;
  int32_t code = 0;
  switch (child) {
    case kRename: code = kProfileRename; break;
    case kDelete: code = kProfileDelete; break;
    case kOk: code = kProfileApply; break;
    case kCancel: code = kProfileCancel; break;
    default: code = kProfileNewPlayer; break;
  }
  // With no row to work on the panel stays where it is and no code is reported.
  if ((child == kRename || child == kDelete) && Selected() < 0) return;
  motion_ = kSlidingOut;
  SlideOut(code);
}

int32_t ListBoxUser::Selected() const {
  const int32_t s = list_->Selected();
  return s >= 0 && s < static_cast<int32_t>(entries_.size()) ? s : -1;
}

bool ListBoxUser::Holds(const std::string& name) const {
  for (const PlayerEntry& e : entries_)
    if (e.name == name) return true;
  return false;
}

// Only the name changes. The former index stays, so ListToApply still ties the new name to the
// stored player. Duplicate names are not rejected here; Holds can tell beforehand.
void ListBoxUser::RenameSelected(const std::string& name) {
  const int32_t s = Selected();
  if (s < 0) return;
  entries_[static_cast<size_t>(s)].name = name;
  list_->SetItemText(s, name);
  list_->SetItemsAlignment(kAlignTopLeft);
}

void ListBoxUser::Append(const std::string& name) {
  entries_.push_back({name, -1, 0});
  list_->AddItem(name, kProfileLayer);
  list_->SetItemsAlignment(kAlignTopLeft);
  RefreshButtons();
}

void ListBoxUser::DeleteSelected() {
  // Read once, before either side shrinks, so that both lose the same row.
  const int32_t s = Selected();
  if (s < 0) return;
  entries_.erase(entries_.begin() + s);
  list_->RemoveSelected();
  RefreshButtons();
}

// Keeps the row order. A deleted player is simply absent, a new one carries -1, and the score is
// left out.
std::vector<PlayerListEntry> ListBoxUser::ListToApply() const {
  std::vector<PlayerListEntry> out;
  for (const PlayerEntry& e : entries_) out.push_back({e.name, e.formerIndex});
  return out;
}

void ListBoxUser::RefreshButtons() {
  const bool any = Selected() >= 0;
  buttons_[kRename - kRename]->SetEnabled(any);
  buttons_[kDelete - kRename]->SetEnabled(any);
}
