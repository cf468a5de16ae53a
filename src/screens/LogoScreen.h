// CLogoScreen: one start-up splash. Built with (picture, layer) and made a child of its
// owner; it fades in over 10 ticks (none when the start showed it already), stays 80, fades
// out over 40 and then notifies its
// parent once with (0, 0, 0) and removes itself. Any notification sent to it while it fades
// in or is shown starts the fade-out early.
#pragma once
#include <cstdint>

#include "screens/AbstractScreen.h"

class PckResource;

class CLogoScreen : public CAbstractScreen {
 public:
  CLogoScreen(PckResource* picture, int32_t layer);

  void OnFadedOut() override;
  // Both curves ease with the square of the progress.
  int32_t FadeInCurve(float x) override;
  int32_t FadeOutDrop(float x) override;
};

// Shows the picture at once, outside the frames, as a logo screen shows it once faded in
// (centred, opaque): what is on screen while the rest of the game starts. The next logo
// screen of that picture then begins shown, without a fade-in from black. False when
// nothing could be shown.
bool ShowLogoNow(PckResource* picture);
