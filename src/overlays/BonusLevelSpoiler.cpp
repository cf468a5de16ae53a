// The level number splash: the title flies in from the left and the digits with their dash
// from the right; they meet on the centre line, wait and fade out together.
#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "overlays/Spoilers.h"

namespace {
constexpr int32_t kCentreLine = 300;
// These are indices into parts_, not the order on screen; the optional hundreds digit comes last.
enum PartIndex { kTens = 0, kDash = 1, kOnes = 2, kHundreds = 3 };
}  // namespace

// The last digit stands after the dash and the rest before it: 137 gives hundreds 1, tens 3, ones
// 7 and reads 13-7.
BonusLevelSpoiler::BonusLevelSpoiler(PckResource* title, int32_t layer, PckResource* digits,
                                     int32_t number)
    : dash_(Pic("level_line")),
      hundreds_(number / 100 % 10),
      tens_(number / 10 % 10),
      ones_(number % 10) {
  PckSprite& t = show_->sprite;
  t.SetPicture(title, 0);
  t.SetLayer(layer);
  // The title's lower edge rests on the centre line, while the digits hang below it from their top
  // edge.
  t.SetPosition(-t.GetWidth(), kCentreLine - t.GetHeight());
  // Off the right edge in reading order: hundreds (when shown), tens, dash, ones.
  const int32_t order[4] = {kHundreds, kTens, kDash, kOnes};
  int32_t x = 800;
  // Without hundreds the loop starts at the tens and parts_[kHundreds] stays null, hence the null
  // checks elsewhere.
  for (int32_t k = hundreds_ != 0 ? 0 : 1; k < 4; ++k) {
    const int32_t i = order[k];
    auto* part = new SlideShow();
    part->SetParent(this, 0);
    PckSprite& s = part->sprite;
    if (i == kDash) {
      s.SetPicture(dash_, 0);
    } else {
      const int32_t digit = i == kTens ? tens_ : i == kOnes ? ones_ : hundreds_;
      s.SetPicture(digits, digit);
    }
    s.SetLayer(layer);
    s.SetPosition(x, kCentreLine);
    x += s.GetWidth();
    parts_[i] = part;
  }
}

// Only the extra parts are killed here; the base destructor kills show_.
BonusLevelSpoiler::~BonusLevelSpoiler() {
  for (SlideShow* part : parts_) {
    if (part) part->Kill();
  }
}

void BonusLevelSpoiler::Phase1() {
  PckSprite& t = show_->sprite;
  auto* move = new SSC_MorphTo(400 - t.GetWidth() / 2, static_cast<int32_t>(t.Y()));
  move->SetDuration(25);
  show_->AddCommand(move);
  WaitOneMessage();
  const int32_t e = parts_[kTens]->sprite.GetWidth();
  const int32_t f = parts_[kDash]->sprite.GetWidth() / 2;
  // Each digit is taken to be as wide as the tens. With digits 40 and a dash 20 wide, e is 40 and
  // f is 10: three parts start at 350, 390 and 410 and span 350 to 450; four start at 330, 370,
  // 410 and 430 and span 330 to 470, both centred on 400.
  int32_t targets[4] = {0, 0, 0, 0};
  if (hundreds_ != 0) {
    targets[kHundreds] = 400 - e / 2 - f - e;
    targets[kTens] = 400 - e / 2 - f;
    targets[kDash] = 400 + e / 2 - f;
    targets[kOnes] = 400 + e / 2 + f;
  } else {
    targets[kTens] = 400 - f - e;
    targets[kDash] = 400 - f;
    targets[kOnes] = 400 + f;
  }
  for (int32_t i = 0; i < 4; ++i) {
    if (!parts_[i]) continue;
    auto* fly = new SSC_MorphTo(targets[i], kCentreLine);
    fly->SetDuration(25);
    parts_[i]->AddCommand(fly);
    // Every moving part adds its own message to the title's, so the next phase waits for 4
    // messages, or 5 with hundreds.
    QueueMessage(*parts_[i]);
  }
}

void BonusLevelSpoiler::Phase3() {
  // Waiting on the title's slide show alone holds all parts, as the phase count is common to them.
  show_->AddCommand(new SSC_Wait(55));
  WaitOneMessage();
}

void BonusLevelSpoiler::Phase4() {
  auto fade = [this](SlideShow& show) {
    auto* out = new SSC_AlphaFromTo(255, 0);
    out->SetDuration(40);
    show.AddCommand(out);
    QueueMessage(show);
  };
  fade(*show_);
  for (SlideShow* part : parts_) {
    if (part) fade(*part);
  }
}
