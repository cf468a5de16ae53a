// The start-up splash: timed fades with a quadratic ease, one report at the end.
#include "screens/LogoScreen.h"

#include <algorithm>

#include "render/QDraw.h"
#include "scene/PckResource.h"

namespace {
constexpr int32_t kLogoFadeIn = 10;
constexpr int32_t kLogoShown = 80;
constexpr int32_t kLogoFadeOut = 40;

int32_t EaseSquare(float x) { return static_cast<int32_t>(x * x * 255.0f); }

// The picture the start showed at once, until its logo screen takes over from it.
const PckResource* g_shownAtStart = nullptr;
}  // namespace

CLogoScreen::CLogoScreen(PckResource* picture, int32_t layer) {
  sprite_.SetPicture(picture, 0);
  sprite_.SetLayer(layer);
  // Centred, so that a picture smaller than the screen still sits in the middle.
  sprite_.SetPosition(400 - sprite_.GetWidth() / 2, 300 - sprite_.GetHeight() / 2);
  sprite_.SetAlpha(0);
  fadeInLength_ = kLogoFadeIn;
  showLength_ = kLogoShown;
  fadeOutLength_ = kLogoFadeOut;
  // Already on screen since the start: it stays as it is, without fading in from black again.
  if (picture && picture == g_shownAtStart) {
    g_shownAtStart = nullptr;
    fadeInLength_ = 0;
    alpha_ = 255;
    sprite_.SetAlpha(255);
  }
}

void CLogoScreen::OnFadedOut() { Notify(0, 0, 0); }

int32_t CLogoScreen::FadeInCurve(float x) { return EaseSquare(x); }

// A fade-out that starts early, below full alpha, stops at 0 instead of going below it.
int32_t CLogoScreen::FadeOutDrop(float x) {
  return std::min(fadeStartAlpha_, EaseSquare(x));
}

bool ShowLogoNow(PckResource* picture) {
  if (!picture || picture->FrameCount() == 0) return false;
  const int32_t width = picture->FrameWidth(0), height = picture->FrameHeight(0);
  const bool shown = ShowImageNow(static_cast<float>(400 - width / 2), static_cast<float>(300 - height / 2),
                                  picture->TextureName(), picture->FrameX(0), picture->FrameY(0), width, height,
                                  0xFFFFFFFFu);
  if (shown) g_shownAtStart = picture;
  return shown;
}
