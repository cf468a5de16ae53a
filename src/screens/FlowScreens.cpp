// The makers of the flow's screens: each screen's own class from its own file.
#include "screens/FlowScreens.h"

#include "framework/Actor.h"
#include "progress/CMap.h"
#include "progress/StoreScreen.h"
#include "scene/Pictures.h"
#include "screens/AskScreen.h"
#include "screens/AskScreen2.h"
#include "screens/ComixScreen.h"
#include "screens/CreditsScreen.h"
#include "screens/Help.h"
#include "screens/LogoScreen.h"
#include "screens/UserName.h"

namespace {

FlowScreenMakers DefaultMakers() {
  FlowScreenMakers m;
  m.logo = [](const std::string& picture, int32_t layer) -> Actor* {
    auto* screen = new CLogoScreen(Pic(picture), layer);
    screen->HoldShownPicture(picture);
    return screen;
  };
  m.ask = [](int32_t layer) -> Actor* { return new AskScreen(layer); };
  m.advanced = [](int32_t layer) -> Actor* { return new AskScreen2(layer); };
  m.comix = [](int32_t layer) -> Actor* { return new CComixScreen(layer); };
  m.credits = [](const std::string& plate, int32_t layer) -> Actor* {
    auto* screen = new CreditsScreen(Pic(plate), layer);
    screen->HoldPlate(plate);
    return screen;
  };
  // The players' screen opens on entering a name by itself when nobody has played yet.
  m.players = [](bool) -> Actor* { return new UserName(); };
  m.help = [](int32_t context) -> Actor* { return new Help(context); };
  m.map = []() -> Actor* { return new CMap(false); };
  m.store = [](int32_t layer) -> Actor* { return new StoreScreen(layer); };
  return m;
}

}  // namespace

FlowScreenMakers& FlowScreens() {
  static FlowScreenMakers makers = DefaultMakers();
  return makers;
}

void ResetFlowScreens() { FlowScreens() = DefaultMakers(); }
