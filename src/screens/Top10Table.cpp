// The top-ten list (reading, the offer rule, writing back) and its table.
#include "screens/Top10Table.h"

#include <algorithm>
#include <climits>

#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "framework/Settings.h"
#include "scene/Pictures.h"
#include "screens/ScreenKit.h"
#include "ui/AbstractButton.h"

namespace {
// Keeps the ten best scores in the settings and shows them on a sliding plate. The table's
// constructor reads the list, passes the players' scores through Offer, stores the result if
// needed and only then builds the rows. A click starts the slide-out, whose end is reported to the
// parent. Read and Offer leave the entries sorted with the empty ones, score 0, at the end; the
// search for a place and the row loop rely on that.
constexpr const char* kSection = "Top10";
constexpr int32_t kDonePicture = 15;
constexpr int32_t kLeft = 330;
constexpr int32_t kTop = 27;
// Names longer than this would run past the plate; the stored name is kept whole.
constexpr size_t kShownNameLength = 20;

std::string Key(const char* stem, size_t i) { return stem + std::to_string(i); }
}  // namespace

// Bad entries leave no gaps: 300, -5, 800 and the same 300 again under one name give 800, 300 and
// eight empty entries. The stable sort keeps equal scores in their stored order.
void Top10List::Read() {
  inserted = -1;
  std::vector<Top10Entry> read;
  for (size_t i = 0; i < entries.size(); ++i) {
    Top10Entry e;
    e.score = ReadInt(kSection, Key("score_", i), 0);
    e.name = DecodePlayerName(ReadText(kSection, Key("name_", i), ""));
    if (e.score <= 0) continue;
    const bool twice = std::any_of(read.begin(), read.end(), [&e](const Top10Entry& r) {
      return r.score == e.score && r.name == e.name;
    });
    if (!twice) read.push_back(e);
  }
  std::stable_sort(read.begin(), read.end(),
                   [](const Top10Entry& a, const Top10Entry& b) { return a.score > b.score; });
  entries = {};
  std::copy(read.begin(), read.end(), entries.begin());
}

bool Top10List::Write() const {
  std::vector<std::string> lines;
  for (size_t i = 0; i < entries.size(); ++i) {
    lines.push_back(Key("score_", i) + "=" + std::to_string(entries[i].score));
    lines.push_back(Key("name_", i) + "=" + EncodePlayerName(entries[i].name));
  }
  return WriteSection(kSection, lines);
}

bool Top10List::Offer(int32_t score, const std::string& name) {
  if (score <= 0) return false;
  for (const Top10Entry& e : entries)
    if (e.score == score && e.name == name) return false;
  // The search climbs from the bottom and stops at an equal score: with 900, 700, 700, 400 and
  // empty entries, a new 700 gets place 3 and the 400 moves to 4. If even the last score is as
  // high, place stays 10 and the offer is refused.
  int32_t place = static_cast<int32_t>(entries.size());
  while (place > 0 && entries[static_cast<size_t>(place - 1)].score < score) place -= 1;
  if (place >= static_cast<int32_t>(entries.size())) return false;
  // Shifted from the end so that no entry is overwritten before it is copied; the tenth drops out.
  for (int32_t i = static_cast<int32_t>(entries.size()) - 1; i > place; --i)
    entries[static_cast<size_t>(i)] = entries[static_cast<size_t>(i - 1)];
  entries[static_cast<size_t>(place)] = Top10Entry{score, name};
  inserted = place;
  return true;
}

Top10Table::Top10Table()
    : plate_(std::make_unique<PckSprite>()), background_(std::make_unique<PckSprite>()) {
  list_.Read();
  bool changed = false;
  // With |= Offer runs for every player, even after one has entered.
  for (const PlayerSummary& p : Config().ListPlayers()) changed |= list_.Offer(p.score, p.name);
  // A list read from a damaged section is written back clean as well.
  if (changed || ReadSection(kSection).size() != 2 * list_.entries.size()) list_.Write();

  GroupSprite& group = Sprites();
  group.SetPosition(kLeft, kTop);
  plate_->SetPicture(Pic("hiscores_plate"), 0);
  plate_->SetLayer(1001);
  group.AddMember(plate_.get(), 0, 0);
  background_->SetPicture(Pic("_mm_bkg"), 0);
  // The backdrop is left out of the group, so moving the group does not move it.
  background_->SetLayer(999);
  done_ = MenuButton(PicMenuButton(kDonePicture), kLeft + 127, kTop + 450, 1040, this, 0);
  group.AddMember(done_->GetSprite(), 127, 450);
  PckResource* font = PicFont("font1");
  for (size_t row = 0; row < list_.entries.size() && list_.entries[row].score != 0; ++row) {
    const int32_t y = 100 + 34 * static_cast<int32_t>(row);
    auto score = std::make_unique<TextLabel>();
    score->SetFont(font);
    score->SetAlignment(1);
    score->SetLayer(1002);
    score->SetText(std::to_string(list_.entries[row].score));
    group.AddMember(score.get(), 350, y);
    auto name = std::make_unique<TextLabel>();
    name->SetFont(font);
    name->SetAlignment(0);
    name->SetLayer(1002);
    name->SetText(list_.entries[row].name.substr(0, kShownNameLength));
    group.AddMember(name.get(), 90, y);
    scores_.push_back(std::move(score));
    names_.push_back(std::move(name));
  }
  SetRect(kLeft, kTop, kLeft + plate_->GetWidth(), kTop + plate_->GetHeight());
  GroupShow()->SetParent(this, 0);
  SlideIn();
}

Top10Table::~Top10Table() {
  // Group is a base class and outlives the labels and sprites held here, so its pointers to them
  // are cleared first.
  Sprites().ClearMembers();
  KillAndForget(done_);
}

int32_t Top10Table::OnNotify(int32_t, int32_t, int32_t v2, int32_t) {
  if (IsDead()) return 1;
  // The button and the group show both have id 0, so v2 tells them apart; leaving_ lets only one
  // click through.
  if (v2 == kButtonClicked && !leaving_) {
    leaving_ = true;
    if (done_) done_->SetEnabled(false);
    SlideOut(0);
  } else if (v2 == kSlideOutDone) {
    Notify(0, 0, 0);
  }
  return 1;
}
