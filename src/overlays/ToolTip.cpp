// The tip bubble: layout from a tip section or from the level's own tip, the fade in and
// out, and closing by its button or a right click on the frame.
#include "overlays/ToolTip.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "framework/HitRegions.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "overlays/TiledFrame.h"
#include "sound/Sound.h"

namespace {
// Lays out a message bubble and runs it through fading in, shown and fading out. Each of the three
// constructors fills a Layout from its own source and hands it to Build, which creates the frame,
// hit regions, portrait, button and text. Update drives the fades, OnMouse leads to Close, and
// both ways end in Finish, which reports to the parent once. The list of live tips is shared by
// all bubbles and lets WaitingTip find the newest one being shown.
constexpr int32_t kCell = 25;
constexpr uint32_t kFrameMask = kEventRightUp | kRegionOpaque;  // 1088
constexpr uint32_t kButtonMask =
    kEventEnter | kEventLeave | kEventLeftDown | kEventLeftUp | kRegionOpaque;
constexpr int32_t kResumeButton = 10;
constexpr int32_t kMaxAvatar = 24;
enum Region : int32_t { kRegionFrame = 0, kRegionButton = 1 };

// The three colour values are used only when coloured is set; otherwise the label keeps its own
// colour.
struct TipLine {
  std::string text;
  bool coloured = false;
  int32_t red = 255, green = 255, blue = 255;
};
}  // namespace

namespace {
// Every tip alive, oldest first.
std::vector<ToolTip*>& LiveTips() {
  static std::vector<ToolTip*> tips;
  return tips;
}
}  // namespace

ToolTip* ToolTip::WaitingTip() {
  const auto& tips = LiveTips();
  // Walks backwards because new tips are appended, so the first match is the newest. Tips still
  // fading in or already fading out are passed over.
  for (auto t = tips.rbegin(); t != tips.rend(); ++t) {
    if (!(*t)->IsDead() && (*t)->state_ == kShown) return *t;
  }
  return nullptr;
}

bool ToolTip::ButtonCentre(int32_t& x, int32_t& y) const {
  if (!button_) return false;
  x = static_cast<int32_t>(button_->X()) + button_->GetWidth() / 2;
  y = static_cast<int32_t>(button_->Y()) + button_->GetHeight() / 2;
  return true;
}

// What differs between the constructors. The defaults centre the bubble on (400, 300) and leave
// out the portrait.
struct ToolTip::Layout {
  int32_t x = 400, y = 300, w = 0, h = 0;
  int32_t avatar = 0;
  bool noButton = false;
  PckResource* font = nullptr;
  int32_t pictureLayer = 0;  // portrait and button
  std::vector<TipLine> lines;
};

ToolTip::ToolTip(int32_t layer, int32_t tip) : layer_(layer), tip_(tip) {
  LiveTips().push_back(this);
  GameConfig& config = Config();
  config.ReadTip(tip);
  const TipParams& t = config.tip;
  Layout layout;
  layout.x = t.x;
  layout.y = t.y;
  layout.w = std::max(0, t.w);
  layout.h = std::max(0, t.h);
  layout.avatar = t.avatar;
  layout.noButton = t.nobutton != 0;
  layout.font = PicFont(t.fonttype != 0 ? "font2" : "font1");
  layout.pictureLayer = layer + 2;
  for (size_t i = 0; i < t.lines.size(); ++i) {
    // A line without a colour of its own falls back to white.
    const auto& c = i < t.colours.size() ? t.colours[i] : std::array<uint8_t, 3>{255, 255, 255};
    layout.lines.push_back({t.lines[i], true, c[0], c[1], c[2]});
  }
  Build(layout);
}

ToolTip::ToolTip(int32_t layer) : layer_(layer) {
  LiveTips().push_back(this);
  const LevelParams& level = Config().level;
  Layout layout;
  layout.w = 20;
  layout.h = static_cast<int32_t>(level.tipstrings.size()) + 2;
  layout.avatar = level.tipavatar;
  layout.font = PicFont("font1");
  layout.pictureLayer = layer + 1;
  for (size_t i = 0; i < level.tipstrings.size(); ++i) {
    layout.lines.push_back({level.tipstrings[i], i == 0, 255, 39, 3});
  }
  Build(layout);
}

ToolTip::ToolTip(int32_t layer, const std::vector<std::string>& lines) : layer_(layer) {
  Layout layout;
  layout.w = 20;
  layout.h = static_cast<int32_t>(lines.size()) + 2;
  layout.font = PicFont("font1");
  layout.pictureLayer = layer + 2;
  for (size_t i = 0; i < lines.size(); ++i) layout.lines.push_back({lines[i], i == 0, 255, 39, 3});
  Build(layout);
}

ToolTip::~ToolTip() {
  auto& tips = LiveTips();
  tips.erase(std::remove(tips.begin(), tips.end(), this), tips.end());
  // Region 0 means that none was registered, as for a tip without a button.
  if (frameRegion_ != 0) {
    UnregisterRegion(frameRegion_);
    UnbindRegion(frameRegion_);
  }
  if (portrait_) portrait_->Kill();
}

void ToolTip::Build(const Layout& layout) {
  centreX_ = layout.x;
  centreY_ = layout.y;
  cellsW_ = layout.w;
  cellsH_ = layout.h;
  noButton_ = layout.noButton;
  avatar_ = std::min(layout.avatar, kMaxAvatar);
  const int32_t width = TiledFrame::SizeFor(cellsW_);
  const int32_t height = TiledFrame::SizeFor(cellsH_);
  // The given position is the centre: x = 400 with 20 cells makes the width 550 and left_ 400 -
  // 275 = 125.
  left_ = centreX_ - width / 2;
  top_ = centreY_ - height / 2;
  frame_ = std::make_unique<TiledFrame>(left_, top_, cellsH_, cellsW_);
  frame_->SetLayer(layer_);
  // Without a button the frame takes no clicks either, so such a tip has to be closed by a call to
  // Close.
  if (!noButton_) {
    frameRegion_ = RegisterRegion(left_, top_, width, height, kFrameMask, 0, layer_ + 1);
    BindRegion(frameRegion_, this, kRegionFrame);
  }
  if (avatar_ > 0) {
    portrait_ = new SlideShow();
    portrait_->SetParent(this, 0);
    portrait_->sprite.SetPicture(PicAvatar(avatar_), 0);
    portrait_->sprite.SetLayer(layout.pictureLayer);
    portrait_->sprite.SetPosition(left_ + 29, top_ + 8);
    // Must be known before the text is placed below, since it pushes the lines to the right; it
    // stays 0 without a portrait.
    portraitWidth_ = portrait_->sprite.GetWidth();
  }
  if (!noButton_) {
    button_ = std::make_unique<PckSprite>();
    button_->SetPicture(PicMenuButton(kResumeButton), 0);
    button_->SetLayer(layout.pictureLayer);
    button_->SetPosition(centreX_ - button_->GetWidth() / 2,
                         top_ + height - 5 - button_->GetHeight());
    button_->BindMouse(kButtonMask, this, kRegionButton);
  }
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const TipLine& line = layout.lines[i];
    auto label = std::make_unique<TextLabel>();
    label->SetFont(layout.font);
    label->SetAlignment(kAlignTopLeft);
    label->SetLayer(layer_ + 2);
    label->SetPosition(left_ + portraitWidth_ + 40, top_ + 28 + kCell * static_cast<int32_t>(i));
    if (line.coloured) label->SetColor(line.red, line.green, line.blue);
    label->SetText(line.text);
    lines_.push_back(std::move(label));
  }
  // Comes last, when all the parts exist, so that the bubble starts invisible.
  SetAlpha(0);
}

int32_t ToolTip::OnMouse(int32_t event, int32_t regionId) {
  if (IsDead()) return 1;
  if (regionId == kRegionFrame) {
    if (event == static_cast<int32_t>(kEventRightUp)) Close();
    return 1;
  }
  if (!button_) return 1;
  if (event == static_cast<int32_t>(kEventEnter)) {
    button_->SetPicture(PicMenuButton(kResumeButton), 1);
    PlaySound("button_point");
  } else if (event == static_cast<int32_t>(kEventLeave)) {
    button_->SetPicture(PicMenuButton(kResumeButton), 0);
  } else if (event == static_cast<int32_t>(kEventLeftUp)) {
    PlaySound("button_click");
    Close();
  }
  return 1;
}

void ToolTip::Update() {
  if (IsDead()) return;
  if (state_ == kFadingIn) {
    // A tip with no text is finished on its first update instead of fading in an empty frame.
    if (lines_.empty()) {
      Finish();
      return;
    }
    counter_ += 1;
    // Takes 40 updates: step 20 gives 20 * 255 / 40 = 127, and step 40 gives 255 and ends the
    // fade.
    alpha_ = std::min(255, counter_ * 255 / 40);
    if (alpha_ >= 255) state_ = kShown;
    SetAlpha(alpha_);
  } else if (state_ == kFadingOut) {
    // Starts from the alpha reached so far. From 255, 25 updates lead down to 5 and the 26th goes
    // below zero and finishes; a tip closed halfway through its fade-in is gone sooner.
    alpha_ -= 10;
    if (alpha_ < 0) {
      Finish();
      return;
    }
    SetAlpha(alpha_);
  }
}

int32_t ToolTip::OnNotify(int32_t, int32_t, int32_t, int32_t) { return 1; }

void ToolTip::Close() {
  if (state_ == kFadingOut) {
    Finish();
  } else {
    state_ = kFadingOut;
  }
}

// Update does nothing in the shown state, so the bubble stays as it is until Close.
void ToolTip::StartShown() {
  state_ = kShown;
  alpha_ = 255;
  SetAlpha(alpha_);
}

// Passes the clamped value to the parts without storing it in alpha_, so the next fade step
// overwrites a value set from outside.
void ToolTip::SetAlpha(int32_t alpha) {
  const int32_t a = std::clamp(alpha, 0, 255);
  frame_->SetAlpha(a);
  if (button_) button_->SetAlpha(a);
  if (portrait_) portrait_->sprite.SetAlpha(a);
  for (auto& line : lines_) line->SetAlpha(a);
}

void ToolTip::Finish() {
  // Both Close and Update can get here, and the flag keeps the parent from being told twice.
  if (reported_) return;
  reported_ = true;
  Kill();
  Notify(0, 0, 0);
}
