// The level's background, water, border, info panels with their glows, row ropes, leaves and
// level effect, and the two head-up display layouts.
#include "game/hud/Decorations.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "framework/HitRegions.h"
#include "framework/Process.h"
#include "game/hud/Counters.h"
#include "game/hud/DecorationsLeaf.h"
#include "game/hud/Flares.h"
#include "game/field/Geometry.h"
#include "game/hud/Scoring.h"
#include "game/hud/Timers.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "sound/Sound.h"

namespace {
// Builds and switches the scenery and panels around the field. The constructor creates the glows,
// burn effects, leaves and level effect once, and SetUp then fills them with pictures for a
// background set, so it must run before anything useful is shown. Update only swings the water, as
// the child actors animate themselves. The two layout functions at the end switch the counters and
// timers passed to them and leave the panels to SetBonusLayout, whose flag also survives a later
// SetUp.
constexpr int32_t kLevelEffectLayer = 155;
constexpr uint32_t kBorderMask = kEventMove | kEventLeftDown | kEventRightUp;

struct LeafStart {
  int32_t x, y, period;
};
constexpr LeafStart kLeaves[3] = {{572, 284, 350}, {585, 408, 400}, {619, 497, 500}};
// Over its period of 350 ticks the first leaf falls about 35 pixels, the third about 50 in its
// 500.
constexpr float kLeafSpeed = 0.1f;
constexpr int32_t kSummerSet = 2;

void Place(PckSprite& sprite, const char* picture, int32_t layer, int32_t x, int32_t y) {
  sprite.SetPicture(Pic(picture), 0);
  sprite.SetLayer(layer);
  sprite.SetPosition(x, y);
}
}  // namespace

Decorations::Decorations(Actor* listener) {
  back_.SetLayer(50);
  water_.SetLayer(51);
  border_.SetLayer(150);
  border_.BindMouse(kBorderMask, listener, kGunRegionId);
  for (CFlare*& glow : glows_) {
    glow = new CFlare();
    glow->SetParent(this, 0);
  }
  for (DecorationRope& rope : ropes_) {
    rope.sprite.SetLayer(75);
    rope.burn = new SlideShowFX();
    rope.burn->SetParent(this, 0);
    rope.burn->sprite.SetLayer(76);
  }
  for (CLeaf*& leaf : leaves_) {
    leaf = new CLeaf();
    leaf->SetParent(this, 0);
  }
  levelEffect_ = new SlideShowFX();
  levelEffect_->SetParent(this, 0);
  levelEffect_->sprite.SetLayer(kLevelEffectLayer);
}

// The sprites drop their pictures before the background set is let go, so none of them still
// points into a set that may be freed.
Decorations::~Decorations() {
  for (CFlare* glow : glows_) glow->Kill();
  for (DecorationRope& rope : ropes_) rope.burn->Kill();
  for (CLeaf* leaf : leaves_) leaf->Kill();
  levelEffect_->Kill();
  back_.SetPicture(nullptr, 0);
  water_.SetPicture(nullptr, 0);
  border_.SetPicture(nullptr, 0);
  if (heldSet_ >= 0) LetGoBackgroundSet(heldSet_);
}

namespace {
// Alpha 100 is shown as 99. Full alpha has its own case in Update because 255 is not a multiple of
// 9 and would be shown as 252.
constexpr int32_t kWaterShownStep = 9;
}  // namespace

void Decorations::Update() {
  // From 0 the swing takes 85 ticks to reach 255 and as many to return. Clamping at both ends
  // before turning keeps the value in range.
  waterAlpha_ += waterStep_;
  if (waterAlpha_ >= 255) {
    waterAlpha_ = 255;
    waterStep_ = -3;
  } else if (waterAlpha_ <= 0) {
    waterAlpha_ = 0;
    waterStep_ = 3;
  }
  // The swing steps by 3 a tick; the picture changes only every 9 (a step the eye sees) and
  // on the ambient beat, so the water strip is not redrawn on every tick.
  if (AmbientBeat())
    water_.SetAlpha(waterAlpha_ >= 255 ? 255 : waterAlpha_ - waterAlpha_ % kWaterShownStep);
}

DecorationRope& Decorations::Rope(int32_t row) {
  // A row outside the field gets the nearest rope: -1 gives rope 0 and 20 gives rope 10. Callers
  // never receive an invalid reference, but they are not told that the row was wrong.
  return ropes_[static_cast<size_t>(std::clamp(row, 0, kRopeCount - 1))];
}

// The set shown before is let go once the sprites show the new one: the last episode's set is
// freed when another is played.
void Decorations::SetUp(int32_t backgroundSet) {
  // Each hold is matched by one release: the old set's further down, after the sprites have
  // switched, and the last one's in the destructor.
  HoldBackgroundSet(backgroundSet);
  back_.SetPicture(PicBackground(backgroundSet), 0);
  back_.SetPosition(0, 0);
  water_.SetPicture(PicWater(backgroundSet), 0);
  // The strip stands on y = 600, so its height must be read after the new picture is set; a strip
  // 100 high goes to y = 500.
  water_.SetPosition(0, 600 - water_.GetHeight());
  border_.SetPicture(PicBorder(backgroundSet), 0);
  border_.SetPosition(0, 0);
  border_.Refresh();
  if (heldSet_ >= 0) LetGoBackgroundSet(heldSet_);
  heldSet_ = backgroundSet;
  Place(infoBack_, "panel_info_back", 146, 235, 17);
  Place(lifePanel_, "panel_info_life", 152, 22, 38);
  Place(coinPanel_, "panel_info_coin", 152, 88, 38);
  Place(noTimer_, "panel_info_notimer", 149, 231, 15);
  // Applies the remembered layout again, so a SetUp during the bonus layout keeps it.
  SetBonusLayout(bonusLayout_);
  glows_[0]->Create(2, Pic("panel_info_glow"), 151);
  glows_[0]->Place(76, 25);
  glows_[1]->Create(2, Pic("panel_info_glow"), 151);
  glows_[1]->Place(11, 25);
  // Create leaves the new elements without a picture, so the glows need a Start here even if
  // SetBonusLayout has just started them.
  if (!bonusLayout_) {
    for (CFlare* glow : glows_) glow->Start();
  }
  for (int32_t i = 0; i < 3; ++i) {
    if (backgroundSet == kSummerSet) {
      leaves_[i]->Start(kLeaves[i].x, kLeaves[i].y, PicSummerLeaf(i + 1), kLeafSpeed,
                        kLeaves[i].period);
    } else {
      leaves_[i]->Stop();
    }
  }
  StartLevelSound();
  ShowRopes();
}

void Decorations::StartLevelSound() {
  const GameConfig& config = Config();
  SetMusicPosition(config.episode.music);
  // Cleared first so that a level with its effect disabled does not keep the previous level's.
  levelEffect_->sprite.ClearEffect();
  if (config.level.fxenabled != 0) levelEffect_->sprite.LoadFX(config.level.fxname);
  LoopSound(config.level.ambientsound);
}

void Decorations::ShowRopes() {
  const int32_t rows = Config().episode.rows;
  const int32_t originY = GetFieldOrigin().y;
  // Runs over all 11 ropes rather than the episode's rows, so ropes left from a longer episode are
  // hidden. Rows beyond the eleventh get no rope.
  for (int32_t row = 0; row < kRopeCount; ++row) {
    DecorationRope& rope = ropes_[static_cast<size_t>(row)];
    // Row 0 hangs 43 pixels above the field origin and row 2 hangs 43 below it.
    rope.sprite.SetPosition(0, 43 * row + originY - 43);
    const bool used = row < rows;
    rope.sprite.SetPicture(used ? Pic("_polosa") : nullptr, 0);
    rope.sprite.SetVisible(used);
    rope.flagged = used;
  }
}

void Decorations::SetPlayMode(bool on) {
  levelEffect_->sprite.SetEmitting(on);
  // The sound changes only when the mode does, so repeated calls do not restart the loop.
  // playMode_ is written last because both tests need its old value.
  if (on && !playMode_) LoopSound(Config().level.ambientsound);
  if (!on && playMode_) LoopSound("");
  playMode_ = on;
}

void Decorations::LevelEnd() {
  for (DecorationRope& rope : ropes_) {
    // Only visibility changes: the pictures and the flagged marks stay until ShowRopes sets them
    // again.
    rope.sprite.SetVisible(false);
    rope.burn->Stop();
    rope.burn->sprite.ClearEffect();
  }
  levelEffect_->sprite.ClearEffect();
  LoopSound("");
}

void Decorations::SetBonusLayout(bool bonus) {
  // Stored first because UpdateNoTimerPanel, called at the end, reads it.
  bonusLayout_ = bonus;
  info_.SetPicture(Pic(bonus ? "panel_info_shoot" : "panel_info"), 0);
  info_.SetLayer(148);
  info_.SetPosition(0, 9);
  lifePanel_.SetVisible(!bonus);
  coinPanel_.SetVisible(!bonus);
  for (CFlare* glow : glows_) {
    if (bonus) {
      glow->SwitchOff();
    } else if (glow->State() == kFlareOff && !glow->Elements().empty()) {
      glow->Start();
    }
  }
  UpdateNoTimerPanel();
}

void Decorations::UpdateNoTimerPanel() {
  noTimer_.SetVisible(!bonusLayout_ && Config().player.timerEnabled == 0);
}

void ApplyNormalLayout(const HudParts& parts) {
  if (parts.lives) parts.lives->Label().SetVisible(true);
  if (parts.coins) parts.coins->Label().SetVisible(true);
  if (parts.caption) parts.caption->SetVisible(true);
  if (parts.score) {
    TextLabel& label = parts.score->Label();
    label.SetFont(PicFont("font1"));
    label.SetPosition(156, 13);
  }
  if (parts.shiftTimer) parts.shiftTimer->SetVisible(true);
  // A zero period means there is no bar to show and would also divide by zero below. With 30 of
  // 120 ticks elapsed the bar is drawn at 0.25.
  if (parts.levelTimer && parts.levelTimer->Period() != 0) {
    LevelTimer& bar = *parts.levelTimer;
    bar.Show(bar.Direction());
    bar.Draw(static_cast<float>(bar.Elapsed()) / static_cast<float>(bar.Period()));
  }
  if (parts.decorations) parts.decorations->SetBonusLayout(false);
}

// The level timer is not touched here, whereas ApplyNormalLayout shows it again and redraws it
// from its elapsed time.
void ApplyBonusLayout(const HudParts& parts) {
  if (parts.lives) parts.lives->Label().SetVisible(false);
  if (parts.coins) parts.coins->Label().SetVisible(false);
  if (parts.caption) parts.caption->SetVisible(false);
  if (parts.score) {
    TextLabel& label = parts.score->Label();
    label.SetFont(PicFont("font2"));
    label.SetPosition(200, 15);
  }
  if (parts.shiftTimer) parts.shiftTimer->SetVisible(false);
  if (parts.decorations) parts.decorations->SetBonusLayout(true);
}
