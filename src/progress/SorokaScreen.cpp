// The magpie's screen: its picture, tips and buttons, the fades and the two answers.
#include "progress/SorokaScreen.h"

#include "progress/ProgressDump.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "scene/Pictures.h"
#include "ui/Button.h"

namespace {
constexpr uint32_t kPictureMask = 1535;  // every event; stops the regions below
enum : int32_t { kButtonNextStage = 31, kButtonStore = 21 };  // menu button pictures
// Tip ids run from 12 to 14 and come last; OnNotify subtracts 12 to find the slot, so 14 means
// tips_[2].
enum : int32_t { kChildNext = 10, kChildStore = 11, kChildFirstTip = 12 };

Button* MakeButton(Actor* parent, int32_t picture, int32_t x, int32_t y, int32_t layer,
                   int32_t childId) {
  auto* b = new Button(PicMenuButton(picture), x, y, layer);
  b->SetParent(parent, childId);
  b->SetPointSound("button_point");
  b->SetClickSound("button_click");
  return b;
}
}  // namespace

SorokaTip::SorokaTip(int32_t layer, int32_t tip) : ToolTip(layer, tip) { StartShown(); }

SorokaScreen::SorokaScreen(int32_t layer) {
  SetOpenProgressScreen(ProgressScreenKind::kSoroka, this);
  picture_.SetPicture(Pic("soroka"), 0);
  picture_.SetLayer(layer);
  picture_.SetPosition(0, 0);
  picture_.BindMouse(kPictureMask, this, 0);
  const auto& tips = Config().episode.sorokatips;
  for (size_t i = 0; i < tips.size(); ++i) {
    // A skipped entry leaves its slot null and keeps the later tips at their own index. tips_ has
    // three slots, which bounds the length of sorokatips.
    if (tips[i] == -1) continue;
    auto* tip = new SorokaTip(layer + 2, tips[i]);
    tip->SetParent(this, kChildFirstTip + static_cast<int32_t>(i));
    tips_[i] = tip;
  }
  next_ = MakeButton(this, kButtonNextStage, 595, 547, layer + 1, kChildNext);
  store_ = MakeButton(this, kButtonStore, 29, 548, layer + 1, kChildStore);
  SetAlpha(0);
}

SorokaScreen::~SorokaScreen() {
  ClearOpenProgressScreen(ProgressScreenKind::kSoroka, this);
  picture_.UnbindMouse();
  for (SorokaTip* tip : tips_) {
    if (tip) tip->Kill();
  }
  next_->Kill();
  store_->Kill();
}

int32_t SorokaScreen::OnMouse(int32_t, int32_t) { return 1; }

int32_t SorokaScreen::TipCount() const {
  return static_cast<int32_t>(std::count_if(tips_.begin(), tips_.end(),
                                            [](const SorokaTip* t) { return t != nullptr; }));
}

void SorokaScreen::SetAlpha(int32_t alpha) {
  const int32_t a = std::clamp(alpha, 0, 255);
  picture_.SetAlpha(a);
  next_->GetSprite()->SetAlpha(a);
  store_->GetSprite()->SetAlpha(a);
  for (SorokaTip* tip : tips_) {
    // A tip that is fading out by itself is left alone; setting the screen's alpha would make it
    // brighten again.
    if (tip && tip->State() != ToolTip::kFadingOut) tip->SetAlpha(a);
  }
}

void SorokaScreen::Update() {
  if (IsDead()) return;
  if (state_ == kFadingIn) {
    counter_ += 1;
    // Five ticks give 51, 102, 153, 204 and 255.
    alpha_ = std::min(255, counter_ * 255 / 5);
    if (alpha_ >= 255) state_ = kShown;
    SetAlpha(alpha_);
  } else if (state_ == kFadingOut) {
    // From 255 the tenth tick leaves 5, and the eleventh goes below zero and removes the screen. A
    // click during the fade in starts from the alpha reached so far.
    alpha_ -= 25;
    if (alpha_ < 0) {
      Kill();
      return;
    }
    SetAlpha(alpha_);
  }
}

int32_t SorokaScreen::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) {
  // Any message from a tip id counts as its closing, whatever its values. The slot is cleared so
  // that the destructor and SetAlpha do not touch a tip that is gone.
  if (childId >= kChildFirstTip && childId < kChildFirstTip + 3) {
    tips_[static_cast<size_t>(childId - kChildFirstTip)] = nullptr;  // it removes itself
    return 1;
  }
  // Once the fade out has begun, clicks are dropped, so the next stage is asked for once.
  if (v2 != kButtonClicked || state_ == kFadingOut) return 1;
  if (childId == kChildNext) {
    Notify(kAnswerNextStage, 0, 0);
    state_ = kFadingOut;
    next_->SetEnabled(false);
    store_->SetEnabled(false);
  } else if (childId == kChildStore) {
    // state_ is left as it is: the buttons keep working and the store can be asked for again.
    Notify(kAnswerStore, 0, 0);
  }
  return 1;
}
