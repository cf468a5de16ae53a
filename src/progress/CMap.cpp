// The map of episodes: building it from the map file and the player's episode, the zone
// flags with their arrows, genie bottles and the marker's journey, the castle's glow, the
// drifting clouds, and closing.
#include "progress/CMap.h"

#include "progress/ProgressDump.h"

#include <cmath>
#include <cstdlib>

#include "anim/InstantCommands.h"
#include "anim/LookCommands.h"
#include "anim/MoveCommands.h"
#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "framework/Process.h"
#include "scene/PckResource.h"
#include "scene/Pictures.h"
#include "sound/Sound.h"
#include "ui/Button.h"

namespace {
constexpr uint32_t kSkyMask = 1024;   // stops the regions below
constexpr uint32_t kMapMask = 1040;   // and the left-button release
constexpr int32_t kButtonOk = 9;      // menu button picture "u_ok"
// SSC_Msg commands carry this value; it reaches OnNotify as v2 once the commands queued before it
// are done.
constexpr int32_t kStepMessage = 1;
constexpr double kPi = 3.1415927;
enum ArrowPicture : int32_t { kArrowGreen = 0, kArrowOutline = 1 };
enum : int32_t { kChildGlow = 1 };

// Top-left of a sprite whose current frame is centred on (x, y).
void Centre(Sprite& s, int32_t x, int32_t y) {
  // The size read here is that of the current frame, so the picture must be set before the call.
  s.SetPositionF(static_cast<float>(x) - static_cast<float>(s.GetWidth()) * 0.5f,
                 static_cast<float>(y) - static_cast<float>(s.GetHeight()) * 0.5f);
}

// Episodes 1 to 9 give frames 0 to 8, and episode 10 starts again at 0. Adding 9 before the second
// remainder keeps episode 0 in range: -1 becomes 8.
int32_t BirdFrame(int32_t episode) { return ((episode - 1) % 9 + 9) % 9; }

// The picture comes first because pivot and position are worked out from its size. With the pivot
// in the middle, the arrow turns about the point it is centred on.
void ShowArrow(PckSprite& s, int32_t index, const ArrowPlace& place) {
  s.SetPicture(PicArrow(index), 0);
  s.SetPivot(static_cast<float>(s.GetWidth()) * 0.5f, static_cast<float>(s.GetHeight()) * 0.5f);
  s.SetRotation(place.angle);
  Centre(s, place.x, place.y);
}

// The parent gets childId back as the first argument of OnNotify. The caller keeps the pointer and
// ends the show with Kill.
SlideShow* NewShow(Actor* parent, int32_t childId) {
  auto* show = new SlideShow();
  show->SetParent(parent, childId);
  return show;
}

// Returns the command with its own type, so that it can be created and queued in one expression.
template <typename Command>
Command* Lasting(Command* c, int32_t ticks) {
  c->SetDuration(ticks);
  return c;
}
}  // namespace

// ---- CMapFlag -------------------------------------------------------------------------

CMapFlag::CMapFlag(const MapZone& zone, const MapZone* connected, int32_t currentEpisode,
                   bool animate)
    : zone_(zone), connected_(connected), current_(currentEpisode), animate_(animate) {
  const int32_t e = zone_.Episode;
  flag_.SetLayer(605);
  if (e < current_) {
    flag_.SetPicture(Pic("map_bird"), BirdFrame(e));
    // Each axis falls back by itself: BirdX 0 with BirdY 120 gives the point (FlagX, 120).
    Centre(flag_, zone_.BirdX != 0 ? zone_.BirdX : zone_.FlagX,
           zone_.BirdY != 0 ? zone_.BirdY : zone_.FlagY);
  } else {
    flag_.SetPicture(Pic(e == current_ ? "map_vell" : "map_flag_red"), 0);
    Centre(flag_, zone_.FlagX, zone_.FlagY);
  }
  if (zone_.GenieLand) {
    for (size_t i = 0; i < genie_.size(); ++i) {
      SlideShow* g = NewShow(this, 0);
      g->sprite.SetPicture(PicBottle(5), 0);
      g->sprite.SetLayer(605);
      g->sprite.SetAlpha(255);
      g->sprite.SetScale(0.5f, 0.5f);
      // Only a starting place; Update moves both bottles onto their circle.
      g->sprite.SetPosition(zone_.FlagX - 5, zone_.FlagY + (i == 0 ? -5 : 5));
      genie_[i] = g;
    }
  }
  // Without a connection there is no arrow and no animation, and the animated shows stay null.
  // PlaceArrow runs first because PrepareAnimation uses arrowPlace_.
  if (connected_) {
    PlaceArrow();
    if (animate_) PrepareAnimation();
  }
}

CMapFlag::~CMapFlag() {
  for (SlideShow* s : {genie_[0], genie_[1], movingArrow_, marker_, bird_}) {
    if (s) s->Kill();
  }
}

void CMapFlag::PlaceArrow() {
  // zone_ is the flag's own copy, so the map's configuration keeps the value as read.
  zone_.ArrowDelta = ClampArrowDelta(zone_.ArrowDelta);
  arrowPlace_ = ArrowBetween(zone_, *connected_, zone_.ArrowDelta);
  arrow_.SetLayer(604);
  ShowArrow(arrow_, zone_.Episode < current_ ? kArrowGreen : kArrowOutline, arrowPlace_);
}

void CMapFlag::PrepareAnimation() {
  const int32_t e = zone_.Episode;
  if (e == current_ + 1) flag_.SetVisible(false);
  if (e != current_) return;
  movingArrow_ = NewShow(this, 1);
  // The travelling arrow's colour; values beyond the table take its last entry.
  const int32_t colour = std::clamp(zone_.ConnectedZoneDiff, 0, 2) + 1;
  movingArrow_->sprite.SetLayer(605);
  // ConnectedZoneDiff 0, 1 and 2 select pictures 1, 2 and 3; picture 0, the green arrow, is left
  // for step 3 of OnNotify.
  ShowArrow(movingArrow_->sprite, colour, arrowPlace_);
  marker_ = NewShow(this, 2);
  marker_->sprite.SetPicture(Pic("map_vell"), 0);
  marker_->sprite.SetLayer(605);
  Centre(marker_->sprite, zone_.FlagX, zone_.FlagY);
  bird_ = NewShow(this, 3);
  // The shows just made stand at the same places, so the still flag and arrow are hidden to avoid
  // drawing both.
  flag_.SetVisible(false);
  arrow_.SetVisible(false);
  // After 20 ticks the message brings OnNotify to step 1, which starts the chain of steps.
  movingArrow_->AddCommand(new SSC_Wait(20));
  movingArrow_->AddCommand(new SSC_Msg(kStepMessage, 0));
}

void CMapFlag::Update() {
  if (!zone_.GenieLand || !genie_[0]) return;
  // The bottles circle the point (x - 5, y - 5) at radius 20, half a turn apart. At 0.01 radians
  // per tick a turn takes about 628 ticks; at t = 0 the first bottle is at (x - 5, y + 15).
  const double t = GetTicks() * 0.01;
  const int32_t x = static_cast<int32_t>(flag_.X());
  const int32_t y = static_cast<int32_t>(flag_.Y());
  for (size_t i = 0; i < genie_.size(); ++i) {
    const double a = t + (i == 0 ? 0.0 : kPi);
    genie_[i]->sprite.SetPosition(x - 5 + static_cast<int32_t>(20.0 * std::sin(a)),
                                  y - 5 + static_cast<int32_t>(20.0 * std::cos(a)));
  }
}

int32_t CMapFlag::OnNotify(int32_t, int32_t, int32_t v2, int32_t) {
  // The sender is not checked: the steps keep their order because only one show at a time has a
  // message queued. Step 4 matches no branch and queues nothing, so the chain ends there.
  if (v2 != kStepMessage || !movingArrow_ || step_ >= 5) return 1;
  step_ += 1;
  if (step_ == 1) {
    PlaySound("map_arrow");
    // Out, in and out again: 60 ticks that end at alpha 0, so step 3 can change the picture
    // unseen.
    movingArrow_->AddCommand(Lasting(new SSC_AlphaFromTo(255, 0), 20));
    movingArrow_->AddCommand(Lasting(new SSC_AlphaFromTo(0, 255), 20));
    movingArrow_->AddCommand(Lasting(new SSC_AlphaFromTo(255, 0), 20));
    movingArrow_->AddCommand(new SSC_Msg(kStepMessage, 0));
  } else if (step_ == 2 && connected_) {
    PlaySound("map_vell");
    // The target is the sprite's top-left corner, so half its size is taken off to centre it on
    // the flag point.
    const int32_t tx = connected_->FlagX - marker_->sprite.GetWidth() / 2;
    const int32_t ty = connected_->FlagY - marker_->sprite.GetHeight() / 2;
    marker_->AddCommand(Lasting(new SSC_SinusMorphTo(tx, ty), 80));
    marker_->AddCommand(new SSC_Msg(kStepMessage, 0));
    bird_->sprite.SetPicture(Pic("map_bird"), BirdFrame(zone_.Episode));
    bird_->sprite.SetLayer(603);
    // Set at once, so the bird is not seen at full strength before its fade begins.
    bird_->sprite.SetAlpha(0);
    Centre(bird_->sprite, zone_.FlagX, zone_.FlagY);
    // The bird sends no message; the marker's journey of 80 ticks decides when step 3 comes.
    bird_->AddCommand(Lasting(new SSC_AlphaFromTo(0, 255), 20));
  } else if (step_ == 3) {
    movingArrow_->sprite.SetPicture(PicArrow(kArrowGreen), 0);
    movingArrow_->AddCommand(Lasting(new SSC_AlphaFromTo(0, 255), 20));
    movingArrow_->AddCommand(new SSC_Msg(kStepMessage, 0));
    arrow_.SetPicture(PicArrow(kArrowGreen), 0);
    arrow_.SetVisible(true);
  }
  return 1;
}

// ---- CCastle --------------------------------------------------------------------------

CCastle::CCastle(int32_t x, int32_t y) : x_(x), y_(y) {
  sprite_.SetPicture(Pic("map_castle"), 0);
  sprite_.SetLayer(604);
  sprite_.SetPosition(x, y);
  // Created even if the castle never glows, so the destructor and Glow() can use it without a null
  // check.
  glow_ = NewShow(this, kChildGlow);
}

CCastle::~CCastle() { glow_->Kill(); }

void CCastle::StartGlow() {
  // A second call would start another chain of messages and queue every pulse twice.
  if (glowing_) return;
  glowing_ = true;
  glow_->sprite.SetPicture(Pic("map_castle_glow"), 0);
  glow_->sprite.SetLayer(603);
  glow_->sprite.SetPosition(x_, y_);
  QueueGlow();
}

// One pulse lasts 15 + 15 ticks; its closing message makes OnNotify queue the next one.
void CCastle::QueueGlow() {
  glow_->AddCommand(Lasting(new SSC_AlphaFromTo(255, 0), 15));
  glow_->AddCommand(Lasting(new SSC_AlphaFromTo(0, 255), 15));
  glow_->AddCommand(new SSC_Msg(kStepMessage, 0));
}

int32_t CCastle::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) {
  if (childId == kChildGlow && v2 == kStepMessage && glowing_) QueueGlow();
  return 1;
}

// ---- CMap -----------------------------------------------------------------------------

CMap::CMap(bool animate) : animate_(animate) {
  SetOpenProgressScreen(ProgressScreenKind::kMap, this);
  sky_.SetPicture(Pic("map_sky"), 0);
  sky_.SetLayer(600);
  sky_.SetPosition(0, 0);
  sky_.BindMouse(kSkyMask, this, 0);
  for (CloudSlot& c : clouds_) PlaceCloud(c, true);
  map_.SetPicture(Pic("map"), 0);
  map_.SetLayer(602);
  map_.SetPosition(0, 0);
  map_.BindMouse(kMapMask, this, 1);
  close_ = new Button(PicMenuButton(kButtonOk), 648, 508, 603);
  close_->SetParent(this, kCloseButtonId);
  close_->SetPointSound("button_point");
  close_->SetClickSound("button_click");

  // Must come before the castle, flags and captions, which are built from config_. If no map can
  // be read, the castle stands at (0, 0) with no flags or captions.
  LoadMapConfig(config_);
  castle_ = new CCastle(config_.CastleX, config_.CastleY);
  castle_->SetParent(this, 0);
  const int32_t current = Config().player.lastEpisode;
  const auto count = static_cast<int32_t>(config_.zones.size());
  for (const MapZone& zone : config_.zones) {
    if (!zone.present) {
      // The empty entry keeps the index in flags_ equal to the zone's number in the file, which
      // Flag(n) relies on.
      flags_.push_back(nullptr);
      continue;
    }
    const MapZone* next = nullptr;
    if (zone.ConnectedZone >= 0 && zone.ConnectedZone < count &&
        config_.zones[static_cast<size_t>(zone.ConnectedZone)].present) {
      // The flag keeps this pointer, so config_.zones must not grow or be reloaded while flags
      // exist.
      next = &config_.zones[static_cast<size_t>(zone.ConnectedZone)];
    }
    auto* flag = new CMapFlag(zone, next, current, animate_);
    flag->SetParent(this, 0);
    flags_.push_back(flag);
  }
  for (const MapTextLine& line : config_.lines) {
    auto label = std::make_unique<TextLabel>();
    label->SetFont(PicFont("font1"));
    label->SetAlignment(kAlignTopLeft);
    label->SetLayer(603);
    label->SetPosition(line.x, line.y);
    label->SetText(line.text);
    captions_.push_back(std::move(label));
  }
  // The castle glows only when the player's last episode equals the number of episodes.
  if (current == Config().episodeCount) castle_->StartGlow();
}

CMap::~CMap() {
  ClearOpenProgressScreen(ProgressScreenKind::kMap, this);
  sky_.UnbindMouse();
  map_.UnbindMouse();
  close_->Kill();
  castle_->Kill();
  for (CMapFlag* f : flags_) {
    if (f) f->Kill();
  }
}

void CMap::PlaceCloud(CloudSlot& c, bool firstTime) {
  PckResource* picture = Pic("map_clouds");
  if (firstTime) {
    c.sprite.SetPicture(picture, std::rand() % 3);
    c.sprite.SetLayer(601);
    // Frame 0 stands for the size of all three cloud pictures; without a picture the size is 0.
    c.w = picture ? picture->FrameWidth(0) : 0;
    c.h = picture ? picture->FrameHeight(0) : 0;
  }
  // A height of 100 gives rows 0 to 499, keeping the cloud within 600. The minimum of 1 avoids a
  // remainder by zero for clouds 600 or taller.
  const int32_t span = std::max(1, 600 - c.h);
  const float y = static_cast<float>(std::rand() % span);
  // With a width of 200 the first places run from -200 to 599; later the cloud enters from just
  // outside the left edge.
  c.x = firstTime ? static_cast<float>(std::rand() % 800 - c.w) : static_cast<float>(-c.w);
  c.sprite.SetPositionF(c.x, y);
}

int32_t CMap::OnMouse(int32_t, int32_t) { return 1; }

void CMap::Update() {
  if (IsDead()) return;
  for (CloudSlot& c : clouds_) {
    c.x += 0.2f;
    if (c.x > 800.0f) {
      PlaceCloud(c, false);
    } else {
      c.sprite.SetPositionF(c.x, c.sprite.Y());
    }
  }
}

int32_t CMap::OnNotify(int32_t childId, int32_t, int32_t v2, int32_t) {
  if (childId != kCloseButtonId || v2 != kButtonClicked || closed_) return 1;
  // Set before Notify, so a further click cannot report the closing twice.
  closed_ = true;
  Notify(1, 0, 0);
  Kill();
  return 1;
}
