// Installs the screen layer's pieces into the layers below it.
#include "screens/ScreenLayer.h"

#include "screens/Dispatcher.h"
#include "screens/EndScreens.h"
#include "screens/MenuBar.h"

void InstallScreenLayer() {
  SetGameMenuBarFactory([]() -> GameMenuBar* { return new Menu(); });
  InstallEndScreenHooks();
}
