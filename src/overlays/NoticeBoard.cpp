// The player notices in tip bubbles, and the short line at the top of the screen.
#include "overlays/NoticeBoard.h"

#include <algorithm>

#include "config/PlayerNotices.h"
#include "overlays/TiledFrame.h"
#include "overlays/ToolTip.h"
#include "scene/Pictures.h"

namespace {
constexpr int32_t kNoticeLayer = 1900;  // above every screen, below the cursor
constexpr int32_t kShortLayer = 1950;
constexpr int32_t kFadeTicks = 30;
}  // namespace

NoticeBoard::~NoticeBoard() {
  if (tip_) tip_->Kill();
}

void NoticeBoard::Update() {
  if (IsDead()) return;
  for (auto& lines : TakePlayerNotices()) waiting_.push_back(std::move(lines));
  if (tip_ || waiting_.empty()) return;
  tip_ = new ToolTip(kNoticeLayer, waiting_.front());
  tip_->SetParent(this, 0);
  waiting_.pop_front();
}

int32_t NoticeBoard::OnNotify(int32_t, int32_t, int32_t, int32_t) {
  tip_ = nullptr;  // the bubble removes itself after it told us
  return 1;
}

ShortNotice::ShortNotice(const std::string& text) {
  label_.SetFont(PicFont("font1"));
  label_.SetAlignment(kAlignTopCentre);
  label_.SetLayer(kShortLayer + 2);
  label_.SetPosition(400, 4 + 16);
  label_.SetText(text);
  // The frame fits the text, up to the screen's width.
  const int32_t cells = std::clamp(label_.GetWidth() / 25 + 1, 4, 29);
  frame_ = std::make_unique<TiledFrame>(400 - TiledFrame::SizeFor(cells) / 2, 4, 0, cells);
  frame_->SetLayer(kShortLayer);
}

ShortNotice::~ShortNotice() = default;

void ShortNotice::Update() {
  if (IsDead()) return;
  ticksLeft_ -= 1;
  const int32_t alpha = std::clamp(ticksLeft_ * 255 / kFadeTicks, 0, 255);
  frame_->SetAlpha(alpha);
  label_.SetAlpha(alpha);
  if (ticksLeft_ <= 0) Kill();
}
