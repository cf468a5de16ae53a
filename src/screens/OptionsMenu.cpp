// The options menu's widgets and what each of them writes.
#include "screens/OptionsMenu.h"

#include "anim/InstantCommands.h"
#include "anim/SlideShow.h"
#include "config/GameConfig.h"
#include "framework/Settings.h"
#include "render/QDraw.h"
#include "scene/Pictures.h"
#include "screens/DispatcherState.h"
#include "screens/ScreenKit.h"
#include "sound/Sound.h"
#include "ui/ButtonFlag.h"
#include "ui/Slider.h"

namespace {
// Lets the player change volumes, screen mode and hints, with two different ways of taking effect.
// Slider moves are applied and stored at once, and cancel puts back the values read at opening;
// the two boxes only flip pending flags, which OK carries out and cancel ignores. Either button
// sets closed_ and sends one report, after which the owner calls Close to take the menu down.
constexpr int32_t kLayer = 520;
constexpr int32_t kPlateLayer = 500;
constexpr int32_t kBackgroundLayer = 50;
constexpr int32_t kOkPicture = 9;
constexpr int32_t kCancelPicture = 8;

ButtonFlag* MakeBox(const char* picture, bool checked, int32_t x, int32_t y, Actor* parent,
                    int32_t id) {
  auto* box = new ButtonFlag(Pic(picture), checked, kLayer);
  // The box is placed by a command to its show, given before Refresh.
  box->Show()->AddCommand(new SSC_Move(x, y));
  box->Refresh();
  box->SetParent(parent, id);
  box->SetPointSound("button_point");
  box->SetClickSound("button_click");
  return box;
}
}  // namespace

bool ToggleFullscreenSetting() {
  const bool wanted = !IsFullscreen();
  // The setting is written only after the switch succeeded, so a refused mode is not stored for
  // the next start.
  if (!SetFullscreen(wanted)) return false;
  WriteText("Game", "Fullscreen", wanted ? "1" : "0");
  return true;
}

COptionsMenu::COptionsMenu(int32_t x, int32_t y)
    : background_(std::make_unique<PckSprite>()), plate_(std::make_unique<PckSprite>()) {
  background_->SetPicture(Pic("_mm_bkg"), 0);
  background_->SetLayer(kBackgroundLayer);
  plate_->SetPicture(Pic("options_plate"), 0);
  plate_->SetLayer(kPlateLayer);
  plate_->SetPosition(x, y);
  // Kept for cancel, since the sliders overwrite the live and stored volumes while they move.
  musicAtOpening_ = GetMusicVolume();
  soundAtOpening_ = GetEffectsVolume();
  music_ = MakeSlider("_mo_begunok1", x + 17, y + 216, kMusicSlider, musicAtOpening_);
  sound_ = MakeSlider("_mo_begunok2", x + 17, y + 118, kSoundSlider, soundAtOpening_);
  fullscreenBox_ = MakeBox("_mo_galochka1", IsFullscreen(), x + 257, y + 248, this,
                           kFullscreenBox);
  hintsBox_ = MakeBox("_mo_galochka2", Config().player.showHints != 0, x + 257, y + 315, this,
                      kHintsBox);
  // Widget places are offsets from the plate's corner. Opened by the bar at (296, 70), OK stands
  // at (336, 459) and cancel at (482, 459).
  ok_ = MenuButton(PicMenuButton(kOkPicture), x + 40, y + 389, kLayer, this, kOk);
  cancel_ = MenuButton(PicMenuButton(kCancelPicture), x + 186, y + 389, kLayer, this, kCancel);
}

COptionsMenu::~COptionsMenu() { RemoveWidgets(); }

Slider* COptionsMenu::MakeSlider(const char* knob, int32_t x, int32_t y, int32_t id,
                                 int32_t value) {
  auto* slider = new Slider(Pic(knob), Pic("_mo_menu_FIELDB"), Pic("_mo_menu_rb"),
                            Pic("_mo_menu_lb"), x, y, kLayer);
  slider->AdjustTrack(32, 32);
  slider->ShiftKnobY(-20);
  // The two end buttons move apart by the same 28 pixels and both rise by 3.
  slider->MovePlus(28, -3);
  slider->MoveMinus(-28, -3);
  for (Button* b : {slider->Plus(), slider->Minus()}) {
    b->SetPointSound("button_point");
    b->SetClickSound("button_click");
  }
  // Shown before the slider has a parent, so that showing the value writes nothing.
  slider->SetValue(value);
  slider->SetParent(this, id);
  return slider;
}

void COptionsMenu::RemoveWidgets() {
  KillAndForget(music_);
  KillAndForget(sound_);
  KillAndForget(fullscreenBox_);
  KillAndForget(hintsBox_);
  KillAndForget(ok_);
  KillAndForget(cancel_);
}

int32_t COptionsMenu::OnNotify(int32_t childId, int32_t, int32_t, int32_t) {
  // After OK, cancel or Close, late reports from the widgets must not change settings again.
  if (closed_ || IsDead()) return 1;
  GameConfig& config = Config();
  switch (childId) {
    case kMusicSlider:
      // music_ is null until MakeSlider has returned, so a report before that has no value to
      // read.
      if (!music_) break;
      // A drag reports every tick: the file is written only when the value changed.
      SetMusicVolume(music_->Value());
      if (config.player.musicVolume != music_->Value()) config.SetMusicVolume(music_->Value());
      break;
    case kSoundSlider:
      if (!sound_) break;
      SetEffectsVolume(sound_->Value());
      if (config.player.soundVolume != sound_->Value()) config.SetSoundVolume(sound_->Value());
      break;
    // Only the parity of the clicks counts: a second click takes the first one back, and OK then
    // leaves the mode alone.
    case kFullscreenBox: fullscreenPending_ = !fullscreenPending_; break;
    case kHintsBox: hintsPending_ = !hintsPending_; break;
    case kOk:
      // Set before the report, because the owner may call Close from inside Notify and a second
      // click must not report again.
      closed_ = true;
      if (fullscreenPending_) ToggleFullscreenSetting();
      if (hintsPending_) config.ToggleShowHints();
      Notify(kCodeOptionsClosed, 0, 0);
      break;
    case kCancel:
      closed_ = true;
      // Both the audible volume and the stored one go back. With music opened at 70 and dragged to
      // 20, each returns to 70. The pending box flags are simply dropped.
      SetMusicVolume(musicAtOpening_);
      config.SetMusicVolume(musicAtOpening_);
      SetEffectsVolume(soundAtOpening_);
      config.SetSoundVolume(soundAtOpening_);
      Notify(kCodeOptionsClosed, 0, 0);
      break;
    default: break;
  }
  return 1;
}

// Neither applies pending boxes nor restores volumes, so closing without OK or cancel keeps the
// slider changes made so far.
void COptionsMenu::Close() {
  closed_ = true;
  RemoveWidgets();
  background_.reset();
  plate_.reset();
  Kill();
}
