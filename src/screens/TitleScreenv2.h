// The title: the background fades in, fourteen letters fly into place, the loading bar grows
// one piece a tick while the preload groups run one step a tick, then a continue button
// waits. Finishing tells the parent at once and fades out under the next screen.
#pragma once
#include <array>
#include <cstdint>

#include "framework/Actor.h"
#include "scene/Pictures.h"

class Button;
class SlideShow;

class TitleScreenv2 : public Actor {
 public:
  enum Phase : int32_t {
    kBackground = 0,
    kLetters = 1,
    kLoading = 2,
    kWaiting = 3,
    kBarGone = 4,
    kFinishing = 5
  };
  static constexpr int32_t kLoadingSteps = 16;
  static constexpr int32_t kLetterCount = 14;
  static constexpr int32_t kBarPieces = 17;

  TitleScreenv2();
  ~TitleScreenv2() override;

  // A left-button release over the background finishes the title while it waits.
  int32_t OnMouse(int32_t event, int32_t regionId) override;
  // While loading: one loading step per tick.
  void Update() override;
  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;

  // A key from the dispatcher: finishes the title while it waits, else nothing.
  void Skip();

  int32_t CurrentPhase() const { return phase_; }
  int32_t LoadingStep() const { return step_; }
  Button* ContinueButton() const { return continue_; }
  SlideShow* Background() const { return background_; }
  SlideShow* BarPiece(int32_t i) const { return bar_[static_cast<size_t>(i)]; }
  SlideShow* Letter(int32_t i) const { return letters_[static_cast<size_t>(i)]; }

 private:
  void FlyLetters();
  void LoadingStepNow();
  void RemoveBar();
  void Finish();

  // Freed with the title: its background slide show, killed by the destructor, is deleted in
  // the same sweep, before anything is drawn again.
  HeldPicture backgroundHold_{"_title"};
  SlideShow* background_ = nullptr;
  SlideShow* loadingLine_ = nullptr;
  std::array<SlideShow*, kBarPieces> bar_{};
  std::array<SlideShow*, kLetterCount> letters_{};
  SlideShow* black_ = nullptr;
  Button* continue_ = nullptr;
  int32_t counter_ = 1;
  int32_t step_ = 0;
  int32_t phase_ = kBackground;
};

// What one loading step runs (the preload group of the same number); tests and tools may
// replace it.
void SetTitleLoadingStep(void (*step)(int32_t));
