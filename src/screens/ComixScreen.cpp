// The comic: pages shown one after the other with their fades and the story music.
#include "screens/ComixScreen.h"

#include <algorithm>

#include "framework/Settings.h"
#include "scene/Pictures.h"
#include "screens/ScreenButtons.h"
#include "sound/Sound.h"
#include "ui/AbstractButton.h"
#include "ui/Button.h"

namespace {
constexpr int32_t kNextPicture = 7;  // "u_next" among the menu buttons
constexpr int32_t kFadeInTicks = 40;
constexpr int32_t kFadeOutStep = 10;

// The music position a page starts, or null for pages that leave the music alone.
const char* StoryMusicKey(int32_t page) {
  // Pages 2 and 3 fall to null, so the music started by page 1 plays on through them.
  switch (page) {
    case 0: return "story1";
    case 1: return "story2";
    case 4: return "story3";
    default: return nullptr;
  }
}
}  // namespace

CComixScreen::CComixScreen(int32_t layer) {
  picture_.SetLayer(layer);
  // Must exist before ShowPage, which ends in ApplyAlpha and uses the button's sprite.
  next_ = MakeScreenButton(PicMenuButton(kNextPicture), 616, 533, layer + 1, this, kNextButton);
  ShowPage();
}

CComixScreen::~CComixScreen() { next_->Kill(); }

void CComixScreen::ShowPage() {
  // The new page is held first, the sprite switched next, and only then does the assignment to
  // pageHold_ drop the old hold. The sprite thus never shows a picture whose hold is already gone.
  auto hold = std::make_unique<HeldPicture>(PicComixName(page_));
  picture_.SetPicture(PicComix(page_), 0);
  pageHold_ = std::move(hold);
  picture_.SetPosition(400 - picture_.GetWidth() / 2, 300 - picture_.GetHeight() / 2);
  if (const char* key = StoryMusicKey(page_)) SetMusicPosition(ReadInt("Sound", key, 0));
  // Every page starts its own fade at 128, whatever alpha the previous page ended with.
  state_ = kFadingIn;
  counter_ = 0;
  alpha_ = 128;
  ApplyAlpha();
}

void CComixScreen::Update() {
  if (state_ == kFadingIn) {
    counter_ += 1;
    alpha_ = std::min(255, counter_ * 128 / kFadeInTicks + 128);
    if (alpha_ >= 255) state_ = kShown;
  } else if (state_ == kFadingOut) {
    alpha_ -= kFadeOutStep;
    // Zero itself does not end the page. A fade from 255 reaches 5 after 25 ticks and ends on the
    // 26th.
    if (alpha_ < 0) PageFadedOut();
  }
  ApplyAlpha();
}

void CComixScreen::PageFadedOut() {
  // Counted up before the test, so after the fifth page page_ is 5 and the comic ends.
  page_ += 1;
  if (page_ < kPageCount && continue_) {
    ShowPage();
    return;
  }
  state_ = kDone;
  alpha_ = 0;
  Notify(0, 0, 0);
  Kill();
}

int32_t CComixScreen::OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t) {
  if (state_ == kDone) return 1;
  // Checked before the sender, so any child id will do. A second such message cancels the first,
  // and the flag is read only when the current page has faded out.
  if (v1 == kStopAfterPage) {
    continue_ = !continue_;
  } else if (childId == kNextButton && v2 == kButtonClicked &&
             (state_ == kFadingIn || state_ == kShown)) {
    // NEXT during a fade-out is ignored, so a double click cannot skip a page. A click during the
    // fade-in fades out from the alpha reached so far.
    state_ = kFadingOut;
  }
  return 1;
}

void CComixScreen::ApplyAlpha() {
  const int32_t a = std::clamp(alpha_, 0, 255);
  picture_.SetAlpha(a);
  next_->GetSprite()->SetAlpha(a);
}
