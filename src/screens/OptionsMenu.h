// The options menu: music and effects volumes (applied and stored at once), full screen and
// hints (applied on OK), OK and Cancel. Cancel puts both volumes back as they were when the
// menu opened. It reports 1013 when closed.
#pragma once
#include <cstdint>
#include <memory>

#include "framework/Actor.h"
#include "scene/Sprite.h"
#include "scene/Pictures.h"

class Button;
class ButtonFlag;
class Slider;

class COptionsMenu : public Actor {
 public:
  enum ChildId : int32_t {
    kOk = 100,
    kCancel = 101,
    kFullscreenBox = 102,
    kHintsBox = 103,
    kMusicSlider = 104,
    kSoundSlider = 105
  };
  COptionsMenu(int32_t x, int32_t y);
  ~COptionsMenu() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  // By the owner on 1013: removes the widgets and kills the menu.
  void Close();

  Slider* MusicSlider() const { return music_; }
  Slider* SoundSlider() const { return sound_; }
  ButtonFlag* FullscreenBox() const { return fullscreenBox_; }
  ButtonFlag* HintsBox() const { return hintsBox_; }
  Button* OkButton() const { return ok_; }
  Button* CancelButton() const { return cancel_; }

 private:
  // Held first, let go last: the sprites below show these pictures.
  HeldPicture plateHold_{"options_plate"};
  HeldPicture backgroundHold_{"_mm_bkg"};
  Slider* MakeSlider(const char* knob, int32_t x, int32_t y, int32_t id, int32_t value);
  void RemoveWidgets();

  std::unique_ptr<PckSprite> background_;
  std::unique_ptr<PckSprite> plate_;
  Slider* music_ = nullptr;
  Slider* sound_ = nullptr;
  ButtonFlag* fullscreenBox_ = nullptr;
  ButtonFlag* hintsBox_ = nullptr;
  Button* ok_ = nullptr;
  Button* cancel_ = nullptr;
  int32_t musicAtOpening_ = 0;
  int32_t soundAtOpening_ = 0;
  bool fullscreenPending_ = false;
  bool hintsPending_ = false;
  bool closed_ = false;
};

// Switches between window and full screen and stores the choice; false when it failed.
bool ToggleFullscreenSetting();
