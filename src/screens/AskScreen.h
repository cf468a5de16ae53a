// AskScreen: the question asked when the player has a game in progress. Built with its
// layer and made a child of its owner (the dispatcher's ask state, as child 0). It fades in
// from half transparent, waits for one of its buttons and fades out, then notifies its
// parent once with (choice, 0, 0): 1 continue the saved game, 2 start a new game, 3 close
// (back to the main menu). A second click while it fades out ends the fade at once; later
// clicks change nothing.
#pragma once
#include <cstdint>

#include "particles/FXSprite.h"
#include "screens/AbstractScreen.h"

class Button;

class AskScreen : public CAbstractScreen {
 public:
  enum Choice : int32_t { kContinue = 1, kNewGame = 2, kClose = 3 };

  explicit AskScreen(int32_t layer);
  ~AskScreen() override;

  int32_t OnNotify(int32_t childId, int32_t v1, int32_t v2, int32_t v3) override;
  void OnShown() override;
  void OnFadeOutStart() override;
  void OnFadedOut() override;
  void ApplyAlpha() override;
  int32_t FadeInCurve(float x) override;

  int32_t Chosen() const { return chosen_; }
  Button* ButtonOf(int32_t choice) const;
  const FXSprite& Sparkles() const { return sparkles_; }

 private:
  Button* buttons_[3] = {nullptr, nullptr, nullptr};
  FXSprite sparkles_;
  int32_t layer_ = 0;
  int32_t chosen_ = 0;
};
